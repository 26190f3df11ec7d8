// The live-spelling base component: when the host's hooks go in and out, as
// the editor, the properties and the configuration change.
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "SpellUiTestUtil.h"
#include "spelling/ui/LiveSpellingBase.h"

namespace scrivona::testing {
namespace {

using Opt = TSpellOption;

// Records the hook calls as "+S", "-S", "+C", "-C" ("-S!" while detaching).
class RecordingLiveSpell : public TLiveOrthexSpellBase {
public:
    void CheckLiveSelection() override { calls += "check "; }
    void HookLiveSpelling() override { calls += "+S "; }
    void UnhookLiveSpelling() override { calls += Detaching() ? "-S! " : "-S "; }
    void HookLiveCorrect() override { calls += "+C "; }
    void UnhookLiveCorrect() override { calls += Detaching() ? "-C! " : "-C "; }
    std::string take() { return std::exchange(calls, std::string()); }
    std::string calls;
};

class LiveSpellingBaseTest : public SpellUiFixture {
public:
    std::unique_ptr<RecordingLiveSpell> make(TSpellOptions options) {
        auto e = std::make_unique<RecordingLiveSpell>();
        e->RegistryStore = store.get();
        e->SetConfigStorage(TConfigStorage::csNone);
        e->SetConfigDictionaryDir({tmp.path()});
        e->ConfigDefaultMain = {"Test.qxm"};
        e->ConfigDefaultOptions = options;
        return e;
    }
};

TEST_F(LiveSpellingBaseTest, HooksFollowEditorPropertiesAndConfiguration) {
    auto live = make({Opt::soLiveSpelling, Opt::soLiveCorrect});
    EXPECT_TRUE(live->ConfigAvailableOptions.Contains(Opt::soLiveCorrect));
    EXPECT_TRUE(live->ConfigAvailableOptions.Contains(Opt::soDUalCaps));
    auto first = std::make_unique<QTextEdit>();
    live->SetLiveControl(first.get());
    EXPECT_EQ(live->take(), "+S +C ");  // the first editor gets both

    live->SetLiveCorrect(false);
    EXPECT_EQ(live->take(), "-C ");
    QTextEdit second;
    live->SetLiveControl(&second);  // the state carries over: spelling only
    EXPECT_EQ(live->take(), "-S +S ");

    TSpellOptions options = live->Config().Options();
    options.Exclude(Opt::soLiveSpelling);
    live->Config().SetOptions(options);  // the configuration rules: correction back on
    EXPECT_EQ(live->take(), "-S +C ");
    EXPECT_FALSE(live->SpellingHooked());
    live->SetLiveSpelling(false);
    live->SetLiveSpelling(true);  // the configuration still says no
    EXPECT_EQ(live->take(), "");

    live->SetLiveSpellingOptions(false);  // the properties rule now
    EXPECT_EQ(live->take(), "+S -C ");
    live->Config().SetOptions({Opt::soLiveCorrect});
    EXPECT_EQ(live->take(), "");

    live->SetLiveSpellingOptions(true);
    EXPECT_EQ(live->take(), "-S +C ");
}

// A destroyed editor is unhooked while Detaching is set, and forgotten.
TEST_F(LiveSpellingBaseTest, DestroyedEditorIsUnhooked) {
    auto live = make({Opt::soLiveSpelling, Opt::soLiveCorrect});
    auto editor = std::make_unique<QTextEdit>();
    live->SetLiveControl(editor.get());
    live->take();
    editor.reset();
    EXPECT_EQ(live->take(), "-S! -C! ");
    EXPECT_EQ(live->LiveControl(), nullptr);
    EXPECT_FALSE(live->Detaching());
}

// Without soLiveSpelling in the configuration no hook goes in, whatever the
// property says.
TEST_F(LiveSpellingBaseTest, ConfigurationWithoutLiveSpellingKeepsHooksOff) {
    auto live = make({Opt::soLiveCorrect});
    QTextEdit editor;
    live->SetLiveControl(&editor);
    EXPECT_EQ(live->take(), "+C ");
    EXPECT_TRUE(live->LiveSpelling());
    EXPECT_FALSE(live->SpellingHooked());
}

TEST_F(LiveSpellingBaseTest, LiveWordTestHonoursExcludedWords) {
    makeCustomDictionary(tmp.file("user.qxu"), {}, {"cat"});
    auto live = make({});
    live->ConfigDefaultActiveCustom = "user.qxu";
    EXPECT_TRUE(live->IsLiveWordCorrect("dog"));
    EXPECT_FALSE(live->IsLiveWordCorrect("cat"));
    EXPECT_FALSE(live->IsLiveWordCorrect("dgo"));
    live->UseExcludeWords = false;
    EXPECT_TRUE(live->IsLiveWordCorrect("cat"));
}

}  // namespace
}  // namespace scrivona::testing
