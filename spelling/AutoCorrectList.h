// The default auto-correct list: the pairs of a list of common misspellings
// that are safe to correct while the user types. A pair is kept only when its
// misspelling has a single correction (one alternative, and no other line
// correcting it differently), the misspelling is no word of any reference
// word list (in any case: "teh" would not be kept if a list held "Teh"), and
// every word of the correction is in a reference list.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/CodePage.h"

namespace scrivona {

struct TAutoCorrectListStats {
    std::size_t Pairs = 0;               // lines with a misspelling and its correction
    std::size_t Ambiguous = 0;           // misspellings with alternatives or differing lines
    std::size_t RealWords = 0;           // misspellings that are words of a reference list
    std::size_t UnknownCorrections = 0;  // corrections with a word no reference list has
    std::size_t Unmappable = 0;          // characters outside the code page
    std::size_t Kept = 0;
};

// Reads "misspelling<TAB>correction[, alternative...]" lines (UTF-8; lines
// starting with "#" and blank lines skipped) and returns the kept pairs in
// code-page bytes, sorted by misspelling. `isListed` answers whether a
// code-page word is in a reference list exactly as written.
std::vector<std::pair<std::string, std::string>> SelectAutoCorrectPairs(
    std::istream& pairs, CodePage cp, const std::function<bool(const std::string&)>& isListed,
    TAutoCorrectListStats* stats = nullptr);

}  // namespace scrivona
