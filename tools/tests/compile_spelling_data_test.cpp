// The spelling data compilers run as programs: a main dictionary with the
// added spellings and the misspellings left out, and the default auto-correct
// list, which a first run of `scrivona spell` copies into the user's
// "autocorrect.qxu".
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using scrivona::testing::readBytes;
using scrivona::testing::writeBytes;

namespace {

class CompileSpellingData : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        dir = fs::temp_directory_path() / ("scrivona_spelldata_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "app/defaults");
        fs::create_directories(dir / "home");
        fs::copy_file(fs::path(bin) / "scrivona", dir / "app/scrivona");
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir / "home/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir / "home/config").c_str(), 1);
        ::setenv("SCRIVONA_REGISTRY", (dir / "home/registry.db").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    int run(const std::string& args, const std::string& input = "") {
        writeBytes(dir / "in.txt", input);
        const std::string cmd = "cd '" + dir.string() + "' && app/scrivona " + args + " <in.txt >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        out = readBytes(dir / "out.txt");
        err = readBytes(dir / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    std::string out, err;
};

TEST_F(CompileSpellingData, MainDictionaryAndDefaultAutoCorrectList) {
    // "diaster" is a rare word of the large list and a common misspelling;
    // "dependant" is one too, but the common-word list holds it.
    writeBytes(dir / "large.txt", "caf\xC3\xA9\ndependant\ndiaster\ndisaster\nreceive\nthe\nthe\nwhere\n");
    writeBytes(dir / "common.txt", "dependant\nthe\n");
    writeBytes(dir / "pairs.tsv",
               "# comment\ndiaster\tdisaster\ndependant\tdependent\nteh\tthe\nrecieve\treceive\n"
               "wher\twhere, were\n");
    writeBytes(dir / "abbreviations.txt", "# comment\ne.g.\n");
    ASSERT_EQ(run("compile-main large.txt app/American.qxm --title Test --langid 1033 --accent-free "
                  "--add-words abbreviations.txt --misspellings pairs.tsv --common common.txt"),
              0)
        << err;
    EXPECT_NE(out.find("1 common misspellings left out; 1 accent-free spellings added; 1 words from added lists"),
              std::string::npos)
        << out;
    ASSERT_EQ(run("compile-autocorrect pairs.tsv app/defaults/autocorrect.qxu --words large.txt --words common.txt"), 0)
        << err;
    // teh and recieve kept; diaster and dependant are words of a list; wher is
    // ambiguous.
    EXPECT_NE(out.find("2 pairs of 5"), std::string::npos) << out;
    EXPECT_NE(run("compile-autocorrect pairs.tsv x.qxu"), 0);

    // The command lists what is misspelled and, unlike the programs' first
    // run, starts no user dictionary from the default list: it writes nothing.
    ASSERT_EQ(run("spell -l", "cafe e.g. diaster dependant teh\n"), 1) << err;  // misspellings listed
    EXPECT_EQ(out, "diaster\nteh\n");
    EXPECT_FALSE(fs::exists(dir / "app/autocorrect.qxu") || fs::exists(dir / "home/data/scrivona/autocorrect.qxu"));
    ASSERT_EQ(run("spell -a", "teh\n"), 0) << err;
    EXPECT_NE(out.find("& teh "), std::string::npos) << out;
    EXPECT_NE(out.find(": the"), std::string::npos) << out;
}

TEST_F(CompileSpellingData, FrequencyClassesFromSizeLists) {
    writeBytes(dir / "list.txt", "tea\nten\n");
    fs::create_directories(dir / "scowl");
    // "ten" is in the smallest size, "tea" in a larger one; the British list
    // and words outside the dictionary do not count.
    writeBytes(dir / "scowl/english-words.10", "ten\nother\n");
    writeBytes(dir / "scowl/british-words.10", "tea\n");
    writeBytes(dir / "scowl/american-words.35", "tea\n");
    writeBytes(dir / "scowl/README", "not a list\n");
    ASSERT_EQ(run("compile-main list.txt app/American.qxm --title T --langid 1033 --frequency scowl"), 0) << err;
    EXPECT_NE(out.find("app/American.frequency: 2 words with a frequency class"), std::string::npos) << out;
    // Without the table "tea" would go first (the order of generation).
    ASSERT_EQ(run("spell -a", "tep\n"), 0) << err;
    EXPECT_NE(out.find(": ten, tea"), std::string::npos) << out;

    fs::create_directories(dir / "empty");
    EXPECT_EQ(run("compile-main list.txt app/American.qxm --title T --langid 1033 --frequency empty"), 1);
    EXPECT_NE(err.find("no SCOWL size lists"), std::string::npos) << err;
}

}  // namespace
