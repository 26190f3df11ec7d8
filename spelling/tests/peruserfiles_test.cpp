// The files the suite's spelling engine writes beside the programs (the
// configuration file, the user dictionaries, the learning list) go to the
// user's data folder when the program folder is not the user's own: a copy
// of this test program in a folder another user owns (or that cannot be
// written) runs a check there, and the folder stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "MainDictionaryTestFiles.h"
#include "OrthexTestUtil.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "spelling/CustomDictionary.h"
#include "spelling/OrthexSpell.h"
#include "spelling/SuiteSpelling.h"
#include "testing/TempFiles.h"

namespace fs = std::filesystem;

namespace scrivona::testing {
namespace {

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Run only by the test below, in the copy of this program: the engine set up
// as the suite's, its configuration in a file, adds a word and learns a
// correction; freeing it writes every file.
TEST(PerUserFiles, DISABLED_CheckInTheCopy) {
    const char* registry = std::getenv("SCRIVONA_REGISTRY");
    ASSERT_NE(registry, nullptr);
    SettingsStore store(registry);
    TOrthexSpell3Base engine;
    ConfigureSuiteSpelling(engine);
    engine.RegistryStore = &store;
    engine.SetConfigStorage(TConfigStorage::csFile);
    engine.UIType = TSpellUI::suiSilent;
    engine.SynchronousCheck = false;
    ASSERT_TRUE(engine.IsCorrectlySpelled("cat")) << "American.qxm beside the program was not found";
    engine.Config().SetOptions({TSpellOption::soRepeated});
    engine.OnPromptWord = [](TOrthexSpell3Base& e, const std::string& word, bool) {
        if (word == "zorkle")
            e.ActAdd();
        else
            e.ActChange("the");
    };
    std::string text = "zorkle teh cat";
    engine.SpellCheckText(text);
    EXPECT_EQ(text, "zorkle the cat");
}

TEST(PerUserFiles, AProgramFolderNotTheUsersOwnGetsNone) {
    const TempFolder tmp("scrivona-peruser");
    const fs::path shared = tmp.file("shared"), data = tmp.file("data");
    fs::create_directories(shared);
    fs::create_directories(data);
    const fs::path program = shared / "peruserfiles_test";
    fs::copy_file("/proc/self/exe", program);
    compileTo((shared / "American.qxm").string(), testWords(), 1033, "Test English");
    // Root writes anywhere: for it, a folder another user owns is not its own.
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
    else
        fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string command = "HOME='" + tmp.file("home") + "' XDG_DATA_HOME='" + data.string() +
                                "' XDG_CONFIG_HOME='" + tmp.file("config") + "' SCRIVONA_REGISTRY='" +
                                tmp.file("registry.db") + "' '" + program.string() +
                                "' --gtest_filter=PerUserFiles.DISABLED_CheckInTheCopy "
                                "--gtest_also_run_disabled_tests >'" +
                                tmp.file("child.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << readBytes(tmp.file("child.txt"));

    EXPECT_EQ(filesIn(shared), (std::vector<std::string>{"American.qxm", "peruserfiles_test"}));
    const fs::path own = data / "scrivona";
    ASSERT_TRUE(fs::is_directory(own));
    const std::string learning = userName() + "_sp.qxl";
    for (const std::string& name : {std::string("Spell.cfg"), std::string("default.qxu"), learning})
        EXPECT_TRUE(fs::exists(own / name))
            << name << " is missing; the folder holds " << ::testing::PrintToString(filesIn(own));
    EXPECT_NE(readBytes((own / "Spell.cfg").string()).find("_soRepeated"), std::string::npos);
    TCustomDictionary added;
    added.AttachFile((own / "default.qxu").string());
    EXPECT_TRUE(added.IsAdded("zorkle"));

    // Put back so the temporary folder can be removed.
    if (::geteuid() == 0) ::chown(shared.c_str(), ::geteuid(), ::getegid());
    fs::permissions(shared, fs::perms::owner_all);
}

}  // namespace
}  // namespace scrivona::testing
