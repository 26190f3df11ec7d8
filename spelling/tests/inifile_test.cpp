/*
 * Tests of TIniFile, which reads, edits and writes profile-style settings text. Keys are read
 * through section and key names that match without regard to case. Writes change only the lines
 * they concern and keep comments, blank lines and line endings. Names and values that cannot be
 * written as one line are refused with EIniFileError. When two objects have the same file open,
 * UpdateFile merges each one's edits with what the other has already saved.
 */
#include "spelling/IniFile.h"

#include <gtest/gtest.h>

#include "MainDictionaryTestFiles.h"

namespace scrivona {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Blanks around names and values are trimmed, and one matching pair of double or single quotes is
// removed. A value is split at its first '=' only. A lone quote stays part of the value. Lines
// before any section, lines without '=', and lines with an empty name are ignored. A key or
// section seen again later does not override the first.
TEST(IniFile, ReadsLikeAProfileFile) {
    TIniFile ini;
    ini.LoadFromBytes(
        "stray=before any section\n"
        "; a comment\n"
        "[Default]\n"
        "  Key One  =  spaced value  \n"
        "quoted=\" kept blanks \"\n"
        "single='x'\n"
        "half=\"open\n"
        "empty=\n"
        "no equals sign\n"
        "=no name\n"
        "key one=second, ignored\n"
        "[ default ]\n"
        "late=in a repeated section\n"
        "[Other]\r\n"
        "a=b=c\n");
    EXPECT_EQ(ini.ReadString("DEFAULT", "key ONE", "-"), "spaced value");
    EXPECT_EQ(ini.ReadString("Default", "quoted", "-"), " kept blanks ");
    EXPECT_EQ(ini.ReadString("Default", "single", "-"), "x");
    EXPECT_EQ(ini.ReadString("Default", "half", "-"), "\"open");
    EXPECT_EQ(ini.ReadString("Default", "empty", "-"), "");
    EXPECT_EQ(ini.ReadString("Default", "late", "-"), "-");  // the first section counts
    EXPECT_EQ(ini.ReadString("Default", "stray", "-"), "-");
    EXPECT_EQ(ini.ReadString("Other", "a", "-"), "b=c");
    EXPECT_EQ(ini.ReadString("Missing", "a", "-"), "-");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Default", "Other"}));
    // Keys come back spelled as written and in file order. The duplicate "key one" and the
    // repeated section's "late" are left out.
    EXPECT_EQ(ini.ReadSection("default"), (std::vector<std::string>{"Key One", "quoted", "single", "half", "empty"}));
    EXPECT_TRUE(ini.ValueExists("other", "A"));
}

TEST(IniFile, WritesTouchOnlyTheirLines) {
    const std::string original = "; settings\r\n[Default]\r\nkeep = me \r\nx=1\r\n\r\n[Other]\r\ny=2\r\n";
    TIniFile ini;
    ini.LoadFromBytes(original);
    ini.WriteString("Default", "X", "1");  // unchanged: nothing to write
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ini.ToBytes(), original);

    // A new key goes after the section's last key but before its trailing blank line. A new
    // section comes after a blank line, and both use the file's CRLF ending. Values with edge
    // blanks or quotes are written quoted, with inner quotes doubled.
    ini.WriteString("default", "x", "2");
    ini.WriteString("Default", "new", " padded ");
    ini.WriteString("Default", "quote", "\"q\"");
    ini.WriteString("Third", "z", "3");
    EXPECT_EQ(ini.ToBytes(),
              "; settings\r\n[Default]\r\nkeep = me \r\nx=2\r\nnew=\" padded \"\r\nquote=\"\"q\"\"\r\n\r\n[Other]\r\n"
              "y=2\r\n\r\n[Third]\r\nz=3\r\n");
    // What was written reads back as written.
    TIniFile again;
    again.LoadFromBytes(ini.ToBytes());
    EXPECT_EQ(again.ReadString("Default", "new", ""), " padded ");
    EXPECT_EQ(again.ReadString("Default", "quote", ""), "\"q\"");

    ini.DeleteKey("Default", "keep");
    ini.EraseSection("Other");
    EXPECT_EQ(ini.ToBytes(),
              "; settings\r\n[Default]\r\nx=2\r\nnew=\" padded \"\r\nquote=\"\"q\"\"\r\n\r\n[Third]\r\nz=3\r\n");
}

// Rejected names include empty ones, names with edge blanks, ']' or a line break in a section, and
// keys that start with '[' or ';'. Keys holding '=' or a NUL are refused too.
TEST(IniFile, RefusesWhatCannotBeALine) {
    TIniFile ini;
    const std::pair<std::string, std::string> bad[] = {
        {"", "k"},    {" s", "k"}, {"a]b", "k"}, {"s\n", "k"}, {"s", ""},
        {"s", "a=b"}, {"s", "[k"}, {"s", ";k"},  {"s", "k "},  {"s", std::string("k\0", 2)},
    };
    for (const auto& [section, key] : bad) EXPECT_THROW(ini.WriteString(section, key, "v"), EIniFileError) << key;
    EXPECT_THROW(ini.WriteString("s", "k", "two\nlines"), EIniFileError);
    // Inner blanks, a ';' inside a key, and ']=;' inside a value still form a valid line.
    EXPECT_NO_THROW(ini.WriteString("s p", "k;x", "v]=;"));
    EXPECT_EQ(ini.ReadString("s p", "k;x", ""), "v]=;");
}

// The byte order mark and the missing final newline both survive the rewrite.
TEST(IniFile, FileRoundTripKeepsTheByteOrderMarkAndReplacesWhole) {
    TempFolder tmp;
    const std::string path = tmp.file("Spell.cfg");
    writeBytes(path, "\xEF\xBB\xBF[A]\nk=v");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "v");
    ini.WriteString("A", "k", "w");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(readBytes(path), "\xEF\xBB\xBF[A]\nk=w");

    // A file that does not exist yet counts as readable, and UpdateFile creates it with '\n'
    // endings.
    TIniFile fresh(tmp.file("new.cfg"));
    EXPECT_TRUE(fresh.Readable());
    fresh.WriteString("S", "k", "v");
    ASSERT_TRUE(fresh.UpdateFile());
    EXPECT_EQ(readBytes(tmp.file("new.cfg")), "[S]\nk=v\n");
}

// Two programs with the file open at once: each one's update keeps what the
// other wrote since it read the file; a key both changed ends as the later
// update left it.
TEST(IniFile, TwoProgramsUpdatingOneFileKeepEachOthersChanges) {
    TempFolder tmp;
    const std::string path = tmp.file("Spell.cfg");
    writeBytes(path, "; shared\n[Penwick]\nkeep=1\ngone=1\n[Lexaro]\nk=old\n[Old]\nx=1\n");
    TIniFile first(path), second(path);

    first.WriteString("Penwick", "added", "first");
    first.WriteString("Lexaro", "k", "first");
    first.DeleteKey("Penwick", "gone");
    ASSERT_TRUE(first.UpdateFile());

    // Here second still holds the text it read before first saved, yet its update keeps first's
    // added key and deletion.
    second.WriteString("Lexaro", "k", "second");
    second.WriteString("New", "n", "second");
    second.EraseSection("Old");
    ASSERT_TRUE(second.UpdateFile());
    const std::string merged = readBytes(path);
    EXPECT_EQ(merged.rfind("; shared\n[Penwick]\nkeep=1\nadded=first\n[Lexaro]\nk=second\n", 0), 0u) << merged;
    EXPECT_EQ(merged.find("[Old]"), std::string::npos) << merged;
    EXPECT_NE(merged.find("[New]\nn=second\n"), std::string::npos) << merged;

    // The first program's next update starts from the file as it now is.
    first.WriteString("Penwick", "keep", "2");
    // This update rereads the file, so second's changes and the erased section stay as they are.
    ASSERT_TRUE(first.UpdateFile());
    TIniFile check(path);
    EXPECT_EQ(check.ReadString("Penwick", "keep", ""), "2");
    EXPECT_EQ(check.ReadString("Lexaro", "k", ""), "second");
    EXPECT_EQ(check.ReadString("New", "n", ""), "second");
    EXPECT_FALSE(check.SectionExists("Old"));
}

}  // namespace
}  // namespace scrivona
