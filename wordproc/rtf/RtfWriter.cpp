/*
 * Serializes a TDocument as RTF text, with writeRtf as the entry point. Collect() must run first:
 * it builds the font and colour tables whose indices FontIndex() and ColorIndex() hand out while
 * the body is written. Header() writes those tables, the list and override tables and the page
 * setup. Then each block is written either as a paragraph or as a table, whose cell paragraphs end
 * in \cell. List items also get a plain-text marker, numbered through counters_ that are shared
 * across the whole document.
 */
#include "wordproc/rtf/RtfWriter.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"

namespace scrivona::rtf {

namespace {

// Numbers a list item's marker as readers without list support show it.
std::string romanNumeral(int n) {
    // Largest value first, so the loop greedily builds standard numerals. Example: 1994 gives
    // "mcmxciv".
    static const std::pair<int, const char*> parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                        {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                        {5, "v"},    {4, "iv"},   {1, "i"}};
    std::string out;
    // Zero, negative numbers and numbers of 4000 or more have no numeral here and stay decimal.
    if (n <= 0 || n >= 4000) return std::to_string(n);
    for (const auto& [value, text] : parts)
        while (n >= value) {
            out += text;
            n -= value;
        }
    return out;
}

// Numbers items a, b, ... z, aa, ab. Example: 27 gives "aa", 28 gives "ab" and 26 gives "z". Zero
// and negative numbers stay decimal.
std::string letters(int n) {
    std::string out;
    if (n <= 0) return std::to_string(n);
    while (n > 0) {
        // The decrement makes this bijective base 26 with no zero digit, which is why 26 is "z"
        // and not "ba".
        --n;
        out.insert(out.begin(), static_cast<char>('a' + n % 26));
        n /= 26;
    }
    return out;
}

class TWriter {
public:
    explicit TWriter(const TDocument& doc) : doc_(doc) {}
    std::string Write();

private:
    // Writes a control word with a signed decimal parameter. A 24-byte buffer holds any long long.
    void Num(std::string_view word, long long value) {
        out_ += '\\';
        out_ += word;
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        (void)ec;
        out_.append(buf, end);
    }
    void Word(std::string_view word) {
        out_ += '\\';
        out_ += word;
    }
    void Text(std::string_view utf8);
    void Collect();
    int FontIndex(const std::string& name) const;
    int ColorIndex(std::int32_t color) const;
    void Header();
    void Paragraph(const TParagraph& p, bool inTable, bool lastInCell);
    void ParagraphFormat(const TParaFormat& f, bool inTable);
    void Runs(const std::vector<TRun>& runs);
    void RunFormat(const TCharFormat& f);
    void Image(const TImage& image);
    void Table(const TTable& table);
    void Borders(const TBorders& borders, bool cell);
    std::string Marker(const TParaFormat& f);

    const TDocument& doc_;
    std::string out_;
    std::vector<std::string> fonts_;
    std::map<std::string, int> fontIndex_;
    std::vector<std::int32_t> colors_;
    std::map<std::int32_t, int> colorIndex_;
    std::map<std::pair<int, int>, int> counters_;  // (list, level) -> last number
};

void TWriter::Text(std::string_view utf8) {
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            ++i;
            // ASCII control characters are escaped or turned into \tab and \line. Others below
            // 0x20 are dropped.
            switch (c) {
                case '\\': out_ += "\\\\"; break;
                case '{': out_ += "\\{"; break;
                case '}': out_ += "\\}"; break;
                case '\t': out_ += "\\tab "; break;
                case static_cast<unsigned char>(kLineBreak):
                case '\n': out_ += "\\line "; break;
                default:
                    if (c >= 0x20) out_ += static_cast<char>(c);
                    break;
            }
            continue;
        }
        // One UTF-8 character; a malformed sequence is U+FFFD.
        const char32_t cp = decodeUtf8(utf8, i);
        // U+2028, the line separator, becomes a line break like '\n'.
        if (cp == 0x2028) {
            out_ += "\\line ";
            continue;
        }
        // Characters that have a byte from 0x80 up in Windows-1252 are written as \'hh, matching
        // the \ansicpg1252 header.
        const int byte = encodeChar(cp, CodePage::Windows1252);
        if (byte >= 0x80) {
            static const char hex[] = "0123456789abcdef";
            out_ += "\\'";
            out_ += hex[byte >> 4];
            out_ += hex[byte & 15];
            continue;
        }
        auto unicode = [&](unsigned unit) {
            Num("u", unit >= 0x8000 ? static_cast<long long>(unit) - 65536 : unit);
            out_ += '?';
        };
        // Characters beyond the BMP become a surrogate pair. Example: U+1F600 gives 0xD83D and
        // 0xDE00, written as -10179 and -8704.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            unicode(0xD800 + (v >> 10));
            unicode(0xDC00 + (v & 0x3FF));
        } else {
            unicode(cp);
        }
    }
}

void TWriter::Collect() {
    // Font indices follow first use, and duplicates keep their first index.
    auto addFont = [&](const std::string& name) {
        if (fontIndex_.emplace(name, static_cast<int>(fonts_.size())).second) fonts_.push_back(name);
    };
    auto addColor = [&](std::int32_t color) {
        if (color == kAutoColor) return;
        // Colour indices start at 1 because the \colortbl written by Header begins with an empty
        // entry. Automatic colour is never added.
        if (colorIndex_.emplace(color, static_cast<int>(colors_.size()) + 1).second) colors_.push_back(color);
    };
    // The default font is added first so it gets index 0, which \deff0 names.
    addFont(doc_.DefaultFont);
    auto addBorderColors = [&](const TBorders& b) {
        for (const TBorder* side : {&b.Top, &b.Left, &b.Bottom, &b.Right})
            if (side->IsSet()) addColor(side->Color);
    };
    // Every colour and font that a run or paragraph border can name is collected, so no lookup
    // falls back to index 0 for a used value.
    auto visit = [&](const TParagraph& p) {
        addBorderColors(p.Format.Borders);
        for (const TRun& r : p.Runs) {
            if (!r.Format.Font.empty()) addFont(r.Format.Font);
            addColor(r.Format.Color);
            addColor(r.Format.Highlight);
        }
    };
    // Table cells are visited too, with their borders, so their formats are covered as well.
    for (const TBlock& b : doc_.Blocks) {
        if (!b.IsTable) {
            visit(b.Paragraph);
            continue;
        }
        for (const TTableRow& row : b.Table.Rows)
            for (const TTableCell& cell : row.Cells) {
                addBorderColors(cell.Borders);
                for (const TParagraph& p : cell.Paragraphs) visit(p);
            }
    }
}

int TWriter::FontIndex(const std::string& name) const {
    // An empty or unknown font name maps to 0, the default font.
    if (name.empty()) return 0;
    auto it = fontIndex_.find(name);
    return it == fontIndex_.end() ? 0 : it->second;
}

// An unknown colour maps to 0, the automatic entry.
int TWriter::ColorIndex(std::int32_t color) const {
    auto it = colorIndex_.find(color);
    return it == colorIndex_.end() ? 0 : it->second;
}

void TWriter::Header() {
    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    Num("deftab", doc_.DefaultTabWidth);
    out_ += "\n{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        out_ += '{';
        Num("f", static_cast<long long>(i));
        out_ += "\\fnil\\fcharset0 ";
        // Characters that would break the font table's syntax are dropped from the name. Text()
        // then escapes the rest.
        std::string name;
        for (char c : fonts_[i])
            if (c != ';' && c != '{' && c != '}' && c != '\\') name += c;
        Text(name);
        out_ += ";}";
    }
    // Each colour packs red in bits 16-23, green in bits 8-15 and blue in bits 0-7.
    out_ += "}\n{\\colortbl;";
    for (std::int32_t c : colors_) {
        Num("red", (c >> 16) & 255);
        Num("green", (c >> 8) & 255);
        Num("blue", c & 255);
        out_ += ';';
    }
    out_ += "}\n";
    if (!doc_.Lists.empty()) {
        out_ += "{\\*\\listtable";
        for (std::size_t i = 0; i < doc_.Lists.size(); ++i) {
            // Each list is written with all nine levels. Lists that define fewer use a default
            // level for the rest.
            out_ += "\n{\\list\\listtemplateid";
            out_ += std::to_string(i + 1);
            for (int level = 0; level < 9; ++level) {
                TListLevel l = static_cast<std::size_t>(level) < doc_.Lists[i].Levels.size()
                                   ? doc_.Lists[i].Levels[static_cast<std::size_t>(level)]
                                   : TListLevel{};
                // These are the RTF \levelnfc codes: 0 decimal, 1 and 2 upper and lower roman, 3
                // and 4 upper and lower letter, 23 bullet, 255 none.
                int nfc = 23;
                switch (l.Style) {
                    case TNumberStyle::Decimal: nfc = 0; break;
                    case TNumberStyle::UpperRoman: nfc = 1; break;
                    case TNumberStyle::LowerRoman: nfc = 2; break;
                    case TNumberStyle::UpperLetter: nfc = 3; break;
                    case TNumberStyle::LowerLetter: nfc = 4; break;
                    case TNumberStyle::Bullet: nfc = 23; break;
                    case TNumberStyle::None: nfc = 255; break;
                }
                out_ += "{\\listlevel";
                Num("levelnfc", nfc);
                Num("levelnfcn", nfc);
                out_ += "\\leveljc0";
                Num("levelstartat", l.Start);
                if (l.Style == TNumberStyle::Bullet)
                    out_ += "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
                else if (l.Style == TNumberStyle::None)
                    out_ += "{\\leveltext\\'00;}{\\levelnumbers;}";
                else {
                    // Level text: a length byte of 2, the placeholder byte for this level's
                    // number, then a dot. \levelnumbers \'01 marks the placeholder at position 1,
                    // so level 0 reads "1.".
                    out_ += "{\\leveltext\\'02\\'";
                    static const char hex[] = "0123456789abcdef";
                    out_ += hex[level >> 4];
                    out_ += hex[level & 15];
                    out_ += ".;}{\\levelnumbers\\'01;}";
                }
                // A hanging indent of 360 twips, with the left indent growing by 720 per level.
                // Level 2, for example, gets 2160.
                Num("fi", -360);
                Num("li", 720 * (level + 1));
                out_ += '}';
            }
            // List i is written as listid i+1 and override ls i+1. ParagraphFormat relies on this
            // when it writes \ls List+1.
            Num("listid", static_cast<long long>(i + 1));
            out_ += '}';
        }
        out_ += "}\n{\\*\\listoverridetable";
        for (std::size_t i = 0; i < doc_.Lists.size(); ++i) {
            out_ += "{\\listoverride";
            Num("listid", static_cast<long long>(i + 1));
            out_ += "\\listoverridecount0";
            Num("ls", static_cast<long long>(i + 1));
            out_ += '}';
        }
        out_ += "}\n";
    }
    const TPageSetup& page = doc_.Page;
    Num("paperw", page.Width);
    Num("paperh", page.Height);
    Num("margl", page.LeftMargin);
    Num("margr", page.RightMargin);
    Num("margt", page.TopMargin);
    Num("margb", page.BottomMargin);
    if (page.Landscape) Word("landscape");
    out_ += '\n';
}

void TWriter::ParagraphFormat(const TParaFormat& f, bool inTable) {
    // \pard\plain resets both paragraph and character formatting, so nothing leaks from the
    // previous paragraph.
    Word("pard\\plain");
    if (inTable) Word("intbl");
    switch (f.Alignment) {
        case TAlignment::Left: Word("ql"); break;
        case TAlignment::Center: Word("qc"); break;
        case TAlignment::Right: Word("qr"); break;
        case TAlignment::Justify: Word("qj"); break;
    }
    if (f.LeftIndent) Num("li", f.LeftIndent);
    if (f.RightIndent) Num("ri", f.RightIndent);
    if (f.FirstIndent) Num("fi", f.FirstIndent);
    if (f.SpaceBefore) Num("sb", f.SpaceBefore);
    if (f.SpaceAfter) Num("sa", f.SpaceAfter);
    // \slmult 1 marks the spacing as a multiple of single lines. 0 marks it as an exact or
    // at-least value.
    if (f.LineSpacing.Value) {
        Num("sl", f.LineSpacing.Value);
        Num("slmult", f.LineSpacing.Multiple ? 1 : 0);
    }
    // A tab kind word must come before its \tx. Left stops need none.
    for (const TTabStop& t : f.Tabs) {
        switch (t.Kind) {
            case TTabStop::TKind::Left: break;
            case TTabStop::TKind::Center: Word("tqc"); break;
            case TTabStop::TKind::Right: Word("tqr"); break;
            case TTabStop::TKind::Decimal: Word("tqdec"); break;
        }
        Num("tx", t.Position);
    }
    if (f.PageBreakBefore) Word("pagebb");
    Borders(f.Borders, false);
    // An out-of-range list index is written as no list.
    if (f.List >= 0 && static_cast<std::size_t>(f.List) < doc_.Lists.size()) {
        Num("ls", f.List + 1);
        Num("ilvl", f.ListLevel);
    }
    // Ends the last control word, so the text that follows is not read as part of it.
    out_ += ' ';
}

std::string TWriter::Marker(const TParaFormat& f) {
    // Only called for a valid list index. A missing level uses a default TListLevel.
    const TList& list = doc_.Lists[static_cast<std::size_t>(f.List)];
    const TListLevel level = static_cast<std::size_t>(f.ListLevel) < list.Levels.size()
                                 ? list.Levels[static_cast<std::size_t>(f.ListLevel)]
                                 : TListLevel{};
    // Deeper levels of the same list start again after an item of this level.
    for (auto it = counters_.lower_bound({f.List, f.ListLevel + 1});
         it != counters_.end() && it->first.first == f.List;)
        it = counters_.erase(it);
    // The first item of a (list, level) starts at the level's start value, and each later one adds
    // 1. Example: levels 0, 1, 1, 0, 1 give 1, 1, 2, 2, 1.
    auto [it, fresh] = counters_.try_emplace({f.List, f.ListLevel}, level.Start);
    if (!fresh) ++it->second;
    const int n = it->second;
    switch (level.Style) {
        case TNumberStyle::Bullet: return "\xE2\x80\xA2";
        case TNumberStyle::Decimal: return std::to_string(n) + ".";
        case TNumberStyle::LowerRoman: return romanNumeral(n) + ".";
        case TNumberStyle::UpperRoman: {
            std::string s = romanNumeral(n);
            // Roman and letter markers are built in lowercase, so shifting each letter gives the
            // uppercase form.
            for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
            return s + ".";
        }
        case TNumberStyle::LowerLetter: return letters(n) + ".";
        case TNumberStyle::UpperLetter: {
            std::string s = letters(n);
            for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
            return s + ".";
        }
        case TNumberStyle::None: return {};
    }
    return {};
}

void TWriter::RunFormat(const TCharFormat& f) {
    const std::size_t before = out_.size();
    const int font = FontIndex(f.Font);
    // Font 0 and 24 half-points are the defaults after \plain, so they are not written.
    if (font) Num("f", font);
    if (f.HalfPoints != 24) Num("fs", f.HalfPoints);
    if (f.Bold) Word("b");
    if (f.Italic) Word("i");
    if (f.Underline) Word("ul");
    if (f.StrikeOut) Word("strike");
    if (f.Vertical == TVerticalPosition::Superscript) Word("super");
    if (f.Vertical == TVerticalPosition::Subscript) Word("sub");
    if (f.Color != kAutoColor) Num("cf", ColorIndex(f.Color));
    if (f.Highlight != kAutoColor) Num("highlight", ColorIndex(f.Highlight));
    // A space is written only when at least one word was written, so unformatted runs add nothing.
    if (out_.size() != before) out_ += ' ';  // the delimiter of the last control word
}

// Writes the image as a \pict group of hex digits. Sizes are written only when positive.
void TWriter::Image(const TImage& image) {
    out_ += "{\\pict";
    Word(image.Kind == TImage::TKind::Png ? "pngblip" : "jpegblip");
    if (image.PixelWidth > 0) Num("picw", image.PixelWidth);
    if (image.PixelHeight > 0) Num("pich", image.PixelHeight);
    if (image.WidthTwips > 0) Num("picwgoal", image.WidthTwips);
    if (image.HeightTwips > 0) Num("pichgoal", image.HeightTwips);
    static const char hex[] = "0123456789abcdef";
    std::size_t column = 0;
    for (unsigned char c : image.Bytes) {
        // A line break goes before every 64 bytes (128 hex digits), including the first, to keep
        // lines short.
        if (column++ % 64 == 0) out_ += '\n';
        out_ += hex[c >> 4];
        out_ += hex[c & 15];
    }
    out_ += "}";
}

void TWriter::Runs(const std::vector<TRun>& runs) {
    std::size_t i = 0;
    while (i < runs.size()) {
        const std::string& link = runs[i].Format.Link;
        // Consecutive runs with the same link share one HYPERLINK field. Runs without a link share
        // none.
        std::size_t end = i + 1;
        while (end < runs.size() && runs[end].Format.Link == link) ++end;
        if (!link.empty()) {
            out_ += "{\\field{\\*\\fldinst HYPERLINK \"";
            // The address is a quoted argument: a quote inside it cannot be written.
            std::string address;
            for (char c : link)
                if (c != '"') address += c;
            Text(address);
            out_ += "\"}{\\fldrslt ";
        }
        for (std::size_t k = i; k < end; ++k) {
            const TRun& run = runs[k];
            // Each run is its own group, so its format ends with it.
            out_ += '{';
            RunFormat(run.Format);
            // A run whose image index is out of range is written as its text.
            if (run.Image >= 0 && static_cast<std::size_t>(run.Image) < doc_.Images.size())
                Image(doc_.Images[static_cast<std::size_t>(run.Image)]);
            else
                Text(run.Text);
            out_ += '}';
        }
        if (!link.empty()) out_ += "}}";
        i = end;
    }
}

void TWriter::Paragraph(const TParagraph& p, bool inTable, bool lastInCell) {
    ParagraphFormat(p.Format, inTable);
    // The marker is written as \listtext, the text that readers without list support show in place
    // of the numbering.
    if (p.Format.List >= 0 && static_cast<std::size_t>(p.Format.List) < doc_.Lists.size()) {
        const std::string marker = Marker(p.Format);
        out_ += "{\\listtext\\pard\\plain ";
        Text(marker);
        out_ += "\\tab}";
    }
    Runs(p.Runs);
    // The last paragraph of a cell ends with \cell, not \par, so that no empty paragraph follows
    // it in the cell.
    out_ += lastInCell ? "\\cell\n" : "\\par\n";
}

void TWriter::Table(const TTable& table) {
    for (const TTableRow& row : table.Rows) {
        // Each row repeats its definition: gap, left edge, then each cell's borders followed by
        // its right edge.
        out_ += "\\trowd\\trgaph108";
        Num("trleft", row.LeftEdge);
        for (const TTableCell& cell : row.Cells) {
            Borders(cell.Borders, true);
            Num("cellx", cell.RightEdge);
        }
        out_ += '\n';
        for (const TTableCell& cell : row.Cells) {
            // An empty cell still needs its \cell, or the cells that follow would shift left.
            if (cell.Paragraphs.empty()) {
                out_ += "\\pard\\plain\\intbl\\cell\n";
                continue;
            }
            for (std::size_t i = 0; i < cell.Paragraphs.size(); ++i)
                Paragraph(cell.Paragraphs[i], true, i + 1 == cell.Paragraphs.size());
        }
        out_ += "\\row\n";
    }
    // After the table, this reset drops the table state for whatever comes next.
    out_ += "\\pard\\plain\n";
}

void TWriter::Borders(const TBorders& borders, bool cell) {
    const std::pair<const TBorder*, std::string_view> sides[] = {
        {&borders.Top, "brdrt"}, {&borders.Left, "brdrl"}, {&borders.Bottom, "brdrb"}, {&borders.Right, "brdrr"}};
    for (const auto& [side, word] : sides) {
        if (!side->IsSet()) continue;
        // Cell borders use the same words with the "cl" prefix.
        Word(cell ? "cl" + std::string(word) : std::string(word));
        switch (side->Style) {
            case TBorderStyle::None:
            case TBorderStyle::Single: Word("brdrs"); break;
            case TBorderStyle::Thick: Word("brdrth"); break;
            case TBorderStyle::Double: Word("brdrdb"); break;
            case TBorderStyle::Dotted: Word("brdrdot"); break;
            case TBorderStyle::Dashed: Word("brdrdash"); break;
        }
        // The width is always written. Spacing and colour are written only when they are not the
        // default.
        Num("brdrw", side->Width);
        if (side->Space) Num("brsp", side->Space);
        if (side->Color != kAutoColor) Num("brdrcf", ColorIndex(side->Color));
    }
}

std::string TWriter::Write() {
    // Must come first: Header writes the tables that Collect fills.
    Collect();
    out_.reserve(4096);
    Header();
    for (const TBlock& b : doc_.Blocks) {
        if (b.IsTable)
            Table(b.Table);
        else
            Paragraph(b.Paragraph, false, false);
    }
    out_ += "}\n";
    // The writer is a temporary in writeRtf, so its buffer can be moved out.
    return std::move(out_);
}

}  // namespace

std::string writeRtf(const TDocument& doc) { return TWriter(doc).Write(); }

}  // namespace scrivona::rtf
