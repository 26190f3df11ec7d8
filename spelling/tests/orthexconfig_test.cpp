// The spelling configuration through its storages.
#include <map>

#include "OrthexTestUtil.h"
#include "platform/core/Paths.h"
#include "spelling/IniFile.h"
#include "spelling/PathMacros.h"

namespace scrivona::testing {
namespace {

using TSpellOption::soHTML;
using TSpellOption::soInternet;
using TSpellOption::soRepeated;
using TSpellOption::soUser2;

// Registry key shared by every suite engine and by registry(), so the tests read back exactly what
// the engine wrote under the current-user root.
constexpr const char* kKey = "Software\\Morvane\\Verbloom";

class OrthexConfigTest : public OrthexFixture {
protected:
    // An engine that keeps its configuration where the suite does.
    std::unique_ptr<TOrthexSpell3Base> suiteEngine(TConfigStorage storage) {
        // The key, file name, ID and default options are all set before SetConfigStorage. Changing
        // the ID later on an engine that already has a storage saves and loads at once, so the
        // storage is chosen last.
        auto e = makeEngine();
        e->SetConfigRegistryKey(kKey);
        e->SetConfigFilename(tmp.file("cfg/Spell.cfg"));
        e->SetConfigID("Default");
        // These three options are what a first run and ResetToDefaults give, and several tests
        // below expect exactly this set.
        e->ConfigDefaultOptions = {soHTML, soInternet, soRepeated};
        e->SetConfigStorage(storage);
        return e;
    }
    // Opens the fixture's settings store at the suite key, so tests can inspect or pre-seed what
    // the engine keeps there.
    RegIniFile registry() { return RegIniFile(*store, kKey); }

    // Changes every kind of value, then saves by destroying the engine.
    void changeEverything(std::unique_ptr<TOrthexSpell3Base> e) {
        // This dictionary knows only "zork", so a true check for "zork" proves the new main list
        // is in use.
        compileTo(tmp.file("Second.qxm"), {"zork"}, 1033);
        TOrthexConfig& c = e->Config();
        // The order is kept: expectEverything expects "Second.qxm" before "Test.qxm".
        c.SetMainDictionaries({"Second.qxm", "Test.qxm"});
        c.SetActiveCustom("other.qxu");
        c.SetOptions({soRepeated, soUser2});
        c.SetDialogLeft(300);
        // A negative top shows that signed values survive the round trip.
        c.SetDialogTop(-20);
        // Sorted and unique without regard to case; the first spelling stays.
        c.AddExtraFolder("/b/folder");
        c.AddExtraFolder("/a/folder");
        // The repeat and the upper-case "/B/FOLDER" are dropped. Sorting without case gives
        // "/a/folder", "/b/folder", "/C/folder".
        c.AddExtraFolder("/b/folder");
        c.AddExtraFolder("/B/FOLDER");
        c.AddExtraFolder("/C/folder");
        c.SetUserData("Colour", "red = yes");
        // Stored values are checked only through the registry. An empty value is not written
        // there, yet it still reads back as "".
        c.SetUserData("Empty", "");
        EXPECT_TRUE(e->IsCorrectlySpelled("zork"));  // applied at once
    }

    void expectEverything(TOrthexSpell3Base& e) {
        TOrthexConfig& c = e.Config();
        EXPECT_EQ(c.MainDictionaries(), (Words{"Second.qxm", "Test.qxm"}));
        // The active custom dictionary "other.qxu" joins the list after the default "user.qxu".
        EXPECT_EQ(c.CustomDictionaries(), (Words{"user.qxu", "other.qxu"}));
        EXPECT_EQ(c.ActiveCustom(), "other.qxu");
        EXPECT_EQ(c.Options(), (TSpellOptions{soRepeated, soUser2}));
        EXPECT_EQ(c.DialogLeft(), 300);
        EXPECT_EQ(c.DialogTop(), -20);
        EXPECT_EQ(c.ExtraFolders(), (Words{"/a/folder", "/b/folder", "/C/folder"}));
        EXPECT_EQ(c.UserData("Colour"), "red = yes");
        EXPECT_EQ(c.UserData("Empty"), "");
        EXPECT_TRUE(e.IsCorrectlySpelled("zork"));
    }
};

TEST_F(OrthexConfigTest, FirstRunTakesTheDefaultsAndTheFirstCheckWritesEveryKey) {
    auto e = suiteEngine(TConfigStorage::csRegistry);
    // Nothing is stored yet, so this engine starts as a first run.
    EXPECT_FALSE(store->keyExists(RegRoot::CurrentUser, kKey));
    std::string text = "the cat";
    // A single check is enough to make the configuration write every key.
    e->SpellCheckText(text);
    const RegIniFile reg = registry();
    // The default "-" would show a missing key. Flags are stored as "+" or "-".
    EXPECT_EQ(reg.readString("Default", "_FirstRun", "-"), "+");
    EXPECT_EQ(reg.readString("Default", "_Main_count", ""), "1");
    EXPECT_EQ(reg.readString("Default", "_Main_0", ""), "Test.qxm");
    EXPECT_EQ(reg.readString("Default", "_ActiveCustom", ""), "user.qxu");
    EXPECT_EQ(reg.readString("Default", "_soHTML", ""), "+");
    EXPECT_EQ(reg.readString("Default", "_soUpcase", ""), "-");
    EXPECT_EQ(reg.readString("Default", "_DialogX", ""), "-1");
    EXPECT_EQ(reg.readString("Default", "_NewPaths_count", ""), "0");
    // The keys come back in the order they were written. Empty lists get only their "_count" key,
    // and no user data is stored.
    EXPECT_EQ(reg.readSection("Default"), (Words{"_FirstRun",        "_Main_count",     "_Main_0",
                                                 "_Custom_count",    "_Custom_0",       "_MSWordCustom_count",
                                                 "_ActiveCustom",    "_soUpcase",       "_soNumbers",
                                                 "_soHTML",          "_soInternet",     "_soQuoted",
                                                 "_soAbbreviations", "_soPrimaryOnly",  "_soRepeated",
                                                 "_soDUalCaps",      "_soLiveSpelling", "_soLiveCorrect",
                                                 "_soUser1",         "_soUser2",        "_soUser3",
                                                 "_soUser4",         "_DialogX",        "_DialogY",
                                                 "_NewPaths_count",  "_UserData_count"}));
}

TEST_F(OrthexConfigTest, RoundTripThroughTheSettingsStore) {
    // The engine is destroyed inside changeEverything, and that is what saves it.
    changeEverything(suiteEngine(TConfigStorage::csRegistry));
    const RegIniFile reg = registry();
    EXPECT_EQ(reg.readString("Default", "User_Colour", ""), "red = yes");
    EXPECT_FALSE(reg.valueExists("Default", "User_Empty"));  // empty values are not written
    // A new engine on the same key must load every changed value.
    auto e = suiteEngine(TConfigStorage::csRegistry);
    expectEverything(*e);
}

TEST_F(OrthexConfigTest, RoundTripThroughTheFile) {
    changeEverything(suiteEngine(TConfigStorage::csFile));
    const std::string cfg = readBytes(tmp.file("cfg/Spell.cfg"));
    // rfind from position 0 is a prefix test. The file opens with the section and its first keys
    // in write order, with "\n" line ends.
    EXPECT_EQ(cfg.rfind("[Default]\n_FirstRun=+\n_Main_count=2\n_Main_0=Second.qxm\n", 0), 0u) << cfg;
    EXPECT_NE(cfg.find("\nUser_Colour=red = yes\n"), std::string::npos);
    // File storage leaves the settings store untouched.
    EXPECT_FALSE(store->keyExists(RegRoot::CurrentUser, kKey));
    auto e = suiteEngine(TConfigStorage::csFile);
    expectEverything(*e);
}

TEST_F(OrthexConfigTest, StoredListsAreReadLeniently) {
    // Names as the store keeps them: any case. A count of 3 whose item 1 is
    // empty gives two dictionaries; a count that is no number gives none.
    RegIniFile reg = registry();
    // The lower-case section and key still match "Default" and "_FirstRun", so this load is not a
    // first run.
    reg.writeString("default", "_firstrun", "+");
    reg.writeString("Default", "_Main_count", "3");
    reg.writeString("Default", "_Main_0", "Test.qxm");
    reg.writeString("Default", "_Main_1", "");
    reg.writeString("Default", "_Main_2", "Missing.qxm");
    // This item lies past the count of 3 and is ignored.
    reg.writeString("Default", "_Main_3", "Leftover.qxm");
    // The count is not a number, so no custom dictionaries are read.
    reg.writeString("Default", "_Custom_count", "many");
    reg.writeString("Default", "_Custom_0", "user.qxu");
    // A non-number falls back to -1. The spaces around " 42 " are tolerated.
    reg.writeString("Default", "_DialogX", "left");
    reg.writeString("Default", "_DialogY", " 42 ");
    // A negative count reads as an empty list.
    reg.writeString("Default", "_NewPaths_count", "-5");
    // Only "+" turns an option on, and options that are not stored stay off instead of taking the
    // defaults. The expected set is therefore only soHTML.
    reg.writeString("Default", "_soRepeated", "yes");
    reg.writeString("Default", "_soHTML", "+");
    auto e = suiteEngine(TConfigStorage::csRegistry);
    TOrthexConfig& c = e->Config();
    EXPECT_EQ(c.MainDictionaries(), (Words{"Test.qxm", "Missing.qxm"}));
    EXPECT_EQ(c.CustomDictionaries(), Words{});
    EXPECT_EQ(c.DialogLeft(), -1);
    EXPECT_EQ(c.DialogTop(), 42);
    EXPECT_EQ(c.ExtraFolders(), Words{});
    EXPECT_EQ(c.Options(), TSpellOptions{soHTML});
    EXPECT_EQ(e->MainDictionarySet().Count(), 1u);  // a missing file is left out silently
    // No active custom dictionary is stored, and it is not defaulted to "user.qxu".
    EXPECT_EQ(c.ActiveCustom(), "");
}

TEST_F(OrthexConfigTest, EmptyMainListReportsEveryWordNotInACustomDictionary) {
    makeCustomDictionary(tmp.file("user.qxu"), {"cat"});
    auto e = suiteEngine(TConfigStorage::csRegistry);
    // With no main dictionaries, only the custom dictionary's "cat" passes and "the" fails.
    e->Config().SetMainDictionaries({});
    EXPECT_TRUE(e->IsCorrectlySpelled("cat"));
    EXPECT_FALSE(e->IsCorrectlySpelled("the"));
}

TEST_F(OrthexConfigTest, NoStorageNeverWritesAndAlwaysStartsFromTheDefaults) {
    // No storage is selected on this engine.
    auto e = makeEngine();
    e->SetConfigFilename(tmp.file("none.cfg"));
    e->Config().SetOptions({soUser2});
    // Reload discards the unsaved soUser2 and goes back to the defaults, which are empty here.
    e->Config().Reload();
    EXPECT_EQ(e->Config().Options(), TSpellOptions{});
    // Destroying the engine writes neither the file nor any key in the store.
    e.reset();
    EXPECT_FALSE(fileExists(tmp.file("none.cfg")));
    EXPECT_TRUE(store->subKeys(RegRoot::CurrentUser, "").empty());
}

TEST_F(OrthexConfigTest, CallbackStorageAsksTheHost) {
    std::map<std::string, std::string> values{
        {"_FirstRun", "+"}, {"_Main_count", "1"}, {"_Main_0", "Test.qxm"}, {"_soUser2", "+"}};
    std::vector<std::string> ids;
    auto e = makeEngine();
    e->OnConfigReadString = [&](TOrthexSpell3Base&, const std::string& id, const std::string& key, const std::string&,
                                std::string& value) {
        // Records the configuration ID passed with each read, so the test can check it is "Host".
        ids.push_back(id);
        if (auto it = values.find(key); it != values.end()) value = it->second;
    };
    e->OnConfigWriteString = [&](TOrthexSpell3Base&, const std::string&, const std::string& key,
                                 const std::string& value) { values[key] = value; };
    e->SetConfigID("Host");
    // From here the configuration comes from the map through the read handler.
    e->SetConfigStorage(TConfigStorage::csCallback);
    EXPECT_EQ(e->Config().Options(), TSpellOptions{soUser2});
    EXPECT_EQ(ids.front(), "Host");
    e->Config().SetOptions({soHTML});
    e->Config().Save();
    EXPECT_EQ(values["_soHTML"], "+");
    // Save writes every option through the handler, including "-" for the ones that are off.
    EXPECT_EQ(values["_soUser2"], "-");
}

TEST_F(OrthexConfigTest, ResetToDefaultsReloadsTheDictionaries) {
    auto e = suiteEngine(TConfigStorage::csRegistry);
    e->Config().SetMainDictionaries({});
    e->Config().SetOptions({soUser2});
    int reloads = 0;
    // Counts how often the engine reports that the dictionaries changed.
    e->OnDictionariesChanged = [&](TOrthexSpell3Base&) { ++reloads; };
    e->Config().ResetToDefaults();
    // The reset reloads only once, although both the main list and the options change.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(e->Config().MainDictionaries(), Words{"Test.qxm"});
    EXPECT_EQ(e->Config().Options(), (TSpellOptions{soHTML, soInternet, soRepeated}));
    EXPECT_TRUE(e->IsCorrectlySpelled("the"));
}

TEST_F(OrthexConfigTest, ChangingTheConfigurationNameKeepsTheOldValuesInTheOldPlace) {
    auto e = suiteEngine(TConfigStorage::csRegistry);
    e->Config().SetOptions({soUser2});
    e->SetConfigID("Other");  // saves "Default", loads "Other" (a first run)
    EXPECT_EQ(e->Config().Options(), (TSpellOptions{soHTML, soInternet, soRepeated}));
    EXPECT_EQ(registry().readString("Default", "_soUser2", ""), "+");
    // Switching storage saves "Other" to the store first, so its first-run flag is written there.
    e->SetConfigStorage(TConfigStorage::csFile);
    EXPECT_EQ(registry().readString("Other", "_FirstRun", ""), "+");
}

TEST_F(OrthexConfigTest, UnreadableFileGivesDefaultsAndIsNotOverwritten) {
    // A file too large to be a configuration is not read, and never written.
    const std::string path = tmp.file("cfg/Spell.cfg");
    std::filesystem::create_directories(tmp.file("cfg"));
    std::string bytes = "[Default]\n_FirstRun=+\n_soUser2=+\n";
    // The file is padded with ';' to one byte past TIniFile::kMaxFileSize.
    bytes.resize(TIniFile::kMaxFileSize + 1, ';');
    writeBytes(path, bytes);
    auto e = suiteEngine(TConfigStorage::csFile);
    EXPECT_EQ(e->Config().Options(), (TSpellOptions{soHTML, soInternet, soRepeated}));
    e.reset();
    // Destroying the engine left the oversized file byte for byte as it was.
    EXPECT_TRUE(readBytes(path) == bytes);
}

TEST_F(OrthexConfigTest, SharedConfigurationBetweenEngines) {
    // A word added through one program's engine is known to the next one.
    engine = suiteEngine(TConfigStorage::csRegistry);
    check("zork", {add("zork")});
    auto second = suiteEngine(TConfigStorage::csRegistry);
    // A second engine on the same key already knows the word the first one added.
    EXPECT_TRUE(second->IsCorrectlySpelled("zork"));
}

// Two programs keep their configurations (each its own name) in one file,
// both running at once: each save keeps the other's.
TEST_F(OrthexConfigTest, TwoProgramsShareAConfigurationFile) {
    auto penwick = suiteEngine(TConfigStorage::csFile);
    auto lexaro = suiteEngine(TConfigStorage::csFile);
    // Both engines share one file. Only this engine moves to its own section.
    lexaro->SetConfigID("Lexaro");
    EXPECT_TRUE(penwick->IsCorrectlySpelled("cat"));  // both have read the file
    EXPECT_TRUE(lexaro->IsCorrectlySpelled("cat"));
    penwick->Config().SetOptions({soUser2});
    lexaro->Config().SetOptions({soRepeated});
    // Each engine saves its own section on destruction. The second save keeps the first's
    // "Default" section.
    penwick.reset();
    lexaro.reset();

    TIniFile file(tmp.file("cfg/Spell.cfg"));
    EXPECT_EQ(file.ReadString("Default", "_soUser2", ""), "+");
    EXPECT_EQ(file.ReadString("Lexaro", "_soRepeated", ""), "+");
    // The "Lexaro" section holds its own full option set and does not take soUser2 from "Default".
    EXPECT_EQ(file.ReadString("Lexaro", "_soUser2", ""), "-");
    auto again = suiteEngine(TConfigStorage::csFile);
    // A new engine with the ID "Default" gets back the options saved by the first engine.
    EXPECT_EQ(again->Config().Options(), (TSpellOptions{soUser2}));
}

TEST(PathMacros, ExpandsEachMacroOnceAndEnvironmentVariables) {
    TPathMacroValues v;
    v.AppName = "penwick";
    v.UserName = "ann";
    v.AppDir = "/opt/scrivona";
    v.AppData = "/home/ann/.local/share";
    v.MyDocuments = "/home/ann/Documents";
    ::setenv("SCRIVONA_TEST_MACRO", "value", 1);
    ::unsetenv("SCRIVONA_TEST_UNSET");
    struct Case {
        const char* in;
        const char* out;
    };
    // Macro names match in any case, and each macro is replaced only at its first occurrence.
    // Unset environment variables, "%ConfigID%" and a lone "%" are left as written, while a set
    // variable is replaced wherever it appears.
    const Case cases[] = {
        {"%AppDir%/%UserName%_sp.qxl", "/opt/scrivona/ann_sp.qxl"},
        {"%appdir%/%APPNAME%.cfg", "/opt/scrivona/penwick.cfg"},
        {"%UserName%-%UserName%", "ann-%UserName%"},  // the first occurrence only
        {"%AppData%|%MyDocuments%", "/home/ann/.local/share|/home/ann/Documents"},
        {"a%SCRIVONA_TEST_MACRO%b%SCRIVONA_TEST_MACRO%", "avaluebvalue"},
        {"%SCRIVONA_TEST_UNSET%%SCRIVONA_TEST_MACRO%", "%SCRIVONA_TEST_UNSET%value"},
        {"100% %ConfigID%", "100% %ConfigID%"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandPathMacros(c.in, v), c.out) << c.in;
    // Empty values have fallbacks: an empty UserName becomes "default" and an empty AppData
    // becomes AppDir.
    v.UserName.clear();
    v.AppData.clear();
    EXPECT_EQ(ExpandPathMacros("%UserName%:%AppData%", v), "default:/opt/scrivona");
    // An expansion of 4096 characters or more is not made.
    ::setenv("SCRIVONA_TEST_MACRO", std::string(5000, 'x').c_str(), 1);
    // The oversized result is refused and the macro is left unexpanded.
    EXPECT_EQ(ExpandPathMacros("%SCRIVONA_TEST_MACRO%", v), "%SCRIVONA_TEST_MACRO%");
}

TEST_F(OrthexConfigTest, ExpandConfigIDUsesTheExpandedConfigurationName) {
    auto e = makeEngine();
    // The ID refers to a variable that is only set on the next line.
    e->SetConfigID("%UserName%-%SCRIVONA_TEST_ID%");
    ::setenv("SCRIVONA_TEST_ID", "x", 1);
    // The ID is expanded when ExpandConfigID runs, so the variable set after SetConfigID is still
    // used. The other macros take their values from TPathMacroValues::Current().
    EXPECT_EQ(e->ExpandConfigID("%AppDir%/%ConfigID%.qxu"),
              TPathMacroValues::Current().AppDir + "/" + TPathMacroValues::Current().UserName + "-x.qxu");
}

}  // namespace
}  // namespace scrivona::testing
