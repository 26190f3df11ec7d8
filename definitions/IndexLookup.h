// The word index of the definitions database. Every key (SennicKey.h) has an
// entry listing the synsets that hold a word of that key. Entries are stored
// in blocks named by the first two bytes c0, c1 of their keys' codes (block
// id c0 + 256 * c1); the directory of blocks stays in memory, a block is read
// and decoded when a key falls into it, and the six most recently used blocks
// are kept decoded.
//
// A block, as stored:
//   counts   model C: one symbol per entry (its synset count, 1-128), then
//            the end symbol 0; flushed
//   entries  for each count in order: the entry's key code without its first
//            two bytes (nothing when the code has at most two), then
//            count * 3 bytes of synset offsets (24-bit little endian)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/IndexDirectory.h"

namespace scrivona::definitions {

class TSennicDatabase;

// Sets of parts of speech: bit i for part of speech i.
inline constexpr std::uint8_t kAllPartsOfSpeech = 0xFF;

// Longest key an index holds. Decoding gives up beyond it, so a damaged
// block cannot make the decoder run on through bits that read as zero.
inline constexpr std::size_t kMaxIndexKey = 255;
// Most synsets one entry can list (model C codes counts 1-128).
inline constexpr std::size_t kMaxEntrySynsets = 128;

// One index entry.
struct TIndexRec {
    std::string Key;                     // the entry's key; handed out as the key that matched
    std::vector<std::uint32_t> Offsets;  // its synsets, in stored order
    std::uint8_t Inflection = 0;         // 0 for the word itself, else TInflection of the base form
};

// One decoded block: its id and its entries sorted by key.
struct TIndexDiskRec {
    std::uint16_t BlockId = 0;
    std::vector<TIndexRec> Entries;

    const TIndexRec* Find(std::string_view key) const;
    // Index of the first entry whose key is not below `key`.
    std::size_t InsertionPoint(std::string_view key) const;
};

// The block id of a key code: c0 + 256 * c1, c1 taken as 0 for a one-byte code.
std::uint16_t IndexBlockIdOf(std::span<const std::uint8_t> code);

// Decodes the stored bytes of block `blockId` into `block`. ESennicError
// "Sennic index error" for an empty or damaged block (counts or keys running
// past the bytes, a key that does not belong to the block, a key twice).
void DecodeIndexBlock(std::uint16_t blockId, std::span<const std::uint8_t> bytes, TIndexDiskRec& block);

// Called for each entry found, with the parts of speech it may contribute
// (all for the word itself, one family for a base form).
using TIndexEntryHandler = std::function<void(const TIndexRec& entry, std::uint8_t partsOfSpeech)>;

class TIndexLookup {
public:
    static constexpr std::size_t kCachedBlocks = 6;

    explicit TIndexLookup(TSennicDatabase& db);
    ~TIndexLookup();
    TIndexLookup(const TIndexLookup&) = delete;
    TIndexLookup& operator=(const TIndexLookup&) = delete;

    // Reads the directory as stored (TIndexDirectory::Read) and forgets any
    // cached block.
    void ReadDirectory(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t blockAreaSize);
    const TIndexDirectory& Directory() const { return directory_; }

    // Looks the word's key up and hands its entry to `handler` with every
    // part of speech. With `derivedForms`, then for the noun, verb and
    // adjective families in turn, each candidate base form the database's
    // word lists give (a candidate with the word's own key is skipped) is
    // looked up and handed over with its inflection code and that family
    // alone. The word's key becomes the current key.
    void SearchIndex(std::string_view word, bool derivedForms, const TIndexEntryHandler& handler);

    // The index words around the current key, in alphabetical order: up to n
    // before its place and n after, each spelt as in the entry's first
    // synset. Returns the index in `list` of the key's place (the first word
    // at or after it, at most the last item), or -1 without a current key,
    // leaving `list` alone then.
    int ListNearbyWords(std::vector<std::string>& list, int n);

    // Makes block `blockId` current: from the cache (made most recently
    // used) or read and decoded, replacing the least recently used block
    // when six are cached. False, with the empty block current, when the
    // directory has no such block.
    bool LoadBlock(std::uint16_t blockId);
    // Frees every cached block; the empty block becomes current.
    void ClearCache();

    const TIndexDiskRec& CurrentBlock() const { return *current_; }
    const std::optional<std::string>& CurrentKey() const { return currentKey_; }
    // Ids of the cached blocks, least recently used first.
    std::vector<std::uint16_t> CachedBlockIds() const;

private:
    const TIndexRec* findKey(const std::string& key);

    TSennicDatabase& db_;
    TIndexDirectory directory_;
    // Every block id in code order (c0, then c1), for stepping to the
    // neighbouring blocks.
    std::vector<std::uint16_t> codeOrder_;
    std::vector<std::unique_ptr<TIndexDiskRec>> cache_;  // least recently used first
    TIndexDiskRec empty_;
    const TIndexDiskRec* current_ = &empty_;
    std::optional<std::string> currentKey_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace scrivona::definitions
