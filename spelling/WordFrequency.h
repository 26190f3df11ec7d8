#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

// How common each word of a main dictionary is, as a small class: 0 for the
// commonest words, higher for rarer ones, kUnknownClass for words the table
// does not hold. The suggestions use it to order candidates the spelling
// distance ranks alike ("albiet": "albeit" before "albite").
//
// The file sits beside the dictionary (American.qxm -> American.frequency):
// the banner "SCRVFRQ1", a little-endian 32-bit count, then that many
// little-endian 32-bit entries in ascending order, each the word's hash with
// its low four bits replaced by the class. A look-up is a binary search; two
// words whose hashes agree in all other bits share a class, which for a
// tie-break is harmless.
class TWordFrequency {
public:
    static constexpr int kUnknownClass = 15;
    static constexpr std::string_view kBanner = "SCRVFRQ1";

    // Reads `path`; false (and an empty table) when it is missing or malformed.
    bool Load(const std::string& path);
    // Takes the bytes of a file as Serialize writes them.
    bool Parse(std::string_view bytes);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    int ClassOf(std::string_view word) const;

    // The file for words grouped by class (class -> words, in the
    // dictionary's code page). A word listed in several classes keeps the
    // lowest; classes above 14 are stored as 14.
    static std::string Serialize(const std::map<int, std::vector<std::string>>& classes);
    // The side file's name for a dictionary file: its extension replaced.
    static std::string PathFor(const std::string& dictionaryFile);

private:
    static std::uint32_t Hash(std::string_view word);
    std::vector<std::uint32_t> entries_;
};

}  // namespace scrivona
