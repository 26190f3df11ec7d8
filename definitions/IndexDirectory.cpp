/*
 * Parses, queries and builds the stored two-level directory of index blocks. Read validates all
 * 256 buckets, and on any error it leaves the directory empty and rethrows. Find must come after a
 * successful Read: it binary-searches bucket c1 for c0 and takes the block's length from the next
 * block's offset in directory order. Write turns sorted (id, offset) pairs into the bucket bytes
 * that Read accepts.
 */
#include "definitions/IndexDirectory.h"

#include <algorithm>

#include "definitions/SennicErrors.h"
#include "platform/core/MappedFile.h"

namespace scrivona::definitions {

void TIndexDirectory::Clear() {
    for (auto& bucket : buckets_) bucket.clear();
    blocks_ = 0;
    blockAreaSize_ = 0;
}

void TIndexDirectory::Read(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t blockAreaSize) {
    Clear();
    try {
        // Carried across buckets, so offsets never decrease over the whole directory order. Find
        // relies on this when it subtracts one offset from the next.
        std::uint32_t previous = 0;
        for (auto& bucket : buckets_) {
            if (pos >= bytes.size()) throw ESennicError(kIndexError);
            const std::size_t count = bytes[pos++];
            // A bucket needs count * 4 bytes. Comparing against the bytes left avoids overflowing
            // pos; count is at most 255.
            if (count * 4 > bytes.size() - pos) throw ESennicError(kIndexError);
            bucket.reserve(count);
            for (std::size_t i = 0; i < count; ++i, pos += 4) {
                TRecord r{bytes[pos], loadU24LE(bytes.data() + pos + 1)};
                // c0 must rise strictly, so a duplicate id is rejected. An offset may equal
                // blockAreaSize, which gives a last block of length 0.
                if ((!bucket.empty() && r.C0 <= bucket.back().C0) || r.Offset < previous || r.Offset > blockAreaSize)
                    throw ESennicError(kIndexError);
                previous = r.Offset;
                bucket.push_back(r);
            }
            blocks_ += count;
        }
        // Set only after every bucket has parsed, so a failed Read never leaves a stale area size.
        blockAreaSize_ = blockAreaSize;
    } catch (...) {
        // Clears the buckets already filled so a failed read leaves an empty directory, then
        // rethrows the same error.
        Clear();
        throw;
    }
}

std::optional<TIndexBlockPlace> TIndexDirectory::Find(std::uint16_t blockId) const {
    // For example, blockId 0x0341 gives bucket c1 = 0x03 and c0 = 0x41.
    const std::size_t c1 = blockId >> 8;
    const std::uint8_t c0 = blockId & 0xFF;
    const auto& bucket = buckets_[c1];
    const auto it =
        std::lower_bound(bucket.begin(), bucket.end(), c0, [](const TRecord& r, std::uint8_t v) { return r.C0 < v; });
    if (it == bucket.end() || it->C0 != c0) return std::nullopt;
    // The block ends where the next block in directory order begins.
    std::uint32_t end = blockAreaSize_;
    if (it + 1 != bucket.end()) {
        end = (it + 1)->Offset;
    } else {
        // Skips empty buckets. If no later bucket has a block, the end stays at the end of the
        // block area.
        for (std::size_t next = c1 + 1; next < buckets_.size(); ++next)
            if (!buckets_[next].empty()) {
                end = buckets_[next].front().Offset;
                break;
            }
    }
    // Length is 0 when two consecutive blocks have the same offset.
    return TIndexBlockPlace{it->Offset, end - it->Offset};
}

std::vector<std::uint8_t> TIndexDirectory::Write(const std::vector<std::pair<std::uint16_t, std::uint32_t>>& blocks) {
    std::array<std::vector<TRecord>, 256> buckets;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [id, offset] = blocks[i];
        // Ids must rise strictly, so none can repeat, and the offset must fit in 24 bits (at most
        // 0xFFFFFF).
        if (offset > 0xFFFFFFu || (i > 0 && (id <= blocks[i - 1].first || offset < blocks[i - 1].second)))
            throw ESennicError(kIndexError);
        auto& bucket = buckets[id >> 8];
        // The bucket's count is stored in a single byte, so it can hold at most 255 records.
        if (bucket.size() == 255) throw ESennicError(kIndexError);
        bucket.push_back({static_cast<std::uint8_t>(id & 0xFF), offset});
    }
    std::vector<std::uint8_t> out;
    for (const auto& bucket : buckets) {
        out.push_back(static_cast<std::uint8_t>(bucket.size()));
        for (const auto& r : bucket) {
            out.push_back(r.C0);
            // Offset stored low byte first, as loadU24LE reads it back.
            out.push_back(static_cast<std::uint8_t>(r.Offset));
            out.push_back(static_cast<std::uint8_t>(r.Offset >> 8));
            out.push_back(static_cast<std::uint8_t>(r.Offset >> 16));
        }
    }
    return out;
}

}  // namespace scrivona::definitions
