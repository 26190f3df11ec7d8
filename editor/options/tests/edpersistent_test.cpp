// The editor settings: each value's default (and that it is written back),
// a stored value read back, and damaged values falling back to the default
// without touching the other values.
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>

#include "editor/options/EdPersistent.h"
#include "editor/syntax/HighlightingSchemes.h"
#include "platform/gui/tests/GuiTest.h"
#include "testing/TempFiles.h"

using namespace scrivona;

namespace {

// Each test gets its own temporary store. ini_ reads and writes the raw text under the same key
// ed_ uses, so a test can plant damaged values and see what ed_ wrote back. Members are built in
// declaration order, which is why the folder comes before the store and the store before both
// readers.
class EdPersistentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("edpersistent_test"); }
    scrivona::testing::TempFolder dir_{"edpersistent"};
    SettingsStore store_{dir_.file("registry.db")};
    RegIniFile ini_{store_, TEdPersistent::kRegistryKey};
    // The margin checks below expect 120 for every default margin, the value passed here as the
    // third argument.
    TEdPersistent ed_{store_, TEdPersistent::kRegistryKey, 120};

    // Gives "<missing>" when the value is absent, so a check against a stored number can't pass on
    // an empty string.
    std::string stored(const char* name) const { return ini_.readString("Options", name, "<missing>"); }
};

// One integer-like value: its name, default, a value to store, how it reads
// and writes through the settings object.
struct IntCase {
    const char* name;
    long long def;
    long long other;
    // Boolean settings read as 0 or 1 and write as v != 0, so they share the table with the
    // numeric ones.
    std::function<long long(const TEdPersistent&)> read;
    std::function<void(TEdPersistent&, long long)> write;
};

// Each "other" value differs from its default, so a value that was really stored can't be mistaken
// for a fallback.
std::vector<IntCase> intCases() {
    return {
        {"BlockIndent", 1, 4, [](auto& e) { return e.ReadBlockIndent(); },
         [](auto& e, long long v) { e.WriteBlockIndent(int(v)); }},
        {"ColorMapping", 0, 2, [](auto& e) { return e.ReadColorMapping(); },
         [](auto& e, long long v) { e.WriteColorMapping(int(v)); }},
        {"DefaultWordWrap", 1, 0, [](auto& e) { return e.ReadDefaultWordWrap() ? 1 : 0; },
         [](auto& e, long long v) { e.WriteDefaultWordWrap(v != 0); }},
        {"Options", 57587, 0x40000001, [](auto& e) { return e.ReadOptions(); },
         [](auto& e, long long v) { e.WriteOptions(std::int32_t(v)); }},
        {"FontColor", syscolor::kWindowText, 0x123456, [](auto& e) { return e.ReadFontColor(); },
         [](auto& e, long long v) { e.WriteFontColor(std::int32_t(v)); }},
        {"GutterWidth", 32, 48, [](auto& e) { return e.ReadGutterWidth(); },
         [](auto& e, long long v) { e.WriteGutterWidth(int(v)); }},
        {"KeyMapping", 0, 4, [](auto& e) { return e.ReadKeyMapping(); },
         [](auto& e, long long v) { e.WriteKeyMapping(int(v)); }},
        {"LineNumbers", 1, 3, [](auto& e) { return e.ReadLineNumbers(); },
         [](auto& e, long long v) { e.WriteLineNumbers(int(v)); }},
        {"LineNumbersAlign", 0, 1, [](auto& e) { return e.ReadLineNumbersAlign(); },
         [](auto& e, long long v) { e.WriteLineNumbersAlign(int(v)); }},
        {"LineNumbersVisible", 0, 1, [](auto& e) { return e.ReadLineNumbersVisible() ? 1 : 0; },
         [](auto& e, long long v) { e.WriteLineNumbersVisible(v != 0); }},
        {"Margin", 80, 72, [](auto& e) { return e.ReadMargin(); }, [](auto& e, long long v) { e.WriteMargin(int(v)); }},
        {"PageType", 0, 1, [](auto& e) { return e.ReadPageType(); },
         [](auto& e, long long v) { e.WritePageType(int(v)); }},
        {"Orientation", 0, 1, [](auto& e) { return e.ReadOrientation(); },
         [](auto& e, long long v) { e.WriteOrientation(int(v)); }},
    };
}

TEST_F(EdPersistentTest, IntegerValuesDefaultStoredAndDamaged) {
    for (const IntCase& c : intCases()) {
        SCOPED_TRACE(c.name);
        // Missing: the default, written back.
        EXPECT_EQ(c.read(ed_), c.def);
        // Reading a missing value writes the default back, so the stored text is the default in
        // decimal, e.g. "57587" for Options.
        EXPECT_EQ(stored(c.name), std::to_string(c.def));
        // Stored: read back as written (no cache in between).
        c.write(ed_, c.other);
        EXPECT_EQ(c.read(ed_), c.other);
        // Damaged text: the default, and the damaged text stays as it was.
        ini_.writeString("Options", c.name, "12abc");
        // "12abc" starts with digits but is no whole number, so it must be refused rather than
        // read as 12. Unlike a missing value, the damaged text is not replaced.
        EXPECT_EQ(c.read(ed_), c.def);
        EXPECT_EQ(stored(c.name), "12abc");
    }
    // Damaging one value left every other value alone.
    ini_.writeString("Options", "Margin", "");
    // An empty Margin reads as its default 80. BlockIndent still holds the "12abc" the loop left,
    // so neither this read nor the loop's later values rewrote it.
    EXPECT_EQ(ed_.ReadMargin(), 80);
    EXPECT_EQ(stored("BlockIndent"), "12abc");
}

// Every bad value is written before any read, so each read below also shows that one bad value
// does not spoil another.
TEST_F(EdPersistentTest, OutOfRangeValuesReadAsDefaults) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"BlockIndent", "0"}, {"BlockIndent", "-3"}, {"ColorMapping", "4"},       {"KeyMapping", "5"},
                 {"PageType", "3"},    {"Orientation", "2"},  {"LineNumbersAlign", "2"},   {"GutterWidth", "-1"},
                 {"Margin", "0"},      {"FontSize", "0"},     {"FontSize", "99999999999"}, {"TabStops", "-4"},
                 {"TabStops", "2 x"},  {"TabStops", ""},      {"MarginTop", "-5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.text);
        ini_.writeString("Options", c.name, c.text);
    }
    // Zero or negative block indents, mapping indexes past their lists and negative widths all
    // read as the defaults the default test expects.
    EXPECT_EQ(ed_.ReadBlockIndent(), 1);
    EXPECT_EQ(ed_.ReadColorMapping(), 0);
    EXPECT_EQ(ed_.ReadKeyMapping(), 0);
    EXPECT_EQ(ed_.ReadPageType(), 0);
    EXPECT_EQ(ed_.ReadOrientation(), 0);
    EXPECT_EQ(ed_.ReadLineNumbersAlign(), 0);
    EXPECT_EQ(ed_.ReadGutterWidth(), 32);
    EXPECT_EQ(ed_.ReadMargin(), 80);
    // Both a zero size and one too large for an int fall back to 10 points.
    EXPECT_EQ(ed_.ReadFont().pointSize(), 10);
    // A negative stop, trailing text and an empty list each read as the default "2".
    EXPECT_EQ(ed_.ReadTabStops(), "2");
    // MarginTop was damaged and Left was never written, and both read as 120.
    EXPECT_EQ(ed_.ReadMargins().Top, 120);
    EXPECT_EQ(ed_.ReadMargins().Left, 120);
}

// -1 counts as missing: the default is returned and written over it. 0xE0F3 and the stored "57587"
// are the same number.
TEST_F(EdPersistentTest, MinusOneCountsAsMissing) {
    ini_.writeString("Options", "Options", "-1");
    ini_.writeString("Options", "LineNumbers", "-1");
    EXPECT_EQ(ed_.ReadOptions(), 0xE0F3);
    EXPECT_EQ(ed_.ReadLineNumbers(), 1);
    EXPECT_EQ(stored("Options"), "57587");
    EXPECT_EQ(stored("LineNumbers"), "1");
}

// Every read clears the cursor-beyond-EOL and URL-highlight bits and sets keep-trailing-blanks,
// whatever was stored. Writing 0x7FFFF reads back without the two cleared bits, and writing 0
// reads back as only the forced bit.
TEST_F(EdPersistentTest, SourceOptionsFixedBitsOnEveryRead) {
    // The stored default has bit 16 and not bit 12: the effective default is 0x1183.
    EXPECT_EQ(ed_.ReadSourceOptions(), 0x1183);
    // The stored default keeps its own bits; only the value returned by the read is adjusted.
    EXPECT_EQ(stored("SourceOptions"), std::to_string(0x10583));
    ed_.WriteSourceOptions(0x7FFFF);
    EXPECT_EQ(ed_.ReadSourceOptions(), 0x7FFFF & ~(1 << soCursorBeyondEol) & ~(1 << soHighlightUrls));
    ed_.WriteSourceOptions(0);
    EXPECT_EQ(ed_.ReadSourceOptions(), 1 << soKeepTrailingBlanks);
}

TEST_F(EdPersistentTest, DefaultsGiveTheDocumentedEditor) {
    const std::int32_t src = ed_.ReadSourceOptions();
    for (int bit : {soAutoIndent, soBackspaceUnindents, soAllowUndo, soGroupUndo, soKeepTrailingBlanks})
        EXPECT_TRUE(HasBit(src, bit)) << bit;
    const std::int32_t opt = ed_.ReadOptions();
    for (int bit : {0, 1, 4, 5, 6, 7, 13, 14, 15}) EXPECT_TRUE(HasBit(opt, bit)) << bit;
    // No bit outside the default 0xE0F3 set is on.
    EXPECT_EQ(opt & ~0xE0F3, 0);
    const QFont font = ed_.ReadFont();
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_FALSE(font.bold() || font.italic() || font.underline() || font.strikeOut());
    EXPECT_TRUE(ed_.ReadDefaultWordWrap());
    EXPECT_EQ(ed_.ReadMargin(), 80);
    EXPECT_EQ(ed_.ReadBlockQuoteChars(), "> ");
    EXPECT_EQ(ed_.ReadTabStops(), "2");
    EXPECT_EQ(ed_.ReadMargins(), (TPageMargins{120, 120, 120, 120}));
}

// Values are written through ed_ and read through a second object built over the same store, so
// nothing can come from state held by the first.
TEST_F(EdPersistentTest, StringsFontAndMarginsRoundTrip) {
    ed_.WriteBlockQuoteChars(QStringLiteral("» | "));
    ed_.WriteTabStops(QStringLiteral("4 8, 12"));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(13);
    font.setItalic(true);
    font.setStrikeOut(true);
    ed_.WriteFont(font);
    ed_.WriteMargins({10, 20, 30, 40});
    EXPECT_EQ(ed_.ReadPaperSize(), QString());  // the default printer's paper
    ed_.WritePaperSize(QStringLiteral("A5"));

    TEdPersistent again(store_, TEdPersistent::kRegistryKey, 96);
    EXPECT_EQ(again.ReadBlockQuoteChars(), QStringLiteral("» | "));
    EXPECT_EQ(again.ReadTabStops(), "4 8, 12");
    const QFont back = again.ReadFont();
    EXPECT_EQ(back.family(), "DejaVu Sans Mono");
    EXPECT_EQ(back.pointSize(), 13);
    EXPECT_TRUE(back.italic() && back.strikeOut());
    EXPECT_FALSE(back.bold() || back.underline());
    // Italic together with strike-out is stored as the number 10, and bold and underline stay off
    // on the way back.
    EXPECT_EQ(stored("FontStyles"), "10");
    EXPECT_EQ(again.ReadMargins(), (TPageMargins{10, 20, 30, 40}));
    EXPECT_EQ(again.ReadPaperSize(), "A5");
}

// Only the low bits of these small settings are kept: 0x81 is stored as 1, 0x102 as 2 and 0x80 as
// 0.
TEST_F(EdPersistentTest, SmallIntegersAreMaskedWhenWritten) {
    ed_.WriteColorMapping(0x81);
    ed_.WriteKeyMapping(0x102);
    ed_.WritePageType(0x80);
    EXPECT_EQ(stored("ColorMapping"), "1");
    EXPECT_EQ(stored("KeyMapping"), "2");
    EXPECT_EQ(stored("PageType"), "0");
}

TEST_F(EdPersistentTest, ReadsAValueWrittenAsANumber) {
    // The other storage style: a DWord written directly.
    store_.writeDWord(RegRoot::CurrentUser, "Software\\Morvane\\Penwick\\Options", "GutterWidth", 40);
    EXPECT_EQ(ed_.ReadGutterWidth(), 40);
}

}  // namespace
