// The code templates file: round trip of awkward text, damaged files
// refused with the line named, and the safe write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "editor/options/CodeTemplates.h"
#include "testing/TempFiles.h"

using namespace scrivona;
namespace fs = std::filesystem;

namespace {

// Built fresh on each call, so the round trip compares what was loaded with a separate copy of the
// same templates. The four records are a plain template, one full of characters the file format
// must escape, one with no description and no code, and one whose code is a single empty line.
TCodeTemplates awkward() {
    return {
        {"for", "for loop", {"for (int i = 0; i < n; ++i) {", "\t|", "}"}},
        // Backslashes, escapes spelt out, keywords as text, CR inside a line,
        // leading and trailing blanks, non-ASCII text.
        {"  re\\gex\\n ",
         "tab\there \"quoted\" \\t",
         {"end", "code x", "template y", "a\rb", "", "  \\\\ ", "Grüße, 日本"}},
        {"empty", "", {}},
        {"blank line only", "one empty line", {""}},
    };
}

// Saves and loads the awkward set and expects it back unchanged, then saves a one-template set
// over the same path to check how the file is replaced.
TEST(CodeTemplatesTest, RoundTripThroughTheFile) {
    scrivona::testing::TempFolder dir("templates");
    const std::string path = dir.file("templates.dat");
    SaveCodeTemplates(path, awkward());
    EXPECT_EQ(LoadCodeTemplates(path), awkward());
    // One line per record: no raw CR, TAB or extra LF leaks into the file.
    const std::string bytes = scrivona::testing::readBytes(path);
    // The awkward record has a CR inside a line and a tab in its description, so neither byte
    // appearing in the file shows both were written in another form.
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.find('\t'), std::string::npos);
    // Saving again replaces the file, keeping its mode and leaving no
    // temporary file behind.
    ::chmod(path.c_str(), 0640);
    // Saving a single record over a file whose mode was just set to 0640 must give a file that
    // loads as one template and still has that mode.
    SaveCodeTemplates(path, {awkward()[0]});
    EXPECT_EQ(LoadCodeTemplates(path).size(), 1u);
    // Exactly one entry in the folder means the second save left only templates.dat, with nothing
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A path that does not exist and a zero-byte file both load as an empty list, without throwing.
TEST(CodeTemplatesTest, MissingOrEmptyFileHoldsNoTemplates) {
    scrivona::testing::TempFolder dir("templates");
    EXPECT_TRUE(LoadCodeTemplates(dir.file("none.dat")).empty());
    scrivona::testing::writeBytes(dir.file("empty.dat"), "");
    EXPECT_TRUE(LoadCodeTemplates(dir.file("empty.dat")).empty());
    // A file written elsewhere with CR LF line ends reads the same.
    scrivona::testing::writeBytes(dir.file("crlf.dat"),
                                  "Scrivona code templates 1\r\ntemplate a\r\ndescription d\r\ncode x\r\nend\r\n");
    // The CR before each LF is dropped, so the one template reads as name a, description d and the
    // single code line x.
    EXPECT_EQ(LoadCodeTemplates(dir.file("crlf.dat")), (TCodeTemplates{{"a", "d", {"x"}}}));
}

// Each case is written to the same file and loaded. The error must name the file's path and
// contain the case's position text. The explicit length given to the last case's std::string keeps
// its embedded NUL byte in the data instead of ending the text there.
TEST(CodeTemplatesTest, DamagedFilesAreRefusedNamingTheLine) {
    const std::string head = "Scrivona code templates 1\n";
    const struct {
        std::string bytes;
        const char* where;
    } cases[] = {
        {"something else\n", "line 1"},
        {head + "template a\ncode x\n", "line 3: the last template has no"},
        {head + "template a\ntemplate b\nend\n", "line 3"},
        {head + "code x\n", "line 2"},
        {head + "template a\ncode bad\\q\nend\n", "line 3: a bad escape"},
        {head + "template a\ncode trailing\\\nend\n", "line 3: a bad escape"},
        {head + "template \nend\n", "line 2: a template without a name"},
        {head + "template a\ncode x\ndescription late\nend\n", "line 4"},
        {head + "template a\nbogus\nend\n", "line 3: an unknown line"},
        {head + "end\n", "line 2"},
        {head + std::string("template a\0b\nend\n", 18), "line 2: a NUL byte"},
    };
    scrivona::testing::TempFolder dir("templates");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        scrivona::testing::writeBytes(dir.file("bad.dat"), c.bytes);
        // A damaged file must throw ECodeTemplatesError, so reaching the next line means it was
        // accepted.
        try {
            LoadCodeTemplates(dir.file("bad.dat"));
            ADD_FAILURE() << "accepted";
        } catch (const ECodeTemplatesError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(dir.file("bad.dat")), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.where), std::string::npos) << msg;
        }
    }
}

// Removes write permission from the folder so a new save cannot complete, then checks the earlier
// file still loads as the full awkward set.
TEST(CodeTemplatesTest, AFailedWriteKeepsTheOldFile) {
    scrivona::testing::TempFolder dir("templates");
    const std::string path = dir.file("templates.dat");
    SaveCodeTemplates(path, awkward());
    ::chmod(dir.path().c_str(), 0555);
    // If the folder is still writable after the chmod, as it is for a user with rights over every
    // folder, the write cannot be made to fail. The mode is restored and the test is skipped.
    if (::access(dir.path().c_str(), W_OK) == 0) {
        ::chmod(dir.path().c_str(), 0755);
        GTEST_SKIP() << "running as a user who writes anywhere";
    }
    EXPECT_THROW(SaveCodeTemplates(path, {}), ECodeTemplatesError);
    ::chmod(dir.path().c_str(), 0755);
    // Permission is restored first, so this load reads the file the failed save left in place.
    EXPECT_EQ(LoadCodeTemplates(path), awkward());
    // A path under folders that do not exist fails with the same exception type.
    EXPECT_THROW(SaveCodeTemplates(dir.file("no/such/folder/t.dat"), {}), ECodeTemplatesError);
}

TEST(CodeTemplatesTest, CodeLinesSplitAndJoin) {
    // CR LF, a lone CR and LF all end a line, and a final line break adds no empty last line. An
    // empty line between two others is kept, and joining puts LF between the lines with none at
    // the end.
    EXPECT_EQ(SplitCodeLines("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitCodeLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(JoinCodeLines({"a", "", "b"}), "a\n\nb");
    // An empty string gives no lines at all, not one empty line.
    EXPECT_TRUE(SplitCodeLines("").empty());
}

}  // namespace
