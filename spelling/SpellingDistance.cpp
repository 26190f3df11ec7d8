#include "spelling/SpellingDistance.h"

#include <algorithm>
#include <array>

namespace scrivona {

int SpellingDistance(std::string_view a, std::string_view b) {
    if (a.size() > kMaxDistanceLength || b.size() > kMaxDistanceLength)
        return static_cast<int>(std::max(a.size(), b.size()));

    // One row of the edit-distance table at a time.
    std::array<int, kMaxDistanceLength + 1> row;
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const int replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    int result = row[b.size()];

    // Adjacent exchanges at the same place count once instead of twice. A
    // position that closed an exchange cannot open the next one. Only
    // strings of one length have their letters at the same places: in
    // "agains" and "gains" the scan would take a deleted letter for an
    // exchange and call two different words equal.
    if (a.size() != b.size()) return result;
    const std::size_t shorter = a.size();
    for (std::size_t c = 1; c < shorter; ++c) {
        if (a[c] == b[c - 1] && a[c - 1] == b[c] && a[c] != a[c - 1] && result > 0) {
            --result;
            ++c;
        }
    }
    return result;
}

}  // namespace scrivona
