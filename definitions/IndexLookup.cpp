/*
 * Decodes index blocks and looks up keys in them, with a small cache of recently used blocks. A
 * block holds an arithmetic-coded list of offset counts ended by 0, then for each entry its stored
 * key-code bytes and 3-byte offsets. ReadDirectory must run before any lookup: it empties the
 * cache and orders the block ids by code value for the nearby-word walk. current_ points at the
 * block LoadBlock last made current, or at empty_; SearchIndex records the key that
 * ListNearbyWords later starts from.
 */
#include "definitions/IndexLookup.h"

#include <algorithm>

#include "definitions/ArithmeticCoder.h"
#include "definitions/SennicDatabase.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicKey.h"
#include "definitions/SennicModels.h"
#include "platform/core/MappedFile.h"

namespace scrivona::definitions {

namespace {

// Code bytes fed to the key decoder: the block id's two and up to this many
// stored ones. No key the writer accepts has a longer code.
constexpr std::size_t kMaxStoredKeyCode = 510;

// The block id read as the first two code bytes, c0 high: the order of codes.
std::uint16_t codeValue(std::uint16_t blockId) {
    // Swaps the two bytes. For example, blockId 0x0341 (c0 0x41, c1 0x03) becomes 0x4103, so
    // sorting compares the first code byte, then the second.
    return static_cast<std::uint16_t>(((blockId & 0xFF) << 8) | (blockId >> 8));
}

}  // namespace

// Binary search, valid because DecodeIndexBlock leaves Entries sorted by Key with no duplicates.
const TIndexRec* TIndexDiskRec::Find(std::string_view key) const {
    const std::size_t at = InsertionPoint(key);
    return at < Entries.size() && Entries[at].Key == key ? &Entries[at] : nullptr;
}

// The index of the first entry whose key is not less than `key`, or Entries.size() when every key
// is smaller.
std::size_t TIndexDiskRec::InsertionPoint(std::string_view key) const {
    const auto it = std::lower_bound(Entries.begin(), Entries.end(), key,
                                     [](const TIndexRec& e, std::string_view k) { return e.Key < k; });
    return static_cast<std::size_t>(it - Entries.begin());
}

// Missing code bytes count as 0, so an empty code gives block 0 and a one-byte code gives c1 = 0.
std::uint16_t IndexBlockIdOf(std::span<const std::uint8_t> code) {
    const std::uint16_t c0 = code.empty() ? 0 : code[0];
    const std::uint16_t c1 = code.size() < 2 ? 0 : code[1];
    return static_cast<std::uint16_t>(c0 | (c1 << 8));
}

void DecodeIndexBlock(std::uint16_t blockId, std::span<const std::uint8_t> bytes, TIndexDiskRec& block) {
    block.BlockId = blockId;
    block.Entries.clear();
    if (bytes.empty()) throw ESennicError(kIndexError);

    // The counts. Every entry takes at least three offset bytes, which bounds
    // how many a damaged block can claim.
    std::vector<int> counts;
    {
        TArithmeticDecoder decoder(bytes);
        for (;;) {
            const int count = decoder.Decode(ModelC());
            if (count == 0) break;
            // Every count needs at least three offset bytes, so the list of counts can be at most
            // bytes.size() / 3 long. This also ends the loop on a damaged block, where the decoder
            // reads zeros past the end.
            if ((counts.size() + 1) * 3 > bytes.size()) throw ESennicError(kIndexError);
            counts.push_back(count);
        }
    }
    // The decoder does not report where it stopped, so the counts and their 0 are encoded again.
    // The length of that stream is where the entries begin.
    counts.push_back(0);
    std::size_t pos = EncodeString(
                          std::span<const int>(counts), [](int) { return ModelC(); }, 0)
                          .size();
    counts.pop_back();
    if (pos > bytes.size()) throw ESennicError(kIndexError);

    const std::uint8_t c0 = static_cast<std::uint8_t>(blockId & 0xFF);
    const std::uint8_t c1 = static_cast<std::uint8_t>(blockId >> 8);
    std::vector<std::uint8_t> code;
    block.Entries.reserve(counts.size());
    for (const int count : counts) {
        code.assign({c0, c1});
        // Offers the decoder as many stored bytes as it may need, or fewer near the end of the
        // block. How many actually belong to this key is learned from the key's own code below.
        const std::size_t stored = std::min(kMaxStoredKeyCode, bytes.size() - pos);
        code.insert(code.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                    bytes.begin() + static_cast<std::ptrdiff_t>(pos + stored));
        std::optional<std::string> key = DecodeSennicKey(code, kMaxIndexKey);
        if (!key) throw ESennicError(kIndexError);
        // The key's own code tells how many of its bytes are stored, and must
        // begin with the block id.
        const std::vector<std::uint8_t> own = SennicKeyCode(*key);
        if (IndexBlockIdOf(own) != blockId) throw ESennicError(kIndexError);
        // The first two code bytes are the block id and are not stored. A code of two bytes or
        // fewer stores none.
        const std::size_t length = own.size() > 2 ? own.size() - 2 : 0;
        if (length > bytes.size() - pos) throw ESennicError(kIndexError);
        pos += length;
        const std::size_t offsetBytes = static_cast<std::size_t>(count) * 3;
        if (offsetBytes > bytes.size() - pos) throw ESennicError(kIndexError);
        TIndexRec entry;
        entry.Key = std::move(*key);
        entry.Offsets.reserve(static_cast<std::size_t>(count));
        // Each offset is 3 bytes, little endian.
        for (int i = 0; i < count; ++i, pos += 3) entry.Offsets.push_back(loadU24LE(bytes.data() + pos));
        block.Entries.push_back(std::move(entry));
    }
    // Stored order need not be key order. Sorting enables the binary searches in Find and
    // InsertionPoint, and a repeated key makes the block damaged.
    std::sort(block.Entries.begin(), block.Entries.end(),
              [](const TIndexRec& a, const TIndexRec& b) { return a.Key < b.Key; });
    for (std::size_t i = 1; i < block.Entries.size(); ++i)
        if (block.Entries[i].Key == block.Entries[i - 1].Key) throw ESennicError(kIndexError);
}

TIndexLookup::TIndexLookup(TSennicDatabase& db) : db_(db) {}

TIndexLookup::~TIndexLookup() = default;

void TIndexLookup::ReadDirectory(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t blockAreaSize) {
    // Cached blocks and the code order belong to the previous directory, so both are dropped
    // before reading the new one.
    ClearCache();
    codeOrder_.clear();
    directory_.Read(bytes, pos, blockAreaSize);
    for (int c1 = 0; c1 < 256; ++c1)
        for (const auto& r : directory_.Bucket(c1)) codeOrder_.push_back(static_cast<std::uint16_t>(r.C0 | (c1 << 8)));
    std::sort(codeOrder_.begin(), codeOrder_.end(),
              [](std::uint16_t a, std::uint16_t b) { return codeValue(a) < codeValue(b); });
}

void TIndexLookup::ClearCache() {
    cache_.clear();
    current_ = &empty_;
}

std::vector<std::uint16_t> TIndexLookup::CachedBlockIds() const {
    std::vector<std::uint16_t> ids;
    for (const auto& block : cache_) ids.push_back(block->BlockId);
    return ids;
}

// On a hit, the block moves to the back of the cache, which is kept from least to most recently
// used. On a miss, current_ is reset first, so a missing or damaged block never leaves a stale
// block current.
bool TIndexLookup::LoadBlock(std::uint16_t blockId) {
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
        if ((*it)->BlockId == blockId) {
            std::rotate(it, it + 1, cache_.end());
            current_ = cache_.back().get();
            return true;
        }
    current_ = &empty_;
    const std::optional<TIndexBlockPlace> place = directory_.Find(blockId);
    if (!place) return false;

    std::unique_ptr<TIndexDiskRec> block;
    if (cache_.size() < kCachedBlocks) {
        block = std::make_unique<TIndexDiskRec>();
    } else {
        // When the cache is full, the least recently used block's object is reused for the new
        // block.
        block = std::move(cache_.front());
        cache_.erase(cache_.begin());
    }
    // The directory keeps every block inside the block area; the read checks
    // the area against the file.
    db_.ReadBytes(std::uint64_t(db_.BlockAreaOffset()) + place->Offset, place->Length, buffer_);
    // If decoding throws, the block never reaches the cache. When it was an evicted one, the cache
    // is one block shorter afterward.
    DecodeIndexBlock(blockId, buffer_, *block);  // a damaged block is not cached
    cache_.push_back(std::move(block));
    current_ = cache_.back().get();
    return true;
}

// Null when the key's block is not in the directory or the block has no such key.
const TIndexRec* TIndexLookup::findKey(const std::string& key) {
    const std::vector<std::uint8_t> code = SennicKeyCode(key);
    if (!LoadBlock(IndexBlockIdOf(code))) return nullptr;
    return current_->Find(key);
}

void TIndexLookup::SearchIndex(std::string_view word, bool derivedForms, const TIndexEntryHandler& handler) {
    const std::string key = SennicKey(word);
    // Recorded even when nothing is found, so ListNearbyWords starts from this key.
    currentKey_ = key;
    // The handler gets a copy: it may read synsets, and the cached entry must
    // keep its own key and code.
    auto take = [&](const std::string& k, std::uint8_t code, std::uint8_t partsOfSpeech) {
        const TIndexRec* found = findKey(k);
        if (!found) return;
        TIndexRec entry = *found;
        entry.Key = k;
        entry.Inflection = code;
        handler(entry, partsOfSpeech);
    };
    // A direct match gets inflection 0 and every part of speech; a key longer than kMaxIndexKey is
    // never looked up.
    if (key.size() <= kMaxIndexKey) take(key, 0, kAllPartsOfSpeech);
    if (!derivedForms) return;

    const TWordMorpher& morpher = db_.Morpher();
    std::vector<std::string> candidates;
    for (int family = famNoun; family <= famAdjective; ++family) {
        candidates.clear();
        // Noun base forms keep infPlural; the verb and adjective morphers may set another
        // inflection code.
        std::uint8_t code = infPlural;
        if (family == famNoun)
            morpher.NounBaseForms(word, candidates);
        else if (family == famVerb)
            morpher.VerbBaseForms(word, candidates, code);
        else
            morpher.AdjectiveBaseForms(word, candidates, code);
        for (const std::string& candidate : candidates) {
            const std::string candidateKey = SennicKey(candidate);
            // Skips a base form with the word's own key, which the direct lookup already handled,
            // and one too long to be indexed.
            if (candidateKey == key || candidateKey.size() > kMaxIndexKey) continue;
            // A match through a base form allows only the part of speech of the family that
            // produced it.
            take(candidateKey, code, static_cast<std::uint8_t>(1u << family));
        }
    }
}

// Gathers up to n entries before and n after the current key's place, crossing block boundaries in
// code order. Returns the place's index in `list`, or -1 when no search has set a key or the list
// is empty. A negative n counts as 0.
int TIndexLookup::ListNearbyWords(std::vector<std::string>& list, int n) {
    if (!currentKey_) return -1;
    list.clear();
    if (n < 0) n = 0;
    TSennicDatabase::TOpenScope scope(db_);

    // Entries as (key, first synset); blocks may leave the cache while the
    // list is gathered, so nothing points into them.
    struct TItem {
        std::string Key;
        std::uint32_t First = 0;
    };
    std::vector<TItem> items;
    auto item = [](const TIndexRec& e) { return TItem{e.Key, e.Offsets.empty() ? 0u : e.Offsets.front()}; };

    const std::string& key = *currentKey_;
    const std::uint16_t id = IndexBlockIdOf(SennicKeyCode(key));
    // The key's block, and the places in code order of the blocks that come
    // before it alphabetically (larger codes) and after it (smaller codes).
    const auto at = std::lower_bound(codeOrder_.begin(), codeOrder_.end(), codeValue(id),
                                     [](std::uint16_t a, std::uint16_t v) { return codeValue(a) < v; });
    // `at` is where the key's block id falls in code order. Blocks from `at` on have larger codes
    // and come earlier alphabetically; blocks before `at` come later.
    std::ptrdiff_t earlier = at - codeOrder_.begin();
    std::ptrdiff_t later = earlier - 1;
    std::ptrdiff_t pos = 0;
    if (LoadBlock(id)) {
        // The key's own block sits at `at` and is already used, so the walk to earlier blocks
        // begins after it.
        ++earlier;
        const auto& entries = current_->Entries;
        const std::ptrdiff_t p = static_cast<std::ptrdiff_t>(current_->InsertionPoint(key));
        // For example, with n = 2 and p = 0 in a block of 5 entries, first = 0 and last = 2, so
        // three items are taken and pos = 0.
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(p - n, 0);
        const std::ptrdiff_t last = std::min<std::ptrdiff_t>(p + n, static_cast<std::ptrdiff_t>(entries.size()) - 1);
        for (std::ptrdiff_t i = first; i <= last; ++i) items.push_back(item(entries[static_cast<std::size_t>(i)]));
        pos = p - first;
    }
    const std::ptrdiff_t blocks = static_cast<std::ptrdiff_t>(codeOrder_.size());
    while (pos < n && earlier < blocks) {
        LoadBlock(codeOrder_[static_cast<std::size_t>(earlier++)]);
        const auto& entries = current_->Entries;
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n - pos), entries.size());
        std::vector<TItem> front;
        for (std::size_t i = entries.size() - take; i < entries.size(); ++i) front.push_back(item(entries[i]));
        // Entries from earlier blocks go in front of the list, so pos moves forward by the number
        // added.
        items.insert(items.begin(), front.begin(), front.end());
        pos += static_cast<std::ptrdiff_t>(take);
    }
    // After the place: the word at it and n more.
    auto following = [&] { return static_cast<std::ptrdiff_t>(items.size()) - pos - 1; };
    while (following() < n && later >= 0) {
        LoadBlock(codeOrder_[static_cast<std::size_t>(later--)]);
        const auto& entries = current_->Entries;
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n - following()), entries.size());
        for (std::size_t i = 0; i < take; ++i) items.push_back(item(entries[i]));
    }

    // Each word as its first synset spells it ("New York", not NEWYORK).
    list.reserve(items.size());
    for (const TItem& it : items) {
        std::string word = it.Key;
        // When no word of the first synset has the same key, the key itself is listed.
        const auto synset = db_.ReadSynset(it.First);
        for (const std::string& w : synset->Words)
            if (SennicKey(w) == it.Key) {
                word = w;
                break;
            }
        list.push_back(std::move(word));
    }
    // Clipped to the last item; an empty list yields -1.
    return static_cast<int>(std::min<std::ptrdiff_t>(pos, static_cast<std::ptrdiff_t>(list.size()) - 1));
}

}  // namespace scrivona::definitions
