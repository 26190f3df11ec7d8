// The editing control's built-in style tables, one per colour mapping the
// General Options dialog offers: 0 "Default", 1 "Classic", 2 "Ocean",
// 3 "Twillight". Each has the 18 records of the default table, in its order
// and with its names and descriptions; only colours and font styles differ.
#pragma once

#include <vector>

#include "editor/syntax/HighlightingSchemes.h"

namespace scrivona {

constexpr int kColorMappingCount = 4;

// The table of `Mapping`; a number outside 0-3 gives the "Default" table.
std::vector<TStyleRecord> ColorMappingTable(int Mapping);

// True when `Color` is a colour the style table can hold: an RGB value
// (red in the low byte), one of the system colours, or -1 (no colour).
bool ValidStyleColor(std::int32_t Color);

}  // namespace scrivona
