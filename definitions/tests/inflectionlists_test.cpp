/*
 * Tests building inflection lists from WordNet-style exception and data streams, and the
 * TWordMorpher that reads them. fixture loads exception lines for nouns, verbs and adjectives,
 * plus two adjective lines of a data file. BuildInflectionLists turns these into uppercase lists
 * with each entry framed by \r. It can also take a set of words known to exist and counts from a
 * tagged corpus. A TWordMorpher built from the lists inflects base words, lists a word's forms,
 * and maps an inflected word back to base candidates with a code.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "definitions/InflectionLists.h"

using namespace scrivona::definitions;

namespace {

// Each exception line is an inflected form followed by one or more bases, and an underscore joins
// the words of a phrase.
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

// Nouns keep only irregular plurals, while "boxes" is left out and still built by the morpher. A
// phrase becomes its blank-free key plus its spaced form. A verb entry lists base, past, past
// participle, present participle and third person, in the order GO,WENT,GONE,GOING,GOES shows.
// Abetted and abetting put ABET under the doubling verbs instead of the exceptions.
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
    EXPECT_EQ(lists[ilAdjectiveExceptions],
              "\rARCHER,ARCHER\rBIG,BIGGER,BIGGEST\rGOOD,BETTER,BEST\rWELL,BETTER,BEST\r");
    // Adjective stems come from exceptions (HAPPI) and from the word set (TALL from taller and
    // tallest, NIC from nicer and nicest).
    EXPECT_EQ(lists[ilAdjectiveStems], "\rHAPPI\rNIC\rTALL\r");
    EXPECT_EQ(lists[ilDoublingVerbs], "\rABET\rGET\rRUN\r");
    // Without a word list only the stems of the exceptions remain.
    EXPECT_EQ(BuildInflectionLists(fixture())[ilAdjectiveStems], "\rHAPPI\r");
}

// The morpher inflects through exceptions, doubling and stems. "nice" is not in this smaller word
// set, so its comparative is "more nice" while "tall" still gets "tallest". VerbBaseForms gives
// candidates and a code. WordForms joins a word's forms with commas. NounBaseForms returns how
// many bases it found.
TEST(InflectionLists, TheMorpherFindsAndBuildsTheFormsAgain) {
    const std::unordered_set<std::string> words = {"taller", "tallest"};
    const TWordMorpher m(BuildInflectionLists(fixture(), &words));
    struct Case {
        const char* word;
        int code;
        const char* form;
    };
    const Case cases[] = {
        {"abet", infPastTense, "abetted"},     {"amnesty", infPastTense, "amnestied"},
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

// The tagged counts and the word set choose the past forms. "found" is listed as the past of
// "find", so the verb "found" gets "founded". "work" uses "worked" and WordForms adds "also
// wrought". "overeat" takes the past of "eat", while "behave" stays regular. The word set gives
// the doubled forms "bogged" and the plural "whizzes", and it keeps "visited" undoubled.
TEST(InflectionLists, TaggedPastsAndTheWordListMendWhatWordNetLeavesOut) {
    TWordNetSource source;
    std::istringstream verbs("found find\nfeed feed fee\nfed feed\nsetting set\nwrought work\nate eat\neaten eat\n");
    source.LoadExceptions(famVerb, verbs);
    std::istringstream index(
        "beset v 1 0 1 0 00000001  \ncost v 1 0 1 0 00000001  \nfound v 1 0 1 0 00000001  \n"
        "feed v 1 0 1 0 00000001  \nset v 1 0 1 0 00000001  \nwork v 1 0 1 0 00000001  \n"
        "overeat v 1 0 1 0 00000001  \nbog v 1 0 1 0 00000001  \nvisit v 1 0 1 0 00000001  \n"
        "unknot v 1 0 1 0 00000001  \nknot v 1 0 1 0 00000001  \nbehave v 1 0 1 0 00000001  \n");
    source.LoadIndex(famVerb, index);
    std::istringstream nouns("whiz n 1 0 1 0 00000002  \n");
    source.LoadIndex(famNoun, nouns);
    // How often a tagged corpus saw each form as a past tense / participle.
    const TTaggedPasts pasts{{"cost", {16, 7}},    {"found", {40, 10}}, {"founded", {5, 3}}, {"set", {62, 149}},
                             {"worked", {60, 33}}, {"wrought", {1, 0}}, {"behave", {1, 0}}};
    const std::unordered_set<std::string> words{"bogged", "bogging", "visited", "visiting", "whizzes"};
    const TWordMorpher m(BuildInflectionLists(source, &words, &pasts));
    const std::pair<const char*, const char*> pastTenses[] = {
        {"cost", "cost"},       {"set", "set"},        {"beset", "beset"},  // the base, and its compound
        {"found", "founded"},   {"feed", "fed"},       {"work", "worked"},  // another verb's past; used forms
        {"overeat", "overate"}, {"behave", "behaved"},                      // a prefix keeps "eat", not "have"
        {"bog", "bogged"},      {"visit", "visited"},  {"unknot", "unknotted"},
    };
    for (const auto& [base, past] : pastTenses) EXPECT_EQ(m.InflectWord(base, infPastTense), past) << base;
    EXPECT_EQ(m.InflectWord("whiz", infPlural), "whizzes");
    EXPECT_EQ(m.WordForms("work", famVerb), "worked,worked,working,works, also wrought");
}
