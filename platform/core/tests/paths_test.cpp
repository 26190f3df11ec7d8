#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Paths.h"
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
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-config-none", 1);
    ::setenv("HOME", "/tmp/home-x", 1);
    EXPECT_EQ(userDataFolder(), "/tmp/xdg-data");
    EXPECT_EQ(documentsFolder(), "/tmp/home-x/Documents");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as XDG says
    EXPECT_EQ(userDataFolder(), "/tmp/home-x/.local/share");
    EXPECT_FALSE(programFolder().empty());
    EXPECT_TRUE(isDirectory(programFolder()));
    EXPECT_FALSE(userName().empty());
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
}

TEST(Paths, SharedInstallationsGetNoPerUserFiles) {
    const fs::path own = fs::temp_directory_path() / ("scrivona-own-" + std::to_string(::getpid()));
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
    }
    fs::remove_all(own);
}
