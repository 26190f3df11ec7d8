// Paper sizes, length units and the filter lines of Lexaro's options.
#include "wordproc/options/FileFilters.h"
#include "wordproc/options/PaperSizes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

using namespace scrivona;

namespace {

const QString kDefaultFilter =
    QStringLiteral("Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML (*.htm)|*.htm;*.html|All Files (*.*)|*.*");

}  // namespace

// At 1440 twips per inch, Letter 8.5 x 11 in is 12240 x 15840. Entry 0 is Custom, so the listed
// sizes start at index 1, the same indices the dialog's paper combo uses.
TEST(LexaroPaperSizes, TheListInTwips) {
    const struct {
        int Index;
        const char* Name;
        int Width, Height;
    } expected[] = {
        {1, "Letter 8 1/2 x 11 in", 12240, 15840},     {2, "Legal 8 1/2 x 14 in", 12240, 20160},
        {3, "Executive 7.25 x 10.5 in", 10440, 15120}, {4, "DIN A3 297 x 420 mm", 16838, 23811},
        {5, "DIN A4 210 x 297 mm", 11906, 16838},      {6, "DIN A5 148 x 210 mm", 8391, 11906},
        {7, "DIN A6 105 x 148 mm", 5953, 8391},
    };
    ASSERT_EQ(PaperSizes()[0].Name, QStringLiteral("Custom"));
    for (const auto& e : expected) {
        const TPaperSize& size = PaperSizes()[e.Index];
        EXPECT_EQ(size.Name, QString::fromLatin1(e.Name));
        EXPECT_EQ(size.Width, e.Width) << e.Name;
        EXPECT_EQ(size.Height, e.Height) << e.Name;
    }
}

// MatchPaperSize returns the list index of a size, or 0 when none fits. Orientation counts, so a
// swapped Letter and 0 x 0 both give 0.
TEST(LexaroPaperSizes, MatchingWithinTwentyNineTwips) {
    const struct {
        int Width, Height, Index;
    } cases[] = {
        {UnitToTwips(8.5, false), UnitToTwips(11, false), 1},  // typed in inches
        {11906, 16838, 5},
        {11900, 16830, 5},
        {11850, 16838, 0},                    // 56 twips narrower than A4
        {11906 + 29, 16838 - 29, 5},          // at the edge
        {11906 + 30, 16838, 0},               // just beyond
        {11906, UnitToTwips(29.6, true), 5},  // 29.6 cm counts as 29.7 cm
        {11906, UnitToTwips(29.6, true) + 12, 0},
        {15840, 12240, 0},  // a landscape Letter is no listed size
        {0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchPaperSize(c.Width, c.Height), c.Index) << c.Width << " x " << c.Height;
}

TEST(LexaroPaperSizes, UnitsConvertAtTheirOwnRates) {
    // Inches convert at 1440 twips each.
    EXPECT_EQ(UnitToTwips(1, false), 1440);
    EXPECT_EQ(UnitToTwips(21.0, true), 11906);  // 11905.5 rounds up
    // 0.5 cm is 283.46 twips, which rounds down to 283.
    EXPECT_EQ(UnitToTwips(0.5, true), 283);
    EXPECT_DOUBLE_EQ(TwipsToUnit(720, false), 0.5);
    // 11906 twips is 21.0004 cm, hence the tolerance.
    EXPECT_NEAR(TwipsToUnit(11906, true), 21.0, 0.001);
}

TEST(LexaroPaperSizes, LocaleDefaultPaper) {
    // LC_ALL is saved so it can be restored afterwards. isNull tells "unset" apart from "set to
    // empty".
    const QByteArray saved = qgetenv("LC_ALL");
    const struct {
        const char* Locale;
        int Width;
    } cases[] = {
        {"C.UTF-8", 12240},                              // no country: the default of new documents stays Letter
        {"POSIX", 12240},       {"en_US.UTF-8", 12240},  // Letter whether or not the locale is installed
        {"de_DE.UTF-8", 11906}, {"en_GB.UTF-8", 11906},
    };
    for (const auto& c : cases) {
        // LC_ALL takes precedence over the other locale variables, so setting it alone is enough
        // to steer the choice.
        qputenv("LC_ALL", c.Locale);
        EXPECT_EQ(LocaleDefaultPaper().Width, c.Width) << c.Locale;
    }
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
}

TEST(LexaroFilterLines, SplitAndJoinKeepTheFilter) {
    // The '|'-separated fields are paired into description|pattern lines.
    const QStringList lines = SplitFilterLines(kDefaultFilter);
    EXPECT_EQ(lines, (QStringList{"Rich Text (*.rtf)|*.rtf", "Plain Text (*.txt)|*.txt", "HTML (*.htm)|*.htm;*.html",
                                  "All Files (*.*)|*.*"}));
    EXPECT_EQ(JoinFilterLines(lines), kDefaultFilter);
    // An empty filter splits into one empty line, not an empty list.
    EXPECT_EQ(SplitFilterLines(QString()), QStringList{QString()});
    EXPECT_EQ(JoinFilterLines({}), QString());
    // A description without its pattern ends the list as it stands.
    EXPECT_EQ(SplitFilterLines(QStringLiteral("A|a|B")), (QStringList{"A|a", "B"}));
}

TEST(LexaroFilterLines, LinesForAddingAndEditing) {
    // A new line is built as "description (pattern)|pattern".
    EXPECT_EQ(FilterLine(QStringLiteral("Plain Text"), QStringLiteral("*.txt")),
              QStringLiteral("Plain Text (*.txt)|*.txt"));
    // Parsing drops the parenthesised part of the description and takes the pattern from after the
    // '|'.
    const TFilterLineParts html = ParseFilterLine(QStringLiteral("HTML (*.htm)|*.htm;*.html"));
    EXPECT_EQ(html.Description, QStringLiteral("HTML"));
    EXPECT_EQ(html.Pattern, QStringLiteral("*.htm;*.html"));
    // Editing that line without changes puts both patterns in the parentheses.
    EXPECT_EQ(FilterLine(html.Description, html.Pattern), QStringLiteral("HTML (*.htm;*.html)|*.htm;*.html"));
    // A line without parentheses parses as well.
    const TFilterLineParts bare = ParseFilterLine(QStringLiteral("Text|*.txt"));
    EXPECT_EQ(bare.Description, QStringLiteral("Text"));
    EXPECT_EQ(bare.Pattern, QStringLiteral("*.txt"));
}

// NormalizeExtension trims spaces, keeps everything from the first dot and ensures one leading
// dot. For example, "a.tar.gz" becomes ".tar.gz" and " rtf " becomes ".rtf".
TEST(LexaroFilterLines, ExtensionsAreNormalised) {
    const struct {
        const char* Typed;
        const char* Extension;
    } cases[] = {
        {"txt", ".txt"}, {".txt", ".txt"}, {"file.txt", ".txt"}, {"a.tar.gz", ".tar.gz"}, {" rtf ", ".rtf"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeExtension(QString::fromLatin1(c.Typed)), c.Extension) << c.Typed;
}
