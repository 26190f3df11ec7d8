/*
 * Builds and reads the frequency side file, whose entries pack a word hash and a class into one
 * 32-bit value. Hash always clears the low four bits. Serialize ORs a class into those bits,
 * keeping the lowest class per hash, then sorts and writes banner, count and entries. Parse checks
 * banner, length and order; Load reads a whole file into it. ClassOf hashes a word and
 * binary-searches the sorted entries.
 */
#include "spelling/WordFrequency.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace scrivona {

namespace {

// Four bits hold classes 0 to 15; 15 is kUnknownClass, which is why Serialize stores at most 14.
constexpr std::uint32_t kClassBits = 0xF;

std::uint32_t readLe32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
}

void appendLe32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::uint32_t TWordFrequency::Hash(std::string_view word) {
    // FNV-1a.
    std::uint32_t h = 2166136261u;
    for (const char c : word) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // With the class bits cleared, entries sort by hash first, and h itself is the smallest value
    // any entry for that hash can have.
    return h & ~kClassBits;
}

bool TWordFrequency::Load(const std::string& path) {
    entries_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(bytes);
}

bool TWordFrequency::Parse(std::string_view bytes) {
    entries_.clear();
    // Banner plus the 4-byte count: 12 bytes for the 8-byte banner.
    const std::size_t head = kBanner.size() + 4;
    if (bytes.size() < head || bytes.substr(0, kBanner.size()) != kBanner) return false;
    const std::uint32_t count = readLe32(bytes.data() + kBanner.size());
    // Checks the size by division rather than multiplying count by 4, which could overflow. For
    // example, a 20-byte file has (20 - 12) / 4 = 2 entries and needs count 2 with no remainder.
    if ((bytes.size() - head) / 4 != count || (bytes.size() - head) % 4 != 0) return false;
    entries_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) entries_.push_back(readLe32(bytes.data() + head + 4 * i));
    // A file out of order would make the binary search miss; refuse it.
    if (!std::is_sorted(entries_.begin(), entries_.end())) {
        entries_.clear();
        return false;
    }
    return true;
}

int TWordFrequency::ClassOf(std::string_view word) const {
    if (entries_.empty()) return kUnknownClass;
    const std::uint32_t h = Hash(word);
    // Because h has zero class bits, lower_bound stops on the entry h | class when one exists,
    // since that entry is at least h and below the next hash.
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), h);
    if (it == entries_.end() || (*it & ~kClassBits) != h) return kUnknownClass;
    return static_cast<int>(*it & kClassBits);
}

std::string TWordFrequency::Serialize(const std::map<int, std::vector<std::string>>& classes) {
    std::unordered_map<std::uint32_t, std::uint32_t> best;
    for (const auto& [cls, words] : classes) {
        // Out-of-range classes are pulled into the storable range: 20 becomes 14, -3 becomes 0.
        const auto c = static_cast<std::uint32_t>(std::clamp(cls, 0, kUnknownClass - 1));
        for (const std::string& w : words) {
            const std::uint32_t h = Hash(w);
            auto [it, added] = best.emplace(h, c);
            // A hash seen again, from the same word or a colliding one, keeps the lower class.
            if (!added) it->second = std::min(it->second, c);
        }
    }
    std::vector<std::uint32_t> entries;
    entries.reserve(best.size());
    for (const auto& [h, c] : best) entries.push_back(h | c);
    // The unordered map yields no order, and Parse refuses unsorted entries, so this sort is
    // required.
    std::sort(entries.begin(), entries.end());
    std::string out(kBanner);
    appendLe32(out, static_cast<std::uint32_t>(entries.size()));
    for (const std::uint32_t e : entries) appendLe32(out, e);
    return out;
}

std::string TWordFrequency::PathFor(const std::string& dictionaryFile) {
    const std::size_t slash = dictionaryFile.find_last_of('/');
    // A dot only counts as an extension when it follows the last slash: "dicts.v2/words" has none
    // and gives "dicts.v2/words.frequency".
    const std::size_t dot = dictionaryFile.find_last_of('.');
    const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                 ? dictionaryFile.substr(0, dot)
                                 : dictionaryFile;
    return stem + ".frequency";
}

}  // namespace scrivona
