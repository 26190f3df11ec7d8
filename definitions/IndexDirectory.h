// The directory of the definitions index: 256 buckets, bucket c1 listing the
// index blocks whose id (c0 + 256 * c1, the first two bytes of their keys'
// codes) has that second byte. A bucket is a count byte r and r records of
// c0 (1 byte) and the block's offset in the block area (24-bit little endian),
// sorted by c0. Blocks lie back to back in directory order; a block ends where
// the next one in that order begins, the last at the end of the block area.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace scrivona::definitions {

struct TIndexBlockPlace {
    std::uint32_t Offset = 0;  // within the block area
    std::uint32_t Length = 0;
};

class TIndexDirectory {
public:
    struct TRecord {
        std::uint8_t C0 = 0;
        std::uint32_t Offset = 0;
    };

    // Reads the 256 buckets from `bytes` at `pos`, advancing `pos`.
    // ESennicError ("Sennic index error") when the buckets run past the bytes,
    // a bucket is not sorted, or an offset leaves the block area or goes back.
    void Read(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t blockAreaSize);
    void Clear();

    bool Empty() const { return blocks_ == 0; }
    std::size_t BlockCount() const { return blocks_; }
    std::uint32_t BlockAreaSize() const { return blockAreaSize_; }
    const std::vector<TRecord>& Bucket(int c1) const { return buckets_[static_cast<std::size_t>(c1)]; }

    // The place of block `blockId` in the block area, or nothing when the
    // directory has no such block.
    std::optional<TIndexBlockPlace> Find(std::uint16_t blockId) const;

    // The stored directory for blocks given as (block id, offset in the block
    // area), in directory order: ids ascending, offsets non-decreasing.
    // ESennicError when they are not, an offset needs more than 24 bits, or a
    // bucket would hold more than 255 blocks.
    static std::vector<std::uint8_t> Write(const std::vector<std::pair<std::uint16_t, std::uint32_t>>& blocks);

private:
    std::array<std::vector<TRecord>, 256> buckets_;
    std::size_t blocks_ = 0;
    std::uint32_t blockAreaSize_ = 0;
};

}  // namespace scrivona::definitions
