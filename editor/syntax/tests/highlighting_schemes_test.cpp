// The scheme collection: loading a folder, the three header lines,
// "UnusedSyntax", the choice of a scheme for a file, the open filter and
// the style table in "styles.ini".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/syntax/HighlightingSchemes.h"
#include "platform/core/SettingsStore.h"

namespace fs = std::filesystem;
using scrivona::RegIniFile;
using scrivona::SettingsStore;
using scrivona::THighlightingSchemes;

namespace {

// Binary mode keeps the "\r\n" endings byte for byte, which the comparison of a loaded scheme's
// Text depends on.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The three header lines become a scheme's Name, Filter and Description; the single state with one
// tstring rule makes the text compile.
std::string scheme(const std::string& name, const std::string& filter, const std::string& desc) {
    return "//Language: " + name + "\r\n//Filter: " + filter + "\r\n//File description: " + desc +
           "\r\nstate main\r\n  tstring ~\"[^\"]*\"~\r\n";
}

class HighlightingSchemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs in parallel processes apart, and remove_all drops
        // anything left by an earlier run that had the same id.
        dir_ = fs::temp_directory_path() / ("scrivona_schemes_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "syntax" / "folder.xs");  // a folder is no scheme
        writeFile(dir_ / "syntax/markup.xs", scheme("Markup", "*.htm;*.html", "Web pages"));
        writeFile(dir_ / "syntax/c.xs", scheme("C", "*.c;*.h", "C files"));
        writeFile(dir_ / "syntax/cpp.xs", scheme("C++", "*.cpp;*.h", "C++ files"));
        // The upper-case extension and the "Makefile" mask without "*" are both exercised by the
        // tests below.
        writeFile(dir_ / "syntax/text.XS", scheme("Text", "*.txt;*.text;Makefile", "Plain text"));
        // This file has only two header lines, so Load leaves it out.
        writeFile(dir_ / "syntax/short.xs", "//Language: Short\n//Filter: *.s\n");
        writeFile(dir_ / "syntax/readme.txt", "not a scheme");
        // The settings database sits inside dir_, so UnusedSyntax values never reach any other
        // store and TearDown deletes them.
        store_ = std::make_unique<SettingsStore>((dir_ / "registry.db").string());
    }
    void TearDown() override {
        // The store is destroyed before the folder that holds its database file is removed.
        store_.reset();
        fs::remove_all(dir_);
    }
    // Entries are file names separated by ";". The tests Clear and Load again after each change,
    // so that the Enabled flags follow the new value.
    void setUnused(const std::string& value) {
        RegIniFile(*store_, THighlightingSchemes::kRegistryKey).writeString("Options", "UnusedSyntax", value);
    }

    fs::path dir_;
    std::unique_ptr<SettingsStore> store_;
};

}  // namespace

TEST_F(HighlightingSchemesTest, LoadsHeadersInNameOrderAndKeepsTheWholeText) {
    THighlightingSchemes schemes(*store_);
    EXPECT_EQ(schemes.Count(), 0);
    EXPECT_EQ(schemes.Styles(), scrivona::DefaultStyleTable());
    schemes.Load((dir_ / "syntax").string());
    // The folder named folder.xs, readme.txt and short.xs are skipped, and the rest come in name
    // order.
    ASSERT_EQ(schemes.Count(), 4);  // short.xs has no third header line
    EXPECT_EQ(schemes[0].Name, "C");
    EXPECT_EQ(schemes[1].Name, "C++");
    EXPECT_EQ(schemes[2].Name, "Markup");
    EXPECT_EQ(schemes[3].Name, "Text");
    EXPECT_EQ(schemes[2].Filter, "*.htm;*.html");
    EXPECT_EQ(schemes[2].Description, "Web pages");
    EXPECT_EQ(schemes[2].Path, (dir_ / "syntax/markup.xs").string());
    EXPECT_EQ(schemes[2].Text, scheme("Markup", "*.htm;*.html", "Web pages"));
    EXPECT_TRUE(schemes[2].Enabled);
    // Compiled(2) works from the held Text; the scheme's one rule class sits at index 1.
    EXPECT_EQ(schemes.Compiled(2).ClassNames()[1], "tstring");
    // Load adds to what is held; Clear empties.
    schemes.Load((dir_ / "syntax").string());
    // A second Load appends copies of the same four schemes instead of replacing them.
    EXPECT_EQ(schemes.Count(), 8);
    schemes.Clear();
    // A folder that does not exist loads nothing and does not throw.
    schemes.Load((dir_ / "nothing").string());
    EXPECT_EQ(schemes.Count(), 0);
    EXPECT_EQ(schemes.BuildOpenFilter(), "All Files (*.*)|*.*|");
}

TEST_F(HighlightingSchemesTest, UnusedSyntaxDisablesSchemesByFileNameWithoutCase) {
    // The names match file names without regard to case; "other.xs" matches nothing, and the
    // trailing ";" adds nothing.
    setUnused("Markup.XS;other.xs;");
    THighlightingSchemes schemes(*store_);
    schemes.Load((dir_ / "syntax").string());
    EXPECT_FALSE(schemes.IsSchemeEnabled("markup.xs"));
    EXPECT_TRUE(schemes.IsSchemeEnabled("c.xs"));
    EXPECT_FALSE(schemes[2].Enabled);
    // Only the disabled Markup scheme lists .html, so no scheme is chosen.
    EXPECT_EQ(schemes.SchemeIndexForFile("/x/page.html"), -1);
    // EnabledNames replaces the vector's contents. Each name is paired with its index in the full
    // list, which is why Text keeps 3.
    std::vector<std::pair<std::string, int>> names{{"stale", 9}};
    schemes.EnabledNames(names);
    EXPECT_EQ(names, (std::vector<std::pair<std::string, int>>{{"C", 0}, {"C++", 1}, {"Text", 3}}));
    std::vector<std::string> filters{"first"};
    // AllFilters appends to what the vector holds and includes disabled schemes.
    schemes.AllFilters(filters);
    EXPECT_EQ(filters,
              (std::vector<std::string>{"first", "*.c;*.h", "*.cpp;*.h", "*.htm;*.html", "*.txt;*.text;Makefile"}));
    EXPECT_EQ(schemes.IndexOfEnabledPath((dir_ / "syntax/markup.xs").string()), -1);
    // The path comparison ignores case, including the folder part, and returns the index in the
    // full list.
    EXPECT_EQ(schemes.IndexOfEnabledPath((dir_ / "SYNTAX/CPP.XS").string()), 1);
    // Enabled again, the scheme is found again.
    setUnused("");
    schemes.Clear();
    schemes.Load((dir_ / "syntax").string());
    EXPECT_EQ(schemes.SchemeIndexForFile("page.HTML"), 2);
}

TEST_F(HighlightingSchemesTest, ChoosesTheFirstEnabledSchemeByExtension) {
    THighlightingSchemes schemes(*store_);
    schemes.Load((dir_ / "syntax").string());
    // Only the extension of the last path component counts, compared without case.
    EXPECT_EQ(schemes.SchemeIndexForFile("/home/u/notes.TXT"), 3);
    EXPECT_EQ(schemes.SchemeIndexForFile("a.h"), 0);  // C and C++ both list .h: the earlier wins
    EXPECT_EQ(schemes.SchemeIndexForFile("a.cpp"), 1);
    EXPECT_EQ(schemes.SchemeIndexForFile("untitled"), -1);
    EXPECT_EQ(schemes.SchemeIndexForFile("dir.c/file"), -1);  // the dot is the folder's
    // Only the last dot counts: "a.tar.c" matches "*.c".
    EXPECT_EQ(schemes.SchemeIndexForFile("a.tar.c"), 0);
    EXPECT_EQ(schemes.SchemeIndexForFile("src/makefile"), 3);  // a mask without "*" names whole files
    setUnused("c.xs");
    schemes.Clear();
    schemes.Load((dir_ / "syntax").string());
    // With C disabled, ".h" goes to the next scheme that lists it.
    EXPECT_EQ(schemes.SchemeIndexForFile("a.h"), 1);
}

TEST_F(HighlightingSchemesTest, BuildsTheOpenFilter) {
    THighlightingSchemes schemes(*store_);
    schemes.Load((dir_ / "syntax").string());
    EXPECT_EQ(schemes.BuildOpenFilter(),
              "All Files (*.*)|*.*|C (*.c;*.h)|*.c;*.h|C++ (*.cpp;*.h)|*.cpp;*.h|Markup (*.htm;*.html)|*.htm;*.html|"
              "Text (*.txt;*.text;Makefile)|*.txt;*.text;Makefile");
    // With the last scheme disabled the filter ends with "|".
    setUnused("text.xs");
    schemes.Clear();
    schemes.Load((dir_ / "syntax").string());
    EXPECT_EQ(schemes.BuildOpenFilter(),
              "All Files (*.*)|*.*|C (*.c;*.h)|*.c;*.h|C++ (*.cpp;*.h)|*.cpp;*.h|Markup (*.htm;*.html)|*.htm;*.html|");
}

TEST_F(HighlightingSchemesTest, StylesIniReplacesTheTableAndSaveStylesWritesItBack) {
    // The mixed-case name is still found by Load. The $-prefixed hex BkColor and the negative
    // decimal Color must land on the syscolor constants checked below.
    writeFile(dir_ / "syntax/Styles.INI",
              "[tstring]\nColor=255\nBkColor=$FF000005\nFontStyles=3\nDesc=Text in quotes\n"
              "[tcomment]\nColor=junk\n[tresword]\nColor=-16777208\n");
    THighlightingSchemes schemes(*store_);
    schemes.Load((dir_ / "syntax").string());
    const auto& st = schemes.Styles();
    // The three sections replace the default table entirely; nothing is merged in.
    ASSERT_EQ(st.size(), 3u);
    EXPECT_EQ(st[0], (scrivona::TStyleRecord{"tstring", 255, scrivona::syscolor::kWindow, 3, "Text in quotes"}));
    EXPECT_EQ(st[1], (scrivona::TStyleRecord{"tcomment", 0, 16777215, 0, ""}));  // defaults for missing and bad keys
    EXPECT_EQ(st[2].Color, scrivona::syscolor::kWindowText);

    schemes.Styles() = scrivona::DefaultStyleTable();
    // SaveStyles writes the file Load read, whatever the case of its name.
    ASSERT_TRUE(schemes.SaveStyles());
    const std::string saved = readFile(dir_ / "syntax/Styles.INI");
    // Records are written as sections with Color, BkColor, FontStyles and Desc in that order,
    // numbers in decimal, "\n" line endings, and the default table's tnone first.
    EXPECT_EQ(saved.find("[tnone]\nColor=0\nBkColor=-16777211\nFontStyles=0\nDesc=None\n"), 0u);
    THighlightingSchemes again(*store_);
    again.Load((dir_ / "syntax").string());
    // The file is removed only after Load has read it, so the check compares what was written and
    // read back.
    fs::remove(dir_ / "syntax/Styles.INI");
    EXPECT_EQ(again.Styles(), scrivona::DefaultStyleTable());

    // Sections already in the file are replaced, not kept beside the table.
    writeFile(dir_ / "syntax/styles.ini", "; kept comment\n[old]\nColor=1\n[tnone]\nColor=5\n");
    again.Styles() = {{"tnone", 7, 8, 1, "N"}};
    ASSERT_TRUE(again.SaveStyles());
    THighlightingSchemes third(*store_);
    third.Load((dir_ / "syntax").string());
    // Only the saved record comes back: the [old] section is gone, and tnone has the new values
    // rather than Color=5.
    EXPECT_EQ(third.Styles(), (std::vector<scrivona::TStyleRecord>{{"tnone", 7, 8, 1, "N"}}));
}
