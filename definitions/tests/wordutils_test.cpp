/*
 * Checks TWordMorpher in both directions: from an inflected word to upper-case base-form
 * candidates plus an inflection code, and from a base word to its inflected forms. Most tests
 * share one morpher built from five "\r"-separated lists. The first three hold comma-separated
 * rows for nouns, verbs and adjectives, each starting with the base word. The last two hold bare
 * stems. One test builds its own lists to check verb phrases. The last test round-trips the lists
 * through InflectionData and TWordMorpher::Read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "definitions/SennicErrors.h"
#include "definitions/SennicWriter.h"
#include "definitions/WordUtils.h"

using namespace scrivona::definitions;

namespace {

using Words = std::vector<std::string>;

// Built once, on first use, and shared by the tests. Each list starts and ends with "\r". A row's
// extra fields, such as GET's sixth field GOT, and its empty fields, such as BUY's, are what the
// WordForms test reads back.
const TWordMorpher& morpher() {
    static const TWordMorpher m(TInflectionLists{
        "\rCHILD,CHILDREN\rMOUSE,MICE\rATTORNEYGENERAL,ATTORNEYS GENERAL\r",
        "\rBE,WAS,BEEN,BEING,IS,WERE,AM,ARE\rGO,WENT,GONE,GOING,GOES\rLIE,LAY,LAIN,LYING,LIES"
        "\rLAY,LAID,LAID,LAYING,LAYS\rRUN,RAN,RUN,RUNNING,RUNS\rSEE,SAW,SEEN,SEEING,SEES"
        "\rGET,GOT,GOTTEN,GETTING,GETS,GOT\rBUY,BOUGHT,BOUGHT,,\rDREAM,DREAMT,DREAMT,,,DREAMED\r",
        "\rGOOD,BETTER,BEST\rBAD,WORSE,WORST\rFAR,FARTHER,FARTHEST,FURTHER,FURTHEST\rBIG,BIGGER,BIGGEST\r",
        "\rTALL\rNIC\rHAPPI\r",
        "\rSTOP\rQUIZ\rRUN\rGET\r",
    });
    return m;
}

}  // namespace

TEST(WordMorpher, NounBaseForms) {
    // Candidates are upper case. An "-es" ending yields both stems: "churches" gives CHURCH and
    // CHURCHE. A word with no ending ("cat") gives none, and "s" gives one empty stem.
    const std::pair<const char*, Words> cases[] = {
        {"churches", {"CHURCH", "CHURCHE"}},
        {"buses", {"BUS", "BUSE"}},
        {"cats", {"CAT"}},
        {"ponies", {"PONY", "PONIE"}},
        {"boxes", {"BOX", "BOXE"}},
        {"potatoes", {"POTATO", "POTATOE"}},
        {"children", {"CHILD"}},
        {"mice", {"MOUSE"}},
        {"cat", {}},
        {"attorneys general", {"ATTORNEYGENERAL"}},
        {"s", {""}},
    };
    for (const auto& [word, expected] : cases) {
        Words got;
        // The return value is the number of candidates.
        EXPECT_EQ(morpher().NounBaseForms(word, got), static_cast<int>(expected.size())) << word;
        EXPECT_EQ(got, expected) << word;
    }
}

TEST(WordMorpher, VerbBaseForms) {
    struct Case {
        const char* word;
        Words candidates;
        int code;
    };
    // "went across" shows both routes: the regular rules applied to the whole phrase (WENTACROS),
    // and the list applied to the head with the particle appended (GOACROSS). Spaces are removed
    // in both.
    const Case cases[] = {
        {"carried", {"CARRY"}, infPastTense},
        {"carries", {"CARRY"}, infThirdPerson},
        {"walking", {"WALKE", "WALK"}, infPresentParticiple},
        {"walked", {"WALKE", "WALK"}, infPastTense},
        {"walks", {"WALK"}, infThirdPerson},
        {"liked", {"LIKE", "LIK"}, infPastTense},
        {"stopped", {"STOP"}, infPastTense},
        {"stopping", {"STOP"}, infPresentParticiple},
        {"dying", {"DYE", "DY", "DIE"}, infPresentParticiple},
        {"went", {"GO"}, infPastTense},
        {"gone", {"GO"}, infPastParticiple},
        {"going", {"GO"}, infPresentParticiple},
        {"goes", {"GO"}, infThirdPerson},  // fourth field
        {"were", {"BE"}, infPastTense},    // fifth and later fields
        {"lay", {"LIE"}, infPastTense},    // LAYING and LAYS only begin with "LAY"
        {"goed", {"GOE"}, infPastTense},   // GO is irregular and has no GOED
        {"running", {"RUN"}, infPresentParticiple},
        {"looked up", {"LOOKEUP", "LOOKUP"}, infPastTense},
        {"went across", {"WENTACROS", "GOACROSS"}, infPastTense},
        {"go", {}, infThirdPerson},
    };
    for (const auto& c : cases) {
        Words got;
        // code is reset to infPlural before each call, so a case the morpher leaves untouched
        // expects infPlural.
        std::uint8_t code = infPlural;
        EXPECT_EQ(morpher().VerbBaseForms(c.word, got, code), static_cast<int>(c.candidates.size())) << c.word;
        EXPECT_EQ(got, c.candidates) << c.word;
        EXPECT_EQ(code, c.code) << c.word;
    }
}

TEST(WordMorpher, AdjectiveBaseForms) {
    struct Case {
        const char* word;
        Words candidates;
        int code;
    };
    // "less happy" turns into UNHAPPY, and words from the fourth list such as HAPPI and NIC appear
    // among the candidates.
    const Case cases[] = {
        {"more beautiful", {"BEAUTIFUL"}, infComparative},
        {"less happy", {"UNHAPPY"}, infComparative},
        {"most happy", {"HAPPY"}, infSuperlative},
        {"More beautiful", {}, infPlural},  // the words are compared case-sensitively
        {"better", {"GOOD"}, infComparative},
        {"best", {"GOOD"}, infSuperlative},
        {"furthest", {"FAR"}, infSuperlative},
        {"taller", {"TALL", "TALLE"}, infComparative},
        {"nicest", {"NIC", "NICE"}, infSuperlative},
        {"happiest", {"HAPPY", "HAPPI", "HAPPIE"}, infSuperlative},
        {"happier", {"HAPPY", "HAPPI", "HAPPIE"}, infComparative},
        {"tall", {}, infPlural},
    };
    for (const auto& c : cases) {
        Words got;
        std::uint8_t code = infPlural;
        EXPECT_EQ(morpher().AdjectiveBaseForms(c.word, got, code), static_cast<int>(c.candidates.size())) << c.word;
        EXPECT_EQ(got, c.candidates) << c.word;
        EXPECT_EQ(code, c.code) << c.word;
    }
}

TEST(WordMorpher, InflectWords) {
    struct Case {
        int code;
        Words words;
        Words expected;
    };
    // A "*" marks a word with no inflected form for the code, for example "Paris*" and "x*".
    // infPastParticiple and infNone leave every word unchanged and unmarked.
    const Case cases[] = {
        {infPlural,
         {"run", "Paris", "ice cream", "church", "dish", "box", "pony", "boy", "child", "x", "CD", "attorney general"},
         {"runs", "Paris*", "ice cream*", "churches", "dishes", "boxes", "ponies", "boys", "children", "xs", "CDs",
          "attorneys general"}},
        {infThirdPerson,
         {"go", "buy", "stop", "quiz", "carry", "play", "make", "fix", "watch", "look up", "a"},
         {"goes", "buys", "stops", "quizzes", "carries", "plays", "makes", "fixes", "watches", "looks up", "a*"}},
        {infPastTense,
         {"go", "stop", "carry", "play", "like", "walk", "buy", "look up", "get"},
         {"went", "stopped", "carried", "played", "liked", "walked", "bought", "looked up", "got"}},
        {infPresentParticiple,
         {"die", "make", "stop", "walk", "buy", "see", "quiz"},
         {"dying", "making", "stopping", "walking", "buying", "seeing", "quizzing"}},
        {infComparative,
         {"good", "tall", "nice", "happy", "big", "beautiful", "unreadable", "far", "x"},
         {"better", "taller", "nicer", "happier", "bigger", "more beautiful", "less readable", "farther", "x*"}},
        {infSuperlative,
         {"good", "tall", "nice", "happy", "beautiful", "unreadable", "bad"},
         {"best", "tallest", "nicest", "happiest", "most beautiful", "most unreadable", "worst"}},
        {infPlural, {""}, {"*"}},
        {infPastParticiple, {"go", "Paris", "x"}, {"go", "Paris", "x"}},
        {infNone, {"go", "Paris"}, {"go", "Paris"}},
    };
    for (const auto& c : cases) {
        Words words = c.words;
        morpher().InflectWords(words, static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(words, c.expected) << "code " << c.code;
    }
}

TEST(WordMorpher, InflectsTheHeadOfAVerbPhraseOnlyWhereTheFormIsKnown) {
    // A lone "\r" is an empty list. SIT and STOP appear only in the fifth list, and SIT also has a
    // verb row.
    const TWordMorpher m(
        TInflectionLists{"\r",
                         "\rGIVE,GAVE,GIVEN,GIVING,GIVES\rTAKE,TOOK,TAKEN,TAKING,TAKES\rSIT,SAT,SAT,SITTING,SITS"
                         "\rCOST,COST,COST,COSTING,COSTS\r",
                         "\r", "\r", "\rSIT\rSTOP\r"});
    struct Case {
        const char* word;
        std::uint8_t code;
        std::optional<std::string> expected;
    };
    // InflectWord returns std::nullopt where it finds no head to inflect, as in compounds such as
    // "black market".
    const Case cases[] = {
        {"look up", infPastTense, "looked up"},  // a particle follows
        {"give up the ghost", infThirdPerson, "gives up the ghost"},
        {"give-up the ghost", infPastTense, "gave-up the ghost"},  // WordNet's spelling: the head is "give"
        {"kick the bucket", infPresentParticiple, "kicking the bucket"},
        {"take care", infPastTense, "took care"},      // an irregular head
        {"black market", infPastTense, std::nullopt},  // a compound: not "blacked market"
        {"drop dead", infThirdPerson, std::nullopt},
        {"baby-sit", infPastTense, "baby-sat"},  // the irregular last part
        {"double-check", infPastTense, "double-checked"},
        {"cost", infPastTense, "cost"},  // the list, not "costed"
        {"sit", infPastTense, "sat"},
    };
    for (const auto& c : cases) EXPECT_EQ(m.InflectWord(c.word, c.code), c.expected) << c.word;
    // InflectWords turns that nullopt into the "*" mark and inflects the other words.
    Words words{"black market", "give up"};
    m.InflectWords(words, infPastTense);
    EXPECT_EQ(words, (Words{"black market*", "gave up"}));

    // PastParticiple takes the irregular form where one is listed (given, cost) and otherwise
    // builds it by rule.
    const std::pair<const char*, std::optional<std::string>> participles[] = {
        {"give", "given"}, {"give up", "given up"}, {"change", "changed"},
        {"cost", "cost"},  {"stop", "stopped"},     {"black market", std::nullopt}};
    for (const auto& [word, expected] : participles) EXPECT_EQ(m.PastParticiple(word), expected) << word;
}

TEST(WordMorpher, WordForms) {
    struct Case {
        const char* word;
        int pos;
        const char* text;
    };
    // WordForms gives the listed forms in lower case, joined by commas. Fields past the fifth
    // follow after ", also ". Empty fields are left out. Stems in the fifth list give their
    // doubled forms. A regular verb, an unknown word, part of speech 3 and the empty word all give
    // "".
    const Case cases[] = {
        {"go", famVerb, "went,gone,going,goes"},
        {"be", famVerb, "am,are,is,was,were,been,being"},
        {"get", famVerb, "got,gotten,getting,gets, also got"},
        {"dream", famVerb, "dreamt,dreamt, also dreamed"},  // empty fields vanish
        {"buy", famVerb, "bought,bought"},
        {"stop", famVerb, "stopped,stopping"},
        {"quiz", famVerb, "quizzes,quizzed,quizzing"},
        {"walk", famVerb, ""},
        {"far", famAdjective, "farther,farthest,further,furthest"},
        {"child", famNoun, "children"},
        {"go", famNoun, ""},
        {"good", 3, ""},
        {"", famVerb, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(morpher().WordForms(c.word, c.pos), c.text) << c.word;
}

TEST(WordMorpher, ReadsTheStoredListsAndRefusesShortOnes) {
    const TInflectionLists lists{"\rA,B\r", "", "\rC,D,E\r", "\rX\r", "\rY\r"};
    // The byte after the lists must stay unread: after Read, pos is one short of the end.
    auto bytes = InflectionData(lists);
    bytes.push_back(0x55);  // what follows (the banner) is left alone
    std::size_t pos = 0;
    EXPECT_EQ(TWordMorpher::Read(bytes, pos).Lists(), lists);
    EXPECT_EQ(pos, bytes.size() - 1);
    // Cutting the data at 0, 3 or 6 bytes, or 3 bytes short of the end, must make Read throw
    // ESennicError.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(6), bytes.size() - 3}) {
        pos = 0;
        EXPECT_THROW(TWordMorpher::Read(std::span(bytes).first(cut), pos), ESennicError) << cut;
    }
}
