/*
 * Keeps the editor's settings as separate named values in one section of a settings store, reading
 * and writing each one on demand with no cache. Each typed reader goes through readInt or
 * readString. A missing value gets its default written back, while an unparsable or out-of-range
 * value reads as the default and is left untouched. Writers store the caller's value, though a few
 * first mask it to seven or eight bits. The constructor fixes the page-margin default once, from
 * the given resolution or from the primary screen.
 */
#include "editor/options/EdPersistent.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <limits>

#include "editor/syntax/HighlightingSchemes.h"

namespace scrivona {

namespace {

// Sentinel passed as the fallback of readInteger: getting it back means the stored text did not
// parse as a number, which no real setting can equal.
constexpr long long kUnreadable = std::numeric_limits<long long>::min();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Asks the primary screen only when a QGuiApplication exists, because primaryScreen needs one; a
// console-only QCoreApplication or no application at all falls through to 96.
int screenPixelsPerInch() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // The logical vertical resolution is rounded, so 95.8 becomes 96; a result of 0 or
            // less is discarded in favour of 96.
            const int dpi = qRound(screen->logicalDotsPerInchY());
            if (dpi > 0) return dpi;
        }
    return 96;
}

}  // namespace

// A PixelsPerInch of 0 or below defers to the screen, so the margin default is fixed once here and
// stays the same for every later ReadMargins call.
TEdPersistent::TEdPersistent(SettingsStore& Store, std::string Key, int PixelsPerInch)
    : store_(Store),
      ini_(Store, std::move(Key)),
      pixelsPerInch_(PixelsPerInch > 0 ? PixelsPerInch : screenPixelsPerInch()) {}

// A missing value is created with Default and Default is returned. An existing value that fails to
// parse, or falls outside Min..Max, also returns Default but is not rewritten. For example, with
// range 1..100, a stored "250" reads as the default while "250" stays in the store.
int TEdPersistent::readInt(std::string_view Name, int Default, int Min, int Max) const {
    if (!ini_.valueExists(kSection, Name)) {
        ini_.writeInteger(kSection, Name, Default);
        return Default;
    }
    // readInteger yields a long long, so values beyond int range are caught by the Min/Max test
    // before the narrowing cast below.
    const long long v = ini_.readInteger(kSection, Name, kUnreadable);
    if (v == kUnreadable || v < Min || v > Max) return Default;
    return static_cast<int>(v);
}

bool TEdPersistent::readBool(std::string_view Name, bool Default) const {
    // The full int range is accepted, so any nonzero stored integer reads as true and only "0"
    // reads as false; text that is no number gives Default.
    return readInt(Name, Default ? 1 : 0, kIntMin, kIntMax) != 0;
}

// A missing string is written back as Default; an existing one is returned as stored, including an
// empty string.
QString TEdPersistent::readString(std::string_view Name, const QString& Default) const {
    if (!ini_.valueExists(kSection, Name)) {
        ini_.writeString(kSection, Name, Default.toStdString());
        return Default;
    }
    return QString::fromStdString(ini_.readString(kSection, Name, Default.toStdString()));
}

void TEdPersistent::writeInt(std::string_view Name, long long Value) { ini_.writeInteger(kSection, Name, Value); }

int TEdPersistent::ReadBlockIndent() const { return readInt("BlockIndent", kDefaultBlockIndent, 1, kMaxBlockIndent); }
void TEdPersistent::WriteBlockIndent(int Value) { writeInt("BlockIndent", Value); }

QString TEdPersistent::ReadBlockQuoteChars() const {
    return readString("BlockQuoteChars", QString::fromLatin1(kDefaultBlockQuoteChars));
}
void TEdPersistent::WriteBlockQuoteChars(const QString& Value) {
    ini_.writeString(kSection, "BlockQuoteChars", Value.toStdString());
}

int TEdPersistent::ReadColorMapping() const { return readInt("ColorMapping", kDefaultColorMapping, 0, 3); }
// Only the low seven bits are stored, so 130 is written as 2; the reader's 0..3 range then decides
// whether it is used.
void TEdPersistent::WriteColorMapping(int Value) { writeInt("ColorMapping", Value & 0x7F); }

bool TEdPersistent::ReadDefaultWordWrap() const { return readBool("DefaultWordWrap", kDefaultWordWrap); }
void TEdPersistent::WriteDefaultWordWrap(bool Value) { ini_.writeBool(kSection, "DefaultWordWrap", Value); }

std::int32_t TEdPersistent::ReadOptions() const {
    // A stored -1 is treated like a missing value: the default is written over it and returned.
    const int v = readInt("Options", kDefaultOptions, kIntMin, kIntMax);
    if (v != -1) return v;
    ini_.writeInteger(kSection, "Options", kDefaultOptions);
    return kDefaultOptions;
}
void TEdPersistent::WriteOptions(std::int32_t Value) { writeInt("Options", Value); }

std::int32_t TEdPersistent::ReadSourceOptions() const {
    // The stored set is read unrestricted, then three bits are forced on every read, e.g. a stored
    // 0x10583 comes back as 0x1183.
    std::int32_t v = readInt("SourceOptions", kDefaultSourceOptions, kIntMin, kIntMax);
    v = WithBit(v, soCursorBeyondEol, false);
    v = WithBit(v, soHighlightUrls, false);
    return WithBit(v, soKeepTrailingBlanks, true);
}
void TEdPersistent::WriteSourceOptions(std::int32_t Value) { writeInt("SourceOptions", Value); }

QFont TEdPersistent::ReadFont() const {
    // Whitespace around the family name is dropped, and a blank name falls back to the default
    // family rather than giving an unnamed QFont.
    QString name = readString("FontName", QString::fromLatin1(kDefaultFontName)).trimmed();
    if (name.isEmpty()) name = QString::fromLatin1(kDefaultFontName);
    QFont font(name);
    font.setPointSize(readInt("FontSize", kDefaultFontSize, kMinFontSize, kMaxFontSize));
    // Each font style is one bit of the stored number; values outside 0..255 read as the default
    // of no styles.
    const int styles = readInt("FontStyles", kDefaultFontStyles, 0, 255);
    font.setBold(styles & fsBold);
    font.setItalic(styles & fsItalic);
    font.setUnderline(styles & fsUnderline);
    font.setStrikeOut(styles & fsStrikeOut);
    return font;
}

void TEdPersistent::WriteFont(const QFont& Font) {
    ini_.writeString(kSection, "FontName", Font.family().toStdString());
    // pointSize() is -1 for a font sized in pixels; the rounded fractional size is tried next, and
    // if that is not positive either, the default size is written so FontSize never holds 0 or a
    // negative number.
    int size = Font.pointSize();
    if (size <= 0) size = qRound(Font.pointSizeF());
    if (size <= 0) size = kDefaultFontSize;
    writeInt("FontSize", size);
    int styles = 0;
    if (Font.bold()) styles |= fsBold;
    if (Font.italic()) styles |= fsItalic;
    if (Font.underline()) styles |= fsUnderline;
    if (Font.strikeOut()) styles |= fsStrikeOut;
    writeInt("FontStyles", styles & 0xFF);
}

std::int32_t TEdPersistent::ReadFontColor() const {
    return readInt("FontColor", syscolor::kWindowText, kIntMin, kIntMax);
}
void TEdPersistent::WriteFontColor(std::int32_t Value) { writeInt("FontColor", Value); }

int TEdPersistent::ReadGutterWidth() const { return readInt("GutterWidth", kDefaultGutterWidth, 0, kMaxGutterWidth); }
void TEdPersistent::WriteGutterWidth(int Value) { writeInt("GutterWidth", Value); }

int TEdPersistent::ReadKeyMapping() const { return readInt("KeyMapping", kDefaultKeyMapping, 0, 4); }
void TEdPersistent::WriteKeyMapping(int Value) { writeInt("KeyMapping", Value & 0x7F); }

int TEdPersistent::ReadLineNumbers() const {
    // The range includes -1 only so that a stored -1 can be recognised and replaced by the
    // default, as in ReadOptions.
    const int v = readInt("LineNumbers", kDefaultLineNumbers, -1, 3);
    if (v != -1) return v;
    ini_.writeInteger(kSection, "LineNumbers", kDefaultLineNumbers);
    return kDefaultLineNumbers;
}
void TEdPersistent::WriteLineNumbers(int Value) { writeInt("LineNumbers", Value); }

int TEdPersistent::ReadLineNumbersAlign() const { return readInt("LineNumbersAlign", kDefaultLineNumbersAlign, 0, 1); }
void TEdPersistent::WriteLineNumbersAlign(int Value) { writeInt("LineNumbersAlign", Value); }

bool TEdPersistent::ReadLineNumbersVisible() const {
    return readBool("LineNumbersVisible", kDefaultLineNumbersVisible);
}
void TEdPersistent::WriteLineNumbersVisible(bool Value) { ini_.writeBool(kSection, "LineNumbersVisible", Value); }

int TEdPersistent::ReadMargin() const { return readInt("Margin", kDefaultMargin, kMinMargin, kMaxMargin); }
void TEdPersistent::WriteMargin(int Value) { writeInt("Margin", Value); }

TPageMargins TEdPersistent::ReadMargins() const {
    TPageMargins m;
    // Each missing margin defaults to pixelsPerInch_, one inch on screen; at 96 pixels per inch
    // every side defaults to 96.
    m.Left = readInt("MarginLeft", pixelsPerInch_, 0, kMaxPageMargin);
    m.Right = readInt("MarginRight", pixelsPerInch_, 0, kMaxPageMargin);
    m.Top = readInt("MarginTop", pixelsPerInch_, 0, kMaxPageMargin);
    m.Bottom = readInt("MarginBottom", pixelsPerInch_, 0, kMaxPageMargin);
    return m;
}

void TEdPersistent::WriteMargins(const TPageMargins& Value) {
    writeInt("MarginLeft", Value.Left);
    writeInt("MarginRight", Value.Right);
    writeInt("MarginTop", Value.Top);
    writeInt("MarginBottom", Value.Bottom);
}

QString TEdPersistent::ReadPaperSize() const { return readString("PaperSize", QString()); }
void TEdPersistent::WritePaperSize(const QString& Value) {
    ini_.writeString(kSection, "PaperSize", Value.toStdString());
}

int TEdPersistent::ReadOrientation() const { return readInt("Orientation", 0, 0, 1); }
void TEdPersistent::WriteOrientation(int Value) { writeInt("Orientation", Value); }

int TEdPersistent::ReadPageType() const { return readInt("PageType", kDefaultPageType, 0, 2); }
void TEdPersistent::WritePageType(int Value) { writeInt("PageType", Value & 0x7F); }

// A stored list that ValidTabStops rejects reads as the default but stays in the store unchanged.
QString TEdPersistent::ReadTabStops() const {
    const QString def = QString::fromLatin1(kDefaultTabStops);
    const QString v = readString("TabStops", def);
    return ValidTabStops(v) ? v : def;
}
void TEdPersistent::WriteTabStops(const QString& Value) { ini_.writeString(kSection, "TabStops", Value.toStdString()); }

bool TEdPersistent::ValidTabStops(const QString& Text) {
    // Runs of whitespace and commas separate entries, so "4, 8  12" splits into 4, 8 and 12; an
    // empty or separator-only text gives no parts and is refused.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = Text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty()) return false;
    for (const QString& part : parts) {
        bool ok = false;
        // toInt rejects any entry with stray characters, such as "4x"; 0, negatives and values
        // above kMaxTabStop are refused too.
        const int n = part.toInt(&ok);
        if (!ok || n < 1 || n > kMaxTabStop) return false;
    }
    return true;
}

}  // namespace scrivona
