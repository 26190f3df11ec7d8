// The distance used to rank suggestions: Levenshtein distance with unit costs
// over exact bytes (case counts), lowered by one for each exchange of two
// adjacent letters standing at the same place in both strings, so that "teh"
// is at distance 1 from "the".
#pragma once

#include <string_view>

namespace scrivona {

// Strings longer than this are not compared: their distance is the greater
// of the two lengths.
inline constexpr std::size_t kMaxDistanceLength = 254;

int SpellingDistance(std::string_view a, std::string_view b);

}  // namespace scrivona
