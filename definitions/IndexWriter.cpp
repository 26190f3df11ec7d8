/*
 * Turns added words into the stored word index. Add gathers each key's distinct synset offsets.
 * Build groups the entries into blocks by the block id of their key codes, encodes each block and
 * appends it to one block area, recording the block's id and starting offset. It then writes the
 * directory from those places. Build rebuilds the block area, directory and statistics from every
 * Add so far, keeping only the skipped-word count.
 */
#include "definitions/IndexWriter.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "definitions/ArithmeticCoder.h"
#include "definitions/IndexDirectory.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicKey.h"
#include "definitions/SennicModels.h"

namespace scrivona::definitions {

std::vector<std::uint8_t> EncodeIndexBlock(std::vector<TIndexRec> entries) {
    // Sorting makes the count symbols and the entry bytes written below follow one key order, so
    // count i belongs to entry i.
    std::sort(entries.begin(), entries.end(), [](const TIndexRec& a, const TIndexRec& b) { return a.Key < b.Key; });
    std::vector<int> counts;
    for (const auto& e : entries) {
        if (e.Offsets.empty() || e.Offsets.size() > kMaxEntrySynsets || e.Key.size() > kMaxIndexKey)
            throw ESennicError("Index entry \"" + e.Key + "\" cannot be stored: " + std::to_string(e.Offsets.size()) +
                               " synsets (1 to " + std::to_string(kMaxEntrySynsets) + " fit), a key of " +
                               std::to_string(e.Key.size()) + " bytes (at most " + std::to_string(kMaxIndexKey) + ")");
        counts.push_back(static_cast<int>(e.Offsets.size()));
    }
    // The end symbol 0 cannot be mistaken for a count, since entries without synsets were rejected
    // above.
    counts.push_back(0);
    std::vector<std::uint8_t> out = EncodeString(
        std::span<const int>(counts), [](int) { return ModelC(); }, 0);
    for (const auto& e : entries) {
        const std::vector<std::uint8_t> code = SennicKeyCode(e.Key);
        // The first two code bytes are implied by the block id, so only the rest is stored; a one-
        // or two-byte code stores nothing.
        if (code.size() > 2) out.insert(out.end(), code.begin() + 2, code.end());
        for (const std::uint32_t offset : e.Offsets) {
            if (offset > 0xFFFFFFu)
                throw ESennicError("Index entry \"" + e.Key + "\" cannot be stored: the synset offset " +
                                   std::to_string(offset) + " does not fit in 24 bits");
            // Little endian, for example offset 0x012345 is written as 0x45, 0x23, 0x01.
            out.push_back(static_cast<std::uint8_t>(offset));
            out.push_back(static_cast<std::uint8_t>(offset >> 8));
            out.push_back(static_cast<std::uint8_t>(offset >> 16));
        }
    }
    return out;
}

void TIndexBuilder::Add(std::string_view word, std::uint32_t synsetOffset) {
    std::string key = SennicKey(word);
    if (key.empty() || key.size() > kMaxIndexKey) {
        ++stats_.SkippedWords;
        return;
    }
    auto& offsets = entries_[std::move(key)];
    // The linear search keeps offsets in first-added order without duplicates, so adding a word
    // twice for one synset stores it once.
    if (std::find(offsets.begin(), offsets.end(), synsetOffset) == offsets.end()) offsets.push_back(synsetOffset);
}

void TIndexBuilder::Build() {
    const std::size_t skipped = stats_.SkippedWords;
    stats_ = TStatistics();
    stats_.SkippedWords = skipped;
    // Blocks by id, which is directory order: second code byte, then first.
    std::map<std::uint16_t, std::vector<TIndexRec>> blocks;
    for (const auto& [key, offsets] : entries_) {
        TIndexRec entry;
        entry.Key = key;
        entry.Offsets = offsets;
        // Cutting here, keeping the first 128 offsets added, avoids the exception EncodeIndexBlock
        // would throw for a longer entry.
        if (entry.Offsets.size() > kMaxEntrySynsets) {
            entry.Offsets.resize(kMaxEntrySynsets);
            ++stats_.TruncatedEntries;
        }
        blocks[IndexBlockIdOf(SennicKeyCode(key))].push_back(std::move(entry));
    }
    stats_.Entries = entries_.size();
    stats_.Blocks = blocks.size();

    std::array<std::size_t, 256> perBucket{};
    std::vector<std::pair<std::uint16_t, std::uint32_t>> places;
    blockArea_.clear();
    for (auto& [id, entries] : blocks) {
        stats_.LargestBlock = std::max(stats_.LargestBlock, entries.size());
        // id >> 8 is the second code byte c1; id 0x0361 has c1 = 3. The map walks ids in order, so
        // blocks sharing c1 come together with c0 rising.
        if (++perBucket[id >> 8] > 255)
            throw ESennicError("Index cannot be stored: more than 255 blocks share a second code byte");
        // Checked before appending, so each block's start offset fits in 24 bits even if the last
        // block ends beyond that.
        if (blockArea_.size() > 0xFFFFFFu) throw ESennicError("Index cannot be stored: block area too large");
        places.emplace_back(id, static_cast<std::uint32_t>(blockArea_.size()));
        const std::vector<std::uint8_t> bytes = EncodeIndexBlock(std::move(entries));
        stats_.LargestBlockBytes = std::max(stats_.LargestBlockBytes, bytes.size());
        blockArea_.insert(blockArea_.end(), bytes.begin(), bytes.end());
    }
    stats_.FullestBucket = *std::max_element(perBucket.begin(), perBucket.end());
    directory_ = TIndexDirectory::Write(places);
    stats_.Bytes = blockArea_.size() + directory_.size();
}

}  // namespace scrivona::definitions
