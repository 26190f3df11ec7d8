// Spell Check Selected end to end on a real X server (scripts/with-desktop
// under xvfb-run): text in GTK programs (zenity's entry and its multi-line
// text view), the hotkey, the real Spell Viewer on the bundled dictionary,
// the user's real clicks on its buttons, and the corrected text written back
// into the program, with the user's clipboard text restored afterwards.
#include "hub/SpellViewer.h"
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/OrthexSpell3.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

// After every other header: it brings Xlib, whose macros (None, Bool) clash
// with names in Qt and gtest.
#include "hub/tests/SpellViewerUser.h"

using namespace scrivona;
using scrivona::testing::clickAt;
using scrivona::testing::DesktopProgram;
using scrivona::testing::DesktopUser;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::viewer;
using scrivona::testing::waitFor;
using scrivona::testing::ZenityEntry;

namespace {

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

const std::map<std::string, QString> kFixes = {{"Thiss", "This"}, {"tset", "test"}, {"sytem", "system"}};

class HubSpellViewer : public hubtest::DesktopHub {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesktopHub::SetUp());
        ASSERT_NO_FATAL_FAILURE(bundle("American.qxm", "maindict_American"));
        start();
        frm->StartNewHub = [] {};
        THubEngines engines;
        // The program's operation, with the dictionaries of the test's
        // program folder.
        engines.SpellViewerCheckClipboard = [this](TDataManagedSpelling* module, const TSpellViewerOptions& options) {
            engine = SpellingComponentOf(module);
            engine->SetConfigDictionaryDir({env.str("app")});
            engine->SetSuggestionsLearningDict(env.str("app/learned.qxl"));
            return SpellViewerCheckClipboard(module, options);
        };
        frm->SetEngines(engines);
    }

    TOrthexSpell3* engine = nullptr;
};

TEST_F(HubSpellViewer, ChangeForEachWordCorrectsAGtkEntry) {
    ZenityEntry zenity("Thiss is a tset of the sytem.");
    ASSERT_TRUE(zenity.started) << "zenity did not show its entry with the text selected";
    clipboard()->setText("the user's own text");
    DesktopUser user(engine, kFixes);
    pressKeys({XK_Super_L, XK_F7});  // Spell Check Selected
    ASSERT_TRUE(waitFor([&] { return user.endMessages == 1 && idle(); }, 30000));
    EXPECT_EQ(user.prompts, QStringList({"Thiss", "tset", "sytem"}));
    EXPECT_EQ(clipboard()->text(), "the user's own text");
    EXPECT_EQ(zenity.finish(), "This is a test of the system.");
}

// zenity's multi-line text view with the text of a file, all of it selected
// by the user.
class ZenityTextView : public DesktopProgram {
public:
    explicit ZenityTextView(const QString& file)
        : DesktopProgram("zenity", {"--text-info", "--editable", "--title=Text", "--width=500", "--height=300",
                                    "--filename=" + file}) {}
    // Selects the view's whole text, as the user does with Ctrl+A; answers
    // whether the view offers `text` as its selection then. GTK drops keys
    // that come before it has taken the focus in: select again until it has.
    bool selectAll(const QString& text) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            gui::activateWindow(window);
            pressKeys({XK_Control_L, XK_a});
            if (waitFor([&] { return unixLineEnds(clipboard()->text(QClipboard::Selection)) == text; }, 500))
                return true;
        }
        return false;
    }
    // The view's whole text, as it copies it.
    QString text() {
        clipboard()->clear();
        for (int attempt = 0; attempt < 10 && clipboard()->text().isEmpty(); ++attempt) {
            gui::activateWindow(window);
            pressKeys({XK_Control_L, XK_a});
            pressKeys({XK_Control_L, XK_c});
            waitFor([] { return !clipboard()->text().isEmpty(); }, 500);
        }
        return unixLineEnds(clipboard()->text());
    }

private:
    // GTK offers its text with CR LF line ends.
    static QString unixLineEnds(QString text) { return text.replace("\r\n", "\n"); }
};

TEST_F(HubSpellViewer, ChangeForEachWordCorrectsAGtkTextView) {
    QFile file(env.path("text.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Thiss is a tset\nof the sytem.");
    file.close();
    ZenityTextView zenity(file.fileName());
    ASSERT_TRUE(zenity.started);
    ASSERT_TRUE(zenity.selectAll("Thiss is a tset\nof the sytem."));
    clipboard()->setText("kept");
    DesktopUser user(engine, kFixes);
    pressKeys({XK_Super_L, XK_F7});
    ASSERT_TRUE(waitFor([&] { return user.endMessages == 1 && idle(); }, 30000));
    EXPECT_EQ(user.prompts, QStringList({"Thiss", "tset", "sytem"}));
    EXPECT_EQ(clipboard()->text(), "kept");
    EXPECT_EQ(zenity.text(), "This is a test\nof the system.");
}

TEST_F(HubSpellViewer, CancelLeavesTheApplicationsTextAsItWas) {
    ZenityEntry zenity("Thiss is a tset");
    ASSERT_TRUE(zenity.started);
    clipboard()->setText("kept");
    // The first word changed, then Cancel.
    DesktopUser user(engine, {{"Thiss", "This"}}, "btnCancel");
    pressKeys({XK_Super_L, XK_F7});
    ASSERT_TRUE(waitFor([&] { return user.prompts.size() == 2 && idle(); }, 30000));
    EXPECT_EQ(user.endMessages, 0);
    EXPECT_EQ(clipboard()->text(), "kept");
    EXPECT_EQ(zenity.finish(), "Thiss is a tset");
}

TEST_F(HubSpellViewer, ATextWithoutErrorsEndsWithTheMessageOrSilently) {
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with the message");
        frm->SilentSpellMode = silent;
        ZenityEntry zenity("The cat sat on the mat.");
        ASSERT_TRUE(zenity.started);
        clipboard()->setText("kept");
        DesktopUser user(engine, {});
        bool shot = false;
        QTimer picture;
        QObject::connect(&picture, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || shot) return;
            shot = true;
            box->screen()->grabWindow(0).save(QDir::tempPath() + "/spellviewer-end-message-desktop.png");
        });
        picture.start(5);
        frm->SpellCheckSelected();
        EXPECT_TRUE(idle());
        EXPECT_EQ(user.endMessages, silent ? 0 : 1);
        EXPECT_TRUE(user.prompts.isEmpty());
        EXPECT_EQ(clipboard()->text(), "kept");
        EXPECT_EQ(zenity.finish(), "The cat sat on the mat.");
    }
}

// The window magnet: moved near the work area's left and top edges, the
// window lands on them as the window manager reports the move.
TEST_F(HubSpellViewer, TheWindowSnapsToTheWorkAreaEdges) {
    clipboard()->setText("a tset");
    QRect area, snapped;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        TfrmSpellViewer* form = viewer();
        if (!form || !engine || !engine->WaitingAtWord() || !form->isActiveWindow() || area.isValid()) return;
        area = form->screen()->availableGeometry();
        form->move(area.x() + 10, area.y() + 12);
        waitFor([&] { return form->frameGeometry().topLeft() == area.topLeft(); }, 3000);
        snapped = form->frameGeometry();
        form->move(area.x() + 200, area.y() + 150);  // in the middle it stays where it is put
        waitFor([&] { return form->frameGeometry().topLeft() == area.topLeft() + QPoint(200, 150); }, 3000);
        if (form->frameGeometry().topLeft() != area.topLeft() + QPoint(200, 150)) snapped = QRect();
        form->btnCancel->click();
    });
    player.start(20);
    frm->SpellClipboard(nullptr);
    ASSERT_TRUE(area.isValid()) << "the viewer did not prompt";
    EXPECT_EQ(snapped.topLeft(), area.topLeft());
    EXPECT_EQ(clipboard()->text(), "a tset");
}

}  // namespace

int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
