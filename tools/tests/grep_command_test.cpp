// `scrivona grep` run as a program over a small folder tree.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/TempFiles.h"

namespace fs = std::filesystem;

namespace {

using scrivona::testing::readBytes;
using scrivona::testing::writeBytes;

class GrepCommand : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        scrivona_ = fs::path(bin) / "scrivona";
        ASSERT_TRUE(fs::exists(scrivona_)) << scrivona_;
        writeBytes(dir_ / "tree/a.txt", "alpha\nBeta beta\r\ngamma");  // no line end at the end
        writeBytes(dir_ / "tree/sub/b.txt", "beta\rbeta2\n");
        writeBytes(dir_ / "tree/bin.dat", std::string("beta\0x\n", 7));
        writeBytes(dir_ / "tree/empty.txt", "");
        writeBytes(dir_ / "long.txt", std::string(100000, 'x') + "needle\nend\n");
        fs::create_directory_symlink("sub", dir_ / "tree/link");
    }

    // Runs `scrivona grep ARGS` in the temporary folder.
    int grep(const std::string& args, const std::string& input = "/dev/null") {
        const std::string cmd = "cd '" + dir_.string() + "' && '" + scrivona_.string() + "' grep " + args +
                                " <" + input + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        out_ = readBytes(dir_ / "out.txt");
        err_ = readBytes(dir_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    scrivona::testing::TempFolder folder_{"scrivona-grep"};
    fs::path scrivona_, dir_ = folder_.path();
    std::string out_, err_;
};

TEST_F(GrepCommand, WalksFoldersAndPrintsFileLineText) {
    EXPECT_EQ(grep("-rn beta tree"), 0);
    // Sorted walk; the binary file is noted on standard error only; the
    // symbolic link inside the tree is not followed.
    EXPECT_EQ(out_, "tree/a.txt:2:Beta beta\ntree/sub/b.txt:1:beta\ntree/sub/b.txt:2:beta2\n");
    EXPECT_EQ(err_, "scrivona grep: tree/bin.dat: binary file matches\n");

    EXPECT_EQ(grep("-ri BETA tree/sub tree/a.txt"), 0);
    EXPECT_EQ(out_, "tree/sub/b.txt:beta\ntree/sub/b.txt:beta2\ntree/a.txt:Beta beta\n");
}

TEST_F(GrepCommand, OptionsAndSingleFiles) {
    struct Case {
        const char* args;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"-n BETA tree/a.txt", 1, ""},                    // case sensitive without -i
        {"-n -E '^g.mma$' tree/a.txt", 0, "3:gamma\n"},  // last line without a line end
        {"'g.mma' tree/a.txt", 1, ""},                   // plain without -E
        {"-w bet tree/a.txt", 1, ""},
        {"-wi beta tree/a.txt", 0, "Beta beta\n"},
        {"-E -- :d tree/sub/b.txt", 0, "beta2\n"},
        {"x tree/empty.txt", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grep(c.args), c.status) << c.args;
        EXPECT_EQ(out_, c.out) << c.args;
    }
}

TEST_F(GrepCommand, LongLinesAndStandardInput) {
    EXPECT_EQ(grep("-n needle long.txt"), 0);
    EXPECT_EQ(out_, "1:" + std::string(100000, 'x') + "needle\n");
    // Large files are mapped rather than read: same results.
    std::string big;
    for (int i = 0; i < 1 << 20; ++i) big += "line xx\n";  // 8 MiB
    writeBytes(dir_ / "big.txt", big + "last needle");
    EXPECT_EQ(grep("-n needle big.txt"), 0);
    EXPECT_EQ(out_, "1048577:last needle\n");
    EXPECT_EQ(grep("-n beta2 -", "tree/sub/b.txt"), 0);
    EXPECT_EQ(out_, "2:beta2\n");
}

TEST_F(GrepCommand, ErrorsGiveStatusTwo) {
    EXPECT_EQ(grep("-E 'a[' tree/a.txt"), 2);
    EXPECT_EQ(err_, "scrivona grep: Class at 2 did not terminate properly\n");
    EXPECT_EQ(grep("alpha missing.txt tree/a.txt"), 2);  // the other file is still searched
    EXPECT_EQ(out_, "tree/a.txt:alpha\n");
    EXPECT_NE(err_.find("missing.txt: No such file or directory"), std::string::npos) << err_;
    EXPECT_EQ(grep("alpha tree"), 2);
    EXPECT_NE(err_.find("tree: Is a directory"), std::string::npos) << err_;
    EXPECT_EQ(grep("-q alpha tree"), 2);
    EXPECT_EQ(grep(""), 2);
}

}  // namespace
