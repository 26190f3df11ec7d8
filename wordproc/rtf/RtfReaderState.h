// The RTF reader's state machine, shared by the files that implement it:
// RtfReader.cpp (groups, control words, text) and RtfReaderStructure.cpp
// (lists, paragraphs, tables, pictures). Not part of the reader's interface.
#pragma once

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>
#include "platform/core/CodePage.h"
#include "wordproc/rtf/RtfCodePages.h"
#include "wordproc/rtf/RtfDocument.h"
#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtf/RtfTokenizer.h"

namespace scrivona::rtf::detail {

// Where the text of a group goes.
enum class TDest : std::uint8_t {
    Body,        // the document (or a footnote)
    Skip,        // dropped
    FontTable,   // font names
    ColorTable,  // colour entries
    Picture,     // \pict hex data
    FieldInstruction,
    ListTable,
    ListOverrideTable,
    OldList,   // {\pn ...}: an old-style list definition of the paragraph
    Embedded,  // \object or \shp: dropped except for their \result / \shprslt
};

struct TState {
    TDest Dest = TDest::Body;
    // Character format, raw: indices into the font and colour tables.
    int Font = -1;
    int HalfPoints = 24;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false, Hidden = false;
    TVerticalPosition Vertical = TVerticalPosition::Normal;
    int Color = 0, Highlight = 0, Background = 0;
    int Field = -1;       // the field whose group this is
    int LinkField = -1;   // a field result: the field that gives its link
    int UnicodeSkip = 1;  // \uc
    // Paragraph format.
    TParaFormat Para;
    int ListOverride = 0;  // \ls
    int OldList = -1;      // index into oldLists_ (a \pn definition)
    bool InTable = false;
    bool Footnote = false;
    bool GroupFresh = true;  // no control word or text seen in the group yet
    bool Starred = false;    // \* seen at the group's start
};

struct TFontDef {
    std::string Name;
    int CodePage = 0;  // 0 = the document's
};

struct TListDef {
    int Id = 0;
    std::vector<TListLevel> Levels;
};

struct TOldList {
    TNumberStyle Style = TNumberStyle::Bullet;
    int Level = 0;
    int Start = 1;
};

// Paragraphs of the body or of footnotes, with the table being built.
struct TTarget {
    std::vector<TBlock>* Blocks = nullptr;
    TParagraph Current;
    bool TableOpen = false;  // the last block is a table that still grows
    std::vector<TTableCell> RowCells;
    TTableCell Cell;
    bool CellUsed = false;
};

class TReader {
public:
    TReader(std::string_view bytes, TDocument& doc) : tokens_(bytes), doc_(doc) {
        body_.Blocks = &doc_.Blocks;
        footnotes_.Blocks = &footnoteBlocks_;
    }

    void Run();

private:
    TState& St() { return states_.back(); }
    TTarget& Target() { return St().Footnote ? footnotes_ : body_; }

    void GroupStart();
    void GroupEnd();
    void ControlWord(const TToken& t);
    void ControlSymbol(char c);
    void Text(std::string_view bytes);
    void FlushPending();
    void AddCodePoint(char32_t c);
    void AddUtf8(std::string_view text);
    void AddBodyText(std::string_view utf8);
    void EndParagraph();
    void EndCell();
    void EndRow();
    void CloseTable(TTarget& target);
    void FinishPicture(TState& pict);
    void FinishOldList(const TState& inner);
    void Finish();
    bool BodyControlWord(std::string_view name, bool hasParam, int param);
    bool StartDestination(std::string_view name);
    TCharFormat CurrentCharFormat();
    int CodePageNow();
    int ListIndexFor(const TState& s);
    std::int32_t ColorAt(int index) const;
    std::string LinkOf(int field) const;

    TRtfTokenizer tokens_;
    TDocument& doc_;
    std::vector<TState> states_;
    int extraDepth_ = 0;  // groups deeper than kMaxGroupDepth
    bool ended_ = false;

    std::string pending_;  // code-page bytes not yet decoded
    int skip_ = 0;         // fallback characters of \u still to skip
    char16_t highSurrogate_ = 0;

    int documentCodePage_ = 1252;
    int defaultFont_ = -1;
    std::unordered_map<int, TFontDef> fonts_;
    int fontEntry_ = 0;     // font being defined in the font table
    std::string fontName_;  // its name so far
    std::vector<std::int32_t> colors_;
    int red_ = -1, green_ = -1, blue_ = -1;

    TTarget body_, footnotes_;
    std::vector<TBlock> footnoteBlocks_;
    int footnoteCount_ = 0;
    bool pageBreakPending_ = false;
    std::vector<int> rowEdges_;         // \cellx of the row being defined
    std::vector<TBorders> rowBorders_;  // the borders of those cells
    TBorders cellBorders_;              // \clbrdr* of the cell still being defined
    // What \brdrs, \brdrw... apply to: a paragraph side, a cell side, or
    // nothing kept (row and between-paragraph borders).
    enum class TBorderTarget : std::uint8_t {
        None,
        ParaTop,
        ParaLeft,
        ParaBottom,
        ParaRight,
        ParaBox,
        CellTop,
        CellLeft,
        CellBottom,
        CellRight
    };
    TBorderTarget borderTarget_ = TBorderTarget::None;
    bool BorderWord(std::string_view name, bool hasParam, int param);
    int rowLeft_ = 0;
    TTabStop::TKind pendingTabKind_ = TTabStop::TKind::Left;

    std::vector<std::string> fieldInstructions_;

    std::string pictHex_;
    int pictNibble_ = -1;
    int pictKind_ = -1;  // 0 png, 1 jpeg, -1 not supported
    int picW_ = 0, picH_ = 0, picWGoal_ = 0, picHGoal_ = 0, picScaleX_ = 100, picScaleY_ = 100;

    std::vector<TListDef> listDefs_;
    bool inListLevel_ = false;
    std::unordered_map<int, int> overrides_;  // \ls -> \listid
    int overrideListId_ = 0;
    std::unordered_map<int, int> listIndexById_;  // \listid -> doc.Lists
    std::vector<TOldList> oldLists_;
    std::map<std::pair<int, int>, int> oldListIndex_;  // (style, start) -> doc.Lists
};

}  // namespace scrivona::rtf::detail
