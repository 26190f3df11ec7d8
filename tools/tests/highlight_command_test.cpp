// `scrivona highlight` run as a program: the scheme chosen by extension,
// the three formats, --scheme and --list, disabled schemes, errors; and a
// real file of the system highlighted whole.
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

// Each test writes two small input files into a folder named after the process id. run executes
// the built program there, against a settings store inside that folder.
class HighlightCommand : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        scrivona_ = fs::path(bin) / "scrivona";
        // The C tests depend on the c.xs scheme file in the build folder's syntax folder, so a
        // test stops here when that file is missing.
        ASSERT_TRUE(fs::exists(fs::path(bin) / "syntax" / "c.xs"));
        dir_ = fs::temp_directory_path() / ("scrivona_highlight_" + std::to_string(::getpid()));
        // Clearing first removes anything left by an earlier run that had the same process id.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The first line ends in CR LF, and the expected HTML shows only "\n" there. The comment
        // holds "<" and ">" and the string holds "&" and quotes, to check escaping in each format.
        writeBytes(dir_ / "a.c", "int x = 1; /* <c> */\r\nchar *s = \"a&b\";\n");
        // No scheme matches this extension, so the file comes out as plain escaped text.
        writeBytes(dir_ / "notes.unknownext", "plain <text>\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // SCRIVONA_REGISTRY is set on every command, so settings such as UnusedSyntax are read from
    // this folder's reg.db. Standard input is not redirected, so a test can pass "< a.c" inside
    // args.
    int run(const std::string& args) {
        const std::string cmd = "cd '" + dir_.string() + "' && SCRIVONA_REGISTRY='" + (dir_ / "reg.db").string() +
                                "' '" + scrivona_.string() + "' highlight " + args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        out_ = readBytes(dir_ / "out.txt");
        err_ = readBytes(dir_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path scrivona_, dir_;
    std::string out_, err_;
};

}  // namespace

// The page carries its own style table. The expected span text shows that the CR before the first
// "\n" is dropped and that "<", ">", "&" and quotes become entities.
TEST_F(HighlightCommand, WritesAStandaloneHtmlPageWithTheStyleTable) {
    ASSERT_EQ(run("a.c --format html"), 0) << err_;
    EXPECT_EQ(out_.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(out_.find("<title>a.c</title>"), std::string::npos);
    EXPECT_NE(out_.find(".tcomment { color: #000080; font-style: italic; }"), std::string::npos);
    EXPECT_NE(
        out_.find("<span class=\"tresword\">int</span> x = 1; <span class=\"tcomment\">/* &lt;c&gt; */</span>\n"
                  "<span class=\"tresword\">char</span> *s = <span class=\"tstring\">&quot;a&amp;b&quot;</span>;\n"
                  "</pre>"),
        std::string::npos)
        << out_;
    // Without --format, output that is not a terminal gets HTML.
    ASSERT_EQ(run("a.c"), 0);
    EXPECT_EQ(out_.rfind("<!DOCTYPE html>", 0), 0u);
}

TEST_F(HighlightCommand, WritesRtfAndAnsi) {
    ASSERT_EQ(run("a.c --format rtf"), 0) << err_;
    // RTF output starts with the "{\rtf1" group, keywords are written as bold colour runs, and
    // lines end with \par.
    EXPECT_EQ(out_.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(out_.find("{\\cf1\\b int}"), std::string::npos) << out_;
    EXPECT_NE(out_.find("\\par\n"), std::string::npos);
    ASSERT_EQ(run("a.c --format ansi"), 0);
    // The ANSI comment colour 0;0;128 is the same colour as #000080 in the HTML style table. ANSI
    // text keeps "<" and ">" as they are.
    EXPECT_NE(out_.find("\x1b[1mint\x1b[0m x = 1; \x1b[3;38;2;0;0;128m/* <c> */\x1b[0m\n"), std::string::npos) << out_;
}

TEST_F(HighlightCommand, SchemeOptionListAndDisabledSchemes) {
    ASSERT_EQ(run("--list"), 0);
    // --list writes tab-separated columns: language name, filters, and scheme file.
    EXPECT_NE(out_.find("C\t*.c;*.h\tc.xs\n"), std::string::npos);
    EXPECT_NE(out_.find("HTML\t"), std::string::npos);

    // A file with no scheme still succeeds: a warning goes to standard error and the text is
    // output unstyled.
    ASSERT_EQ(run("notes.unknownext --format html"), 0);
    EXPECT_NE(err_.find("no scheme for notes.unknownext"), std::string::npos);
    EXPECT_NE(out_.find("<pre>plain &lt;text&gt;\n</pre>"), std::string::npos);
    // Naming a scheme overrides the extension, so the HTML scheme marks "<text>" as a tag.
    ASSERT_EQ(run("notes.unknownext --scheme html --format html"), 0);
    EXPECT_NE(out_.find("<span class=\"tresword\">&lt;text&gt;</span>"), std::string::npos) << out_;
    // "-" reads the file from standard input, and the scheme then has to be named because there is
    // no file name to go by.
    EXPECT_EQ(run("- --scheme C --format ansi < a.c"), 0);
    EXPECT_NE(out_.find("\x1b[1mint\x1b[0m"), std::string::npos);

    // A scheme listed in UnusedSyntax is not chosen by extension, but can be named.
    const std::string reg = (dir_ / "reg.db").string();
    // The setting is written through `scrivona reg` into the same store that run points at. The
    // upper-case "C.XS" still disables c.xs, as the next --list shows.
    ASSERT_EQ(std::system(("SCRIVONA_REGISTRY='" + reg + "' '" + scrivona_.string() +
                           "' reg set 'HKCU\\Software\\Morvane\\Penwick\\Options' UnusedSyntax 'C.XS;' >/dev/null 2>&1")
                              .c_str()),
              0);
    ASSERT_EQ(run("--list"), 0);
    EXPECT_NE(out_.find("c.xs\t(disabled)"), std::string::npos) << out_;
    ASSERT_EQ(run("a.c --format html"), 0);
    EXPECT_NE(err_.find("no scheme for a.c"), std::string::npos);
}

// Unreadable input and unknown scheme names give status 1, while usage errors such as an unknown
// format or no arguments give 2.
TEST_F(HighlightCommand, ReportsErrors) {
    EXPECT_EQ(run("missing.c"), 1);
    EXPECT_NE(err_.find("cannot read missing.c: No such file or directory"), std::string::npos) << err_;
    EXPECT_EQ(run("."), 1);
    EXPECT_EQ(run("a.c --scheme nosuch"), 1);
    EXPECT_NE(err_.find("no scheme named \"nosuch\""), std::string::npos);
    EXPECT_EQ(run("a.c --format pdf"), 2);
    EXPECT_EQ(run(""), 2);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(out_.find("Usage: scrivona highlight FILE"), std::string::npos);

    // The broken scheme sits in a separate folder passed with --syntax. The error names the file
    // and the fifth line counted from 1, the line with the unclosed "(".
    fs::create_directories(dir_ / "syntax");
    writeBytes(dir_ / "syntax/bad.xs",
               "//Language: Bad\n//Filter: *.c\n//File description: broken\nstate main\n"
               "  tstring ~(~\n");
    EXPECT_EQ(run("a.c --syntax syntax"), 1);
    EXPECT_NE(err_.find("syntax/bad.xs:5: missing \")\""), std::string::npos) << err_;
}

TEST_F(HighlightCommand, HighlightsARealSystemFileWhole) {
    // A header nobody here wrote: every line comes out, and the HTML holds
    // comments and keywords.
    const fs::path header = "/usr/include/stdio.h";
    if (!fs::exists(header)) GTEST_SKIP() << "no " << header;
    ASSERT_EQ(run(header.string() + " --format html"), 0) << err_;
    const std::string src = readBytes(header);
    // Every source line must appear in the output, so the newlines counted after "<pre>" are the
    // file's newline count plus three for the closing tags.
    const auto lines = std::count(src.begin(), src.end(), '\n');
    const auto pre = out_.substr(out_.find("<pre>"));
    EXPECT_EQ(std::count(pre.begin(), pre.end(), '\n'), lines + 3);  // + the closing tags' lines
    EXPECT_NE(out_.find("<span class=\"tcomment\">"), std::string::npos);
    EXPECT_NE(out_.find("<span class=\"tdirective\">#include"), std::string::npos);
}
