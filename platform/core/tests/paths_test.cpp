#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Paths.h"
#include "testing/TempEnvironment.h"
#include "testing/TempFiles.h"

using namespace scrivona;
namespace fs = std::filesystem;

TEST(Paths, FindFileNoCase) {
    const scrivona::testing::TempFolder folder("scrivona-paths");
    const fs::path dir = folder.path();
    std::ofstream(dir / "American.qxm") << "x";
    std::ofstream(dir / "exact.txt") << "x";
    std::ofstream(dir / "EXACT.txt") << "x";
    const std::string d = dir.string();

    EXPECT_EQ(findFileNoCase(d, "american.qxm"), d + "/American.qxm");
    EXPECT_EQ(findFileNoCase(d, "AMERICAN.QXM"), d + "/American.qxm");
    EXPECT_EQ(findFileNoCase(d, "exact.txt"), d + "/exact.txt");  // exact match wins
    EXPECT_EQ(findFileNoCase(d, "Exact.txt"), d + "/EXACT.txt");  // else the first in byte order
    EXPECT_FALSE(findFileNoCase(d, "british.qxm"));
    EXPECT_FALSE(findFileNoCase(d, "../" + dir.filename().string() + "/American.qxm"));  // bare names only
    EXPECT_FALSE(findFileNoCase(d, ""));
    EXPECT_FALSE(findFileNoCase(d + "/missing", "x"));
}

TEST(Paths, UserFoldersFollowXdg) {
    scrivona::testing::TempUserEnvironment env;
    env.set("XDG_CONFIG_HOME", env.file("no-config"));  // no user-dirs.dirs there
    EXPECT_EQ(userDataFolder(), env.file("data"));
    EXPECT_EQ(documentsFolder(), env.file("home/Documents"));
    env.set("XDG_DATA_HOME", "relative");  // not absolute: ignored, as XDG says
    EXPECT_EQ(userDataFolder(), env.file("home/.local/share"));
    EXPECT_FALSE(programFolder().empty());
    EXPECT_TRUE(isDirectory(programFolder()));
    EXPECT_FALSE(userName().empty());
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
}

// The program folder is the executable's folder when the suite's data lies
// there, else the installed data folder beside PREFIX/bin, else again the
// executable's folder.
TEST(Paths, ProgramFolderSearchOrder) {
    const scrivona::testing::TempFolder folder("scrivona-prefix");
    const fs::path prefix = folder.path();
    const fs::path bin = prefix / "bin";
    const fs::path data = prefix / "share" / "scrivona";
    fs::create_directories(bin);
    const std::string relative = bin.string() + "/../share/scrivona";

    // No installed data folder: the executable's folder.
    EXPECT_EQ(installedProgramFolder(bin.string(), relative), "");
    std::ofstream(prefix / "share" / "scrivona-file") << "x";
    EXPECT_EQ(installedProgramFolder(bin.string(), bin.string() + "/../share/scrivona-file"), "");  // no folder

    // Installed: the data folder, as a clean absolute path.
    fs::create_directories(data);
    EXPECT_EQ(installedProgramFolder(bin.string(), relative), data.string());

    // Data beside the executable wins, whatever the case of its name; other
    // files there (the programs, a user's notes) do not count.
    std::ofstream(bin / "verbloom") << "x";
    std::ofstream(bin / "notes.txt") << "x";
    EXPECT_EQ(installedProgramFolder(bin.string(), relative), data.string());
    for (const char* name : {"British.qxm", "THESAURUS.QXT", "definitions.ydd"}) {
        std::ofstream(bin / name) << "x";
        EXPECT_EQ(installedProgramFolder(bin.string(), relative), "") << name;
        fs::remove(bin / name);
    }
}

// The test runs from the build tree: its folder is the program folder,
// and being writable, the place for files written beside the programs.
TEST(Paths, BuildTreeIsProgramFolder) {
    EXPECT_EQ(programFolder(), executableFolder());
    EXPECT_FALSE(programFolderIsInstalled());
    EXPECT_EQ(writableDataFolder(), programFolder());
    EXPECT_EQ(dataFolders().front(), programFolder());
}

TEST(Paths, SharedInstallationsGetNoPerUserFiles) {
    const scrivona::testing::TempFolder folder("scrivona-own");
    const fs::path own = folder.path();
    fs::create_directories(own / "other");
    EXPECT_FALSE(isSharedInstallation(own.string()));  // a build tree or a copy of the user's
    struct Case {
        std::string folder;
        bool shared;
    };
    const Case cases[] = {
        {"/usr/bin", true}, {"/usr/local/bin", true},          {"/opt/scrivona", true},
        {"/bin", true},     {own.string() + "/missing", true},
    };
    for (const Case& c : cases) EXPECT_EQ(isSharedInstallation(c.folder), c.shared) << c.folder;
    // A folder another user owns is shared even when it can be written.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((own / "other").c_str(), 65534, 65534), 0);
        EXPECT_TRUE(isSharedInstallation((own / "other").string()));
        ::chown((own / "other").c_str(), ::geteuid(), ::getegid());
    }
}
