/*
 * Checks writeRtf by writing documents, reading them back with readRtf and comparing the models.
 * everything builds one document with every formatting, list, table and picture feature the tests
 * use, and reread also requires the written bytes to be ASCII. The PrintTo overloads sit in the
 * model's namespace, so gtest finds them by argument-dependent lookup and prints paragraphs and
 * blocks field by field when a comparison fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtf/RtfWriter.h"

namespace scrivona::rtf {

// Readable failure messages.
void PrintTo(const TParagraph& p, std::ostream* os) {
    const TParaFormat& f = p.Format;
    *os << "{align " << int(f.Alignment) << " li " << f.LeftIndent << " ri " << f.RightIndent << " fi " << f.FirstIndent
        << " sb " << f.SpaceBefore << " sa " << f.SpaceAfter << " sl " << f.LineSpacing.Value << "/"
        << f.LineSpacing.Multiple << " tabs " << f.Tabs.size() << " list " << f.List << "/" << f.ListLevel << " pb "
        << f.PageBreakBefore << ":";
    for (const TRun& r : p.Runs) {
        const TCharFormat& c = r.Format;
        *os << " [" << r.Text << "|img " << r.Image << "|" << c.Font << " " << c.HalfPoints << " b" << c.Bold << " i"
            << c.Italic << " u" << c.Underline << " s" << c.StrikeOut << " v" << int(c.Vertical) << " c" << c.Color
            << " h" << c.Highlight << " " << c.Link << "]";
    }
    *os << "}";
}
void PrintTo(const TBlock& b, std::ostream* os) {
    // A table block prints each row's left edge, then each cell's right edge followed by its
    // paragraphs. A non-table block prints only its paragraph.
    if (!b.IsTable) return PrintTo(b.Paragraph, os);
    for (const TTableRow& row : b.Table.Rows) {
        *os << "\n row " << row.LeftEdge << ":";
        for (const TTableCell& cell : row.Cells) {
            *os << " cell " << cell.RightEdge;
            for (const TParagraph& p : cell.Paragraphs) PrintTo(p, os);
        }
    }
}

namespace {

// Image -1 marks a text run. Picture runs set Image to an index into TDocument::Images.
TRun run(std::string text, TCharFormat format = {}) { return TRun{std::move(text), std::move(format), -1}; }

TBlock paragraph(std::vector<TRun> runs, TParaFormat format = {}) {
    TBlock b;
    b.Paragraph.Runs = std::move(runs);
    b.Paragraph.Format = std::move(format);
    return b;
}

// Each written byte must be below 0x80, matching the writer's ASCII-only output. The model read
// back is returned even if reading fails, so later comparisons report the mismatch.
TDocument reread(const TDocument& doc) {
    const std::string rtf = writeRtf(doc);
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "the RTF is not ASCII";
    TDocument back;
    std::string error;
    EXPECT_TRUE(readRtf(rtf, back, error)) << error;
    return back;
}

// A document using every feature the model holds.
TDocument everything() {
    TDocument doc;
    doc.DefaultFont = "Liberation Serif";
    doc.DefaultTabWidth = 360;
    doc.Page = {11906, 16838, 1134, 1000, 1417, 900, true};

    TCharFormat bold;
    bold.Bold = true;
    TCharFormat fancy;
    fancy.Font = "DejaVu Sans";
    fancy.HalfPoints = 31;
    fancy.Italic = fancy.Underline = fancy.StrikeOut = true;
    fancy.Color = 0x123456;
    fancy.Highlight = 0xFFFF00;
    TCharFormat super;
    super.Vertical = TVerticalPosition::Superscript;
    TCharFormat sub;
    sub.Vertical = TVerticalPosition::Subscript;
    sub.Color = 0x123456;
    TCharFormat link;
    link.Underline = true;
    // The link holds characters that need escaping: '&' and a two-byte UTF-8 sequence.
    link.Link = "https://example.org/?q=a&b=\xC3\xA9";

    TParaFormat centred;
    centred.Alignment = TAlignment::Center;
    centred.LeftIndent = 720;
    centred.RightIndent = 360;
    centred.FirstIndent = -200;
    centred.SpaceBefore = 120;
    centred.SpaceAfter = 240;
    centred.LineSpacing = {360, true};
    centred.Tabs = {{1000, TTabStop::TKind::Left},
                    {3000, TTabStop::TKind::Right},
                    {4000, TTabStop::TKind::Center},
                    {5000, TTabStop::TKind::Decimal}};
    TParaFormat exact;
    exact.Alignment = TAlignment::Justify;
    exact.LineSpacing = {-300, false};
    exact.PageBreakBefore = true;
    exact.Borders.Top = {TBorderStyle::Double, 30, 40, 0xFF0000};
    exact.Borders.Bottom = {TBorderStyle::Dotted, 10, 0, kAutoColor};

    doc.Blocks.push_back(paragraph({run("Plain "), run("bold", bold), run(" fancy {braces} \\ back", fancy)}, centred));
    doc.Blocks.push_back(paragraph({run("E=mc"), run("2", super), run(" H"), run("2", sub), run("O")}, exact));
    doc.Blocks.push_back(
        paragraph({run("Unicode: caf\xC3\xA9 \xE2\x80\x94 \xD0\x9F\xD1\x80\xD0\xB8 \xE6\x97\xA5 \xF0\x9F\x98\x80"
                       "\tTab\vline break")}));
    doc.Blocks.push_back(paragraph({run("see "), run("the link", link), run(".")}));
    doc.Blocks.push_back(paragraph({}));  // an empty paragraph

    // Two lists: a two-level numbered one and a one-level bullet list.
    doc.Lists.push_back(TList{{{TNumberStyle::Decimal, 1}, {TNumberStyle::LowerLetter, 1}}});
    doc.Lists.push_back(TList{{{TNumberStyle::Bullet, 1}}});
    for (auto [text, list, level] : {std::tuple{"one", 0, 0}, {"one a", 0, 1}, {"two", 0, 0}, {"dot", 1, 0}}) {
        TParaFormat f;
        f.List = list;
        f.ListLevel = level;
        // The indent grows by 720 per level: 720 for level 0 and 1440 for level 1.
        f.LeftIndent = 720 * (level + 1);
        f.FirstIndent = -360;
        doc.Blocks.push_back(paragraph({run(text)}, f));
    }

    TBlock table;
    table.IsTable = true;
    for (int r = 0; r < 2; ++r) {
        TTableRow row;
        row.LeftEdge = 108;
        for (int c = 0; c < 3; ++c) {
            TTableCell cell;
            // Cell edges fall at 2108, 4108 and 6108. The middle cell gets a second, centred
            // paragraph, row 0 cells a bottom border, and column 2 a right border.
            cell.RightEdge = 108 + 2000 * (c + 1);
            cell.Paragraphs.push_back(paragraph({run("r" + std::to_string(r) + "c" + std::to_string(c))}).Paragraph);
            if (c == 1) cell.Paragraphs.push_back(paragraph({run("second", bold)}, centred).Paragraph);
            if (r == 0) cell.Borders.Bottom = {TBorderStyle::Thick, 45, 0, 0x0000FF};
            if (c == 2) cell.Borders.Right = {TBorderStyle::Dashed, 15, 0, kAutoColor};
            row.Cells.push_back(std::move(cell));
        }
        table.Table.Rows.push_back(std::move(row));
    }
    doc.Blocks.push_back(std::move(table));

    TImage png;
    png.Kind = TImage::TKind::Png;
    // The explicit length keeps the embedded NUL and the bytes after it. Without it the string
    // would stop after 8 bytes.
    png.Bytes = std::string("\x89PNG\r\n\x1a\n\0\x01\xff", 11);
    png.PixelWidth = 2;
    png.PixelHeight = 1;
    png.WidthTwips = 300;
    png.HeightTwips = 150;
    TImage jpeg = png;
    jpeg.Kind = TImage::TKind::Jpeg;
    jpeg.Bytes = "\xff\xd8\xff\xd9";
    doc.Images = {png, jpeg};
    TBlock pictures = paragraph({run("pictures: ")});
    // Image 0 is referenced twice, so the test covers one picture used by two runs.
    for (int i : {0, 1, 0}) {
        TRun r;
        r.Image = i;
        pictures.Paragraph.Runs.push_back(r);
    }
    doc.Blocks.push_back(std::move(pictures));
    doc.Blocks.push_back(paragraph({run("after")}));
    return doc;
}

TEST(RtfWriter, EveryFeatureSurvivesARoundTrip) {
    const TDocument doc = everything();
    TDocument back = reread(doc);
    // A picture used twice is stored twice.
    ASSERT_EQ(back.Images.size(), 3u);
    EXPECT_EQ(back.Images[0], doc.Images[0]);
    EXPECT_EQ(back.Images[1], doc.Images[1]);
    EXPECT_EQ(back.Images[2], doc.Images[0]);
    // Restore the original image list and point the third picture run back at image 0, so the
    // block comparison below sees the same references. Run 3 of the second-to-last block is that
    // run.
    back.Images = doc.Images;
    back.Blocks.at(back.Blocks.size() - 2).Paragraph.Runs.at(3).Image = 0;

    EXPECT_EQ(back.Page, doc.Page);
    EXPECT_EQ(back.DefaultFont, doc.DefaultFont);
    EXPECT_EQ(back.DefaultTabWidth, doc.DefaultTabWidth);
    ASSERT_EQ(back.Blocks.size(), doc.Blocks.size());
    for (std::size_t i = 0; i < doc.Blocks.size(); ++i) EXPECT_EQ(back.Blocks[i], doc.Blocks[i]) << "block " << i;
    ASSERT_EQ(back.Lists.size(), 2u);
    EXPECT_EQ(back.Lists[0].Levels.at(0), doc.Lists[0].Levels[0]);
    EXPECT_EQ(back.Lists[0].Levels.at(1), doc.Lists[0].Levels[1]);
    EXPECT_EQ(back.Lists[1].Levels.at(0), doc.Lists[1].Levels[0]);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(writeRtf(reread(back)), writeRtf(back));
}

TEST(RtfWriter, ListMarkersAreWrittenForOtherReaders) {
    // The expected markers follow the list state. The first level-0 item is 1., its nested
    // lower-letter item is a., and the next level-0 item continues at 2. The bullet item writes
    // its marker as a hex escape.
    const std::string rtf = writeRtf(everything());
    EXPECT_NE(rtf.find("{\\listtext\\pard\\plain 1.\\tab}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\listtext\\pard\\plain a.\\tab}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\listtext\\pard\\plain 2.\\tab}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\listtext\\pard\\plain \\'95\\tab}"), std::string::npos);
}

TEST(RtfWriter, ControlCharactersAndBrokenUtf8DoNotBreakTheFile) {
    TDocument doc;
    // The run mixes control bytes, a NUL kept by the explicit length of 8, a lead byte followed by
    // '(' and a lone 0xFF. Control bytes are dropped, each broken sequence reads back as one
    // replacement character, and the quote in the link is removed.
    doc.Blocks.push_back(paragraph({run(std::string("a\x01\x1f\0b\xC3(\xFF", 8))}));
    doc.Blocks.back().Paragraph.Runs[0].Format.Link = "x\"y";
    const TDocument back = reread(doc);
    ASSERT_EQ(back.Blocks.size(), 1u);
    EXPECT_EQ(back.Blocks[0].Paragraph.PlainText(), "ab\xEF\xBF\xBD(\xEF\xBF\xBD");
    EXPECT_EQ(back.Blocks[0].Paragraph.Runs.at(0).Format.Link, "xy");
}

}  // namespace
}  // namespace scrivona::rtf
