// The bundled schemes: every one loads, compiles and uses only the style
// table's names; and a table of small fixtures per language checks the
// classes of keywords, strings with escapes, comments (nested where the
// language nests them), embedded script and style in HTML, here-documents.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "editor/syntax/HighlightingSchemes.h"
#include "platform/core/SettingsStore.h"

using scrivona::THighlightingSchemes;
using scrivona::syntax::TSpan;
using scrivona::syntax::TSyntaxScheme;

namespace {

// Reads SCRIVONA_SOURCE_DIR. When it is unset, the path falls back to "." and so depends on the
// working directory the tests run in.
std::string schemesFolder() {
    const char* src = std::getenv("SCRIVONA_SOURCE_DIR");
    return std::string(src ? src : ".") + "/editor/syntax/schemes";
}

// Every test shares one settings store and one loaded scheme set. They are built once per suite,
// not once per test.
class BundledSchemes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id goes into the file name, so concurrent test processes each get their own
        // database under the temp directory.
        registry_ = std::filesystem::temp_directory_path() / ("scrivona_bundled_" + std::to_string(::getpid()) + ".db");
        store_ = new scrivona::SettingsStore(registry_.string());
        // THighlightingSchemes is given *store_, so the store must be created first and must
        // outlive it.
        schemes_ = new THighlightingSchemes(*store_);
        schemes_->Load(schemesFolder());
    }
    static void TearDownTestSuite() {
        // This is the reverse of the construction order: the schemes go before the store they were
        // built on, and the database file is removed only after both are gone.
        delete schemes_;
        delete store_;
        std::filesystem::remove(registry_);
    }

    // The class of every byte of `text` highlighted by the scheme of the file name.
    static std::vector<std::string> classify(const std::string& file, const std::string& text) {
        // A file name no scheme claims gives an index below 0. The EXPECT records the failure, and
        // the empty result then fails the caller's size check instead of indexing Compiled with
        // -1.
        const int index = schemes_->SchemeIndexForFile(file);
        EXPECT_GE(index, 0) << file;
        if (index < 0) return {};
        const TSyntaxScheme& scheme = schemes_->Compiled(index);
        std::vector<std::string> out;
        std::vector<TSpan> spans;
        // The end state of each line is the start state of the next, so a comment or string left
        // open carries over the line break.
        int state = TSyntaxScheme::kInitialState;
        std::size_t start = 0;
        // The condition is "<=", so a final piece after the last '\n' is highlighted even when it
        // is empty. Each '\n' becomes one "eol", plus one for the last line. For "a\nb" the result
        // is {cls(a), eol, cls(b), eol}, four entries, which is text.size() + 1.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            state = scheme.HighlightLine(std::string_view(text).substr(start, end - start), state, spans);
            // Expanding spans to one name per byte relies on the spans of a line covering each
            // byte exactly once, in order. The entries for byte i of the line therefore land at
            // its position in `out`.
            for (const TSpan& s : spans)
                for (std::uint32_t k = 0; k < s.Length; ++k) out.push_back(scheme.ClassNames()[s.Class]);
            out.push_back("eol");
            // On the last line `end` equals text.size(), so `start` goes one past it and the loop
            // stops.
            start = end + 1;
        }
        return out;
    }

    // An inline static needs no out-of-class definition. The two pointers below do, and they stay
    // null until SetUpTestSuite runs.
    static inline std::filesystem::path registry_;
    static scrivona::SettingsStore* store_;
    static THighlightingSchemes* schemes_;
};

// These are the definitions of the shared pointers, null before the suite is set up.
scrivona::SettingsStore* BundledSchemes::store_ = nullptr;
THighlightingSchemes* BundledSchemes::schemes_ = nullptr;

}  // namespace

TEST_F(BundledSchemes, EveryLanguageIsThereCompilesAndUsesTheStyleNames) {
    // These are the names each bundled scheme must carry. A name that is missing fails by name
    // rather than by count.
    const std::vector<std::string> wanted = {
        "C",    "C++",  "C#",       "Java", "JavaScript", "TypeScript", "JSON",   "Python",       "Shell",
        "Perl", "Ruby", "PHP",      "Go",   "Rust",       "SQL",        "Pascal", "Visual Basic", "HTML",
        "XML",  "CSS",  "Markdown", "INI",  "YAML",       "Makefile",   "CMake",  "Diff",         "LaTeX"};
    std::map<std::string, int> byName;
    // Schemes are keyed by Name; if two share a name, the later index wins.
    for (int i = 0; i < schemes_->Count(); ++i) byName[(*schemes_)[i].Name] = i;
    for (const std::string& name : wanted) EXPECT_TRUE(byName.count(name)) << name;

    std::vector<std::string> styleNames;
    for (const auto& r : scrivona::DefaultStyleTable()) styleNames.push_back(r.Name);
    for (int i = 0; i < schemes_->Count(); ++i) {
        const auto& s = (*schemes_)[i];
        // "//Language: " is exactly 12 characters, so the scheme text must begin with that header.
        EXPECT_EQ(s.Text.substr(0, 12), "//Language: ") << s.Path;
        // The Filter and Description header lines must follow one another in this order, each
        // ending in '\n'. Their values must equal the parsed fields.
        EXPECT_NE(s.Text.find("\n//Filter: " + s.Filter + "\n//File description: " + s.Description + "\n"),
                  std::string::npos)
            << s.Path;
        EXPECT_FALSE(s.Description.empty()) << s.Path;
        const TSyntaxScheme* compiled = nullptr;
        // The ASSERT ends the whole test at the first scheme that throws, so schemes after it are
        // not checked.
        ASSERT_NO_THROW(compiled = &schemes_->Compiled(i)) << s.Path;
        // Every class a compiled scheme uses must be a style table name. Index 0 is always
        // "tnone", so the table must hold that too.
        for (const std::string& cls : compiled->ClassNames())
            EXPECT_NE(std::find(styleNames.begin(), styleNames.end(), cls), styleNames.end()) << s.Path << ": " << cls;
    }
    // Loading must leave the style table equal to the default one.
    EXPECT_EQ(schemes_->Styles(), scrivona::DefaultStyleTable()) << "styles.ini holds the default table";
}

TEST_F(BundledSchemes, ClassifyFixtures) {
    // Each case names a file (which picks the scheme), a text, and the needle whose occurrence-th
    // match must carry class `cls` on each byte.
    struct Case {
        const char* file;
        const char* text;
        const char* needle;  // the first occurrence of this text ...
        const char* cls;     // ... has this class throughout
        int occurrence = 1;
    } cases[] = {
        // C
        {"a.c", "int main(void) { return 0; }", "int", "tresword"},
        {"a.c", "s = \"a\\\"b // not\"; x", "\"a\\\"b // not\"", "tstring"},
        {"a.c", "c = '\\''; x", "'\\''", "tstring"},
        {"a.c", "/* a\n still */ int", "still */", "tcomment"},
        {"a.c", "/* a\n still */ int", "int", "tresword"},
        {"a.c", "// one \\\n two\nint", " two", "tcomment"},
        {"a.c", "#include <stdio.h>", "#include <stdio.h>", "tdirective"},
        {"a.c", "#define X 1 /* why */", "/* why */", "tcomment"},
        {"a.c", "#if 0\nint dead;\n#endif\nint live;", "int dead;", "tcomment"},
        {"a.c", "#if 0\nint dead;\n#endif\nint live;", "int", "tresword", 2},
        {"a.c", "x = 0x1F + 2.5e3;", "0x1F", "tinteger"},
        {"a.c", "x = 0x1F + 2.5e3;", "2.5e3", "tfloat"},
        // C++
        {"a.cpp", "auto s = R\"x(a )\" b)x\"; int", "R\"x(a )\" b)x\"", "tstring"},
        {"a.cpp", "auto s = R\"x(a )\" b)x\"; int", "int", "tresword"},
        {"a.cpp", "constexpr auto n = 1'000;", "1'000", "tinteger"},
        // C#, Java, Go, Rust
        {"a.cs", "var s = @\"a \"\"q\"\" b\"; int", "@\"a \"\"q\"\" b\"", "tstring"},
        {"a.java", "String s = \"\"\"\n text \"\n\"\"\"; int", " text \"", "tstring"},
        {"a.java", "@Override public", "@Override", "tdirective"},
        {"a.go", "s := `raw\n \\n` + x", " \\n`", "tstring"},
        {"a.rs", "/* a /* b */ still */ x", "still */", "tcomment"},
        {"a.rs", "/* a /* b */ still */ x", "x", "tident"},
        {"a.rs", "let s = r#\"a \"b\" c\"#; fn", "r#\"a \"b\" c\"#", "tstring"},
        {"a.rs", "let s = r#\"a \"b\" c\"#; fn", "fn", "tresword"},
        // Python
        {"a.py", "def f():\n    \"\"\"Doc\n    more\"\"\"\n    return 'it\\'s'", "    more\"\"\"", "tstring"},
        {"a.py", "def f():\n    \"\"\"Doc\n    more\"\"\"\n    return 'it\\'s'", "'it\\'s'", "tstring"},
        {"a.py", "x = rb'\\d' # note", "rb'\\d'", "tstring"},
        {"a.py", "x = rb'\\d' # note", "# note", "tcomment"},
        {"a.py", "@property\ndef", "@property", "tdirective"},
        // Shell: here-documents
        {"a.sh", "cat <<EOF | grep x\nbody $HOME\nEOF\necho done", "body $HOME", "tstring"},
        {"a.sh", "cat <<EOF | grep x\nbody $HOME\nEOF\necho done", "grep", "tnone"},
        {"a.sh", "cat <<EOF | grep x\nbody $HOME\nEOF\necho done", "echo", "tresword1"},
        {"a.sh", "cat <<-'END'\n\tEND not yet\n\tEND\nif", "\tEND not yet", "tstring"},
        {"a.sh", "cat <<-'END'\n\tEND not yet\n\tEND\nif", "if", "tresword"},
        {"a.sh", "x=\"a $(echo \")\") b\" # c", "# c", "tcomment"},
        {"a.sh", "echo 'a # b' # c", "'a # b'", "tstring"},
        // Perl, Ruby, PHP
        {"a.pl", "print <<\"END\";\nline\nEND\nmy $x;", "line", "tstring"},
        {"a.pl", "print <<\"END\";\nline\nEND\nmy $x;", "my", "tresword"},
        {"a.pl", "=pod\n\ntext\n\n=cut\nsub", "text", "tcomment"},
        {"a.rb", "x = <<~EOS\n  body\n  EOS\nputs x", "  body", "tstring"},
        {"a.rb", "s = \"a #{b} c\"", "b", "tident"},
        {"a.php", "<p>x</p><?php echo \"a$b\"; // c ?>\n<b>", "echo", "tresword"},
        {"a.php", "<p>x</p><?php echo \"a$b\"; // c ?>\n<b>", "// c ", "tcomment"},
        {"a.php", "<p>x</p><?php echo \"a$b\"; // c ?>\n<b>", "?>", "tdirective"},
        // HTML with script and style
        {"a.html", "<p class=\"x\">Hi &amp; bye</p>", "\"x\"", "tstring"},
        {"a.html", "<p class=\"x\">Hi &amp; bye</p>", "&amp;", "tident"},
        {"a.html", "<!-- a\n b -->", " b -->", "tcomment"},
        {"a.html", "<script>\nvar s = \"</b>\"; // c\nif (a < b) {}\n</script><p>", "var", "tresword"},
        {"a.html", "<script>\nvar s = \"</b>\"; // c\nif (a < b) {}\n</script><p>", "\"</b>\"", "tstring"},
        {"a.html", "<script>\nvar s = \"</b>\"; // c\nif (a < b) {}\n</script><p>", "// c", "tcomment"},
        {"a.html", "<script>\nvar s = \"</b>\"; // c\nif (a < b) {}\n</script><p>", "<p", "tresword"},
        {"a.html", "<script>var s = \"</script><b>", "<b", "tresword"},
        {"a.html", "<script>x = `a ${ {b: \"}\"} } c`;</script>", " c`", "tstring"},
        {"a.html", "<script>x = /a\\/b/g.test(y)</script>", "/a\\/b/g", "tstring"},
        {"a.html", "<style>/* c */ a { color: \"x\" }</style><i>", "/* c */", "tcomment"},
        {"a.html", "<style>/* c */ a { color: \"x\" }</style><i>", "\"x\"", "tstring"},
        {"a.html", "<style>/* c */ a { color: \"x\" }</style><i>", "<i", "tresword"},
        {"a.html", "<!DOCTYPE html>", "<!DOCTYPE html>", "tdirective"},
        // Data and markup
        {"a.json", "{\"key\": \"v\\\"al\", \"n\": -1.5e3, \"t\": true}", "\"key\"", "tident"},
        {"a.json", "{\"key\": \"v\\\"al\", \"n\": -1.5e3, \"t\": true}", "\"v\\\"al\"", "tstring"},
        {"a.json", "{\"key\": \"v\\\"al\", \"n\": -1.5e3, \"t\": true}", "-1.5e3", "tfloat"},
        {"a.json", "{\"key\": \"v\\\"al\", \"n\": -1.5e3, \"t\": true}", "true", "tresword"},
        {"a.xml", "<?xml version=\"1.0\"?>\n<a b='c'><!-- d\n e --><![CDATA[<x>]]></a>", "'c'", "tstring"},
        {"a.xml", "<?xml version=\"1.0\"?>\n<a b='c'><!-- d\n e --><![CDATA[<x>]]></a>", " e -->", "tcomment"},
        {"a.xml", "<?xml version=\"1.0\"?>\n<a b='c'><!-- d\n e --><![CDATA[<x>]]></a>", "<x>", "tstring"},
        {"a.css", "a { color: red; } /* c */ p::before { content: \"x\"; }", "/* c */", "tcomment"},
        {"a.css", "a { color: red; } /* c */ p::before { content: \"x\"; }", "\"x\"", "tstring"},
        {"a.md", "# Title\n```sh\n# not a title\n```\ntext `code` [l](http://x)", "# not a title", "tstring"},
        {"a.md", "# Title\n```sh\n# not a title\n```\ntext `code` [l](http://x)", "# Title", "tresword"},
        {"a.md", "# Title\n```sh\n# not a title\n```\ntext `code` [l](http://x)", "text", "tnone"},
        {"a.md", "# Title\n```sh\n# not a title\n```\ntext `code` [l](http://x)", "[l](http://x)", "turl"},
        {"a.ini", "; c\n[sec]\nkey = value", "value", "tstring"},
        {"a.ini", "; c\n[sec]\nkey = value", "key", "tident"},
        {"a.yaml", "key: 'it''s' # c\n- \"x\"", "'it''s'", "tstring"},
        {"a.yaml", "key: 'it''s' # c\n- \"x\"", "# c", "tcomment"},
        {"Makefile", "all: x # c\n\t$(CC) -o $@", "# c", "tcomment"},
        {"Makefile", "all: x # c\n\t$(CC) -o $@", "$(CC)", "tident"},
        {"CMakeLists.txt", "#[[ a\n b ]]\nif(X)\nset(Y \"${Z}\")", " b ]]", "tcomment"},
        {"CMakeLists.txt", "#[[ a\n b ]]\nif(X)\nset(Y \"${Z}\")", "if", "tresword"},
        {"a.diff", "--- a\n+++ b\n@@ -1 +1 @@\n-old\n+new", "-old", "tstring"},
        {"a.diff", "--- a\n+++ b\n@@ -1 +1 @@\n-old\n+new", "@@ -1 +1 @@", "tdirective"},
        {"a.tex", "\\section{A} % c\n$x^2$ \\verb|%|", "% c", "tcomment"},
        {"a.tex", "\\section{A} % c\n$x^2$ \\verb|%|", "\\verb|%|", "tstring"},
        {"a.sql", "SELECT 'it''s' -- c\nFROM t", "'it''s'", "tstring"},
        {"a.sql", "SELECT 'it''s' -- c\nFROM t", "FROM", "tresword"},
        {"a.pas", "{ c }(* d *) s := 'it''s'; begin", "(* d *)", "tcomment"},
        {"a.pas", "{ c }(* d *) s := 'it''s'; begin", "'it''s'", "tstring"},
        {"a.pas", "{$R *.res} begin", "{$R *.res}", "tdirective"},
        {"a.vb", "Dim s = \"a \"\"b\"\"\" ' c", "\"a \"\"b\"\"\"", "tstring"},
        {"a.vb", "Dim s = \"a \"\"b\"\"\" ' c", "' c", "tcomment"},
        {"a.ts", "let x: number = 1; // c", "number", "tresword1"},
        {"a.js", "const s = `a\n${b}\nc`; let", "c`", "tstring"},
        {"a.js", "const s = `a\n${b}\nc`; let", "let", "tresword"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const std::vector<std::string> classes = classify(c.file, text);
        // Positions in `classes` count one extra entry per line end before them.
        std::size_t at = std::string::npos;
        // The first search starts at 0, and each later one starts one byte after the previous
        // match, so matches may overlap. For "#if 0\nint dead;\n#endif\nint live;" with occurrence
        // 2, "int" finds "int dead" first and then "int live".
        for (int k = 0; k < c.occurrence; ++k) at = text.find(c.needle, at == std::string::npos ? 0 : at + 1);
        ASSERT_NE(at, std::string::npos) << c.file << ": " << c.needle;
        // classify() gives one class per byte, "eol" at each line end.
        ASSERT_EQ(classes.size(), text.size() + 1);
        std::string seen;
        // The check walks every byte of the needle. A '\n' inside it is skipped because its slot
        // holds "eol", which lets needles such as " b -->" span lines.
        for (std::size_t i = at; i < at + std::string(c.needle).size(); ++i) {
            if (text[i] != '\n' && classes[i] != c.cls) {
                // Only the first mismatch is reported. It shows up to 8 bytes from that point,
                // since substr stops at the end of the text.
                seen = classes[i] + " at \"" + text.substr(i, 8) + "\"";
                break;
            }
        }
        // An empty `seen` means the whole needle had the expected class.
        EXPECT_EQ(seen, "") << c.file << " | " << c.text << " | " << c.needle << " should be " << c.cls;
    }
}

TEST_F(BundledSchemes, OneCharacterEditAtTheTopOfA100000LineCFile) {
    // 100,000 lines of real C: the headers under /usr/include in turn.
    std::vector<std::string> lines;
    // Headers are taken in the order the directory iterator yields them, which is not sorted. The
    // test therefore relies only on counts and on comparing results, not on any particular
    // content.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/include")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // getline stops as soon as 100,000 lines are held, even partway through a header.
        for (std::string line; lines.size() < 100000 && std::getline(in, line);) lines.push_back(line);
        if (lines.size() >= 100000) break;
    }
    // Systems without enough headers skip the test rather than fail it.
    if (lines.size() < 100000) GTEST_SKIP() << "fewer than 100,000 lines of headers";
    // A known first line is put on top and the last line dropped, so the text still has exactly
    // 100,000 lines.
    lines.insert(lines.begin(), "int first_line;");
    lines.pop_back();
    const TSyntaxScheme& c = schemes_->Compiled(schemes_->SchemeIndexForFile("a.c"));
    scrivona::syntax::THighlightedText text(c);
    // A full load highlights each line once.
    ASSERT_EQ(text.SetLines(lines), 100000u);
    EXPECT_EQ(text.ReplaceLine(0, "int firstx_line;"), 1u);  // an edit that opens nothing: one line

    // Opening a comment changes the states down to the first "*/"; the line
    // holding it is highlighted again (it starts elsewhere) and ends as before.
    std::vector<int> before;
    // These are the end states before the comment is opened. They are needed to count afterwards
    // how many lines the edit changed.
    for (std::size_t i = 0; i < text.LineCount(); ++i) before.push_back(text.EndState(i));
    const std::size_t touched = text.ReplaceLine(0, "int first_line; /*");
    lines[0] = "int first_line; /*";
    // The incremental result is checked against highlighting the edited text from scratch. Any
    // line that ReplaceLine wrongly left alone would differ here in end state or spans.
    scrivona::syntax::THighlightedText fresh(c);
    fresh.SetLines(lines);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < text.LineCount(); ++i) {
        ASSERT_EQ(text.EndState(i), fresh.EndState(i)) << "line " << i;
        ASSERT_EQ(text.Spans(i), fresh.Spans(i)) << "line " << i;
        if (text.EndState(i) != before[i]) ++changed;
    }
    EXPECT_GE(changed, 1u);
    EXPECT_EQ(touched, changed + 1);
}
