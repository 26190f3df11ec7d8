#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "definitions/InflectionLists.h"

using namespace scrivona::definitions;

namespace {

TWordNetSource fixture() {
    TWordNetSource source;
    std::istringstream nouns(
        "children child\nmice mouse\nattorneys_general attorney_general\nboxes box\ngurnards gurnar gurnard\n");
    std::istringstream verbs(
        "abetted abet\nabetting abet\nwent go\ngone go\nran run\nrunning run\nsang sing\nsung sing\n"
        "amnestied amnesty\nam be\nare be\nis be\nwas be\nwere be\nbeen be\nsaw see\nseen see\n"
        "has have\nhad have\nlooked_up look_up\ngot_lost get_lost\ngotten_lost get_lost\ngetting get\n"
        "sewn sew\nbeaten beat\n");
    std::istringstream adjectives(
        "better good well\nbest good well\nhappier happy\nhappiest happy\nbigger big\nbiggest big\narcher archer\n");
    source.LoadExceptions(famNoun, nouns);
    source.LoadExceptions(famVerb, verbs);
    source.LoadExceptions(famAdjective, adjectives);
    std::istringstream data(
        "00000001 00 a 04 tall 0 nice 0 beautiful 0 happy 0 000 | x\n"
        "00000002 00 a 02 Big_Ben 0 fine-grained 0 000 | y\n");
    source.LoadData(2, data);
    return source;
}

}  // namespace

TEST(InflectionLists, KeepsWhatTheRulesCannotBuild) {
    const std::unordered_set<std::string> words = {"taller", "tallest", "nicer", "nicest", "beautifuller"};
    const TInflectionLists lists = BuildInflectionLists(fixture(), &words);
    EXPECT_EQ(lists[ilNounExceptions],
              "\rATTORNEYGENERAL,ATTORNEYS GENERAL\rCHILD,CHILDREN\rGURNAR,GURNARDS\rGURNARD,GURNARDS\rMOUSE,MICE\r");
    EXPECT_EQ(lists[ilVerbExceptions],
              "\rBE,WAS,BEEN,BEING,IS,WERE,AM,ARE"
              "\rBEAT,BEAT,BEATEN,BEATING,BEATS"
              "\rGETLOST,GOT LOST,GOTTEN LOST,GETTING LOST,GETS LOST"
              "\rGO,WENT,GONE,GOING,GOES"
              "\rHAVE,HAD,HAD,HAVING,HAS"
              "\rRUN,RAN,RUN,RUNNING,RUNS"
              "\rSEE,SAW,SEEN,SEEING,SEES"
              "\rSEW,SEWED,SEWN,SEWING,SEWS"
              "\rSING,SANG,SUNG,SINGING,SINGS\r");
    EXPECT_EQ(lists[ilAdjectiveExceptions], "\rARCHER,ARCHER\rBIG,BIGGER,BIGGEST\rGOOD,BETTER,BEST\rWELL,BETTER,BEST\r");
    EXPECT_EQ(lists[ilAdjectiveStems], "\rHAPPI\rNIC\rTALL\r");
    EXPECT_EQ(lists[ilDoublingVerbs], "\rABET\rGET\rRUN\r");
    // Without a word list only the stems of the exceptions remain.
    EXPECT_EQ(BuildInflectionLists(fixture())[ilAdjectiveStems], "\rHAPPI\r");
}

TEST(InflectionLists, TheMorpherFindsAndBuildsTheFormsAgain) {
    const std::unordered_set<std::string> words = {"taller", "tallest"};
    const TWordMorpher m(BuildInflectionLists(fixture(), &words));
    struct Case {
        const char* word;
        int code;
        const char* form;
    };
    const Case cases[] = {
        {"abet", infPastTense, "abetted"},    {"amnesty", infPastTense, "amnestied"},
        {"run", infPastTense, "ran"},          {"look up", infPastTense, "looked up"},
        {"box", infPlural, "boxes"},           {"mouse", infPlural, "mice"},
        {"happy", infComparative, "happier"},  {"tall", infSuperlative, "tallest"},
        {"nice", infComparative, "more nice"}, {"big", infSuperlative, "biggest"},
    };
    for (const auto& c : cases) EXPECT_EQ(m.InflectWord(c.word, static_cast<std::uint8_t>(c.code)), c.form) << c.word;
    std::vector<std::string> candidates;
    std::uint8_t code = 0;
    m.VerbBaseForms("abetting", candidates, code);
    EXPECT_EQ(candidates, std::vector<std::string>{"ABET"});
    EXPECT_EQ(code, infPresentParticiple);
    EXPECT_EQ(m.WordForms("run", famVerb), "ran,run,running,runs");
    // Both bases of a plural, and the regular past of a verb listed with its
    // participle alone.
    candidates.clear();
    EXPECT_EQ(m.NounBaseForms("gurnards", candidates), 2);
    EXPECT_EQ(candidates, (std::vector<std::string>{"GURNAR", "GURNARD"}));
    candidates.clear();
    m.VerbBaseForms("sewed", candidates, code);
    EXPECT_EQ(candidates, std::vector<std::string>{"SEW"});
    EXPECT_EQ(code, infPastTense);
}
