#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "definitions/SennicDatabase.h"
#include "definitions/SennicErrors.h"
#include "definitions/WordLookup.h"
#include "definitions/tests/SmallDatabase.h"

using namespace scrivona::definitions;
using scrivona::definitions::testing::TSmallDatabase;

namespace {

using Words = std::vector<std::string>;

std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// "pos matched: gloss" of every sense in display order.
Words senses(const TSennicDatabase& db) {
    Words out;
    for (const auto& s : db.Lookup().Senses())
        out.push_back(std::string(PartOfSpeechShortName(s->PartOfSpeech)) + " " + s->MatchedWord + ": " + s->Gloss);
    return out;
}

const TInflectionLists kLists{"\rGOOSE,GEESE\rSTREPTOCOCCUS,STREPTOCOCCI\r",
                              "\rSEE,SAW,SEEN,SEEING,SEES\rTAKE,TOOK,TAKEN,TAKING,TAKES\rGO,WENT,GONE,GOING,GOES\r",
                              "\rGOOD,BETTER,BEST\r", "\rHAPPY\r", "\rSTOP\r"};

// Indexes of the synsets below, for the pointers.
enum : std::size_t {
    kGlassesN,
    kGlassN1,
    kGlassN2,
    kSawN,
    kSeeV1,
    kSawV,
    kSeeV2,
    kGlassV,
    kTravel,
    kMove,
    kStroll,
    kWalkV,
    kMercury1,
    kMercury2,
    kMercury3,
    kMercury4,
    kStrep,
    kGood,
    kBad,
    kHappy,
    kGeese
};

const std::vector<scrivona::definitions::testing::TSmallSynset> kSynsets = {
    {posNoun, {"glasses", "spectacles"}, "optical instrument", {}},
    {posNoun, {"glass"}, "a brittle solid", {}},
    {posNoun, {"glass", "drinking glass"}, "a container", {}},
    {posNoun, {"saw"}, "a cutting tool", {}},
    {posVerb, {"see", "perceive"}, "perceive by sight", {}},
    {posVerb, {"saw"}, "cut with a saw", {}},
    {posVerb, {"understand", "see"}, "grasp", {}},
    {posVerb, {"glass", "glaze"}, "furnish with glass", {}},
    {posVerb, {"travel", "go", "move", "locomote"}, "change location", {}},
    {posVerb, {"move"}, "change position", {}},
    {posNoun, {"stroll", "walk"}, "a leisurely walk", {}},
    // walk: "Type of" the whole of kTravel, "Type of" the word "move" of kMove
    // alone, "Derived" pointing past the words of kStroll, and a pointer of
    // the word "take the air" (source word 2) that the match leaves out.
    {posVerb,
     {"walk", "take the air"},
     "use one's feet",
     {{relTypeOf, kTravel, 0, 0}, {relTypeOf, kMove, 0, 1}, {relDerived, kStroll, 1, 9}, {relSeeAlso, kStroll, 2, 0}}},
    {posNoun, {"mercury", "quicksilver", "Hg"}, "a metallic element", {}},
    {posNoun, {"Mercury"}, "messenger of Jupiter", {}},
    {posNoun, {"Mercury"}, "the smallest planet", {}},
    {posNoun, {"mercury"}, "temperature", {}},
    {posNoun, {"streptococcus", "streptococci", "strep"}, "spherical bacteria", {}},
    {posAdjective, {"good"}, "having desirable qualities", {{relAntonyms, kBad, 0, 0}}},
    {posAdjective, {"bad"}, "having undesirable qualities", {{relAntonyms, kGood, 0, 0}}},
    {posAdjective, {"happy", "glad"}, "enjoying joy", {}},
    {posNoun, {"goose"}, "a web-footed bird", {}},
};

class WordLookupTest : public ::testing::Test {
protected:
    TSmallDatabase small_{kSynsets, kLists};
    TSennicDatabase db_{small_.Path};
};

}  // namespace

TEST_F(WordLookupTest, SensesComeInDisplayOrder) {
    const struct {
        const char* word;
        Words expected;
    } cases[] = {
        // A base form's senses go in front of the typed word's in a later
        // part of speech ("see" before "saw" among the verbs) ...
        {"saw",
         {"Noun saw: a cutting tool", "Verb see: perceive by sight", "Verb see: grasp", "Verb saw: cut with a saw"}},
        // ... and after them in the first group of the list.
        {"glasses",
         {"Noun glasses: optical instrument", "Noun glass: a brittle solid", "Noun glass: a container",
          "Verb glass: furnish with glass"}},
        // Capitalised and small spellings are one word and keep the index's order.
        {"mercury",
         {"Noun mercury: a metallic element", "Noun Mercury: messenger of Jupiter", "Noun Mercury: the smallest planet",
          "Noun mercury: temperature"}},
        // A synset reached through the word and through its base form is listed once.
        {"streptococci", {"Noun streptococci: spherical bacteria"}},
        {"geese", {"Noun goose: a web-footed bird"}},
        {"better", {"Adj. good: having desirable qualities"}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db_.LookupWord(c.word), !c.expected.empty()) << c.word;
        EXPECT_EQ(senses(db_), c.expected) << c.word;
    }
}

TEST_F(WordLookupTest, PossessivesAndSwitches) {
    for (const char* word : {"goose's", "GOOSE`S", "goose'S"}) {
        EXPECT_TRUE(db_.LookupWord(word)) << word;
        EXPECT_EQ(db_.LastKey(), "GOOSE");
    }
    EXPECT_FALSE(db_.LookupWord("'s"));  // too short to be a possessive
    EXPECT_EQ(db_.LastKey(), "S");

    // Derived forms off: "walked" alone is not in the index.
    db_.SetDerivedForms(false);
    EXPECT_FALSE(db_.LookupWord("walked"));
    EXPECT_TRUE(db_.Lookup().Synonyms().empty());
    db_.SetDerivedForms(true);
    ASSERT_TRUE(db_.LookupWord("walked"));
    EXPECT_EQ(db_.Lookup().Senses()[0]->Inflection, infPastTense);
    EXPECT_EQ(db_.Lookup().Synonyms(), Words{"took the air"});

    // Inflected results off: the words stay as stored.
    db_.SetInflectedResults(false);
    ASSERT_TRUE(db_.LookupWord("walked"));
    EXPECT_EQ(db_.Lookup().Senses()[0]->Inflection, infNone);
    EXPECT_EQ(db_.Lookup().Synonyms(), Words{"take the air"});
    EXPECT_EQ(db_.OpenCount(), 0);
}

TEST_F(WordLookupTest, SynonymsFilterAndSelection) {
    ASSERT_TRUE(db_.LookupWord("see"));
    TWordLookup& w = db_.Lookup();
    // Sorted without regard to case; the word itself taken out of each sense.
    EXPECT_EQ(w.Synonyms(), (Words{"perceive", "understand"}));
    ASSERT_TRUE(db_.LookupWord("glass"));
    EXPECT_EQ(w.Synonyms(), (Words{"drinking glass", "glaze"}));
    EXPECT_EQ(w.PartsOfSpeech(), (1 << posNoun) | (1 << posVerb));
    ASSERT_TRUE(db_.LookupWord("mercury"));
    EXPECT_EQ(w.Synonyms(), (Words{"Hg", "quicksilver"}));

    ASSERT_TRUE(db_.LookupWord("walk"));
    EXPECT_EQ(w.VisibleSenses(), (std::vector<int>{0, 1}));  // the noun "stroll, walk", the verb
    EXPECT_EQ(w.Synonyms(), (Words{"stroll", "take the air"}));
    // The pointer of "take the air" left the verb with its match.
    EXPECT_EQ(w.RelationMask(), (1 << relTypeOf) | (1 << relDerived));

    w.FilterByPartOfSpeech(1 << posNoun);
    EXPECT_EQ(w.VisibleSenses(), std::vector<int>{0});
    EXPECT_EQ(w.PartsOfSpeech(), 1 << posNoun);
    EXPECT_EQ(w.RelationMask(), 0);
    EXPECT_EQ(w.Synonyms(), Words{"stroll"});

    // Selecting a sense (also one the filter hides), then -1: the filter's view again.
    w.SelectSense(1);
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_EQ(w.Synonyms(), Words{"take the air"});
    EXPECT_EQ(w.RelationMask(), (1 << relTypeOf) | (1 << relDerived));
    w.SelectSense(-1);
    EXPECT_EQ(w.Selected(), -1);
    EXPECT_EQ(w.Synonyms(), Words{"stroll"});
    EXPECT_EQ(w.RelationMask(), 0);
    EXPECT_EQ(messageOf([&] { w.SelectSense(2); }), "Invalid sense number");
    EXPECT_EQ(messageOf([&] { w.SelectSense(-2); }), "Invalid sense number");

    // Nothing visible: selection does nothing.
    w.FilterByPartOfSpeech(1 << posAdverb);
    EXPECT_NO_THROW(w.SelectSense(5));
    EXPECT_EQ(w.Selected(), -1);
}

TEST_F(WordLookupTest, RelatedWordsAndTheirCache) {
    ASSERT_TRUE(db_.LookupWord("walk"));
    TWordLookup& w = db_.Lookup();
    // "Type of": the whole of one synset and, by a lexical pointer, one word
    // of another; "Derived" names a word number beyond its target's words,
    // so the whole target counts.
    EXPECT_EQ(w.RelatedWords(relTypeOf), (Words{"go", "locomote", "move", "travel"}));
    EXPECT_EQ(w.RelatedSynsets().size(), 2u);
    const auto reads = db_.ReadCount();
    EXPECT_EQ(w.RelatedWords(relTypeOf).size(), 4u);
    EXPECT_EQ(db_.ReadCount(), reads);  // cached
    EXPECT_EQ(w.RelatedWords(relDerived), (Words{"stroll", "walk"}));
    EXPECT_EQ(w.RelatedWords(relSynonyms), w.Synonyms());
    EXPECT_TRUE(w.RelatedWords(relAntonyms).empty());
    EXPECT_TRUE(w.RelatedWords(13).empty());

    // A change of the visible senses builds them again.
    w.FilterByPartOfSpeech(1 << posNoun);
    EXPECT_TRUE(w.RelatedWords(relTypeOf).empty());

    // Through a base form the targets of synonym-like relations take the
    // typed word's inflection; other relations do not.
    ASSERT_TRUE(db_.LookupWord("walked"));
    EXPECT_EQ(w.RelatedWords(relTypeOf), (Words{"locomoted", "moved", "traveled", "went"}));
    EXPECT_EQ(w.RelatedWords(relDerived), (Words{"stroll", "walk"}));
    ASSERT_TRUE(db_.LookupWord("better"));
    EXPECT_EQ(w.RelatedWords(relAntonyms), Words{"more bad"});
    EXPECT_EQ(db_.OpenCount(), 0);
}

TEST(WordLookup, FileErrorsPropagateAndLeaveNoResult) {
    TSennicDatabase db("/nonexistent/definitions.ydd");
    EXPECT_THROW(db.LookupWord("dog"), std::system_error);
    EXPECT_TRUE(db.Lookup().Senses().empty());
    EXPECT_EQ(db.OpenCount(), 0);
}
