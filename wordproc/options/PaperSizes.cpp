/*
 * Builds the table of paper sizes in twips, converts lengths between twips and inches or
 * centimetres, matches a page size to a table entry, and picks a default paper from the user's
 * locale. PaperSizes builds its table once from QPageSize. MatchPaperSize and LocaleDefaultPaper
 * read that table by index, so Letter must stay at 1 and A4 at 5.
 */
#include "wordproc/options/PaperSizes.h"

#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <QtGlobal>

#include <langinfo.h>
#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace scrivona {

// No rounding here: 720 twips give 0.5 in, or about 1.27 cm.
double TwipsToUnit(int twips, bool metric) { return twips / (metric ? kTwipsPerCentimetre : kTwipsPerInch); }

// 21 cm is 11905.51 twips, stored as 11906.
int UnitToTwips(double value, bool metric) {
    return int(std::lround(value * (metric ? kTwipsPerCentimetre : kTwipsPerInch)));
}

namespace {

TPaperSize FromPageSize(const char* name, QPageSize::PageSizeId id) {
    // Converted from the unit the size is defined in, so that A4 is exactly
    // 210 x 297 mm and Letter 8.5 x 11 in.
    const QPageSize size(id);
    // Millimetre sizes are divided by ten because UnitToTwips takes centimetres: A4's 210 mm
    // becomes 21 cm, which is 11906 twips.
    if (size.definitionUnits() == QPageSize::Millimeter) {
        const QSizeF mm = size.definitionSize();
        return {QString::fromLatin1(name), UnitToTwips(mm.width() / 10.0, true), UnitToTwips(mm.height() / 10.0, true)};
    }
    // Other sizes are read in inches: Letter's 8.5 x 11 in become 12240 x 15840 twips, the
    // TPageSetup defaults.
    const QSizeF inches = size.size(QPageSize::Inch);
    return {QString::fromLatin1(name), UnitToTwips(inches.width(), false), UnitToTwips(inches.height(), false)};
}

}  // namespace

const std::array<TPaperSize, kPaperSizeCount>& PaperSizes() {
    // A function-local static, built on the first call and shared by every later one.
    static const std::array<TPaperSize, kPaperSizeCount> sizes = {
        TPaperSize{QStringLiteral("Custom"), 0, 0},
        FromPageSize("Letter 8 1/2 x 11 in", QPageSize::Letter),
        FromPageSize("Legal 8 1/2 x 14 in", QPageSize::Legal),
        FromPageSize("Executive 7.25 x 10.5 in", QPageSize::ExecutiveStandard),
        FromPageSize("DIN A3 297 x 420 mm", QPageSize::A3),
        FromPageSize("DIN A4 210 x 297 mm", QPageSize::A4),
        FromPageSize("DIN A5 148 x 210 mm", QPageSize::A5),
        FromPageSize("DIN A6 105 x 148 mm", QPageSize::A6),
    };
    return sizes;
}

int MatchPaperSize(int width, int height) {
    // Some printers report A4 as 29.6 cm high.
    const int cm296 = UnitToTwips(29.6, true);
    const int cm297 = UnitToTwips(29.7, true);
    // 29.6 cm is 16781 twips and 29.7 cm is 16838, so a length within 10 twips of the first is
    // moved to the second before matching.
    if (std::abs(width - cm296) < 10) width = cm297;
    if (std::abs(height - cm296) < 10) height = cm297;
    const auto& sizes = PaperSizes();
    // Runs from A6 back to Letter and returns the first entry within 29 twips both ways. Width and
    // height are never swapped, so a landscape page falls to 0.
    for (int i = kPaperSizeCount - 1; i >= 1; --i)
        if (std::abs(width - sizes[i].Width) <= 29 && std::abs(height - sizes[i].Height) <= 29) return i;
    return 0;
}

TPaperSize LocaleDefaultPaper() {
    const auto& sizes = PaperSizes();
    const TPaperSize& letter = sizes[1];
    const TPaperSize& a4 = sizes[5];
    QByteArray name;
    // The first variable that is set and non-empty names the locale, so LC_ALL wins over LC_PAPER,
    // which wins over LANG.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty()) break;
    }
    if (name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.")) return letter;
    // The locale's own paper when it is installed, else its country's
    // measurement system.
    if (locale_t paper = newlocale(LC_PAPER_MASK, name.constData(), locale_t(0))) {
        // glibc hands back these millimetre sizes as integers carried in the pointer result, hence
        // the casts.
        const auto heightMm = int(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
        const auto widthMm = int(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
        freelocale(paper);
        if (widthMm > 0 && heightMm > 0) {
            const int match = MatchPaperSize(UnitToTwips(widthMm / 10.0, true), UnitToTwips(heightMm / 10.0, true));
            if (match == 1) return letter;
            if (match > 0) return sizes[match];
            // A locale paper that fits no entry keeps its own size under the Custom name.
            return {sizes[0].Name, UnitToTwips(widthMm / 10.0, true), UnitToTwips(heightMm / 10.0, true)};
        }
    }
    // Reached when the locale cannot be loaded or gives no size. Only the US imperial system
    // yields Letter.
    return QLocale(QString::fromLatin1(name)).measurementSystem() == QLocale::ImperialUSSystem ? letter : a4;
}

}  // namespace scrivona
