// Which single edits of a word can give a word of a dictionary, letter case
// aside: for each place, the letters whose insertion before it or whose
// replacement of its letter can, and whether dropping its letter or
// exchanging it with the next one can. One walk of a main dictionary's trie
// fills it (TMainDictionary::FindSingleEdits); the edit generator then skips
// every candidate it rules out instead of looking each up.
//
// It speaks only for words held by that dictionary: a candidate ending in
// "'s" (an English possessive, accepted by rule) is never ruled out, and
// edits the walk does not cover (exchanges of letters one apart, splits into
// two words) are always looked up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace scrivona {

class TSingleEdits {
public:
    // Forgets every edit, for a word of `length` letters; `lower` maps each
    // byte to its lower-case form in the dictionary's code page.
    void Reset(std::size_t length, const unsigned char* lower) {
        length_ = length;
        for (int c = 0; c < 256; ++c) lower_[c] = lower[c];
        insert_.assign(length + 1, Letters{});
        replace_.assign(length, Letters{});
        drop_.assign(length, 0);
        swap_.assign(length, 0);
    }
    std::size_t Length() const { return length_; }

    void AllowInsert(std::size_t pos, unsigned char lowerLetter) { set(insert_[pos], lowerLetter); }
    void AllowReplace(std::size_t pos, unsigned char lowerLetter) { set(replace_[pos], lowerLetter); }
    void AllowDrop(std::size_t pos) { drop_[pos] = 1; }
    void AllowSwap(std::size_t pos) { swap_[pos] = 1; }

    // `letter` in any case.
    bool MayInsert(std::size_t pos, unsigned char letter) const { return has(insert_[pos], lower_[letter]); }
    bool MayReplace(std::size_t pos, unsigned char letter) const { return has(replace_[pos], lower_[letter]); }
    bool MayDrop(std::size_t pos) const { return drop_[pos] != 0; }
    // The letters at `pos` and `pos` + 1 exchanged.
    bool MaySwap(std::size_t pos) const { return swap_[pos] != 0; }

    // A candidate no dictionary word can rule out: a possessive.
    static bool AlwaysTested(const std::string& candidate) {
        const std::size_t n = candidate.size();
        return n >= 2 && candidate[n - 2] == '\'' && (candidate[n - 1] == 's' || candidate[n - 1] == 'S');
    }

private:
    using Letters = std::array<std::uint64_t, 4>;
    static void set(Letters& l, unsigned char c) { l[c >> 6] |= std::uint64_t(1) << (c & 63); }
    static bool has(const Letters& l, unsigned char c) { return (l[c >> 6] >> (c & 63)) & 1; }

    std::size_t length_ = 0;
    unsigned char lower_[256] = {};
    std::vector<Letters> insert_, replace_;
    std::vector<std::uint8_t> drop_, swap_;
};

}  // namespace scrivona
