// Building the word index of a definitions database: an entry per key listing
// its synsets in the order they were added, the entries cut into blocks by the
// first two bytes of their key codes (the only grouping the block ids allow),
// the blocks laid out in directory order and the directory that finds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions/IndexLookup.h"

namespace scrivona::definitions {

// The stored bytes of one block holding `entries` (any order; they are
// stored sorted by key). ESennicError for an entry without synsets or with
// more than kMaxEntrySynsets, or a key longer than kMaxIndexKey.
std::vector<std::uint8_t> EncodeIndexBlock(std::vector<TIndexRec> entries);

class TIndexBuilder {
public:
    struct TStatistics {
        std::size_t Entries = 0;
        std::size_t Blocks = 0;
        std::size_t LargestBlock = 0;  // entries
        std::size_t LargestBlockBytes = 0;
        std::size_t FullestBucket = 0;     // blocks
        std::size_t TruncatedEntries = 0;  // entries cut to kMaxEntrySynsets synsets
        std::size_t SkippedWords = 0;      // words without a key, or with one too long
        std::size_t Bytes = 0;             // block area and directory
    };

    // Adds a synset to the entry of the word's key, unless the entry lists it
    // already. A word without a key (punctuation only) or with an overlong
    // one is left out and counted.
    void Add(std::string_view word, std::uint32_t synsetOffset);

    // Codes the blocks and the directory. ESennicError when more than 255
    // blocks share a second code byte (the directory cannot hold them) or
    // the block area outgrows 24-bit offsets.
    void Build();

    const std::vector<std::uint8_t>& BlockArea() const { return blockArea_; }
    const std::vector<std::uint8_t>& Directory() const { return directory_; }
    const TStatistics& Statistics() const { return stats_; }

private:
    std::unordered_map<std::string, std::vector<std::uint32_t>> entries_;
    std::vector<std::uint8_t> blockArea_;
    std::vector<std::uint8_t> directory_;
    TStatistics stats_;
};

}  // namespace scrivona::definitions
