#include "spelling/SuggestionsGenerator.h"
#include "spelling/SpellingDistance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace scrivona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A word list as acceptance callback, counting the questions.
struct WordSet {
    std::set<std::string> words;
    int asked = 0;
    TSuggestionsGenerator::TAcceptCandidate callback() {
        return [this](const std::string& w) {
            ++asked;
            return words.count(w) > 0;
        };
    }
};

std::vector<std::string> generate(const std::string& word, std::set<std::string> words, int max = -1,
                                  std::uint32_t kinds = kAllGeneratorKinds) {
    TSuggestionsGenerator g;
    g.SetCandidateKinds(kinds);
    WordSet set{std::move(words)};
    std::vector<std::string> list;
    g.GenerateForWord(word, max, set.callback(), &list);
    return list;
}

TEST(SpellingDistance, TableOfPairs) {
    struct Case {
        const char* a;
        const char* b;
        int distance;
    } const cases[] = {
        {"the", "the", 0},
        {"teh", "the", 1},  // one adjacent exchange
        {"recieve", "receive", 1},
        {"ab", "ba", 1},
        {"abcxyz", "bacxzy", 2},  // two exchanges
        {"aba", "bab", 1},        // the position after an exchange opens none
        {"aab", "aab", 0},
        {"kitten", "sitting", 3},
        {"The", "the", 1},  // case counts
        {"", "abc", 3},
        {"abc", "", 3},
        {"acress", "actress", 1},
        {"speling", "spelling", 1},
        // Strings of different lengths have no letters at the same places:
        // a deleted letter is not taken for an exchange.
        {"agains", "gains", 1},
        {"afair", "fair", 1},
        {"acadmic", "cadmic", 1},
        {"tehm", "them", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpellingDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    }
    const std::string longWord(255, 'a');
    EXPECT_EQ(SpellingDistance(longWord, "a"), 255);
    EXPECT_EQ(SpellingDistance("abc", longWord + "b"), 256);
    EXPECT_EQ(SpellingDistance(std::string(254, 'a'), std::string(254, 'b')), 254);
}

TEST(SuggestionsGenerator, KindsRunInOrderWithLettersInSetOrder) {
    // Swaps, insertions (from the end, then at the front), deletions (from
    // the end), replacements (from the end, then the first letter).
    const std::set<std::string> words = {"act", "cats", "cart", "chat", "scat", "ca",
                                         "at",  "cut",  "bat",  "Bat",  "Cat",  "tac"};
    EXPECT_THAT(generate("cat", words),
                ElementsAre("act", "cats", "cart", "chat", "scat", "ca", "at", "cut", "bat", "Cat"));
    // "Bat" is left out because "bat" is a word; "Cat" stays because "cat"
    // is not. "tac" (letters two apart) needs four letters.
}

TEST(SuggestionsGenerator, SwapsNeedLength) {
    EXPECT_THAT(generate("ab", {"ba"}, -1, gkSwapLetters), IsEmpty());
    EXPECT_THAT(generate("abc", {"bac", "acb"}, -1, gkSwapLetters), ElementsAre("acb", "bac"));
    EXPECT_THAT(generate("abc", {"cba"}, -1, gkSwapLetters), IsEmpty());
    EXPECT_THAT(generate("abcd", {"cbad", "adcb", "bacd"}, -1, gkSwapLetters), ElementsAre("bacd", "adcb", "cbad"));
    EXPECT_THAT(generate("teh", {"the"}), ElementsAre("the"));
}

TEST(SuggestionsGenerator, Splits) {
    EXPECT_THAT(generate("thecat", {"the", "cat"}), ElementsAre("the cat"));
    EXPECT_THAT(generate("alot", {"a", "lot", "allot"}),
                ElementsAre("allot", "lot"));  // no "a lot": parts have two letters
    EXPECT_THAT(generate("end.The", {"end", "The"}), ElementsAre("end.  The"));
    EXPECT_THAT(generate("end.the", {"end", "the"}), IsEmpty());          // small letter after the stop
    EXPECT_THAT(generate("a.b.C", {"a.b", "C", "a", "b.C"}), IsEmpty());  // two stops
    EXPECT_THAT(generate("end.", {"end"}), ElementsAre("end"));           // a deletion, no split
    EXPECT_THAT(generate("thecat", {"the", "cat"}, -1, kAllGeneratorKinds & ~gkTwoWords), IsEmpty());
}

TEST(SuggestionsGenerator, CaseOfCandidates) {
    // A capitalized misspelling gets capitals at every position.
    EXPECT_THAT(generate("Teh", {"The", "the"}), ElementsAre("The"));
    // A lower-case one: capitals only at the front, and only when the
    // lower-case form is no word.
    EXPECT_THAT(generate("paris", {"Paris"}), ElementsAre("Paris"));
    EXPECT_THAT(generate("pari", {"Paris"}), IsEmpty());
    EXPECT_THAT(generate("aris", {"Paris"}), ElementsAre("Paris"));
    EXPECT_THAT(generate("aris", {"Paris", "paris"}), ElementsAre("paris"));
    // Mixed case runs once more on the normalized form, whose replacements
    // include the form itself.
    EXPECT_THAT(generate("wORd", {"word", "wore"}), ElementsAre("word", "wore"));
    EXPECT_THAT(generate("WoRD", {"Word"}), ElementsAre("Word"));
    EXPECT_THAT(generate("WORD", {"word"}), IsEmpty());  // all capitals is not mixed
}

TEST(SuggestionsGenerator, StopsOneAboveTheMaximum) {
    const std::set<std::string> words = {"bat", "cab", "can", "car", "cut", "hat", "mat", "rat", "sat"};
    EXPECT_EQ(generate("cat", words).size(), 9u);
    EXPECT_THAT(generate("cat", words, 2), ElementsAre("cab", "can", "car"));
    EXPECT_THAT(generate("cat", words, 0), IsEmpty());
    EXPECT_THAT(generate("cat", words, -5), IsEmpty());

    // Nothing is asked once the run stopped.
    TSuggestionsGenerator g;
    WordSet set{{"abdc", "acbd", "bacd"}};
    std::vector<std::string> list;
    g.GenerateCandidates("abcd", 1, set.callback(), &list);
    EXPECT_THAT(list, ElementsAre("abdc", "acbd"));
    EXPECT_EQ(set.asked, 3);
}

TEST(SuggestionsGenerator, GuardsAndDuplicates) {
    TSuggestionsGenerator g;
    WordSet set{{"ab"}};
    std::vector<std::string> list;
    g.GenerateCandidates("", -1, set.callback(), &list);
    g.GenerateCandidates("abc", -1, {}, &list);
    g.GenerateCandidates("abc", -1, set.callback(), nullptr);
    g.GenerateCandidates(std::string(251, 'a'), -1, set.callback(), &list);
    EXPECT_EQ(set.asked, 0);
    EXPECT_THAT(list, IsEmpty());

    // Entries already in the list are not repeated; one-letter strings are
    // never asked about.
    list = {"ab"};
    set.words = {"ab", "a", "b"};
    g.GenerateCandidates("abb", -1, set.callback(), &list);
    g.GenerateCandidates("ab", -1, set.callback(), &list);
    EXPECT_THAT(list, ElementsAre("ab"));
}

TEST(SuggestionsGenerator, LanguageLettersAndKinds) {
    TSuggestionsGenerator g;
    EXPECT_EQ(g.Language(), 0);
    EXPECT_EQ(g.InnerLetters().size(), 67u);
    EXPECT_EQ(g.FirstLetters().size(), 122u);
    EXPECT_EQ(g.InnerLetters().substr(0, 3), "'ab");
    EXPECT_EQ(g.FirstLetters().substr(26, 2), "zA");
    EXPECT_EQ(g.CandidateKinds(), kAllGeneratorKinds);

    g.AdoptLanguage(0x0405);  // Czech: its letters outside the Latin-1 blocks
    EXPECT_EQ(g.InnerLetters().size(), 67u + 18u);
    EXPECT_EQ(g.FirstLetters().size(), 122u + 6u);
    EXPECT_EQ(g.FirstLetters().substr(122), "\x9A\x9D\x9E\x8A\x8D\x8E");
    g.AdoptLanguage(0x0419);  // Russian
    EXPECT_EQ(g.InnerLetters().substr(g.InnerLetters().size() - 8), "\xB2\xA2\xB1\xA1\xBC\xAC\xB6\xA6");
    const std::string grown = g.InnerLetters();
    g.AdoptLanguage(0x0409);
    g.AdoptLanguage(0x0405);  // letters are never removed nor repeated
    EXPECT_EQ(g.InnerLetters(), grown);

    g.AdoptLanguage(0x041D);  // Swedish: no splits
    EXPECT_EQ(g.CandidateKinds(), kAllGeneratorKinds & ~gkTwoWords);
    g.AdoptLanguage(0x0409);
    EXPECT_EQ(g.CandidateKinds(), kAllGeneratorKinds);
    g.SetCandidateKinds(gkSwapLetters);
    g.AdoptLanguage(0x041D);
    EXPECT_EQ(g.CandidateKinds(), static_cast<std::uint32_t>(gkSwapLetters));
    EXPECT_FALSE(g.KindsFollowLanguage());
    g.ResetCandidateKinds(true);
    EXPECT_EQ(g.CandidateKinds(), kAllGeneratorKinds & ~gkTwoWords);

    // Added letters take part in the candidates.
    const std::string withCaron = "a\x9A";  // "š" in Windows-1250
    EXPECT_THAT(generate("ab", {withCaron}), IsEmpty());
    std::vector<std::string> list;
    WordSet set{{withCaron}};
    g.GenerateForWord("ab", -1, set.callback(), &list);
    EXPECT_THAT(list, ElementsAre(withCaron));
}

}  // namespace
}  // namespace scrivona
