// The paper sizes offered for new documents, lengths in twips (1440 per
// inch), and the conversions between twips and the units the user reads.
#pragma once

#include <QString>

#include <array>

namespace scrivona {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerCentimetre = 566.929;

// Twips to inches or centimetres and back (rounded to the nearest twip).
double TwipsToUnit(int twips, bool metric);
int UnitToTwips(double value, bool metric);

// The page of new documents (and of a document), lengths in twips.
struct TPageSetup {
    int PageWidth = 12240;
    int PageHeight = 15840;
    int TopMargin = 720;
    int BottomMargin = 720;
    int LeftMargin = 720;
    int RightMargin = 720;
    bool Landscape = false;
    friend bool operator==(const TPageSetup&, const TPageSetup&) = default;
};

struct TPaperSize {
    QString Name;  // as the list shows it
    int Width = 0;
    int Height = 0;
};

// Index 0 is "Custom" (no size); then Letter, Legal, Executive, A3, A4, A5,
// A6, their sizes taken from QPageSize.
inline constexpr int kPaperSizeCount = 8;
const std::array<TPaperSize, kPaperSizeCount>& PaperSizes();

// The entry whose size a page of `width` x `height` twips has, within 29
// twips each way (a length within 10 twips of 29.6 cm counts as 29.7 cm);
// the smallest index wins from the end of the list; 0 ("Custom") when none.
int MatchPaperSize(int width, int height);

// The paper of the user's locale (LC_PAPER): Letter where the locale says
// so, A4 elsewhere; Letter for the C/POSIX locale, which names no country.
TPaperSize LocaleDefaultPaper();

}  // namespace scrivona
