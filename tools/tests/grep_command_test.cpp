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
        const std::string cmd = "cd '" + dir_.string() + "' && '" + scrivona_.string() + "' grep " + args + " <" +
                                input + " >out.txt 2>err.txt";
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
        {"-n BETA tree/a.txt", 1, ""},                   // case sensitive without -i
        {"-n -E '^g.mma$' tree/a.txt", 0, "3:gamma\n"},  // last line without a line end
        {"-F 'g.mma' tree/a.txt", 1, ""},                // plain with -F
        {"-w bet tree/a.txt", 1, ""},
        {"-wi beta tree/a.txt", 0, "Beta beta\n"},
        {"-E -- 'a[0-9]$' tree/sub/b.txt", 0, "beta2\n"},
        {"-v beta tree/sub/b.txt tree/a.txt", 0, "tree/a.txt:alpha\ntree/a.txt:gamma\n"},  // CR ends lines too
        {"-c beta tree/sub/b.txt", 0, "2\n"},
        {"-rl beta tree", 0, "tree/a.txt\ntree/bin.dat\ntree/sub/b.txt\n"},  // binary files are named too
        {"x tree/empty.txt", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grep(c.args), c.status) << c.args;
        EXPECT_EQ(out_, c.out) << c.args;
    }
}

TEST_F(GrepCommand, CurrentFolderAndOwnOutput) {
    // -r without a folder searches the current one and names files without "./".
    const std::string inTree = "cd '" + (dir_ / "tree").string() + "' && '" + scrivona_.string() + "' grep ";
    EXPECT_EQ(std::system((inTree + "-rn alpha >../out.txt").c_str()), 0);
    EXPECT_EQ(readBytes(dir_ / "out.txt"), "a.txt:1:alpha\n");
    // The output file inside the searched tree is not read as it grows.
    const int status = std::system((inTree + "-r beta >found.txt 2>../err.txt").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(readBytes(dir_ / "tree/found.txt"), "a.txt:Beta beta\nsub/b.txt:beta\nsub/b.txt:beta2\n");
    EXPECT_EQ(readBytes(dir_ / "err.txt"),
              "scrivona grep: bin.dat: binary file matches\nscrivona grep: found.txt: input file is also the output\n");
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
    EXPECT_EQ(err_, "scrivona grep: the pattern 'a[': Invalid regular expression\n");
    EXPECT_EQ(grep("alpha missing.txt tree/a.txt"), 2);  // the other file is still searched
    EXPECT_EQ(out_, "tree/a.txt:alpha\n");
    EXPECT_NE(err_.find("missing.txt: No such file or directory"), std::string::npos) << err_;
    EXPECT_EQ(grep("alpha tree"), 2);
    EXPECT_NE(err_.find("tree: Is a directory"), std::string::npos) << err_;
    EXPECT_EQ(grep("-q alpha tree"), 2);
    EXPECT_EQ(grep(""), 2);
}

// The same options over the same files give what GNU grep gives in a UTF-8
// locale: lines, names, counts, parts and exit status.
TEST_F(GrepCommand, AgreesWithGnuGrep) {
    if (std::system("grep --version 2>/dev/null | grep -q GNU") != 0) GTEST_SKIP() << "GNU grep is not installed";
    writeBytes(dir_ / "g/a.txt",
               "foo_bar foo\nfoo1 x\n(foo) bar\nabc\naXc\na\xC3\xA9" "c\nstd::vector<int> v;\nhello world\n"
               "HELLO there\nna\xC3\xAFve caf\xC3\xA9\n\nend\n");
    writeBytes(dir_ / "g/b.txt", "one\ntwo foo\n");
    writeBytes(dir_ / "g/d/c.c", "foo in c\n");
    writeBytes(dir_ / "g/d/s/h.h", "foo in h\n");
    const char* cases[] = {
        "-w foo a.txt",    // "_" and digits are word characters
        "-E 'a|b' a.txt",  // alternation, repetition and \b are operators
        "-E 'fo+' a.txt",
        "-E '\\bfoo\\b' a.txt",
        "'a.c' a.txt",  // "." is one character of UTF-8 text
        "-o 'a.c' a.txt",
        "-x 'a.c' a.txt",
        "-v foo a.txt",
        "-l foo a.txt b.txt",
        "-L foo a.txt b.txt",
        "-c foo a.txt b.txt",
        "-o 'fo*' a.txt",
        "-ow foo a.txt",
        "-q foo a.txt",
        "-F 'std::' a.txt",
        "'std::' a.txt",
        "-E 'std::' a.txt",
        "-e foo -e hello a.txt",
        "-x abc a.txt",
        "-xF abc a.txt",
        "-h foo a.txt b.txt",
        "-H foo a.txt",
        "-in hello a.txt",
        "-iw 'CAF\xC3\x89' a.txt",
        "-wo 'na.ve' a.txt",
        "-c -v foo a.txt",
        "'' b.txt",
        "-n -E '^(foo|abc)' a.txt",
        "-E 'int>' a.txt",
        "'\\(o\\)\\1' b.txt a.txt",
        "-r foo d",
        "-r --include='*.c' foo d",
        "-r --exclude='*.c' foo d",
        "-rl --exclude-dir=s foo d",
        "nothing a.txt",
        // Patterns the search engine runs: anchors, classes, escapes, case.
        "'^foo' a.txt",
        "'bar$' a.txt",
        "-n 'o[0-9]' a.txt",
        "-i 'HELLO' a.txt",
        "-o 'o[_ ]' a.txt",
        "-i '[a-c]Bc' a.txt",
        "'\\(foo\\)' a.txt",
        "-F '(foo)' a.txt",
        "'::v' a.txt",
        "-w 'fo[o]' a.txt",
    };
    for (const char* args : cases) {
        const std::string ours = "cd '" + (dir_ / "g").string() + "' && '" + scrivona_.string() + "' grep " + args;
        const std::string gnu = "cd '" + (dir_ / "g").string() + "' && LC_ALL=C.UTF-8 grep " + args;
        const int ourStatus = std::system((ours + " >ours.txt 2>/dev/null").c_str());
        const int gnuStatus = std::system((gnu + " >gnu.txt 2>/dev/null").c_str());
        EXPECT_EQ(readBytes(dir_ / "g/ours.txt"), readBytes(dir_ / "g/gnu.txt")) << args;
        EXPECT_EQ(WEXITSTATUS(ourStatus), WEXITSTATUS(gnuStatus)) << args;
    }
}

}  // namespace
