/*
 * Tests the definitions index: encoding and decoding of blocks, key lookup, the block cache,
 * derived-form search and the list of nearby words. The block tests group keys by the
 * IndexBlockIdOf of their key code, encode each group with EncodeIndexBlock and decode it under
 * its own id. The lookup tests write a small database with TSmallDatabase, open it as a
 * TSennicDatabase, call LoadIndex and search through its TIndexLookup. search records each
 * SearchIndex callback as key, inflection code and part-of-speech mask, so a case can state every
 * match in order. Damaged blocks must throw with the exact message "Sennic index error".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "definitions/IndexLookup.h"
#include "definitions/IndexWriter.h"
#include "definitions/SennicDatabase.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicKey.h"
#include "definitions/tests/SmallDatabase.h"

using namespace scrivona::definitions;
using scrivona::definitions::testing::TSmallDatabase;
using scrivona::definitions::testing::TSmallSynset;

namespace {

using Words = std::vector<std::string>;

// Returns the message of any std::exception that f throws, or "(nothing thrown)", so an
// expectation can compare the exact text.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// The block id comes from the key's code, not from the key text.
std::uint16_t blockOf(const std::string& key) { return IndexBlockIdOf(SennicKeyCode(key)); }

// Keys grouped by block, from the one- and two-letter keys and some longer
// ones: blocks of one entry and of many, codes of one, two and more bytes.
std::map<std::uint16_t, std::vector<std::string>> keysByBlock() {
    // Single letters and digits give short codes, and the two long keys give codes of several
    // bytes.
    std::vector<std::string> keys = {"S", "E", "R", "1", "0", "QWERTYKEYBOARD", "ZZZZZZZZZZZZZZZ"};
    for (char a = 'A'; a <= 'Z'; ++a) {
        keys.push_back(std::string(1, a));
        for (char b = 'A'; b <= 'Z'; ++b) keys.push_back(std::string{a, b});
    }
    std::map<std::uint16_t, std::vector<std::string>> blocks;
    // std::set sorts the keys and drops duplicates such as "S", listed twice, so each block's list
    // is in key order.
    for (const auto& k : std::set<std::string>(keys.begin(), keys.end())) blocks[blockOf(k)].push_back(k);
    return blocks;
}

}  // namespace

// Each entry gets offsets from a running counter, and the entries are encoded in reverse order.
// Decoding must return them sorted by key with their offsets unchanged. Blocks holding more than
// one key must occur more than ten times.
TEST(IndexBlock, EncodesAndDecodesEveryEntry) {
    std::size_t shortCodes = 0, multiEntry = 0;
    for (const auto& [id, keys] : keysByBlock()) {
        std::vector<TIndexRec> entries;
        std::uint32_t offset = 0x123456;
        for (const auto& k : keys) {
            TIndexRec e;
            e.Key = k;
            // One to three offsets, by key length mod 3: "S" (length 1) gets 2, "AB" gets 3, and
            // the fifteen-letter key gets 1.
            for (std::size_t i = 0; i <= k.size() % 3; ++i) e.Offsets.push_back(offset++);
            // A bool added to a count adds 0 or 1.
            shortCodes += SennicKeyCode(k).size() <= 2;
            entries.push_back(e);
        }
        multiEntry += keys.size() > 1;
        std::reverse(entries.begin(), entries.end());  // stored sorted whatever the order given
        const auto bytes = EncodeIndexBlock(entries);
        TIndexDiskRec block;
        DecodeIndexBlock(id, bytes, block);
        ASSERT_EQ(block.Entries.size(), keys.size());
        // The expected order is key order, matching what decoding returns.
        std::sort(entries.begin(), entries.end(), [](const TIndexRec& a, const TIndexRec& b) { return a.Key < b.Key; });
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(block.Entries[i].Key, entries[i].Key);
            EXPECT_EQ(block.Entries[i].Offsets, entries[i].Offsets);
        }
    }
    EXPECT_GT(shortCodes, 3u);  // codes of one or two bytes store no key bytes
    EXPECT_GT(multiEntry, 10u);
}

// Uses the block with the most keys. Each of these must raise the index error: no bytes, a block
// cut by one byte, its first two bytes alone, or 64 zero bytes. Decoding under an id with the low
// bit of both bytes flipped must also fail, as must a block holding the same key twice.
TEST(IndexBlock, DamagedBlocksRaiseIndexError) {
    const auto blocks = keysByBlock();
    const auto largest = std::max_element(
        blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    std::vector<TIndexRec> entries;
    for (const auto& k : largest->second) entries.push_back({k, {1, 2}, 0});
    const auto bytes = EncodeIndexBlock(entries);
    TIndexDiskRec block;
    const std::vector<std::uint8_t> empty;
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);  // the last offset loses a byte
    const std::vector<std::uint8_t> countsOnly(bytes.begin(), bytes.begin() + 2);
    const std::vector<std::uint8_t> zeros(64, 0);
    for (const auto* damaged : {&empty, &cut, &countsOnly, &zeros})
        EXPECT_EQ(messageOf([&] { DecodeIndexBlock(largest->first, *damaged, block); }), "Sennic index error");
    // Keys read under another block id are not that block's keys.
    EXPECT_EQ(messageOf([&] { DecodeIndexBlock(static_cast<std::uint16_t>(largest->first ^ 0x0101), bytes, block); }),
              "Sennic index error");
    // The same key twice.
    EXPECT_EQ(messageOf([&] {
                  DecodeIndexBlock(blockOf("DOG"), EncodeIndexBlock({{"DOG", {1}, 0}, {"DOG", {2}, 0}}), block);
              }),
              "Sennic index error");
    // Entries with no offsets or with 129 offsets cannot be encoded.
    EXPECT_THROW(EncodeIndexBlock({{"DOG", {}, 0}}), ESennicError);
    EXPECT_THROW(EncodeIndexBlock({{"DOG", std::vector<std::uint32_t>(129, 1), 0}}), ESennicError);
}

namespace {

// Records what SearchIndex hands over: (key, inflection code, parts of speech).
using Call = std::tuple<std::string, int, int>;

// Loads the index before searching, then collects every callback for word in order, with derived
// forms on or off.
std::vector<Call> search(TSennicDatabase& db, const std::string& word, bool derived) {
    db.LoadIndex();
    std::vector<Call> calls;
    db.Index()->SearchIndex(
        word, derived, [&](const TIndexRec& e, std::uint8_t pos) { calls.emplace_back(e.Key, e.Inflection, pos); });
    return calls;
}

}  // namespace

// Lookup must match the stored key whatever the case, blanks, hyphens, apostrophes or trailing
// dots. Part of a phrase, punctuation alone, an empty word and swapped words find nothing. A match
// comes back once with inflection 0 and kAllPartsOfSpeech. CurrentKey holds the typed word's key
// whether or not it was found.
TEST(IndexLookup, KeysIgnoreCaseBlanksHyphensAndApostrophes) {
    TSmallDatabase small({{posNoun, {"ice cream"}, "a frozen dessert", {}},
                          {posAdverb, {"o'clock"}, "of the clock", {}},
                          {posNoun, {"well-being"}, "health", {}}});
    TSennicDatabase db(small.Path);
    const struct {
        const char* word;
        const char* key;  // empty: not found
    } cases[] = {
        {"ice cream", "ICECREAM"},
        {"ICE-CREAM", "ICECREAM"},
        {"icecream", "ICECREAM"},
        {"Ice  Cream.", "ICECREAM"},
        {"oclock", "OCLOCK"},
        {"O'Clock", "OCLOCK"},
        {"wellbeing", "WELLBEING"},
        {"Well Being", "WELLBEING"},
        {"ice", ""},
        {"'-.", ""},
        {"", ""},
        {"cream ice", ""},
    };
    for (const auto& c : cases) {
        const auto calls = search(db, c.word, false);
        if (*c.key)
            EXPECT_EQ(calls, std::vector<Call>({{c.key, 0, kAllPartsOfSpeech}})) << c.word;
        else
            EXPECT_TRUE(calls.empty()) << c.word;
        EXPECT_EQ(db.Index()->CurrentKey(), SennicKey(c.word));
    }
    // After these searches the database's open count is back to zero.
    EXPECT_EQ(db.OpenCount(), 0);
}

// Seven words in seven blocks against a cache of six. CachedBlockIds runs from least to most
// recently used. A cache hit costs no read and moves its block to the back. The seventh block
// evicts the front one, and asking for the evicted block again costs one read.
TEST(IndexLookup, SixBlocksAreCachedAndTheLeastRecentlyUsedGoes) {
    // Seven words in seven blocks.
    const Words words = {"apple", "bread", "cider", "dough", "fudge", "honey", "melon"};
    std::set<std::uint16_t> ids;
    std::vector<TSmallSynset> synsets;
    for (const auto& w : words) {
        ids.insert(blockOf(SennicKey(w)));
        synsets.push_back({posNoun, {w}, "food", {}});
    }
    // The eviction checks below hold only if every word has its own block.
    ASSERT_EQ(ids.size(), words.size());
    TSmallDatabase small(synsets);
    TSennicDatabase db(small.Path);
    db.LoadIndex();
    TIndexLookup& index = *db.Index();
    // Fills all six slots, oldest first: apple, bread, cider, dough, fudge, honey.
    for (std::size_t i = 0; i < 6; ++i) ASSERT_EQ(search(db, words[i], false).size(), 1u);
    EXPECT_EQ(index.CachedBlockIds().size(), 6u);

    // A cached block costs no read and becomes the most recently used.
    auto reads = db.ReadCount();
    search(db, words[0], false);
    EXPECT_EQ(db.ReadCount(), reads);
    // "APPLE" and SennicKey("apple") give the same block.
    EXPECT_EQ(index.CachedBlockIds().back(), blockOf("APPLE"));
    EXPECT_EQ(index.CachedBlockIds().front(), blockOf("BREAD"));

    // The seventh replaces the least recently used one ("bread", as "apple"
    // was used again).
    search(db, words[6], false);
    EXPECT_EQ(db.ReadCount(), reads + 1);
    const auto cached = index.CachedBlockIds();
    EXPECT_EQ(cached.size(), 6u);
    EXPECT_EQ(std::count(cached.begin(), cached.end(), blockOf("BREAD")), 0);
    EXPECT_EQ(cached.back(), blockOf("MELON"));
    reads = db.ReadCount();
    search(db, "bread", false);
    EXPECT_EQ(db.ReadCount(), reads + 1);

    // A block the directory does not have: not found, the empty block current.
    EXPECT_FALSE(index.LoadBlock(static_cast<std::uint16_t>(blockOf("APPLE") ^ 0x5555)));
    EXPECT_TRUE(index.CurrentBlock().Entries.empty());
    index.ClearCache();
    EXPECT_TRUE(index.CachedBlockIds().empty());
}

// Each inflection list is a raw string with entries framed by \r. With derived forms on, the word
// itself is tried first, then its base forms, each reported with a code and the mask of the family
// that produced it. "walks" finds WALKS itself, then WALK as a noun (code 1) and as a verb (code
// 2). "went" and "walked" both give code 3. With derived forms off, "walked" finds nothing.
TEST(IndexLookup, DerivedFormsLookUpEachFamilysBaseForms) {
    // "sheep" is its own plural: that candidate has the word's key and is not
    // looked up again.
    const TInflectionLists lists{"\rSHEEP,SHEEP\r", "\rGO,WENT,GONE,GOING,GOES\r", "\rGOOD,BETTER,BEST\r", "\rHAPPY\r",
                                 "\rSTOP\r"};
    TSmallDatabase small({{posNoun, {"sheep"}, "a woolly animal", {}},
                          {posNoun, {"walk"}, "a stroll", {}},
                          {posVerb, {"walk"}, "use one's feet", {}},
                          {posVerb, {"go"}, "move", {}},
                          {posAdjective, {"good"}, "fine", {}},
                          {posAdjective, {"happy"}, "glad", {}},
                          {posNoun, {"walks"}, "paths", {}}},
                         lists);
    TSennicDatabase db(small.Path);
    // Single-bit masks, one per part of speech, as SearchIndex passes them for a derived match.
    const int noun = 1 << posNoun, verb = 1 << posVerb, adjective = 1 << posAdjective;
    const struct {
        const char* word;
        std::vector<Call> calls;
    } cases[] = {
        {"sheep", {{"SHEEP", 0, kAllPartsOfSpeech}}},
        {"walks", {{"WALKS", 0, kAllPartsOfSpeech}, {"WALK", 1, noun}, {"WALK", 2, verb}}},
        {"walked", {{"WALK", 3, verb}}},
        {"walking", {{"WALK", 5, verb}}},
        {"went", {{"GO", 3, verb}}},
        {"better", {{"GOOD", 6, adjective}}},
        {"happiest", {{"HAPPY", 7, adjective}}},
        {"more happy", {{"HAPPY", 6, adjective}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(search(db, c.word, true), c.calls) << c.word;
        EXPECT_EQ(db.Index()->CurrentKey(), SennicKey(c.word));  // the word's, not a base form's
    }
    EXPECT_EQ(search(db, "walked", false), std::vector<Call>());
}

// Covers every two-letter word except those starting with "m", spread over more than twenty
// blocks. The expected list is built from the words sorted by key: lower_bound finds the typed
// key's place "at", and the list runs from n words before it to n words after it, clipped at both
// ends. For "zzz" with n = 3, "at" is the size of the list, so the last three words come back and
// pos is 2.
TEST(IndexLookup, NearbyWordsAroundAKeyAcrossBlocks) {
    // Every two-letter word but those beginning with "m", spread over many
    // blocks; "Ax" is spelt with a capital and "b b" with a blank.
    std::vector<TSmallSynset> synsets;
    std::vector<std::string> sorted;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) {
            if (a == 'm') continue;
            std::string w{a, b};
            if (w == "ax") w = "Ax";
            if (w == "bb") w = "b b";
            synsets.push_back({posNoun, {w}, "a word", {}});
            sorted.push_back(w);
        }
    TSmallDatabase small(synsets);
    ASSERT_GT(small.Statistics.Blocks, 20u);
    auto keyLess = [](const std::string& a, const std::string& b) { return SennicKey(a) < SennicKey(b); };
    std::sort(sorted.begin(), sorted.end(), keyLess);

    TSennicDatabase db(small.Path);
    Words list{"left alone"};
    db.LoadIndex();
    // Before any search, ListNearbyWords returns -1 and leaves the list as it was.
    EXPECT_EQ(db.Index()->ListNearbyWords(list, 20), -1);  // nothing looked up yet
    EXPECT_EQ(list, Words{"left alone"});

    for (const char* word : {"mm", "m", "a", "0", "zz", "zzz", "Ax", "bb", "qq", "", "m5"}) {
        // n = 0 lists only the word at the key's place.
        for (int n : {20, 3, 0}) {
            search(db, word, false);
            list.clear();
            const int pos = db.Index()->ListNearbyWords(list, n);
            // Expected: n words before the key's place and the word there with n more.
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), std::string(word), keyLess) - sorted.begin();
            const auto first = std::max<std::ptrdiff_t>(at - n, 0);
            const auto last = std::min<std::ptrdiff_t>(at + n + 1, static_cast<std::ptrdiff_t>(sorted.size()));
            const Words expected(sorted.begin() + first, sorted.begin() + last);
            EXPECT_EQ(list, expected) << word << " " << n;
            // pos is at - first, except that a key sorting past every word points at the last
            // entry.
            EXPECT_EQ(pos, std::min<std::ptrdiff_t>(at - first, static_cast<std::ptrdiff_t>(expected.size()) - 1))
                << word << " " << n;
            // Asking again gives the same list: the blocks it stepped through
            // do not move the key's place.
            Words again;
            EXPECT_EQ(db.Index()->ListNearbyWords(again, n), pos);
            EXPECT_EQ(again, list);
        }
    }
    // Stepping across blocks also leaves the open count at zero.
    EXPECT_EQ(db.OpenCount(), 0);
}
