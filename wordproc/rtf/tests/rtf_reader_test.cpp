/*
 * Checks readRtf and looksLikeRtf against small RTF snippets. Most plain-text behaviour is a table
 * of TTextCase rows run through one parameterised test that compares TDocument::PlainText with the
 * expected string. The other tests inspect formatting, lists, tables, borders, pictures and
 * numeric limits in the parsed model. The helpers read, para and runWith record a gtest failure
 * instead of aborting, so the remaining checks in a test still run after one bad expectation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wordproc/rtf/RtfReader.h"

namespace scrivona::rtf {
namespace {

// A parse failure is reported with the reader's error message, but the partly filled document is
// still returned so the caller can continue.
TDocument read(std::string_view rtf) {
    TDocument doc;
    std::string error;
    EXPECT_TRUE(readRtf(rtf, doc, error)) << error;
    return doc;
}

const TParagraph& para(const TDocument& doc, std::size_t i) {
    // A shared empty paragraph is returned on failure, so the caller gets a valid reference
    // instead of indexing past the end or into a table block.
    static const TParagraph none;
    if (i >= doc.Blocks.size() || doc.Blocks[i].IsTable) {
        ADD_FAILURE() << "no paragraph " << i;
        return none;
    }
    return doc.Blocks[i].Paragraph;
}

// The run holding `text`.
const TRun& runWith(const TDocument& doc, std::string_view text) {
    // Searches only top-level paragraph runs, in block order, and returns the first whose text
    // contains the substring. Runs inside table cells are never found.
    static const TRun none;
    for (const TBlock& b : doc.Blocks)
        for (const TRun& r : b.Paragraph.Runs)
            if (r.Text.find(text) != std::string::npos) return r;
    ADD_FAILURE() << "no run with " << text;
    return none;
}

// One fixture row: a label that becomes the test name, the input RTF, and the PlainText the reader
// must produce.
struct TTextCase {
    const char* name;
    const char* rtf;
    const char* text;  // the document's plain text
};

class ReaderText : public testing::TestWithParam<TTextCase> {};

TEST_P(ReaderText, GivesTheText) { EXPECT_EQ(read(GetParam().rtf).PlainText(), GetParam().text); }

// Expected text is UTF-8. Hex literals are split where a following letter would otherwise be read
// as another hex digit, as with "\xE2\x80\x91" followed by "cd".
const TTextCase kTextCases[] = {
    {"paragraphs", R"({\rtf1\ansi one\par two\par})", "one\ntwo\n"},
    {"last paragraph without par", R"({\rtf1 one\par two})", "one\ntwo\n"},
    {"empty paragraphs are kept", R"({\rtf1 a\par\par b\par})", "a\n\nb\n"},
    {"line breaks and tabs", R"({\rtf1 a\line b\tab c\par})", "a\nb\tc\n"},
    {"escaped characters", R"({\rtf1 \\ \{ \} a\~b\_c\-d\par})",
     "\\ { } a\xC2\xA0"
     "b\xE2\x80\x91"
     "cd\n"},
    {"symbol words", R"({\rtf1 \lquote x\rquote  \ldblquote y\rdblquote  \emdash\endash\bullet\par})",
     "\xE2\x80\x98x\xE2\x80\x99 \xE2\x80\x9Cy\xE2\x80\x9D \xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\n"},
    {"delimiter space belongs to the word", R"({\rtf1 \b bold\b0  plain\par})", "bold plain\n"},
    {"CR and LF in the source are not text", "{\\rtf1 a\r\nb\n\\par}", "ab\n"},
    {"backslash newline is a paragraph", "{\\rtf1 a\\\nb\\par}", "a\nb\n"},
    {"unknown control words are ignored, their text kept", R"({\rtf1 a\foo12 b{\bar c}\par})", "abc\n"},
    {"unknown starred destinations are skipped", R"({\rtf1 a{\*\foo hidden {\b deeper}}b\par})", "ab\n"},
    {"known destinations without body text",
     R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\header H\par}a\par})", "a\n"},
    {"font and colour tables leave no text", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x\par})",
     "x\n"},
    {"hidden text is left out", R"({\rtf1 a{\v hidden}b\par})", "ab\n"},
    {"\\u with one fallback character", R"({\rtf1 caf\u233e!\par})", "caf\xC3\xA9!\n"},
    {"\\uc0 has no fallback", R"({\rtf1\uc0 \u8364 x\par})", "\xE2\x82\xACx\n"},
    {"\\uc2 skips a hex byte and a character", R"({\rtf1\uc2 \u8364\'80x y\par})", "\xE2\x82\xAC y\n"},
    {"\\uc is scoped by groups", R"({\rtf1{\uc2 \u233 ab}\u233 cd\par})",
     "\xC3\xA9\xC3\xA9"
     "d\n"},
    {"fallback is not skipped past the group end", R"({\rtf1{\uc3 \u233}xyz\par})", "\xC3\xA9xyz\n"},
    {"negative \\u", R"({\rtf1 \u-3913?\par})", "\xEF\x82\xB7\n"},
    {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?\par})", "\xF0\x9F\x98\x80\n"},
    {"unpaired surrogates are dropped", R"({\rtf1 a\u-8704?b\u-10179?c\par})", "abc\n"},
    {"\\'hh in Windows-1252", R"({\rtf1\ansi\ansicpg1252 \'93caf\'e9\'94\par})",
     "\xE2\x80\x9C"
     "caf\xC3\xA9\xE2\x80\x9D\n"},
    {"\\'hh in Windows-1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})", "\xD0\x9F\xD1\x80\xD0\xB8\n"},
    {"\\'hh in Windows-1253 through iconv", R"({\rtf1\ansi\ansicpg1253 \'e1\'e2\par})", "\xCE\xB1\xCE\xB2\n"},
    {"a font's charset overrides the document's code page",
     R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b9\f0 \'b9\par})",
     "\xC4\x85\xC2\xB9\n"},
    {"double-byte code page", R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b\par})", "\xE6\x97\xA5\xE6\x9C\xAC\n"},
    {"double-byte charset of a font", R"({\rtf1{\fonttbl{\f1\fcharset134 SimSun;}}\f1 \'d6\'d0\par})",
     "\xE4\xB8\xAD\n"},
    {"a cut double-byte sequence becomes a replacement character", R"({\rtf1\ansicpg932 \'93\par})", "\xEF\xBF\xBD\n"},
    {"broken hex escape", R"({\rtf1 a\'zb\'4\par})", "azb\n"},
    {"missing closing braces", R"({\rtf1 a{\b b{\i c)", "abc\n"},
    {"text after the document's group is ignored", R"({\rtf1 a\par}junk{\b more})", "a\n"},
    {"extra closing brace ends the document", R"({\rtf1 a\par}}b\par})", "a\n"},
    {"\\bin data is skipped", "{\\rtf1 a{\\*\\blob\\bin3 }}x}b\\par}", "ab\n"},
    {"field result is shown, instruction is not", R"({\rtf1{\field{\*\fldinst PAGE}{\fldrslt 7}}\par})", "7\n"},
    {"old-style list text is not doubled", R"({\rtf1{\pntext\f0 1.\tab}{\*\pn\pnlvlbody\pndec}item\par})", "item\n"},
    {"\\listtext is the marker written for other readers", R"({\rtf1{\listtext 1.\tab}\ls1 item\par})", "item\n"},
    {"object result is shown", R"({\rtf1{\object\objemb{\*\objdata 0102}{\result shown}}\par})", "shown\n"},
    {"footnotes follow the text", R"({\rtf1 a{\super\chftn}{\footnote\pard{\super\chftn} note}b\par})",
     "a1b\n1 note\n"},
    {"page break", R"({\rtf1 a\page b\par})", "a\nb\n"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ReaderText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TTextCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// Input without the RTF group header is rejected with a non-empty error, including empty and
// truncated input. looksLikeRtf still accepts the header when leading bytes and whitespace come
// before it.
TEST(RtfReader, RefusesWhatIsNotRtf) {
    TDocument doc;
    std::string error;
    EXPECT_FALSE(readRtf("plain text", doc, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(readRtf("", doc, error));
    EXPECT_FALSE(readRtf("{\\rt", doc, error));
    EXPECT_TRUE(looksLikeRtf("\xEF\xBB\xBF \r\n{\\rtf1}"));
}

TEST(RtfReader, CharacterFormatting) {
    const TDocument doc =
        read(R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss\fcharset0 Arial;}})"
             R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;\red255\green255\blue0;})"
             R"(plain {\f1\fs36 big} {\b\i\ul\strike all} {\cf1 red}{\highlight3 marked}{\cb2 shaded})"
             R"( {\super up}{\sub down}{\b\plain reset}\b bee\b0  nee\ul you\ulnone  ex\par})");
    // The default font's name comes from \deff0 and the font table and is stored on the document.
    EXPECT_EQ(doc.DefaultFont, "Times New Roman");
    EXPECT_EQ(runWith(doc, "plain").Format, TCharFormat{});  // the default font is left unnamed
    const TCharFormat& big = runWith(doc, "big").Format;
    EXPECT_EQ(big.Font, "Arial");
    EXPECT_EQ(big.HalfPoints, 36);
    const TCharFormat& all = runWith(doc, "all").Format;
    EXPECT_TRUE(all.Bold && all.Italic && all.Underline && all.StrikeOut);
    // The colour table starts with an empty entry, so \cf1 is the first listed colour and
    // \highlight3 the third.
    EXPECT_EQ(runWith(doc, "red").Format.Color, 0xFF0000);
    EXPECT_EQ(runWith(doc, "marked").Format.Highlight, 0xFFFF00);
    // Background shading from \cb is stored in the same Highlight field as \highlight.
    EXPECT_EQ(runWith(doc, "shaded").Format.Highlight, 0x0000FF);
    EXPECT_EQ(runWith(doc, "up").Format.Vertical, TVerticalPosition::Superscript);
    EXPECT_EQ(runWith(doc, "down").Format.Vertical, TVerticalPosition::Subscript);
    // \plain inside the group resets the \b set just before it.
    EXPECT_FALSE(runWith(doc, "reset").Format.Bold);
    EXPECT_TRUE(runWith(doc, "bee").Format.Bold);
    EXPECT_FALSE(runWith(doc, "nee").Format.Bold);
    EXPECT_TRUE(runWith(doc, "you").Format.Underline);
    EXPECT_FALSE(runWith(doc, "ex").Format.Underline);
}

// Indices 9 and -4 fall outside the two-entry table, and index 0 is the empty first entry, so each
// of the three maps to kAutoColor.
TEST(RtfReader, ColourIndexOutsideTheTableIsAutomatic) {
    const TDocument doc = read(R"({\rtf1{\colortbl;\red1\green2\blue3;}{\cf9 a}{\cf0 b}{\cf-4 c}\par})");
    for (const TRun& r : para(doc, 0).Runs) EXPECT_EQ(r.Format.Color, kAutoColor) << r.Text;
}

TEST(RtfReader, ParagraphFormatting) {
    // \tqr applies only to the next \tx, so 5000 is right-aligned and 6000 keeps the default left
    // kind. \slmult1 marks 360 as a multiple, while the later negative \sl without \slmult reads
    // as Multiple false.
    const TDocument doc =
        read(R"({\rtf1\pard\qc\li720\ri360\fi-360\sb120\sa240\sl360\slmult1\tqr\tx5000\tx6000 centred\par)"
             R"(\qj justified\par\pard plain\par\pard\sl-300 exact\par})");
    const TParaFormat& f = para(doc, 0).Format;
    EXPECT_EQ(f.Alignment, TAlignment::Center);
    EXPECT_EQ(f.LeftIndent, 720);
    EXPECT_EQ(f.RightIndent, 360);
    EXPECT_EQ(f.FirstIndent, -360);
    EXPECT_EQ(f.SpaceBefore, 120);
    EXPECT_EQ(f.SpaceAfter, 240);
    EXPECT_EQ(f.LineSpacing, (TLineSpacing{360, true}));
    ASSERT_EQ(f.Tabs.size(), 2u);
    EXPECT_EQ(f.Tabs[0], (TTabStop{5000, TTabStop::TKind::Right}));
    EXPECT_EQ(f.Tabs[1], (TTabStop{6000, TTabStop::TKind::Left}));
    // Paragraph properties last until \pard.
    EXPECT_EQ(para(doc, 1).Format.Alignment, TAlignment::Justify);
    // The indent set before the first \par carries into the second paragraph, because only \qj
    // changed.
    EXPECT_EQ(para(doc, 1).Format.LeftIndent, 720);
    // After \pard, every paragraph property is back to its default.
    EXPECT_EQ(para(doc, 2).Format, TParaFormat{});
    EXPECT_EQ(para(doc, 3).Format.LineSpacing, (TLineSpacing{-300, false}));
}

TEST(RtfReader, ParagraphPropertiesAreScopedByGroups) {
    // As other writers produce it: each paragraph in a group of its own.
    const TDocument doc = read(R"({\rtf1{\pard\qr right\par}{\pard left\par}})");
    EXPECT_EQ(para(doc, 0).Format.Alignment, TAlignment::Right);
    EXPECT_EQ(para(doc, 1).Format.Alignment, TAlignment::Left);
}

TEST(RtfReader, PageSetup) {
    const TDocument doc =
        read(R"({\rtf1\paperw11906\paperh16838\margl1134\margr1134\margt1417\margb1417\landscape\deftab360 x})");
    // The aggregate fields follow the order of the control words: paper width and height, then
    // left, right, top and bottom margins, then landscape.
    EXPECT_EQ(doc.Page, (TPageSetup{11906, 16838, 1134, 1134, 1417, 1417, true}));
    EXPECT_EQ(doc.DefaultTabWidth, 360);
}

TEST(RtfReader, Lists) {
    // List ids are resolved through the override table: \ls1 points at \listid7, which becomes
    // index 0 in doc.Lists. \levelstartat3 gives the lower-letter level a start of 3, and the
    // \listtext markers stay out of the text.
    const TDocument doc = read(
        R"({\rtf1{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}}{\listlevel\levelnfc4\levelstartat3{\leveltext\'02\'01.;}}\listid7}})"
        R"({\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}})"
        R"({\listtext\'95\tab}\pard\ls1 bullet\par{\listtext c.\tab}\pard\ls1\ilvl1 letter\par\pard after\par})");
    ASSERT_EQ(doc.Lists.size(), 1u);
    ASSERT_EQ(doc.Lists[0].Levels.size(), 2u);
    EXPECT_EQ(doc.Lists[0].Levels[0].Style, TNumberStyle::Bullet);
    EXPECT_EQ(doc.Lists[0].Levels[1], (TListLevel{TNumberStyle::LowerLetter, 3}));
    EXPECT_EQ(para(doc, 0).Format.List, 0);
    EXPECT_EQ(para(doc, 0).Format.ListLevel, 0);
    EXPECT_EQ(para(doc, 1).Format.ListLevel, 1);
    // \pard drops list membership, leaving -1.
    EXPECT_EQ(para(doc, 2).Format.List, -1);
    EXPECT_EQ(doc.PlainText(), "bullet\nletter\nafter\n");
}

TEST(RtfReader, OldStyleLists) {
    // Old-style \pn numbering becomes entries in doc.Lists. The second paragraph has no \pard, so
    // it stays in the first list, while \pnlvlblt after \pard starts a separate bullet list,
    // giving two lists.
    const TDocument doc =
        read(R"({\rtf1\pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec\pnstart1}one\par{\pntext 2.\tab}two\par)"
             R"(\pard{\*\pn\pnlvlblt}dot\par})");
    ASSERT_EQ(doc.Lists.size(), 2u);
    EXPECT_EQ(para(doc, 0).Format.List, para(doc, 1).Format.List);
    EXPECT_EQ(doc.Lists[static_cast<std::size_t>(para(doc, 0).Format.List)].Levels[0].Style, TNumberStyle::Decimal);
    EXPECT_EQ(doc.Lists[static_cast<std::size_t>(para(doc, 2).Format.List)].Levels[0].Style, TNumberStyle::Bullet);
}

TEST(RtfReader, Hyperlinks) {
    // The instruction may sit in a nested group, and the quoted target keeps its space. The \l
    // bookmark switch turns into a link starting with '#'. Formatting inside \fldrslt applies on
    // top of the link, and text outside the fields has an empty Link.
    const TDocument doc =
        read(R"({\rtf1 see {\field{\*\fldinst{HYPERLINK "https://example.org/a b"}}{\fldrslt{\ul link}}} and )"
             R"({\field{\*\fldinst HYPERLINK \\l "part2" }{\fldrslt here}}.\par})");
    EXPECT_EQ(runWith(doc, "link").Format.Link, "https://example.org/a b");
    EXPECT_TRUE(runWith(doc, "link").Format.Underline);
    EXPECT_EQ(runWith(doc, "here").Format.Link, "#part2");
    EXPECT_EQ(runWith(doc, "see").Format.Link, "");
    EXPECT_EQ(runWith(doc, ".").Format.Link, "");
}

TEST(RtfReader, Tables) {
    // A table is one block between the surrounding paragraphs. \par inside a cell adds a paragraph
    // to that cell, so the second cell of row one holds two. In PlainText, cells are joined by
    // tabs, a cell's paragraphs by a space, and each row ends in a newline, including the empty
    // last cell of row two.
    const TDocument doc =
        read(R"({\rtf1 before\par\trowd\trleft100\cellx2000\cellx5000\pard\intbl a1\cell b1\par second\cell\row)"
             R"(\trowd\cellx2000\cellx5000\intbl a2\cell\cell\row\pard after\par})");
    ASSERT_EQ(doc.Blocks.size(), 3u);
    ASSERT_TRUE(doc.Blocks[1].IsTable);
    const TTable& t = doc.Blocks[1].Table;
    ASSERT_EQ(t.Rows.size(), 2u);
    EXPECT_EQ(t.Rows[0].LeftEdge, 100);
    ASSERT_EQ(t.Rows[0].Cells.size(), 2u);
    EXPECT_EQ(t.Rows[0].Cells[0].RightEdge, 2000);
    EXPECT_EQ(t.Rows[0].Cells[1].RightEdge, 5000);
    EXPECT_EQ(t.Rows[0].Cells[1].Paragraphs.size(), 2u);
    EXPECT_EQ(doc.PlainText(), "before\na1\tb1 second\na2\t\nafter\n");
}

TEST(RtfReader, ParagraphAndCellBorders) {
    // \box applies one border to all four sides, and the width, spacing and colour words after it
    // fill in that border.
    const TDocument doc =
        read(R"({\rtf1{\colortbl;\red255\green0\blue0;})"
             R"(\pard\box\brdrdb\brdrw15\brsp20\brdrcf1 boxed\par)"
             R"(\pard\brdrb\brdrs\brdrw10\brdrbtw\brdrs\brdrw99 under\par)"
             R"(\pard plain\par)"
             R"(\trowd\trbrdrt\brdrs\brdrw50\clbrdrt\brdrth\brdrw30\clbrdrr\brdrdot\cellx2000\cellx4000)"
             R"(\pard\intbl a\cell b\cell\row})");
    const TBorder dbl{TBorderStyle::Double, 15, 20, 0xFF0000};
    EXPECT_EQ(para(doc, 0).Format.Borders, (TBorders{dbl, dbl, dbl, dbl}));
    // The between-paragraphs border after \brdrbtw is not the bottom one.
    EXPECT_EQ(para(doc, 1).Format.Borders, (TBorders{{}, {}, {TBorderStyle::Single, 10, 0, kAutoColor}, {}}));
    EXPECT_FALSE(para(doc, 2).Format.Borders.Any());  // \pard clears them
    ASSERT_TRUE(doc.Blocks.at(3).IsTable);
    // In the expected TBorders the first member is the top side and the fourth the right, just as
    // the third is the bottom in the paragraph checks above. The dotted side has no \brdrw, hence
    // width 0.
    const TTableRow& row = doc.Blocks[3].Table.Rows.at(0);
    // Row borders are not cell borders; each \cellx takes the sides named before it.
    EXPECT_EQ(row.Cells.at(0).Borders,
              (TBorders{{TBorderStyle::Thick, 30, 0, kAutoColor}, {}, {}, {TBorderStyle::Dotted, 0, 0, kAutoColor}}));
    EXPECT_FALSE(row.Cells.at(1).Borders.Any());
}

TEST(RtfReader, RowsWithoutRowEndOrWidthsAreKept) {
    // Only \intbl and \cell are given, yet the unterminated row still becomes a table block. Cells
    // without \cellx get right edges that increase from one cell to the next.
    const TDocument doc = read(R"({\rtf1\intbl a\cell b\cell})");
    ASSERT_EQ(doc.Blocks.size(), 1u);
    ASSERT_TRUE(doc.Blocks[0].IsTable);
    const TTableRow& row = doc.Blocks[0].Table.Rows.at(0);
    ASSERT_EQ(row.Cells.size(), 2u);
    EXPECT_LT(row.Cells[0].RightEdge, row.Cells[1].RightEdge);
}

TEST(RtfReader, Pictures) {
    // Of \shppict and \nonshppict, only the picture in \shppict is kept, and the \emfblip picture
    // is not stored, so two images and four runs remain. Hex digits may be split by a newline, and
    // \bin2 appends two raw bytes to the hex data. \picscalex50 halves \picwgoal400 to the 200
    // twips checked below.
    const TDocument doc = read(
        "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picw2\\pich1\\picwgoal300\\pichgoal150 89504e47\n0d0a}}"
        "{\\nonshppict{\\pict\\wmetafile8 0102}}{\\pict\\jpegblip\\picscalex50\\picwgoal400 ffd8\\bin2 \xff\xd9}"
        "{\\pict\\emfblip 0102}b\\par}");
    ASSERT_EQ(doc.Images.size(), 2u);
    EXPECT_EQ(doc.Images[0].Kind, TImage::TKind::Png);
    EXPECT_EQ(doc.Images[0].Bytes, "\x89PNG\r\n");
    EXPECT_EQ(doc.Images[0].WidthTwips, 300);
    EXPECT_EQ(doc.Images[0].PixelWidth, 2);
    EXPECT_EQ(doc.Images[1].Kind, TImage::TKind::Jpeg);
    EXPECT_EQ(doc.Images[1].Bytes, "\xff\xd8\xff\xd9");
    EXPECT_EQ(doc.Images[1].WidthTwips, 200);
    const auto& runs = para(doc, 0).Runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].Image, 0);
    EXPECT_EQ(runs[2].Image, 1);
    EXPECT_EQ(doc.PlainText(), "ab\n");

    // A picture sized only in pixels, the largest a file can say: its size in
    // twips is the largest allowed, not an overflow.
    const TDocument huge = read("{\\rtf1 {\\pict\\pngblip\\picw1000000000\\pich1000000000\\picscalex10000 0102}\\par}");
    ASSERT_EQ(huge.Images.size(), 1u);
    EXPECT_EQ(huge.Images[0].WidthTwips, 31680 * 4);
    EXPECT_EQ(huge.Images[0].HeightTwips, 31680 * 4);
}

TEST(RtfReader, DeepNestingAndHugeNumbersStayBounded) {
    // One hundred thousand nested groups and numbers far beyond int range must parse without
    // running out of stack or wrapping around.
    std::string rtf = "{\\rtf1 ";
    rtf += std::string(100000, '{');
    rtf += "\\b deep";
    rtf += std::string(100000, '}');
    rtf += " \\fs99999999999999999999 \\u99999999999 \\uc999999999 \\cellx-99999999999 \\li99999999999 x\\par}";
    const TDocument doc = read(rtf);
    EXPECT_EQ(doc.PlainText(), "deep \xEF\xBF\xBDx\n");
    // Oversized numbers are clamped: the half-point size ends at 3276, and the indent stays within
    // the same bound as picture sizes.
    EXPECT_EQ(runWith(doc, "x").Format.HalfPoints, 3276);
    EXPECT_LE(para(doc, 0).Format.LeftIndent, 31680 * 4);
}

}  // namespace
}  // namespace scrivona::rtf
