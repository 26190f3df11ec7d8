// Penwick's editor settings: section "Options" of Software\Morvane\Penwick in
// the settings store, read and written value by value with no cache, so
// every read sees what another window or program wrote last.
//
// Every value is a string (numbers in decimal, booleans "0"/"1"). A missing
// value reads as its default and is written back at once, so that after the
// first start every value exists. A value that does not parse, or lies
// outside what the editor can use, reads as its default and is left as it
// is; the other values are unaffected.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SettingsStore.h"

namespace scrivona {

// Bits of the editing control's editor options (the "Options" value).
enum TEditorOption : int {
    eoPaintGutter = 0,
    eoPaintRightMargin = 1,
    eoMarkWrappedLines = 2,
    eoPersistentBlocks = 3,
    eoOverwriteBlocks = 4,
    eoEnableDragging = 5,
    eoEnableSearchHighlight = 6,
    eoEnableSelection = 7,
    eoSelectBeyondLineEnd = 8,
    eoColorSelection = 9,
    eoWordSelection = 10,
    eoSelectFoundText = 11,
    eoDoubleClickLine = 12,
    eoForceCutCopy = 13,
    eoLineStyleBeyondLineEnd = 14,
    eoInvertLineStyle = 15,
    eoUseReadOnlyColor = 16,
    eoUseDisabledColor = 17,
    eoThumbTracking = 18,
    eoOverwriteCaret = 19,
    eoBreakWordsAtMargin = 20,
    eoMoveCaretOnRightClick = 21,
    eoKeepColumn = 22,
    eoCenterOnBookmark = 23,
    eoShowScrollHint = 24,
    eoFindTextAtCursor = 25,
    eoCollapseButtonOnGutter = 26,
    eoHighlightBrackets = 27,
    eoReduceBlockSelection = 28,
    eoTabIndentsBlock = 29,
    eoPaintFormattingMarks = 30,
};

// Bits of the editing control's source options (the "SourceOptions" value).
enum TSourceOption : int {
    soAutoIndent = 0,
    soBackspaceUnindents = 1,
    soUseTabCharacter = 2,
    soCursorThroughTabs = 3,
    soAlwaysOnTabs = 4,
    soOptimalFill = 5,
    soSmartTab = 6,
    soAllowUndo = 7,
    soGroupUndo = 8,
    soCursorBeyondEof = 9,
    soCursorBeyondEol = 10,
    soMoveUpAtLineBegin = 11,
    soKeepTrailingBlanks = 12,
    soLiveSpelling = 13,
    soMoveDownAtLineEnd = 14,
    soAllowHiddenLines = 15,
    soHighlightUrls = 16,
    soUndoOnlyChanges = 17,
    soAutoCorrect = 18,
};

constexpr bool HasBit(std::int32_t Set, int Bit) { return (Set >> Bit) & 1; }
constexpr std::int32_t WithBit(std::int32_t Set, int Bit, bool On) {
    return On ? (Set | (std::int32_t{1} << Bit)) : (Set & ~(std::int32_t{1} << Bit));
}

// Page margins for printing and page views, in screen pixels.
struct TPageMargins {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const TPageMargins&) const = default;
};

class TEdPersistent {
public:
    static constexpr const char* kRegistryKey = "Software\\Morvane\\Penwick";
    static constexpr const char* kSection = "Options";

    // Defaults.
    static constexpr int kDefaultBlockIndent = 1;
    static constexpr const char* kDefaultBlockQuoteChars = "> ";
    static constexpr int kDefaultColorMapping = 0;
    static constexpr bool kDefaultWordWrap = true;
    static constexpr std::int32_t kDefaultOptions = 0xE0F3;
    static constexpr std::int32_t kDefaultSourceOptions = 0x10583;
    static constexpr const char* kDefaultFontName = "Courier New";
    static constexpr int kDefaultFontSize = 10;
    static constexpr int kDefaultFontStyles = 0;
    static constexpr int kDefaultGutterWidth = 32;
    static constexpr int kDefaultKeyMapping = 0;
    static constexpr int kDefaultLineNumbers = 1;
    static constexpr int kDefaultLineNumbersAlign = 0;
    static constexpr bool kDefaultLineNumbersVisible = false;
    static constexpr int kDefaultMargin = 80;
    static constexpr int kDefaultPageType = 0;
    static constexpr const char* kDefaultTabStops = "2";

    // Ranges a stored value must fall in to be used (else it reads as its
    // default). The dialog offers narrower ranges for some of them.
    static constexpr int kMaxBlockIndent = 100;
    static constexpr int kMinFontSize = 1, kMaxFontSize = 500;
    static constexpr int kMaxGutterWidth = 1000;
    static constexpr int kMinMargin = 1, kMaxMargin = 1000;
    static constexpr int kMaxPageMargin = 10000;
    static constexpr int kMaxTabStop = 1000;

    // `PixelsPerInch` is the default of the four page margins (one inch);
    // 0 takes the primary screen's logical resolution (96 without a screen).
    explicit TEdPersistent(SettingsStore& Store = SettingsStore::user(), std::string Key = kRegistryKey,
                           int PixelsPerInch = 0);

    SettingsStore& Store() const { return store_; }
    const std::string& Key() const { return ini_.key(); }

    int ReadBlockIndent() const;
    void WriteBlockIndent(int Value);
    QString ReadBlockQuoteChars() const;
    void WriteBlockQuoteChars(const QString& Value);
    // 0 Default, 1 Classic, 2 Ocean, 3 Twillight.
    int ReadColorMapping() const;
    void WriteColorMapping(int Value);
    bool ReadDefaultWordWrap() const;
    void WriteDefaultWordWrap(bool Value);
    // A stored -1 counts as missing.
    std::int32_t ReadOptions() const;
    void WriteOptions(std::int32_t Value);
    // Bits 10 (cursor beyond end of line) and 16 (internet addresses) are
    // cleared and bit 12 (keep trailing blanks) set on every read.
    std::int32_t ReadSourceOptions() const;
    void WriteSourceOptions(std::int32_t Value);
    // The editor font from FontName, FontSize and FontStyles (bold, italic,
    // underline, strike-out); a new object the caller owns.
    QFont ReadFont() const;
    void WriteFont(const QFont& Font);
    // A colour with red in the low byte, or a system colour (0xFF0000nn);
    // the default is the window-text colour.
    std::int32_t ReadFontColor() const;
    void WriteFontColor(std::int32_t Value);
    int ReadGutterWidth() const;
    void WriteGutterWidth(int Value);
    // 0 Default, 1 Classic, 2 BRIEF, 3 Epsilon, 4 Visual Studio.
    int ReadKeyMapping() const;
    void WriteKeyMapping(int Value);
    // Bit 0 paint on the gutter, bit 1 beyond the end of the text; a stored
    // -1 counts as missing.
    int ReadLineNumbers() const;
    void WriteLineNumbers(int Value);
    // 0 left, 1 right.
    int ReadLineNumbersAlign() const;
    void WriteLineNumbersAlign(int Value);
    bool ReadLineNumbersVisible() const;
    void WriteLineNumbersVisible(bool Value);
    // The right-margin column.
    int ReadMargin() const;
    void WriteMargin(int Value);
    // MarginLeft, MarginRight, MarginTop and MarginBottom, as one group.
    TPageMargins ReadMargins() const;
    void WriteMargins(const TPageMargins& Value);
    // Page Setup's paper by its page-size key ("A4", "Letter", ...); empty
    // (the default) leaves it to the default printer.
    QString ReadPaperSize() const;
    void WritePaperSize(const QString& Value);
    // Page Setup's orientation: 0 portrait, 1 landscape.
    int ReadOrientation() const;
    void WriteOrientation(int Value);
    // 0 normal, 1 normal with page breaks, 2 print layout.
    int ReadPageType() const;
    void WritePageType(int Value);
    // Tab stop columns separated by spaces or commas, each 1 or more.
    QString ReadTabStops() const;
    void WriteTabStops(const QString& Value);

    // The default page margin (one inch in screen pixels).
    int PixelsPerInch() const { return pixelsPerInch_; }

    // True when `Text` is a tab-stop list the editor can use: one or more
    // whole numbers from 1 to kMaxTabStop, separated by spaces or commas.
    static bool ValidTabStops(const QString& Text);

private:
    int readInt(std::string_view Name, int Default, int Min, int Max) const;
    bool readBool(std::string_view Name, bool Default) const;
    QString readString(std::string_view Name, const QString& Default) const;
    void writeInt(std::string_view Name, long long Value);

    SettingsStore& store_;
    mutable RegIniFile ini_;
    int pixelsPerInch_;
};

}  // namespace scrivona
