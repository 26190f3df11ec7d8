// The document model that the RTF reader fills and the writer reads: what a
// word-processor document holds, independent of any widget toolkit. Text is
// UTF-8; lengths are twips (1/1440 inch) unless a name says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scrivona::rtf {

// An RGB colour, 0xRRGGBB, or kAutoColor for "the default" (no colour set).
inline constexpr std::int32_t kAutoColor = -1;

// Inside run text: a line break that does not end the paragraph.
inline constexpr char kLineBreak = '\v';

enum class TVerticalPosition : std::uint8_t { Normal, Superscript, Subscript };

struct TCharFormat {
    std::string Font;     // family name; empty = the document's default font
    int HalfPoints = 24;  // font size in half points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TVerticalPosition Vertical = TVerticalPosition::Normal;
    std::int32_t Color = kAutoColor;      // text colour
    std::int32_t Highlight = kAutoColor;  // background behind the text
    std::string Link;                     // hyperlink target; empty = none

    bool operator==(const TCharFormat&) const = default;
};

struct TImage {
    enum class TKind : std::uint8_t { Png, Jpeg };
    TKind Kind = TKind::Png;
    std::string Bytes;   // the file's bytes as stored
    int WidthTwips = 0;  // shown size; 0 = the picture's own size
    int HeightTwips = 0;
    int PixelWidth = 0;  // the picture's size in pixels when known
    int PixelHeight = 0;
    bool operator==(const TImage&) const = default;
};

// A stretch of text in one format, or one picture (Image >= 0, Text empty).
struct TRun {
    std::string Text;
    TCharFormat Format;
    int Image = -1;  // index into TDocument::Images
    bool operator==(const TRun&) const = default;
};

enum class TAlignment : std::uint8_t { Left, Center, Right, Justify };

struct TTabStop {
    enum class TKind : std::uint8_t { Left, Center, Right, Decimal };
    int Position = 0;
    TKind Kind = TKind::Left;
    bool operator==(const TTabStop&) const = default;
};

// Line spacing as RTF says it: 0 = single; > 0 "at least" that many twips,
// or with Multiple a multiple of single spacing in 240ths; < 0 exactly -Value twips.
struct TLineSpacing {
    int Value = 0;
    bool Multiple = false;
    bool operator==(const TLineSpacing&) const = default;
};

// One side of a paragraph's or a table cell's frame.
enum class TBorderStyle : std::uint8_t { None, Single, Thick, Double, Dotted, Dashed };

struct TBorder {
    TBorderStyle Style = TBorderStyle::None;
    int Width = 0;  // pen width, twips (0 with a style: the thinnest line)
    int Space = 0;  // distance from the text, twips
    std::int32_t Color = kAutoColor;
    bool IsSet() const { return Style != TBorderStyle::None; }
    bool operator==(const TBorder&) const = default;
};

struct TBorders {
    TBorder Top, Left, Bottom, Right;
    bool Any() const { return Top.IsSet() || Left.IsSet() || Bottom.IsSet() || Right.IsSet(); }
    bool operator==(const TBorders&) const = default;
};

struct TParaFormat {
    TAlignment Alignment = TAlignment::Left;
    int LeftIndent = 0;
    int RightIndent = 0;
    int FirstIndent = 0;  // relative to LeftIndent, may be negative
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    TLineSpacing LineSpacing;
    std::vector<TTabStop> Tabs;
    int List = -1;      // index into TDocument::Lists; -1 = not a list item
    int ListLevel = 0;  // 0-based
    bool PageBreakBefore = false;
    TBorders Borders;

    bool operator==(const TParaFormat&) const = default;
};

struct TParagraph {
    TParaFormat Format;
    std::vector<TRun> Runs;
    // The paragraph's text without formatting (pictures left out).
    std::string PlainText() const;
    bool operator==(const TParagraph&) const = default;
};

enum class TNumberStyle : std::uint8_t { Bullet, Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter, None };

struct TListLevel {
    TNumberStyle Style = TNumberStyle::Bullet;
    int Start = 1;
    bool operator==(const TListLevel&) const = default;
};

// A list definition: one entry per level (at most 9).
struct TList {
    std::vector<TListLevel> Levels;
    bool operator==(const TList&) const = default;
};

struct TTableCell {
    int RightEdge = 0;  // twips from the table's left edge, as RTF's \cellx
    TBorders Borders;
    std::vector<TParagraph> Paragraphs;
    bool operator==(const TTableCell&) const = default;
};

struct TTableRow {
    int LeftEdge = 0;  // twips
    std::vector<TTableCell> Cells;
    bool operator==(const TTableRow&) const = default;
};

struct TTable {
    std::vector<TTableRow> Rows;
    std::size_t ColumnCount() const;
    bool operator==(const TTable&) const = default;
};

// A block of the body: a paragraph or a table.
struct TBlock {
    bool IsTable = false;
    TParagraph Paragraph;
    TTable Table;
    bool operator==(const TBlock&) const = default;
};

struct TPageSetup {
    int Width = 12240;  // Letter: 8.5 x 11 inches
    int Height = 15840;
    int LeftMargin = 1800;
    int RightMargin = 1800;
    int TopMargin = 1440;
    int BottomMargin = 1440;
    bool Landscape = false;
    bool operator==(const TPageSetup&) const = default;
};

struct TDocument {
    TPageSetup Page;
    std::string DefaultFont = "Times New Roman";
    int DefaultTabWidth = 720;
    std::vector<TBlock> Blocks;
    std::vector<TList> Lists;
    std::vector<TImage> Images;

    // The document's text: paragraphs end with "\n", table cells are
    // separated by "\t" and rows end with "\n"; line breaks become "\n".
    std::string PlainText() const;
    bool operator==(const TDocument&) const = default;
};

}  // namespace scrivona::rtf
