#include "spelling/Suggestions.h"
#include "spelling/MainDictionarySet.h"
#include "spelling/SpellingDistance.h"
#include "spelling/tests/MainDictionaryTestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace scrivona {
namespace {

using testing::compileTo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempFolder;

// The words of the fixture dictionary, chosen for "teh", "recieve" and "dogs'".
const std::vector<std::string> kWords = {"the",    "tea",       "ten",    "receive", "relieve",
                                         "resave", "recessive", "regave", "dog",     "Paris"};

// A driver reduced to what suggestions ask: one main-dictionary set, one
// user dictionary in memory, the initial-capitals-or-capitals case rule.
class Host : public TSuggestionHost {
public:
    TMainDictionarySet mainSet;
    TCustomDictionary userWords;
    bool primaryOnly = false;
    int configurationLoads = 0;
    std::vector<std::string> opened;
    // What OpenCustomDictionary hands out, by name; a name not here opens
    // nothing.
    std::map<std::string, std::unique_ptr<TCustomDictionary>> files;

    Host() { userWords.SetActive(true); }

    void EnsureConfigurationLoaded() override { ++configurationLoads; }
    bool IsInMainDictionaries(const std::string& w) override { return mainSet.IsInMainDictionaries(w); }
    bool IsInAnyDictionary(const std::string& w) override {
        return mainSet.IsInMainDictionaries(w) || userWords.IsAdded(w);
    }
    std::string CaseFoldForLookup(const std::string& w) override {
        if (w.empty()) return w;
        if (w == cpUpper(w)) return cpLower(w);
        std::string out = w;
        out[0] = static_cast<char>(cpLower(static_cast<unsigned char>(out[0])));
        return out;
    }
    bool PrimaryOnly() override { return primaryOnly; }
    bool HasEnglishDictionary() override { return mainSet.HasEnglish(); }
    bool IsPossessiveOfWord(const std::string& w) override {
        return mainSet.IsPossessiveOfWord(w, [this](std::string_view s) { return CaseFoldForLookup(std::string(s)); });
    }
    TMainDictionary* PrimaryDictionary() override { return mainSet.Primary(); }
    bool AcceptsOnlyPrimaryWords() override { return onlyPrimary; }
    bool onlyPrimary = false;
    std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& name) override {
        opened.push_back(name);
        auto it = files.find(name);
        if (it == files.end()) return nullptr;
        return std::move(it->second);
    }
};

class SuggestionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        load(kWords, 1033);
        // Learning stays off in memory unless a test gives it a dictionary.
        suggestions.SetSuggestionsLearning(false);
    }
    void load(const std::vector<std::string>& words, std::uint32_t language) {
        compileTo(tmp.file("Test.qxm"), words, language);
        host.mainSet.DictionaryDirs = {tmp.path()};
        host.mainSet.Load({"Test.qxm"});
    }
    // Turns learning on with a memory-only learning dictionary.
    TCustomDictionary& learnInMemory() {
        auto learning = std::make_unique<TCustomDictionary>();
        learning->SetActive(true);
        TCustomDictionary& ref = *learning;
        host.files[TSpellSuggestions::kDefaultLearningDict] = std::move(learning);
        suggestions.SetSuggestionsLearning(true);
        suggestions.OpenDictionaries();
        return ref;
    }
    std::vector<std::string> suggest(const std::string& word, int max = -1) {
        std::vector<std::string> out = {"left over"};
        suggestions.BuildSuggestions(word, max, out);
        return out;
    }

    TempFolder tmp;
    Host host;
    TSpellSuggestions suggestions{host};
};

TEST_F(SuggestionsTest, EditsAndSoundAlikesRankedByDistance) {
    EXPECT_THAT(suggest("teh"), ElementsAre("the", "tea", "ten"));
    EXPECT_EQ(SpellingDistance("teh", "the"), 1);
    // "receive" by an exchange and "relieve" by a replacement (distance 1);
    // "resave" sounds alike under the English rules and "regave" under the
    // generic ones (distance 2); "recessive" sounds alike but lies too far
    // (4, above 7 div 2).
    EXPECT_THAT(suggest("recieve"), ElementsAre("receive", "relieve", "resave", "regave"));
    suggestions.SetPhoneticSuggestions(false);
    EXPECT_THAT(suggest("recieve"), ElementsAre("receive", "relieve"));
    suggestions.SetPhoneticSuggestions(true);
    suggestions.SetPhoneticMaxDistance(1);
    EXPECT_THAT(suggest("recieve"), ElementsAre("receive", "relieve"));
    suggestions.SetPhoneticMaxDistance(4);
    // An English possessive counts as a word; "dog" is a generic sound-alike.
    EXPECT_THAT(suggest("dogs'"), ElementsAre("dog's", "dog"));
    // Capitals: a capitalized misspelling gets capitalized candidates.
    EXPECT_THAT(suggest("Teh"), ElementsAre("The", "Tea", "Ten"));
    EXPECT_THAT(suggest("xyzzy"), IsEmpty());
}

TEST_F(SuggestionsTest, ACapitalizedMisspellingGetsOnlyCapitalizedSuggestions) {
    // Dropping or replacing the capital itself finds lower-case words; they
    // are offered with a capital, once.
    load({"the", "eh", "ted", "movement", "Movement", "government"}, 0x0409);
    const struct {
        const char* misspelling;
        std::vector<std::string> expected;
    } cases[] = {
        // "Eh" ranks as the dropped letter it is, ahead of a replaced one.
        {"Teh", {"The", "Eh", "Ted"}},
        {"Govement", {"Movement", "Government"}},
        {"govement", {"movement", "government"}},  // lower case stays lower case
    };
    for (const auto& c : cases) EXPECT_EQ(suggest(c.misspelling), c.expected) << c.misspelling;
}

TEST_F(SuggestionsTest, TiesGoToTheLikelierSlip) {
    load({"accused", "caused", "tea", "ten", "Australia", "austral"}, 0x0409);
    struct Case {
        const char* misspelling;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // A doubled letter written once goes before a dropped letter: "caused"
        // was generated first.
        {"acused", {"accused", "caused"}},
        // Otherwise equal slips keep the order of generation.
        {"tep", {"tea", "ten"}},
        // A lower-case misspelling of a name: the names under its capital are
        // searched for sound-alikes too.
        {"austrailia", {"Australia"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> got = suggest(c.misspelling);
        ASSERT_GE(got.size(), c.expected.size()) << c.misspelling;
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(c.expected.size())),
                  c.expected)
            << c.misspelling;
    }
}

TEST_F(SuggestionsTest, TiesGoToCommonerWordsWithAFrequencyTable) {
    load({"accused", "caused", "tea", "ten"}, 0x0409);
    // Classes of the file beside the dictionary: lower is commoner.
    {
        std::ofstream out(tmp.file("Test.frequency"), std::ios::binary);
        out << TWordFrequency::Serialize({{0, {"caused", "ten"}}, {5, {"accused", "tea"}}});
    }
    // Equal slips: the commoner word first, in the misspelling's case too.
    EXPECT_THAT(suggest("tep"), ElementsAre("ten", "tea"));
    EXPECT_THAT(suggest("Tep"), ElementsAre("Ten", "Tea"));
    // A likelier slip still wins over a commoner word.
    EXPECT_THAT(suggest("acused"), ::testing::ElementsAreArray({"accused", "caused"}));
}

TEST_F(SuggestionsTest, WordsTwoEditsAwayWhenNothingIsClose) {
    load({"alcoholic", "have", "Australia", "tea", "ten", "tenth", "conventual", "conventional", "Government",
          "government", "movement"},
         0x0409);
    struct Case {
        const char* misspelling;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"alcoholical", {"alcoholic"}},  // two letters too many
        {"ahev", {"have"}},              // two exchanges, the first letter changed
        {"Ahev", {"Have"}},              // in the misspelling's case
        {"austrlai", {"Australia"}},     // a name, for a lower-case misspelling
        {"tep", {"tea", "ten"}},         // close candidates: no search further away
        // A short list of close candidates: the words two edits away under
        // its first two letters follow it.
        {"convential", {"conventual", "conventional"}},
        // The walk meets "Government" first; a lower-case misspelling gets
        // the lower-case word the dictionary also holds.
        {"govement", {"movement", "government"}},
        {"qqqqqq", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(suggest(c.misspelling), c.expected) << c.misspelling;
}

TEST_F(SuggestionsTest, LettersMovedTwoPlaces) {
    // Each misspelling has a word one edit away, so only the moves find the
    // word meant.
    load({"they", "the", "make", "kea", "very", "veer", "exerted", "entered"}, 0x0409);
    struct Case {
        const char* misspelling;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"tyhe", {"the", "they"}},            // the second letter moved on
        {"mkea", {"kea", "make"}},            // the last letter moved back
        {"vyer", {"veer", "very"}},           // the second letter moved to the end
        {"extered", {"entered", "exerted"}},  // inside a longer word
        {"Tyhe", {"The", "They"}},            // in the misspelling's case
    };
    for (const Case& c : cases) EXPECT_EQ(suggest(c.misspelling), c.expected) << c.misspelling;

    // Moves belong to the exchanges: without them there are none.
    suggestions.Generator().SetCandidateKinds(kAllGeneratorKinds & ~gkSwapLetters);
    EXPECT_THAT(suggest("tyhe"), ElementsAre("the"));
}

TEST_F(SuggestionsTest, EnglishFallsBackToGenericRulesAndSwitchesBack) {
    std::vector<std::int32_t> switches;
    suggestions.OnAdjustPhoneticsMap = [&](TPhoneticsMap& map) { switches.push_back(map.Language()); };
    suggest("recieve");
    EXPECT_THAT(switches, ElementsAre(0x0409, 0));
    EXPECT_EQ(suggestions.PhoneticsMap().Language(), 0);
    suggest("teh");
    EXPECT_THAT(switches, ElementsAre(0x0409, 0, 0x0409, 0));

    // The host may change the rules after a switch: here "g" and "s" no
    // longer sound alike under the generic rules.
    suggestions.OnAdjustPhoneticsMap = [](TPhoneticsMap& map) {
        if (map.Language() == 0) map.AddRule("g", "g", 1);
    };
    EXPECT_THAT(suggest("recieve"), ElementsAre("receive", "relieve", "resave"));

    // Twenty candidates or more: no second pass.
    switches.clear();
    suggestions.OnAdjustPhoneticsMap = [&](TPhoneticsMap& map) { switches.push_back(map.Language()); };
    load({"bat", "eat", "fat", "hat", "mat", "oat", "pat", "rat", "sat", "vat",
          "cab", "cad", "cam", "can", "cap", "car", "caw", "cot", "cut", "act"},
         0x0409);
    EXPECT_EQ(suggest("cat").size(), 20u);
    EXPECT_THAT(switches, ElementsAre(0x0409));
    EXPECT_EQ(suggestions.PhoneticsMap().Language(), 0x0409);

    // A French dictionary: one switch, no second pass.
    switches.clear();
    suggestions.OnAdjustPhoneticsMap = [&](TPhoneticsMap& map) { switches.push_back(map.Language()); };
    load({"bonjour", "bonsoir"}, 0x040C);
    suggest("bonjoru");
    suggest("bonjoru");
    EXPECT_THAT(switches, ElementsAre(0x040C));
}

// The edits the primary dictionary's trie rules out must be exactly those
// a look-up would reject: the lists are the same either way.
TEST_F(SuggestionsTest, EditsSettledByTheTrieGiveTheListsOfLookingEachUp) {
    std::vector<std::string> words = {"the",   "tea",   "ten",  "dog",     "dogs", "Paris", "parish", "receive",
                                      "hello", "Hello", "NASA", "o'clock", "its",  "it's",  "teeth",  "beet"};
    // Real words too, where the dictionary is at hand: every fifth one.
    std::ifstream list("/usr/share/dict/american-english");
    std::size_t line = 0;
    for (std::string w; std::getline(list, w);)
        if (line++ % 5 == 0) words.push_back(w);
    load(words, 1033);

    std::vector<std::string> misspellings = {
        "teh",   "Teh",    "TEH",     "tEh", "eht",  "hte",    "paris",    "pairs",   "PARSI", "dgos",
        "dogs'", "dogss",  "ist",     "it'", "itss", "oclock", "o'clcok",  "hELLo",   "hellO", "NASa",
        "nsaa",  "thedog", "thed og", "tee", "bet",  "teeht",  "rec'ieve", "recieve", "x",     "xyzzyq"};
    std::mt19937 rng(3);
    for (int i = 0; i < 300 && words.size() > 16; ++i) {
        std::string w = words[16 + rng() % (words.size() - 16)];
        if (w.size() < 3) continue;
        const std::size_t at = rng() % (w.size() - 1);
        switch (rng() % 4) {
            case 0: std::swap(w[at], w[at + 1]); break;
            case 1: w.erase(at, 1); break;
            case 2: w.insert(at, 1, "aeiost"[rng() % 6]); break;
            default: w[at] = "aeiost"[rng() % 6]; break;
        }
        misspellings.push_back(w);
    }
    for (const std::string& m : misspellings) {
        host.onlyPrimary = false;
        const std::vector<std::string> lookedUp = suggest(m);
        host.onlyPrimary = true;
        EXPECT_EQ(suggest(m), lookedUp) << m;
    }
}

TEST_F(SuggestionsTest, CutToTheMaximum) {
    EXPECT_THAT(suggest("recieve", 2), ElementsAre("receive", "relieve"));
    EXPECT_THAT(suggest("recieve", 0), IsEmpty());
    suggestions.SetMaxSuggestions(3);
    std::vector<std::string> list;
    suggestions.GetSuggestions("recieve", list);
    EXPECT_THAT(list, ElementsAre("receive", "relieve", "resave"));
    EXPECT_EQ(host.configurationLoads, 1);
}

TEST_F(SuggestionsTest, AcceptanceFollowsTheDictionariesAndTheCaseRule) {
    host.userWords.AddWord("tehran");
    EXPECT_TRUE(suggestions.AcceptsCandidate("the"));
    EXPECT_TRUE(suggestions.AcceptsCandidate("The"));  // folded to "the"
    EXPECT_TRUE(suggestions.AcceptsCandidate("THE"));
    EXPECT_FALSE(suggestions.AcceptsCandidate("tHe"));
    EXPECT_FALSE(suggestions.AcceptsCandidate("paris"));  // no fold to capitals
    EXPECT_TRUE(suggestions.AcceptsCandidate("dog's"));
    EXPECT_TRUE(suggestions.AcceptsCandidate("tehran"));
    host.primaryOnly = true;
    EXPECT_FALSE(suggestions.AcceptsCandidate("tehran"));
    EXPECT_TRUE(suggestions.AcceptsCandidate("Dog's"));
    EXPECT_EQ(host.mainSet[0].HitCount(), 3u);  // the, The, THE (possessives count none)

    // Without main dictionaries only the user's words remain.
    host.primaryOnly = false;
    host.mainSet.Clear();
    EXPECT_THAT(suggest("tehrna"), ElementsAre("tehran"));
}

TEST_F(SuggestionsTest, LearningPromotesChosenReplacementsAndLearnedWords) {
    TCustomDictionary& learned = learnInMemory();

    // The chosen replacement goes first even against other distance-1 words.
    suggestions.LearnCorrection("recieve", "relieve");
    EXPECT_THAT(suggest("recieve"), ElementsAre("relieve", "receive", "resave", "regave"));
    std::string pair;
    EXPECT_TRUE(learned.FindCorrection("recieve", pair));
    EXPECT_TRUE(learned.IsAdded("relieve"));
    // A later choice replaces the earlier one; both stay learned words.
    suggestions.LearnCorrection("recieve", "receive");
    EXPECT_THAT(suggest("recieve"), ElementsAre("receive", "relieve", "resave", "regave"));
    EXPECT_TRUE(learned.FindCorrection("recieve", pair));
    EXPECT_EQ(pair, "receive");

    // A learned word wins a tie. The exchange sort that moves it up puts
    // "the" and "tea" in reverse order of generation.
    EXPECT_THAT(suggest("teh"), ElementsAre("the", "tea", "ten"));
    suggestions.LearnCorrection("tne", "ten");
    EXPECT_THAT(suggest("teh"), ElementsAre("ten", "tea", "the"));
    // A learned replacement in another case than any candidate goes in front.
    suggestions.LearnCorrection("teh", "Ten");
    EXPECT_THAT(suggest("teh"), ElementsAre("Ten", "ten", "tea", "the"));
    EXPECT_THAT(suggest("teh", 2), ElementsAre("Ten", "ten"));

    // Automatic replacement by learned pairs is an option.
    std::string replacement;
    EXPECT_FALSE(suggestions.LookupLearnedReplacement("teh", replacement));
    suggestions.SetSuggestionsAutoReplace(true);
    EXPECT_TRUE(suggestions.LookupLearnedReplacement("teh", replacement));
    EXPECT_EQ(replacement, "Ten");
}

TEST_F(SuggestionsTest, LearningDictionaryFileIsOpenedSavedAndDropped) {
    const std::string path = tmp.file("me_sp.qxl");
    auto file = std::make_unique<TCustomDictionary>();
    file->AttachFile(path);
    ASSERT_EQ(file->FileName(), path);
    host.files[path] = std::move(file);

    int settingsChanged = 0;
    suggestions.OnDictionarySettingsChanged = [&] { ++settingsChanged; };
    suggestions.SetSuggestionsLearningDict(path);
    suggestions.SetSuggestionsLearning(true);
    EXPECT_EQ(settingsChanged, 2);
    suggestions.OpenDictionaries();
    ASSERT_TRUE(suggestions.LearningDictionary());
    suggestions.LearnCorrection("recieve", "receive");
    suggestions.ReleaseDictionaries();
    EXPECT_FALSE(suggestions.LearningDictionary()->Active());

    TCustomDictionary reread;
    reread.AttachFile(path);
    std::string replacement;
    EXPECT_TRUE(reread.FindCorrection("recieve", replacement));
    EXPECT_EQ(replacement, "receive");
    EXPECT_TRUE(reread.IsAdded("receive"));

    // Turning learning off drops the dictionary; nothing is learned or opened.
    suggestions.SetSuggestionsLearning(false);
    EXPECT_EQ(settingsChanged, 3);
    EXPECT_FALSE(suggestions.LearningDictionary());
    host.opened.clear();
    suggestions.OpenDictionaries();
    EXPECT_THAT(host.opened, IsEmpty());
    suggestions.LearnCorrection("teh", "the");
}

TEST_F(SuggestionsTest, MappedWordHasOnlyItsMapping) {
    auto mapping = std::make_unique<TCustomDictionary>();
    mapping->SetActive(true);
    mapping->AddCorrectionPair("recieve", "receipt");
    host.files["map.qxu"] = std::move(mapping);
    suggestions.SetMappingDictionaryName("map.qxu");
    suggestions.OpenDictionaries();
    ASSERT_TRUE(suggestions.MappingDictionary());

    EXPECT_THAT(suggest("recieve"), ElementsAre("receipt"));
    EXPECT_THAT(suggest("teh"), ElementsAre("the", "tea", "ten"));
    EXPECT_TRUE(suggestions.IsMapped("recieve"));
    EXPECT_FALSE(suggestions.IsMapped("teh"));
    std::string replacement;
    EXPECT_TRUE(suggestions.LookupMappingReplacement("recieve", replacement));
    EXPECT_EQ(replacement, "receipt");
    suggestions.SetMappingAutoReplace(false);
    EXPECT_FALSE(suggestions.LookupMappingReplacement("recieve", replacement));

    suggestions.SetMappingDictionaryName("");
    EXPECT_FALSE(suggestions.MappingDictionary());
    EXPECT_THAT(suggest("recieve"), ElementsAre("receive", "relieve", "resave", "regave"));
}

TEST_F(SuggestionsTest, ReplacedGeneratorKeepsTheLanguage) {
    suggestions.AdoptLanguage(0x0405);
    suggestions.SetGenerator(std::make_unique<TSuggestionsGenerator>());
    EXPECT_EQ(suggestions.Generator().Language(), 0x0405);
    suggestions.SetGenerator(nullptr);
    suggestions.SetPhoneticsMap(nullptr);
    EXPECT_EQ(suggestions.PhoneticDepth(), 2);
    suggestions.SetPhoneticDepth(0);
    EXPECT_EQ(suggestions.PhoneticDepth(), 2);
}

}  // namespace
}  // namespace scrivona
