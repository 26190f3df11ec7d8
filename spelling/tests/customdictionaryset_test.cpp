/*
 * Exercises a set of custom dictionaries that resolves names to files across several folders
 * without regard to case. A new file is created in the first folder, seeded from a defaults folder
 * when a copy there loads. The set keeps a configuration of used and active dictionaries, lists
 * what is available, deletes and renames files, and loads word lists named in a settings store in
 * several encodings. A global test environment sets up a private user environment before any test,
 * so the process-wide settings store opens there. Each fixture links its configuration to its set
 * through OnChanged, so changes made through use() rebuild the set.
 */
#include "spelling/CustomDictionarySet.h"

#include "testing/TempEnvironment.h"
#include "testing/TempFiles.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using scrivona::RegRoot;
using scrivona::TCustomDictionary;
using scrivona::TCustomDictionaryListConfig;
using scrivona::TCustomDictionarySet;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

// Every test of this program runs in a user environment of its own, set up
// before the first test, so that the process-wide settings store opens there.
scrivona::testing::TempUserEnvironment* environment = nullptr;

// Registered during static initialisation. Its SetUp runs before the first test and its TearDown
// after the last.
class UserEnvironment : public ::testing::Environment {
public:
    void SetUp() override { environment = new scrivona::testing::TempUserEnvironment; }
    void TearDown() override {
        delete environment;
        environment = nullptr;
    }
};
[[maybe_unused]] const auto* const userEnvironment = ::testing::AddGlobalTestEnvironment(new UserEnvironment);

// Binary mode, so line ends reach the file exactly as given.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void makeDictionary(const std::string& path, const Names& words) {
    TCustomDictionary d;
    d.AttachFile(path);
    d.SetActive(true);
    for (const auto& w : words) d.AddWord(w);
    d.Save();
}

class CustomDictionarySetTest : public ::testing::Test {
protected:
    // Only the second folder exists beforehand. The trailing slash on it checks that such a folder
    // name still resolves.
    void SetUp() override {
        d1 = root + "/first";
        d2 = root + "/second";
        fs::create_directories(d2);  // the first folder is made on demand
        // Any change to the list or the active name reopens the set's dictionaries.
        config.OnChanged = [this] { set.Rebuild(); };
        set.SetDictionaryDirectories({d1, d2 + "/"});
        set.DefaultsFolder = root + "/defaults";
    }
    void use(const Names& custom, const std::string& active) {
        config.SetCustomDictionaries(custom);
        config.SetActiveCustom(active);
    }

    scrivona::testing::TempFolder folder{"customdictset-test"};
    // `folder` is declared first, so `root` is initialised from a folder that already exists.
    std::string root = folder.path(), d1, d2;
    TCustomDictionaryListConfig config;
    // Holds `config`, which is declared and constructed before it.
    TCustomDictionarySet set{config};
};

}  // namespace

TEST_F(CustomDictionarySetTest, OpenFindsFilesWhateverTheirCaseAndCreatesNewOnesInTheFirstFolder) {
    makeDictionary(d2 + "/Work.qxu", {"synergy"});

    // Found under a name of different case, and opened inactive. IsAdded then loads it on use.
    auto found = set.OpenCustomDictionary("work.QXU");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->FileName(), d2 + "/Work.qxu");
    EXPECT_FALSE(found->Active());
    EXPECT_TRUE(found->IsAdded("synergy"));

    // Found in no folder, so it goes to the first folder, which is created here.
    auto fresh = set.OpenCustomDictionary("new.qxu");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->FileName(), d1 + "/new.qxu");
    EXPECT_TRUE(fs::is_directory(d1));

    // A full path is kept as given, and its missing parent folders are created.
    auto byPath = set.OpenCustomDictionary(root + "/elsewhere/deep/p.qxu");
    ASSERT_TRUE(byPath);
    EXPECT_TRUE(fs::is_directory(root + "/elsewhere/deep"));

    writeText(d2 + "/foreign.qxu", "this is not a user dictionary");
    EXPECT_FALSE(set.OpenCustomDictionary("foreign.qxu"));
}

TEST_F(CustomDictionarySetTest, ANewDictionaryStartsFromItsDefaultContents) {
    fs::create_directories(root + "/defaults");
    {
        TCustomDictionary seed;
        seed.AttachFile(root + "/defaults/AutoCorrect.qxu");
        seed.SetActive(true);
        seed.AddCorrectionPair("teh", "the");
        seed.Save();
    }
    writeText(root + "/defaults/broken.qxu", "not a user dictionary");

    // The defaults copy is found by name without regard to case.
    auto fresh = set.OpenCustomDictionary("autocorrect.qxu");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->FileName(), d1 + "/autocorrect.qxu");
    std::string replacement;
    EXPECT_TRUE(fresh->FindCorrection("teh", replacement));
    EXPECT_EQ(replacement, "the");
    // The user's own copy is kept from then on; the defaults are not read again.
    fresh->RemoveCorrectionPair("teh");
    fresh->AddCorrectionPair("adn", "and");
    // Freeing the dictionary saves it, so the next open finds the user's file and does not copy
    // the defaults again.
    fresh.reset();  // saves
    auto again = set.OpenCustomDictionary("autocorrect.qxu");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->FindCorrection("teh", replacement));
    EXPECT_TRUE(again->FindCorrection("adn", replacement));

    // A damaged default is not copied: the dictionary starts empty.
    auto plain = set.OpenCustomDictionary("broken.qxu");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->FileName(), d1 + "/broken.qxu");
    EXPECT_FALSE(plain->FindCorrection("teh", replacement));
}

TEST_F(CustomDictionarySetTest, OpenUsesTheExpanderAndTheCreationEvent) {
    struct Special : TCustomDictionary {};
    set.ExpandName = [](const std::string& s) {
        std::string out = s;
        // Replaces the first "%ConfigID%" only; 10 is that placeholder's length.
        if (auto at = out.find("%ConfigID%"); at != std::string::npos) out.replace(at, 10, "alice");
        return out;
    };
    set.OnCreateCustomDictionary = [](TCustomDictionarySet&, std::unique_ptr<TCustomDictionary>& d) {
        d = std::make_unique<Special>();
    };
    auto d = set.OpenCustomDictionary("%ConfigID%.qxu");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->FileName(), d1 + "/alice.qxu");
    EXPECT_NE(dynamic_cast<Special*>(d.get()), nullptr);
}

// The host's class deactivates (and so saves) its own way when the set frees
// it, and a save that merges into another program's version of the file
// does so through a sibling of the host's class.
TEST_F(CustomDictionarySetTest, TheHostsDictionariesAreFreedAndMergedAsTheirOwnClass) {
    struct Log {
        int made = 0;
        Names deactivated;
    } log;
    struct Traced : TCustomDictionary {
        explicit Traced(Log& l) : log(l) {}
        void SetActive(bool value) override {
            // Logs only a change from active to inactive.
            if (!value && Active()) log.deactivated.push_back(FileName());
            TCustomDictionary::SetActive(value);
        }
        Log& log;
    };
    set.OnCreateCustomDictionary = [&log](TCustomDictionarySet&, std::unique_ptr<TCustomDictionary>& d) {
        ++log.made;
        d = std::make_unique<Traced>(log);
    };
    use({"mine.qxu"}, "mine.qxu");
    const int opened = log.made;
    ASSERT_GE(opened, 1);
    ASSERT_TRUE(set.ActiveCustomDictionary()->AddWord("ours"));
    const std::string path = d1 + "/mine.qxu";
    // The file on disk now differs from what the set loaded, so closing must merge.
    makeDictionary(path, {"theirs"});  // another program saves meanwhile

    set.Close();
    EXPECT_EQ(log.made, opened + 1);  // the sibling of the merge
    // Logged twice: once for the set's own dictionary and once for the sibling made by the merge.
    EXPECT_EQ(log.deactivated, (Names{path, path}));
    TCustomDictionary check;
    check.AttachFile(path);
    EXPECT_TRUE(check.IsAdded("ours"));
    EXPECT_TRUE(check.IsAdded("theirs"));

    // A dictionary may outlive its set: its siblings are then plain ones.
    std::unique_ptr<TCustomDictionary> kept;
    {
        TCustomDictionaryListConfig otherConfig;
        TCustomDictionarySet gone{otherConfig};
        gone.SetDictionaryDirectories({d1});
        gone.OnCreateCustomDictionary = set.OnCreateCustomDictionary;
        kept = gone.OpenCustomDictionary("mine.qxu");
        ASSERT_TRUE(kept);
        // While the set lives, CreateSibling goes through its creation event. That raises `made`
        // by two, with the open.
        EXPECT_NE(dynamic_cast<Traced*>(kept->CreateSibling().get()), nullptr);
    }
    EXPECT_EQ(log.made, opened + 3);
    // With the set gone, the sibling is a plain dictionary and the event is not called.
    EXPECT_EQ(dynamic_cast<Traced*>(kept->CreateSibling().get()), nullptr);
    EXPECT_EQ(log.made, opened + 3);
}

TEST_F(CustomDictionarySetTest, OpeningAFileTheSetHasOpenSavesItFirst) {
    use({"main.qxu"}, "main.qxu");
    ASSERT_NE(set.ActiveCustomDictionary(), nullptr);
    ASSERT_TRUE(set.ActiveCustomDictionary()->AddWord("unsaved"));
    // The set saves its open copy first, so the new object reads the unsaved word.
    auto second = set.OpenCustomDictionary("main.qxu");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsAdded("unsaved"));
}

TEST_F(CustomDictionarySetTest, AvailableListsEachNameOnceWithTheActiveOnTop) {
    fs::create_directories(d1);
    makeDictionary(d1 + "/b.qxu", {});
    makeDictionary(d1 + "/A.QXU", {});
    writeText(d1 + "/notes.txt", "x");
    makeDictionary(d2 + "/a.qxu", {});
    makeDictionary(d2 + "/c.qxu", {});
    fs::create_directory(d2 + "/folder.qxu");

    // Names from both folders are merged without regard to case, the first folder winning (A.QXU
    // over a.qxu), and sorted the same way. Other extensions and directories are skipped.
    EXPECT_EQ(set.AvailableCustomDictionaries(), (Names{"A.QXU", "b.qxu", "c.qxu"}));

    config.SetActiveCustom("zz.qxu");
    // The list is cached, so the new active name shows only after DropCaches.
    set.DropCaches();
    EXPECT_EQ(set.AvailableCustomDictionaries(), (Names{"zz.qxu", "A.QXU", "b.qxu", "c.qxu"}));

    makeDictionary(d2 + "/later.qxu", {});
    EXPECT_EQ(set.AvailableCustomDictionaries().size(), 4u) << "cached";
    ASSERT_TRUE(set.NewCustomDictionary("made"));
    // Creating a dictionary refreshes the cache, so later.qxu appears too. The active name stays
    // first even though no file holds it.
    EXPECT_EQ(set.AvailableCustomDictionaries(), (Names{"zz.qxu", "A.QXU", "b.qxu", "made.qxu", "c.qxu", "later.qxu"}));
}

TEST_F(CustomDictionarySetTest, NewDictionaryIsAnEmptyFileOfItsOwnName) {
    // Folders and the extension are dropped and ".qxu" is added. The empty file (145 bytes) is
    // made in the first folder and appended to the configured list.
    ASSERT_TRUE(set.NewCustomDictionary("../../elsewhere/My Words.txt"));
    const std::string made = d1 + "/My Words.qxu";
    ASSERT_TRUE(fs::exists(made));
    EXPECT_EQ(fs::file_size(made), 145u);
    EXPECT_EQ(config.CustomDictionaries(), (Names{"My Words.qxu"}));

    // An existing dictionary of that name keeps its words.
    makeDictionary(d2 + "/kept.qxu", {"precious"});
    ASSERT_TRUE(set.NewCustomDictionary("kept"));
    TCustomDictionary check;
    check.AttachFile(d2 + "/kept.qxu");
    EXPECT_TRUE(check.IsAdded("precious"));
    EXPECT_EQ(config.CustomDictionaries(), (Names{"My Words.qxu", "kept.qxu"}));

    EXPECT_FALSE(set.NewCustomDictionary(""));
    // A name that is empty once folders and the extension are dropped is refused.
    EXPECT_FALSE(set.NewCustomDictionary("folder/.qxu"));
}

TEST_F(CustomDictionarySetTest, UsingAndDroppingDictionaries) {
    makeDictionary(d2 + "/one.qxu", {"uno"});
    makeDictionary(d2 + "/two.qxu", {"dos"});
    writeText(d2 + "/bad.qxu", "garbage");

    // A repeated name and an unloadable file are not added, and names are stored as given.
    set.SetCustomDictionaryUsed("one.qxu", true);
    set.SetCustomDictionaryUsed("TWO.qxu", true);
    set.SetCustomDictionaryUsed("bad.qxu", true);
    set.SetCustomDictionaryUsed("one.qxu", true);
    EXPECT_EQ(config.CustomDictionaries(), (Names{"one.qxu", "TWO.qxu"}));
    config.SetActiveCustom("one.qxu");
    ASSERT_NE(set.ActiveCustomDictionary(), nullptr);
    EXPECT_TRUE(set.ActiveCustomDictionary()->IsAdded("uno"));
    ASSERT_EQ(set.OtherCustomDictionaries().size(), 1u);
    EXPECT_TRUE(set.OtherCustomDictionaries()[0]->IsAdded("dos"));

    // Dropping the active one makes the first remaining one active.
    set.SetCustomDictionaryUsed("ONE.qxu", false);
    EXPECT_EQ(config.CustomDictionaries(), (Names{"TWO.qxu"}));
    EXPECT_EQ(config.ActiveCustom(), "TWO.qxu");
    ASSERT_NE(set.ActiveCustomDictionary(), nullptr);
    EXPECT_TRUE(set.ActiveCustomDictionary()->IsAdded("dos"));
    EXPECT_TRUE(set.OtherCustomDictionaries().empty());

    set.SetCustomDictionaryUsed("two.qxu", false);
    EXPECT_EQ(config.ActiveCustom(), "");
    EXPECT_EQ(set.ActiveCustomDictionary(), nullptr);
}

TEST_F(CustomDictionarySetTest, DeleteRemovesTheFileForGood) {
    makeDictionary(d2 + "/old.qxu", {"x"});
    use({"old.qxu"}, "old.qxu");
    TCustomDictionary* active = set.ActiveCustomDictionary();
    ASSERT_NE(active, nullptr);
    active->AddWord("pending");

    // The file goes even with unsaved words pending, and Close does not write it again in either
    // folder.
    ASSERT_TRUE(set.DeleteCustomDictionary("old.qxu"));
    EXPECT_FALSE(fs::exists(d2 + "/old.qxu"));
    EXPECT_TRUE(config.CustomDictionaries().empty());
    EXPECT_EQ(set.ActiveCustomDictionary(), nullptr);
    set.Close();
    EXPECT_FALSE(fs::exists(d2 + "/old.qxu"));
    EXPECT_FALSE(fs::exists(d1 + "/old.qxu"));
    EXPECT_FALSE(set.DeleteCustomDictionary("never.qxu"));
}

TEST_F(CustomDictionarySetTest, RenameMovesTheFileAndTheConfiguration) {
    makeDictionary(d2 + "/draft.qxu", {"word"});
    makeDictionary(d2 + "/other.qxu", {});
    makeDictionary(d1 + "/taken.qxu", {});
    use({"draft.qxu", "other.qxu"}, "draft.qxu");
    ASSERT_NE(set.ActiveCustomDictionary(), nullptr);
    set.ActiveCustomDictionary()->AddWord("unsaved");

    struct Refused {
        const char* from;
        const char* to;
    } refused[] = {
        {"draft.qxu", "draft.qxu"},  // same name
        {"missing.qxu", "new"},      // not available
        {"draft.qxu", "OTHER"},      // exists (whatever the case)
        {"draft.qxu", ""},           // no name
    };
    // Each refused rename leaves the file where it was.
    for (const auto& r : refused) EXPECT_FALSE(set.RenameCustomDictionary(r.from, r.to)) << r.from << " -> " << r.to;
    EXPECT_TRUE(fs::exists(d2 + "/draft.qxu"));

    // A name taken in another folder does not matter: the file stays in its own.
    ASSERT_TRUE(set.RenameCustomDictionary("draft.qxu", "sub/taken.txt"));
    EXPECT_FALSE(fs::exists(d2 + "/draft.qxu"));
    ASSERT_TRUE(fs::exists(d2 + "/taken.qxu"));
    EXPECT_EQ(config.CustomDictionaries(), (Names{"other.qxu", "taken.qxu"}));
    EXPECT_EQ(config.ActiveCustom(), "taken.qxu");

    // Close saves the pending word into the renamed file.
    set.Close();
    TCustomDictionary check;
    check.AttachFile(d2 + "/taken.qxu");
    EXPECT_TRUE(check.IsAdded("word"));
    EXPECT_TRUE(check.IsAdded("unsaved"));
    EXPECT_FALSE(fs::exists(d2 + "/draft.qxu"));
}

TEST_F(CustomDictionarySetTest, WordDictionariesComeFromTheSettingsStoreAndExist) {
    const std::string proof = root + "/data/Microsoft/Proof";
    fs::create_directories(proof);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    writeText(proof + "/Custom.dic", "one\r\n");
    writeText(root + "/abs.dic", "two\n");
    std::map<std::pair<RegRoot, std::string>, std::string> values{
        {{RegRoot::CurrentUser, "1"}, "CUSTOM.DIC"},
        {{RegRoot::CurrentUser, "2"}, root + "/abs.dic"},
        {{RegRoot::CurrentUser, "3"}, ""},
        {{RegRoot::CurrentUser, "4"}, root + "/after-the-gap.dic"},
        {{RegRoot::LocalMachine, "1"}, root + "/missing.dic"},
        {{RegRoot::LocalMachine, "2"}, root + "/abs.dic"},
    };
    int reads = 0;
    // Stands in for the store reader; every read must use the one key.
    set.ReadRegistryString = [&](RegRoot r, const std::string& key,
                                 const std::string& name) -> std::optional<std::string> {
        ++reads;
        EXPECT_EQ(key, TCustomDictionarySet::kMSWordDictionariesKey);
        auto it = values.find({r, name});
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
    // Missing files are dropped, while the same file listed under both roots appears twice.
    const Names expected{proof + "/Custom.dic", root + "/abs.dic", root + "/abs.dic"};
    EXPECT_EQ(set.MSWordDictionaries(), expected);
    const int afterFirst = reads;
    EXPECT_EQ(set.MSWordDictionaries(), expected);
    EXPECT_EQ(reads, afterFirst) << "cached";
    ::unsetenv("XDG_DATA_HOME");
}

// Byte-order marks select UTF-8 or UTF-16 in either byte order, and without one the bytes are
// taken as the code page. CR, LF and CR LF each end a line, empty lines are skipped, and a last
// line without an end still counts. The words are held in the code page, in a memory-only
// dictionary.
TEST_F(CustomDictionarySetTest, WordListsLoadInEveryEncodingWordWrites) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"code page", "caf\xe9\r\nna\xefve\r\n\r\nzebra"},
        {"CR alone", "caf\xe9\rna\xefve\r\rzebra\r"},
        {"mixed line ends", "caf\xe9\nna\xefve\r\n\rzebra"},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\nna\xC3\xAFve\nzebra\n"},
        {"UTF-16LE", std::string("\xFF\xFE"
                                 "c\0a\0f\0\xE9\0\r\0\n\0n\0a\0\xEF\0v\0e\0\n\0z\0e\0b\0r\0a\0",
                                 36)},
        {"UTF-16BE", std::string("\xFE\xFF"
                                 "\0c\0a\0f\0\xE9\0\n\0n\0a\0\xEF\0v\0e\0\n\0z\0e\0b\0r\0a",
                                 34)},
    };
    for (const auto& c : cases) {
        const std::string p = root + "/list.dic";
        writeText(p, c.bytes);
        auto d = set.OpenMSWordDictionary(p);
        ASSERT_TRUE(d) << c.what;
        EXPECT_EQ(d->FileName(), "") << c.what;
        EXPECT_TRUE(d->IsAdded("caf\xe9")) << c.what;
        EXPECT_TRUE(d->IsAdded("na\xefve")) << c.what;
        EXPECT_TRUE(d->IsAdded("zebra")) << c.what;
        EXPECT_EQ(d->AddedCount(), 3) << c.what;
    }
    EXPECT_FALSE(set.OpenMSWordDictionary(root + "/absent.dic"));
}

TEST_F(CustomDictionarySetTest, UsedWordDictionariesJoinTheSet) {
    writeText(root + "/w.dic", "wordy\n");
    // A missing file is not added to the configuration.
    set.SetMSWordDictionaryUsed(root + "/absent.dic", true);
    set.SetMSWordDictionaryUsed(root + "/w.dic", true);
    EXPECT_EQ(config.MSWordDictionariesUsed(), (Names{root + "/w.dic"}));
    ASSERT_EQ(set.UsedMSWordDictionaries().size(), 1u);
    EXPECT_TRUE(set.UsedMSWordDictionaries()[0]->IsAdded("wordy"));
    set.Release();  // memory-only copies are not emptied at the end of a check
    EXPECT_TRUE(set.UsedMSWordDictionaries()[0]->IsAdded("wordy"));
    set.SetMSWordDictionaryUsed(root + "/w.dic", false);
    EXPECT_TRUE(set.UsedMSWordDictionaries().empty());
}

// Release deactivates, and so saves, the file dictionaries. The ignore-all list has no file and
// keeps its words and pairs through Release and Rebuild.
TEST_F(CustomDictionarySetTest, ReleaseSavesAndTheIgnoreAllListLives) {
    use({"mine.qxu"}, "mine.qxu");
    set.IgnoreAllList().AddWord("teh");
    set.IgnoreAllList().AddCorrectionPair("recieve", "receive");
    ASSERT_TRUE(set.ActiveCustomDictionary()->AddWord("added"));
    set.Release();
    EXPECT_FALSE(set.ActiveCustomDictionary()->Active());
    TCustomDictionary check;
    check.AttachFile(d1 + "/mine.qxu");
    EXPECT_TRUE(check.IsAdded("added"));

    set.Rebuild();
    EXPECT_TRUE(set.ActiveCustomDictionary()->IsAdded("added"));
    EXPECT_TRUE(set.IgnoreAllList().IsAdded("teh"));
    EXPECT_EQ(set.IgnoreAllList().PairCount(), 1);
    EXPECT_EQ(set.IgnoreAllList().FileName(), "");
}

TEST_F(CustomDictionarySetTest, WordDictionariesAreReadFromTheUserSettingsStoreByDefault) {
    // The process's own store lies in the environment set up for all of
    // this program's tests, whichever test opened it first.
    scrivona::SettingsStore& store = scrivona::SettingsStore::user();
    ASSERT_EQ(store.path(), environment->file("registry.db"));
    writeText(root + "/listed.dic", "x\n");
    // Writing under LocalMachine must be enabled first, and it is disabled again once the value is
    // deleted.
    store.setLocalMachineWritable(true);
    ASSERT_TRUE(store.writeString(RegRoot::LocalMachine, TCustomDictionarySet::kMSWordDictionariesKey, "1",
                                  root + "/listed.dic"));
    EXPECT_EQ(set.MSWordDictionaries(), (Names{root + "/listed.dic"}));
    store.deleteValue(RegRoot::LocalMachine, TCustomDictionarySet::kMSWordDictionariesKey, "1");
    store.setLocalMachineWritable(false);
}
