// `scrivona spell` run as a program. A copy of the command lives in a
// temporary program folder with a small "American.qxm", so the suite's shared
// configuration, its user dictionaries and its settings store are all
// temporary too.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "testing/TempFiles.h"

namespace fs = std::filesystem;

namespace {

using scrivona::testing::readBytes;
using scrivona::testing::writeBytes;

class SpellCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        folder_ = std::make_unique<scrivona::testing::TempFolder>("scrivona-spell");
        dir_ = folder_->path();
        fs::create_directories(dir_ / "app");
        fs::create_directories(dir_ / "home");
        fs::copy_file(fs::path(bin) / "scrivona", dir_ / "app/scrivona");
        ::setenv("HOME", (dir_ / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir_ / "home/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir_ / "home/config").c_str(), 1);
        ::setenv("SCRIVONA_REGISTRY", (dir_ / "home/registry.db").c_str(), 1);
        writeBytes(dir_ / "words.txt", "a\napple\ncat\ndog\nhello\nis\nmat\non\nsat\nthe\nworld\n");
        ASSERT_EQ(run("compile-main words.txt app/American.qxm --title Test --langid 1033 --quiet"), 0) << err_;
        writeBytes(dir_ / "other.txt", "chat\nle\n");
        ASSERT_EQ(run("compile-main other.txt other.qxm --title Other --langid 1036 --quiet"), 0) << err_;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // Runs `scrivona ARGS` in the temporary folder with INPUT on standard input.
    static int run(const std::string& args, const std::string& input = "") {
        writeBytes(dir_ / "in.txt", input);
        const std::string cmd = "cd '" + dir_.string() + "' && app/scrivona " + args + " <in.txt >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        out_ = readBytes(dir_ / "out.txt");
        err_ = readBytes(dir_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static inline std::unique_ptr<scrivona::testing::TempFolder> folder_;
    static inline fs::path dir_;
    static inline std::string out_, err_;
};

TEST_F(SpellCommand, IspellPipeExchange) {
    const std::string input =
        "helo world\n"
        "^cta dog\n"
        "\n"
        "dog's\n"
        "*zorkle\n"
        "zorkle\n"
        "&Qwertz\n"
        "qwertz Qwertz\n"
        "@blorp\n"
        "blorp 12 x\n"
        "!\n"
        "the helo cat\n"
        "%\n"
        "-ignored\n"
        "#\n"
        "caf\xC3\xA9 \xFF helo\n";
    ASSERT_EQ(run("spell -a -m -B -C -S -i utf-8", input), 0) << err_;
    const std::string banner = "@(#) International Ispell Version 3.1.20 (but really Scrivona ";
    ASSERT_EQ(out_.compare(0, banner.size(), banner), 0) << out_;
    EXPECT_EQ(out_.substr(out_.find('\n') + 1),
              "& helo 1 0: hello\n*\n\n"
              "& cta 1 1: cat\n*\n\n"
              "\n"
              "+ dog\n\n"
              "*\n\n"
              "*\n*\n\n"
              "*\n*\n*\n\n"
              "& helo 1 4: hello\n\n"
              "& caf\xC3\xA9 1 0: cat\n& helo 1 7: hello\n\n");
    EXPECT_EQ(err_, "");

    // Words added and saved are known to the next run (and to every program
    // sharing the configuration); a word accepted for the session is not.
    ASSERT_EQ(run("spell -a", "!\nzorkle qwertz blorp\n"), 0);
    EXPECT_EQ(out_.substr(out_.find('\n') + 1), "# blorp 14\n\n");
    ASSERT_EQ(run("spell -l", "zorkle blorp\n"), 1);
    EXPECT_EQ(out_, "blorp\n");
}

TEST_F(SpellCommand, DollarCommandsAndSessionReplacements) {
    // "$$ra" puts the replacement first for this session; "$$cr" answers one
    // line; other "$$" lines get no answer, so the client stays in step.
    ASSERT_EQ(run("spell -a", "$$ra wrld,word\n$$cs sug-mode,fast\nwrld\n$$cr encoding\n$$cr lang\n$$cr nope\n"), 0);
    EXPECT_EQ(out_.substr(out_.find('\n') + 1),
              "& wrld 2 0: word, world\n\n"
              "utf-8\n"
              "American.qxm\n"
              "Error: there is no setting \"nope\"\n");
}

TEST_F(SpellCommand, IspellClientOptions) {
    // Clients ask for the version first, with -v or -vv, and read this line.
    for (const char* v : {"spell -v", "spell -vv"}) {
        EXPECT_EQ(run(v), 0) << v;
        EXPECT_EQ(out_.rfind("@(#) International Ispell Version 3.1.20 (but really Scrivona ", 0), 0u) << v;
    }
    // Every option such clients pass is taken; the input modes say that they
    // change nothing.
    EXPECT_EQ(run("spell -a -m -B -C -S -P -w '-_' -W 3 -T utf8 --encoding=utf-8 -d en_US", "wrld\n"), 0) << err_;
    EXPECT_EQ(err_, "");
    EXPECT_EQ(run("spell -a -t", "wrld\n"), 0);
    EXPECT_EQ(err_, "scrivona spell: warning: -t: TeX input is not read specially; text is checked as plain text\n");
    EXPECT_NE(out_.find("& wrld 1 0: world\n"), std::string::npos);
}

TEST_F(SpellCommand, ListsMisspelledWords) {
    writeBytes(dir_ / "a.txt", "The cat sat on teh mat.\r\nHelo World!\nno line end: wrld");
    writeBytes(dir_ / "b.txt", "dgo\n");
    EXPECT_EQ(run("spell -l a.txt missing.txt b.txt"), 2);
    EXPECT_EQ(out_, "teh\nHelo\nno\nline\nend\nwrld\ndgo\n");
    EXPECT_EQ(err_, "scrivona spell: missing.txt: No such file or directory\n");
    EXPECT_EQ(run("spell -l", "cat tac\n"), 1);
    EXPECT_EQ(out_, "tac\n");
    EXPECT_EQ(run("spell -l", "the cat\n"), 0);
    EXPECT_EQ(out_, "");

    // Other dictionaries and a user dictionary for one run only.
    EXPECT_EQ(run("spell -l -d ./other.qxm", "le chat the cat\n"), 1) << err_;
    EXPECT_EQ(out_, "the\ncat\n");
    EXPECT_EQ(run("spell -a -p mine.qxu", "*chien\n"), 0) << err_;
    EXPECT_EQ(run("spell -l -d American,./other.qxm -pmine.qxu", "le chien cat\n"), 0) << err_;
    EXPECT_EQ(out_, "");
    EXPECT_EQ(run("spell -l", "chien\n"), 1);  // not in the shared configuration's dictionaries
    EXPECT_EQ(out_, "chien\n");
}

TEST_F(SpellCommand, CheckingWritesNothing) {
    // A fresh, writable program folder and no settings store: checking text
    // (even with words added but never saved) leaves both as they were.
    fs::create_directories(dir_ / "fresh");
    fs::copy_file(dir_ / "app/scrivona", dir_ / "fresh/scrivona");
    fs::copy_file(dir_ / "app/American.qxm", dir_ / "fresh/American.qxm");
    const std::string env = "SCRIVONA_REGISTRY='" + (dir_ / "fresh.db").string() + "' ";
    const std::string cmd = "cd '" + dir_.string() + "' && echo 'teh cat' | " + env +
                            "fresh/scrivona spell -l >/dev/null; printf '*zorkle\\nzorkle\\n' | " + env +
                            "fresh/scrivona spell -a >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir_ / "fresh")) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"American.qxm", "scrivona"}));
    EXPECT_FALSE(fs::exists(dir_ / "fresh.db"));
}

// Dictionaries in the Central European and Cyrillic code pages: the UTF-8
// text is checked in the dictionary's code page, capitals included, and the
// answers come back in UTF-8.
TEST_F(SpellCommand, CentralEuropeanAndCyrillicDictionaries) {
    struct Case {
        const char* file;
        const char* langid;
        const char* words;
        const char* text;
        const char* misspelled;
        const char* suggestion;  // the & line of -a for the misspelled word
    };
    const Case cases[] = {
        {"pl.qxm", "1045", "za\u017C\u00F3\u0142\u0107\ng\u0119\u015Bl\u0105\nja\u017A\u0144\n",
         "Za\u017C\u00F3\u0142\u0107 G\u0118\u015AL\u0104 ja\u017C\u0144\n", "ja\u017C\u0144\n",
         "& ja\u017C\u0144 1 0: ja\u017A\u0144\n"},
        {"ru.qxm", "1049", "\u043F\u0440\u0438\u0432\u0435\u0442\n\u043C\u0438\u0440\n",
         "\u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u043F\n", "\u043C\u0438\u043F\n",
         "& \u043C\u0438\u043F 1 0: \u043C\u0438\u0440\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeBytes(dir_ / "cp.txt", c.words);
        ASSERT_EQ(run(std::string("compile-main cp.txt ") + c.file + " --title T --langid " + c.langid + " --quiet"), 0)
            << err_;
        EXPECT_EQ(run(std::string("spell -l -d ./") + c.file, c.text), 1) << err_;
        EXPECT_EQ(out_, c.misspelled);
        const std::string word(c.misspelled, std::strlen(c.misspelled) - 1);
        EXPECT_EQ(run(std::string("spell -a -d ./") + c.file, word + "\n"), 0) << err_;
        EXPECT_EQ(out_.substr(out_.find('\n') + 1), std::string(c.suggestion) + "\n");
    }
}

TEST_F(SpellCommand, CompilerRefusesToOverwriteItsInput) {
    writeBytes(dir_ / "list.txt", "cat\n");
    fs::create_symlink("list.txt", dir_ / "list.qxm");
    EXPECT_EQ(run("compile-main list.txt list.txt --title T --langid 1033"), 2);
    EXPECT_EQ(err_, "scrivona compile-main: the output list.txt is the input list.txt; not overwritten\n");
    EXPECT_EQ(run("compile-main list.txt list.qxm --title T --langid 1033"), 2);
    EXPECT_EQ(readBytes(dir_ / "list.txt"), "cat\n");
}

TEST_F(SpellCommand, DictionaryAliasesAndList) {
    EXPECT_EQ(run("spell -l -d en_US", "cat tac\n"), 1) << err_;
    EXPECT_EQ(out_, "tac\n");
    EXPECT_EQ(run("spell -l -d en_GB", "cat\n"), 2);  // no British.qxm here
    EXPECT_EQ(run("spell --list-dictionaries"), 0);
    EXPECT_EQ(out_, "American.qxm\tTest\t(-d en_US)\n");
}

TEST_F(SpellCommand, UsageAndDictionaryErrors) {
    // A dictionary cut short keeps its header but not its tables.
    const std::string whole = readBytes(dir_ / "app/American.qxm");
    writeBytes(dir_ / "cut.qxm", whole.substr(0, whole.size() * 2 / 3));
    struct Case {
        const char* args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"spell", 2, "scrivona spell: choose one of -l and -a\n"},
        {"spell -l -a", 2, "scrivona spell: choose one of -l and -a\n"},
        {"spell -a file.txt", 2, "scrivona spell: -a reads standard input only\n"},
        {"spell -l -X", 2, "scrivona spell: unknown option -X\n"},
        {"spell -l -i latin1", 2, "scrivona spell: only UTF-8 input is read, not latin1\n"},
        {"spell -l -d", 2, "scrivona spell: -d needs dictionary names\n"},
        {"spell -l -d Klingon", 2,
         "scrivona spell: no main dictionary \"Klingon\" in the dictionary folders, or it is not one (see scrivona "
         "spell --list-dictionaries)\n"},
        {"spell -l -d words.txt", 2,
         "scrivona spell: no main dictionary \"words.txt\" in the dictionary folders, or it is not one (see scrivona "
         "spell --list-dictionaries)\n"},
        {"spell -l -d ./cut.qxm", 2,
         "scrivona spell: ./cut.qxm: the main dictionary is damaged or cut short; reinstall or recompile it\n"},
        {"spell -l -p words.txt", 2, "scrivona spell: words.txt: not a user dictionary, or it cannot be created\n"},
        {"spell -l -w", 2, "scrivona spell: -w needs a value\n"},
        {"spell -l --encoding=latin1", 2, "scrivona spell: only UTF-8 input is read, not latin1\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << c.args;
        EXPECT_EQ(err_.substr(0, err_.find('\n') + 1), c.err) << c.args;
    }
    EXPECT_EQ(run("spell --help"), 0);
    EXPECT_NE(out_.find("Usage: scrivona spell -l"), std::string::npos);
}

TEST_F(SpellCommand, HostileInputGivesAnAnswer) {
    // Binary bytes and broken UTF-8: words are found between them.
    std::string binary = "cat";
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131) & 0xFF);
    static const char tail[] = "\xC3 dgo \xE2\x82 cat\0teh";
    binary.append(tail, sizeof tail - 1);
    writeBytes(dir_ / "binary.dat", binary);
    EXPECT_EQ(run("spell -l binary.dat"), 1);
    EXPECT_NE(out_.find("dgo\n"), std::string::npos);
    EXPECT_EQ(out_.substr(out_.size() - 4), "teh\n");

    // A line of 3 MB is checked in pieces; a run of 2 MB without a break is
    // no word and is reported; a word of 100,000 letters is answered.
    std::string line;
    while (line.size() < 3 * 1024 * 1024) line += "the cat sat ";
    line += "dgo " + std::string(2 * 1024 * 1024, 'x') + " wrld " + std::string(100000, 'y') + "\n";
    writeBytes(dir_ / "long.txt", line);
    EXPECT_EQ(run("spell -l long.txt"), 1);
    EXPECT_EQ(out_, "dgo\nwrld\n" + std::string(100000, 'y') + "\n");
    EXPECT_EQ(err_,
              "scrivona spell: long.txt:1: a run of more than 1048576 bytes without a break is no word; left out\n");

    ASSERT_EQ(run("spell -a", "!\n" + line), 0);
    const std::size_t wrld = line.find("wrld");
    EXPECT_EQ(out_.substr(out_.find('\n') + 1), "& dgo 1 " + std::to_string(line.find("dgo")) + ": dog\n& wrld 1 " +
                                                    std::to_string(wrld) + ": world\n# " + std::string(100000, 'y') +
                                                    " " + std::to_string(wrld + 5) + "\n\n");
}

}  // namespace
