/*
 * Reads tab-separated misspelling/correction lines and converts both sides from UTF-8 into the
 * code page. Every distinct correction is grouped under its misspelling in an ordered map, so the
 * result comes out sorted by code-page bytes. A second pass over the map drops three kinds of
 * entry: ambiguous misspellings, misspellings that `isListed` accepts in any of four casings, and
 * corrections with an unlisted word. Each dropped entry is counted under its reason.
 */
#include "spelling/AutoCorrectList.h"

#include <algorithm>
#include <map>
#include <set>

namespace scrivona {

namespace {

// Strips spaces, tabs and carriage returns from both ends; a side made only of those becomes
// empty, and the caller then skips the line.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SelectAutoCorrectPairs(
    std::istream& pairs, CodePage cp, const std::function<bool(const std::string&)>& isListed,
    TAutoCorrectListStats* statsOut) {
    TAutoCorrectListStats local;
    TAutoCorrectListStats& stats = statsOut ? *statsOut : local;

    // Every correction each misspelling is given, over all lines.
    std::map<std::string, std::set<std::string>> corrections;
    std::set<std::string> ambiguous;
    std::string line;
    while (std::getline(pairs, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string misspelling = trimmed(std::string_view(line).substr(0, tab));
        const std::string correction = trimmed(std::string_view(line).substr(tab + 1));
        if (misspelling.empty() || correction.empty()) continue;
        ++stats.Pairs;
        // One counter serves both conversions, so an unmappable character on either side drops the
        // whole line.
        std::size_t unmapped = 0;
        const std::string m = fromUtf8(misspelling, cp, &unmapped);
        const std::string c = fromUtf8(correction, cp, &unmapped);
        if (unmapped) {
            ++stats.Unmappable;
            continue;
        }
        // The misspelling stays ambiguous even if another line gives it one plain correction.
        if (c.find(',') != std::string::npos) ambiguous.insert(m);
        corrections[m].insert(c);
    }

    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [misspelling, set] : corrections) {
        if (set.size() != 1 || ambiguous.count(misspelling)) {
            ++stats.Ambiguous;
            continue;
        }
        // For "teh" the checks are "teh" as written, its lowercase, "Teh" and "TEH".
        const std::string lower = cpLower(misspelling, cp);
        std::string capital = lower;
        capital[0] = static_cast<char>(cpUpper(static_cast<unsigned char>(capital[0]), cp));
        if (isListed(misspelling) || isListed(lower) || isListed(capital) || isListed(cpUpper(misspelling, cp))) {
            ++stats.RealWords;
            continue;
        }
        const std::string& correction = *set.begin();
        bool known = true;
        // Splits at single spaces and runs until start passes the size, so the last word is
        // checked too; empty parts from doubled spaces are skipped. "a lot" checks "a" and "lot".
        for (std::size_t start = 0; start <= correction.size();) {
            const auto blank = std::min(correction.find(' ', start), correction.size());
            const std::string part = correction.substr(start, blank - start);
            if (!part.empty() && !isListed(part)) known = false;
            start = blank + 1;
        }
        if (!known) {
            ++stats.UnknownCorrections;
            continue;
        }
        kept.emplace_back(misspelling, correction);
    }
    stats.Kept = kept.size();
    return kept;
}

}  // namespace scrivona
