// Penwick's files without a window: bytes <-> text round trips, safe saving
// (permissions, links, failures leaving the old file whole), and the
// command-line items.
#include <gtest/gtest.h>

#include "editor/app/CommandLineItem.h"
#include "editor/app/SafeSave.h"
#include "editor/app/TextFile.h"
#include "testing/TempFiles.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace scrivona;
using scrivona::testing::readBytes;
using scrivona::testing::TempFolder;
using scrivona::testing::writeBytes;

// Each case decodes the bytes, checks the text and the detected format, then encodes that text
// with the detected format and expects the exact original bytes with nothing unmappable. For
// example, "a\n\n" decodes to "a\n" with FinalLineBreak set, and encoding adds the last break
// back.
TEST(PenwickTextFile, RoundTripsKeepEncodingLineBreakAndFinalBreak) {
    struct Case {
        const char* name;
        std::string bytes;
        // Bytes is the file as stored on disk. The last four fields are the format that decoding
        // must detect from those bytes.
        std::string text;  // as the editor holds it (UTF-8, LF)
        TTextEncoding encoding;
        bool bom;
        TLineBreak lineBreak;
        bool finalBreak;
    };
    // In "utf8 bom crlf", the BOM is removed and recorded, and each CRLF becomes LF. The trailing
    // break is dropped from the text and kept as FinalLineBreak. Bytes that are not valid UTF-8
    // make the whole file Windows-1252, so each byte maps to one character and re-encodes to the
    // same byte.
    const Case cases[] = {
        {"utf8 lf", "caf\xC3\xA9\nline 2\n", "caf\xC3\xA9\nline 2", TTextEncoding::Utf8, false, TLineBreak::LF, true},
        {"utf8 bom crlf",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n",
         "a\nb", TTextEncoding::Utf8, true, TLineBreak::CRLF, true},
        {"cr only", "a\rb\r", "a\nb", TTextEncoding::Utf8, false, TLineBreak::CR, true},
        {"no final break", "a\nb", "a\nb", TTextEncoding::Utf8, false, TLineBreak::LF, false},
        {"empty", "", "", TTextEncoding::Utf8, false, TLineBreak::LF, false},
        {"one empty line", "\n", "", TTextEncoding::Utf8, false, TLineBreak::LF, true},
        {"bom only", "\xEF\xBB\xBF", "", TTextEncoding::Utf8, true, TLineBreak::LF, false},
        {"blank last line kept", "a\n\n", "a\n", TTextEncoding::Utf8, false, TLineBreak::LF, true},
        // Not UTF-8: Windows-1252, every byte kept (0x81 is undefined there).
        {"cp1252 crlf", "caf\xE9 \x80\x81\xA0\r\nx\r\n", "caf\xC3\xA9 \xE2\x82\xAC\xC2\x81\xC2\xA0\nx",
         TTextEncoding::Windows1252, false, TLineBreak::CRLF, true},
        // A cut sequence, an overlong form and a surrogate are not UTF-8.
        {"cut sequence", "ab\xC3", "ab\xC3\x83", TTextEncoding::Windows1252, false, TLineBreak::LF, false},
        {"overlong", "\xC0\xAF\n", "\xC3\x80\xC2\xAF", TTextEncoding::Windows1252, false, TLineBreak::LF, true},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", TTextEncoding::Windows1252, false, TLineBreak::LF,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDecodedText d = DecodeTextFile(c.bytes);
        EXPECT_EQ(d.Utf8, c.text);
        EXPECT_EQ(d.Format.Encoding, c.encoding);
        EXPECT_EQ(d.Format.Bom, c.bom);
        EXPECT_EQ(d.Format.LineBreak, c.lineBreak);
        EXPECT_EQ(d.Format.FinalLineBreak, c.finalBreak);
        // The encoder gets d.Format rather than the expected values, so this round trip checks
        // that decoding and encoding agree with each other.
        const TEncodeResult e = EncodeTextFile(d.Utf8, d.Format);
        EXPECT_EQ(e.Bytes, c.bytes);
        EXPECT_EQ(e.Unmappable, 0u);
    }
}

// The first break found, here CRLF, sets the format for the whole file. The later LF and CR still
// become LF in the text and come back as CRLF when saved.
TEST(PenwickTextFile, MixedBreaksTakeTheFirstAndUnmappableCharactersAreCounted) {
    const TDecodedText d = DecodeTextFile("a\r\nb\nc\rd");
    EXPECT_EQ(d.Utf8, "a\nb\nc\nd");
    EXPECT_EQ(d.Format.LineBreak, TLineBreak::CRLF);
    EXPECT_EQ(EncodeTextFile(d.Utf8, d.Format).Bytes, "a\r\nb\r\nc\r\nd");

    TTextFileFormat cp1252;
    cp1252.Encoding = TTextEncoding::Windows1252;
    // Of the two characters, only the first has no Windows-1252 byte, so the count is 1.
    const TEncodeResult e = EncodeTextFile("\xC5\x82\xC3\xA9", cp1252);  // ł is not in Windows-1252, é is
    EXPECT_EQ(e.Unmappable, 1u);
    // A new document's last line gets a line break.
    EXPECT_EQ(EncodeTextFile("x", TTextFileFormat{}).Bytes, "x\n");
}

class PenwickSafeSave : public ::testing::Test {
protected:
    // Resetting the hook keeps an injected failure from reaching the next test.
    void TearDown() override { SetSaveFaultForTesting(nullptr); }
    TempFolder dir{"penwick-save"};
};

// Saving through a link must write the link's target, keep the link itself a link, and keep the
// target's permission bits.
TEST_F(PenwickSafeSave, KeepsModeAndWritesThroughSymbolicLinks) {
    const std::string file = dir.file("real.txt");
    writeBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const std::string link = dir.file("link.txt");
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);

    const TSaveResult r = SaveFileSafely(link, "new text");
    ASSERT_TRUE(r.Ok) << r.Message;
    // lstat looks at the link itself and stat follows it. The mask 07777 drops the file-type bits
    // and leaves only the permission, setuid, setgid and sticky bits.
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
    EXPECT_EQ(readBytes(file), "new text");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A dangling link creates its target.
    const std::string dangling = dir.file("dangling.txt");
    // The relative target "made.txt" is resolved in the link's own folder, so the save creates the
    // file there.
    ASSERT_EQ(::symlink("made.txt", dangling.c_str()), 0);
    ASSERT_TRUE(SaveFileSafely(dangling, "made").Ok);
    EXPECT_EQ(readBytes(dir.file("made.txt")), "made");
}

TEST_F(PenwickSafeSave, AFailedStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string file = dir.file("keep.txt");
    // Each pass makes exactly one step fail. The hook returns ENOSPC for the named step and 0 for
    // every other step, which lets those steps go on.
    for (const char* step : {"create", "write", "sync", "rename"}) {
        SCOPED_TRACE(step);
        writeBytes(file, "the old contents");
        SetSaveFaultForTesting([step](std::string_view s) { return s == step ? ENOSPC : 0; });
        const TSaveResult r = SaveFileSafely(file, "new");
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Error, ENOSPC);
        // The message must carry the system's text for the errno, not only the number.
        EXPECT_NE(r.Message.find("No space left on device"), std::string::npos) << r.Message;
        EXPECT_EQ(readBytes(file), "the old contents");
        const std::string listing = [&] {
            std::string names;
            for (const char* n : {".keep.txt."}) (void)n;
            // The -A option lists hidden names too. A listing of only "keep.txt" therefore shows
            // that no temporary file, dotted or not, was left behind.
            FILE* p = ::popen(("ls -A " + dir.path()).c_str(), "r");
            char buf[256];
            while (p && fgets(buf, sizeof buf, p)) names += buf;
            if (p) ::pclose(p);
            return names;
        }();
        EXPECT_EQ(listing, "keep.txt\n");
    }
}

TEST_F(PenwickSafeSave, ReadOnlyFolderFailsForAnOrdinaryUser) {
    // The effective root user ignores folder permissions, so the save would succeed and the check
    // could not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string sub = dir.file("ro");
    // Mode 0555 gives no write permission, so no file can be created in the folder and the save
    // reports EACCES.
    ASSERT_EQ(::mkdir(sub.c_str(), 0555), 0);
    const TSaveResult r = SaveFileSafely(sub + "/new.txt", "x");
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, EACCES);
    ::chmod(sub.c_str(), 0755);
}

// Switches match without regard to case and must pick the longest fitting prefix. For example,
// "-MAXW800" is MaxWidth, not Margin. A switch with unparsable digits keeps its kind but has no
// number, as in "-M", "-Xabc" and "-MAXW12x". An item that fits no switch, such as "-Mx" or
// "-Stuff", is a File.
TEST(PenwickCommandLine, ItemsAreClassifiedInOrder) {
    struct Case {
        const char* item;
        TItemKind kind;
        // An empty value means no number was parsed. A present value may be negative, as in
        // "-Y-20".
        std::optional<long long> number;
    };
    const Case cases[] = {
        {"-S", TItemKind::SystemFiles, {}},
        {"-s", TItemKind::SystemFiles, {}},
        {"-AS", TItemKind::AutoSave, {}},
        {"-M72", TItemKind::Margin, 72},
        {"-M", TItemKind::Margin, {}},  // nothing to parse: ignored
        {"-MAXW800", TItemKind::MaxWidth, 800},
        {"-minw200", TItemKind::MinWidth, 200},
        {"-MAXH600", TItemKind::MaxHeight, 600},
        {"-MINH100", TItemKind::MinHeight, 100},
        {"-MAXL5", TItemKind::MaxLength, 5},
        {"-X10", TItemKind::Left, 10},
        {"-Xabc", TItemKind::Left, {}},
        {"-Y-20", TItemKind::Top, -20},
        {"-JUMP12", TItemKind::Jump, 12},
        {"-jump", TItemKind::Jump, {}},
        {"-Mx", TItemKind::File, {}},  // not digits after -M, and no other switch
        {"-Stuff", TItemKind::File, {}},
        {"notes.txt", TItemKind::File, {}},
        {"untitled", TItemKind::File, {}},
        {"-MAXW12x", TItemKind::MaxWidth, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const TCommandItem item = ClassifyItem(c.item);
        EXPECT_EQ(item.Kind, c.kind);
        EXPECT_EQ(item.Number, c.number);
    }
}
