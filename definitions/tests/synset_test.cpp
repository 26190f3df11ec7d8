/*
 * Tests for synset records. SynsetText joins words and gloss into one text, and SplitSynsetText
 * takes it apart again. EncodeSynsetRecord writes an arithmetic-coded head of pointer types and
 * word numbers, then the pointer targets, then the packed text ending in a zero byte.
 * DecodeSynsetRecord reads such a record back. The tests check round trips, the head's length,
 * refusals of input the format cannot hold, and truncated records.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "definitions/ArithmeticCoder.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicModels.h"
#include "definitions/Synset.h"
#include "definitions/SynsetText.h"

using namespace scrivona::definitions;

using Words = std::vector<std::string>;

TEST(SynsetText, JoinsWordsWithSemicolonsInsideEntries) {
    // Each word ends in a blank, and blanks or underscores inside a word become semicolons. A
    // semicolon then starts the gloss, which also ends in a blank, so an empty gloss gives "; ".
    EXPECT_EQ(SynsetText({"ice cream", "icecream"}, "frozen dessert"), "ice;cream icecream ;frozen dessert ");
    EXPECT_EQ(SynsetText({"ice_cream"}, ""), "ice;cream ; ");
}

// The text is split at the first " ;". Words are split on blanks, with their semicolons turned
// back into blanks. The gloss drops its final character, and an empty or missing gloss becomes the
// words joined by ", ".
TEST(SynsetText, SplitsWordsAndGloss) {
    struct Case {
        std::string text;
        Words words;
        std::string gloss;
    };
    const Case cases[] = {
        {"ice;cream icecream ;frozen dessert ", {"ice cream", "icecream"}, "frozen dessert"},
        {"dog ;a pet; \"the dog ;barked\" ", {"dog"}, "a pet; \"the dog ;barked\""},  // first " ;" only
        {"a b ; ", {"a", "b"}, "a, b"},                                               // empty gloss
        {"a b ;", {"a", "b"}, "a, b"},
        {"a ;xy", {"a"}, "x"},  // the final character is dropped, whatever it is
        {"no mark here ", {"no", "mark", "here"}, "no, mark, here"},
    };
    for (const auto& c : cases) {
        Words words;
        std::string gloss;
        SplitSynsetText(c.text, words, gloss);
        EXPECT_EQ(words, c.words) << c.text;
        EXPECT_EQ(gloss, c.gloss) << c.text;
    }
}

TEST(SynsetRecord, RoundTripsWordsGlossAndPointers) {
    struct Case {
        Words words;
        std::string gloss;
        std::vector<TSynsetPointer> pointers;
    };
    std::vector<TSynsetPointer> many;
    // Targets run up to 599 * 977 = 585223, well inside 24 bits.
    for (int i = 0; i < 600; ++i) many.push_back({relTypes, static_cast<std::uint32_t>(i * 977), 0, 0});
    const Case cases[] = {
        {{"dog", "domestic dog", "Canis familiaris"}, "a member of the genus Canis", {}},
        {{"good"}, "", {{relAntonyms, 0xFFFFFF, 1, 1}}},
        {{"a", "b"},
         "Paris / Z\x01",
         {{relTypeOf, 12345, 0, 0}, {relDerived, 0, 27, 27}, {relSimilar, 7, 2, 0}, {relTypes, 99, 0, 3}}},
        {{"city"}, "large town", many},
    };
    for (const auto& c : cases) {
        // The expected gloss is built with the same join-and-split, so the empty-gloss rule
        // applies on both sides.
        const auto record = EncodeSynsetRecord(c.words, c.gloss, c.pointers);
        ASSERT_LE(record.size(), kMaxSynsetRecord);
        const TSynset s = DecodeSynsetRecord(record);
        EXPECT_EQ(s.Words, c.words);
        EXPECT_EQ(s.OriginalWords, c.words);
        Words noWords;
        std::string expectedGloss;
        SplitSynsetText(SynsetText(c.words, c.gloss), noWords, expectedGloss);
        EXPECT_EQ(s.Gloss, expectedGloss);
        EXPECT_EQ(s.Pointers, c.pointers);
    }
}

// With no pointers, the head is only kPointerEnd coded in its own context, and no target bytes
// follow; the packed text and its zero byte come next.
TEST(SynsetRecord, WithoutPointersTheHeadIsTheEndSymbolAlone) {
    TArithmeticEncoder e;
    e.Encode(ModelP(kPointerEnd), kPointerEnd);
    e.Flush();
    const auto head = e.Bytes();
    const auto record = EncodeSynsetRecord({"cat"}, "", {});
    ASSERT_EQ(SynsetHeadLength({}), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.begin() + head.size()), head);
    const std::string packed = PackSynsetText("cat ; ");
    EXPECT_EQ(std::string(record.begin() + head.size(), record.end()), packed + std::string(1, '\0'));
}

TEST(SynsetRecord, OffsetsFollowAHeadThatEndsOnAByteBoundary) {
    // Find pointers whose head's bits fill whole bytes: the empty byte after
    // them belongs to the head, and the offsets begin after it.
    std::mt19937 rng(2);
    // The seeded generator tries random pointer sets until one head's bits fill whole bytes, so
    // the test is repeatable.
    for (int attempt = 0; attempt < 20000; ++attempt) {
        std::vector<TSynsetPointer> pointers(1 + rng() % 3);
        for (auto& p : pointers)
            p = {static_cast<std::uint8_t>(rng() % 12), static_cast<std::uint32_t>(rng() & 0xFFFFFF),
                 static_cast<std::uint8_t>(rng() % 3), static_cast<std::uint8_t>(rng() % 3)};
        TArithmeticEncoder e;
        // The first type is coded in the kPointerEnd context and each later type in the context of
        // the one before. All types come first; the word numbers follow, with source then target
        // for each pointer.
        int context = kPointerEnd;
        for (const auto& p : pointers) {
            e.Encode(ModelP(context), p.Type);
            context = p.Type;
        }
        e.Encode(ModelP(context), kPointerEnd);
        for (const auto& p : pointers) {
            e.Encode(ModelW(), p.SourceWord);
            e.Encode(ModelW(), p.TargetWord);
        }
        e.Flush();
        if (e.BitsWritten() % 8 != 0) continue;
        const auto record = EncodeSynsetRecord({"x"}, "y", pointers);
        // The head counts its whole bytes plus the empty byte after them, and the first target's
        // low byte comes right after that.
        EXPECT_EQ(SynsetHeadLength(pointers), e.BitsWritten() / 8 + 1);
        EXPECT_EQ(record[e.BitsWritten() / 8], 0);
        EXPECT_EQ(record[e.BitsWritten() / 8 + 1], pointers[0].Target & 0xFF);
        EXPECT_EQ(DecodeSynsetRecord(record).Pointers, pointers);
        return;
    }
    FAIL() << "no head ending on a byte boundary found";
}

// The cases cover a pointer type of 12 (relSynonyms), word number 28, a target of 2^24 and 700
// pointers; the random types above stay below 12.
TEST(SynsetRecord, WriterRefusesWhatTheFormatCannotHold) {
    std::vector<TSynsetPointer> tooMany(700, TSynsetPointer{relTypes, 1, 0, 0});
    const std::string longGloss(3000, 'x');
    struct Case {
        const char* what;
        Words words;
        std::string gloss;
        std::vector<TSynsetPointer> pointers;
    };
    const Case cases[] = {
        {"empty word", {""}, "g", {}},
        {"semicolon", {"a;b"}, "g", {}},
        {"leading blank", {" a"}, "g", {}},
        {"trailing underscore", {"a_"}, "g", {}},
        {"type 12", {"a"}, "g", {{relSynonyms, 0, 0, 0}}},
        {"word number 28", {"a"}, "g", {{relAntonyms, 0, 28, 1}}},
        {"target beyond 24 bits", {"a"}, "g", {{relAntonyms, 0x1000000, 0, 0}}},
        {"record too long", {"a"}, "g", tooMany},
        {"text too long", {"a"}, longGloss, {}},
    };
    for (const auto& c : cases) EXPECT_THROW(EncodeSynsetRecord(c.words, c.gloss, c.pointers), ESennicError) << c.what;
}

// Every proper prefix, the empty one included, must raise an error rather than decode part of the
// record.
TEST(SynsetRecord, ATruncatedRecordIsAnError) {
    const std::vector<TSynsetPointer> pointers = {{relTypeOf, 5, 0, 0}, {relTypes, 6, 0, 0}};
    const auto record = EncodeSynsetRecord({"dog"}, "a pet", pointers);
    for (std::size_t cut = 0; cut < record.size(); ++cut)
        EXPECT_THROW(DecodeSynsetRecord(std::span(record).first(cut)), ESennicError) << cut;
}
