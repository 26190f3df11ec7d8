/*
 * Feeds hand-written lines in WordNet's data-file format through TWordNetSource::LoadData and
 * checks the results. The tests cover the parsed words, pointers and glosses, the error raised for
 * a malformed line, the mapping from pointer symbols to stored relations, and the conversion into
 * a synset area by AddWordNetSynsets. fixture() builds a fresh source from the four parts of
 * speech for each test that needs one. The area test calls Finish before it decodes records or
 * reads offsets and limits.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "definitions/SennicWriter.h"
#include "definitions/WordNetSource.h"

using namespace scrivona::definitions;

namespace {

// The first line starts with spaces, like a licence header, and is not counted as a synset. Ice
// cream has four pointers: one to a synset that is missing from the fixture, and a ";c" pointer.
const char* const kNouns =
    "  1 This software and database is being provided to you, the LICENSEE, by  \n"
    "00001740 03 n 01 entity 0 001 ~ 00002000 n 0000 | that which is perceived  \n"
    "00002000 13 n 02 ice_cream 0 icecream 0 004 @ 00001740 n 0000 + 00100000 v 0101 ;c 00001740 n 0000 "
    "~ 00009999 n 0000 | frozen dessert; \"ice cream is cold\"  \n";
// The "01 + 02 00" after the pointers is a verb frame list, which the parser must step over to
// reach the gloss.
const char* const kVerbs =
    "00100000 29 v 01 freeze 0 002 + 00002000 n 0101 $ 00100000 v 0000 01 + 02 00 | change to ice  \n";
// The "(a)" and "(ip)" after some words are markers the parser drops. The second synset has type
// "s".
const char* const kAdjectives =
    "00200000 00 a 02 good 0 full(a) 0 001 ! 00200100 a 0101 | having desirable qualities  \n"
    "00200100 00 s 01 bad(ip) 0 001 & 00200000 a 0000 | not good  \n";
// A gloss that is empty after the "|".
const char* const kAdverbs = "00300000 02 r 01 well 0 000 |  \n";

// The loop index is the part of speech: 0 nouns, 1 verbs, 2 adjectives, 3 adverbs. The Find(pos,
// offset) calls below use the same numbers.
TWordNetSource fixture() {
    TWordNetSource source;
    const char* const data[4] = {kNouns, kVerbs, kAdjectives, kAdverbs};
    for (int pos = 0; pos < 4; ++pos) {
        std::istringstream in(data[pos]);
        source.LoadData(pos, in);
    }
    return source;
}

}  // namespace

TEST(WordNetSource, ReadsSynsetsWordsPointersAndGlosses) {
    const TWordNetSource source = fixture();
    // 2 nouns + 1 verb + 2 adjectives + 1 adverb = 6; the header line is not counted.
    ASSERT_EQ(source.Synsets().size(), 6u);
    const TWordNetSynset* ice = source.Find(0, 2000);
    ASSERT_NE(ice, nullptr);
    // Underscores in a word become spaces.
    EXPECT_EQ(ice->Words, (std::vector<std::string>{"ice cream", "icecream"}));
    EXPECT_EQ(ice->Gloss, "frozen dessert; \"ice cream is cold\"");
    ASSERT_EQ(ice->Pointers.size(), 4u);
    // Pointer 1 is "+ 00100000 v 0101": "v" becomes part of speech 1, and "0101" splits into
    // source word 01 and target word 01.
    EXPECT_EQ(ice->Pointers[1].Symbol, "+");
    EXPECT_EQ(ice->Pointers[1].PartOfSpeech, 1);
    EXPECT_EQ(ice->Pointers[1].Offset, 100000u);
    EXPECT_EQ(ice->Pointers[1].SourceWord, 1);
    EXPECT_EQ(ice->Pointers[1].TargetWord, 1);
    EXPECT_EQ(source.Find(2, 200000)->Words, (std::vector<std::string>{"good", "full"}));  // markers dropped
    EXPECT_EQ(source.Find(2, 200100)->PartOfSpeech, 2);                                    // satellites are adjectives
    EXPECT_EQ(source.Find(1, 100000)->Gloss, "change to ice");                             // verb frames skipped
    EXPECT_EQ(source.Find(3, 300000)->Gloss, "");
    EXPECT_EQ(source.Find(0, 1234), nullptr);
}

TEST(WordNetSource, NamesTheFileAndLineOfAMalformedSynset) {
    const char* const bad[] = {
        "00001740 03 n 0x entity 0 000 | x\n",                 // word count not hex
        "00001740 03 n 02 entity 0 000 | x\n",                 // fewer words than counted
        "00001740 03 n 01 entity 0 001 @ 00001 q 0000 | x\n",  // unknown part of speech
        "00001740 03 n 01 entity 0 001 @ 00001 n 00 | x\n",    // short source/target
    };
    for (const char* line : bad) {
        TWordNetSource source;
        std::istringstream in(std::string("  licence\n") + line);
        try {
            source.LoadData(0, in, "data.noun");
            ADD_FAILURE() << line;
        } catch (const EWordNetError& e) {
            EXPECT_STREQ(e.what(), "data.noun line 2: malformed synset");
        }
    }
    TWordNetSource source;
    // A folder without WordNet files makes Load throw rather than leave the source empty.
    EXPECT_THROW(source.Load("/nonexistent-wordnet"), EWordNetError);
}

TEST(WordNetSource, MapsPointersToStoredRelations) {
    // Several symbols can share one relation ("\\" and "+", "&" and "$"). Domain symbols such as
    // ";c" and "-u" map to -1 and are not stored.
    const std::pair<const char*, int> cases[] = {
        {"!", relAntonyms}, {"=", relAttribs}, {">", relCauses},     {"\\", relDerived},
        {"+", relDerived},  {"*", relEntails}, {"%p", relParts},     {"@i", relTypeOf},
        {"~", relTypes},    {"#m", relPartOf}, {"<", relParticiple}, {"^", relSeeAlso},
        {"&", relSimilar},  {"$", relSimilar}, {";c", -1},           {"-u", -1},
    };
    for (const auto& [symbol, relation] : cases) EXPECT_EQ(RelationOfWordNetPointer(symbol), relation) << symbol;
}

TEST(WordNetSource, AddsSynsetsWithResolvedLinks) {
    const TWordNetSource source = fixture();
    TSynsetAreaWriter area;
    std::size_t skipped = 0;
    // ids follow the load order: entity, ice cream, freeze, good, bad, well.
    const auto ids = AddWordNetSynsets(source, area, &skipped);
    ASSERT_EQ(ids.size(), 6u);
    // Only the "~ 00009999" pointer counts as skipped. The ";c" pointer is dropped without being
    // counted, because its relation is -1.
    EXPECT_EQ(skipped, 1u);  // the pointer to a synset that is not there
    area.Finish();
    // ice cream: @ entity, + freeze (word 1 to word 1); the domain pointer is left out.
    const TSynset ice = DecodeSynsetRecord(std::span(area.Bytes()).subspan(area.OffsetOf(ids[1])));
    // Targets are area offsets, not WordNet offsets. "@ 00001740 n 0000" gives words 0 and 0, and
    // "+ ... 0101" gives 1 and 1.
    const std::vector<TSynsetPointer> expected = {{relTypeOf, area.OffsetOf(ids[0]), 0, 0},
                                                  {relDerived, area.OffsetOf(ids[2]), 1, 1}};
    EXPECT_EQ(ice.Pointers, expected);
    EXPECT_EQ(ice.Words, (std::vector<std::string>{"ice cream", "icecream"}));
    // Limits() marks where each part of speech ends in the area. Nouns lie before Limits()[0], and
    // the adverb lies at or after Limits()[2].
    EXPECT_LT(area.OffsetOf(ids[1]), area.Limits()[0]);
    EXPECT_GE(area.OffsetOf(ids[2]), area.Limits()[0]);
    EXPECT_GE(area.OffsetOf(ids[5]), area.Limits()[2]);
}
