#include "spelling/PhoneticsMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <typeinfo>

namespace scrivona {
namespace {

constexpr std::int32_t kEnglishUS = 0x0409;
constexpr std::int32_t kRussian = 0x0419;
constexpr std::int32_t kFrench = 0x040C;
constexpr std::int32_t kCzech = 0x0405;
constexpr std::int32_t kGerman = 0x0407;

TEST(ReplaceNode, LongestMatchWinsAndLookAheadIsNotConsumed) {
    TReplaceNode root;
    root.AddRule("c", "k", 1);
    root.AddRule("cia", "x", 1);
    root.AddRule("ch", "x", 2);
    std::string out;
    int consumed = 0;

    ASSERT_TRUE(root.MatchRule("social", out, 2, consumed));
    EXPECT_EQ(out, "x");
    EXPECT_EQ(consumed, 1);
    // "ci" is on the way to "cia" but ends no rule: the deeper miss falls
    // back to "c".
    ASSERT_TRUE(root.MatchRule("cib", out, 0, consumed));
    EXPECT_EQ(out, "k");
    ASSERT_TRUE(root.MatchRule("ch", out, 0, consumed));
    EXPECT_EQ(out, "x");
    EXPECT_EQ(consumed, 2);
    EXPECT_FALSE(root.MatchRule("abc", out, 0, consumed));
    EXPECT_FALSE(root.MatchRule("abc", out, 3, consumed));  // at the end

    // The same pattern again replaces output and count.
    root.AddRule("c", "s", 1);
    ASSERT_TRUE(root.MatchRule("c", out, 0, consumed));
    EXPECT_EQ(out, "s");
    EXPECT_EQ(root.RuleCount(), 3);
    root.ClearRules();
    EXPECT_EQ(root.RuleCount(), 0);
    EXPECT_FALSE(root.HasChildren());
}

TEST(PhoneticsMap, RuleSetSizes) {
    TPhoneticsMap map;
    EXPECT_EQ(map.Language(), TPhoneticsMap::kNoLanguage);
    EXPECT_EQ(map.RuleCount(), 0);
    const std::pair<std::int32_t, int> sets[] = {{kEnglishUS, 89}, {0x0809, 89}, {kRussian, 26}, {kFrench, 18},
                                                 {0x080C, 18},     {kCzech, 18}, {0, 18}};
    for (auto [language, rules] : sets) {
        map.SelectRuleSet(language);
        EXPECT_EQ(map.RuleCount(), rules) << std::hex << language;
        EXPECT_EQ(map.Language(), language);
    }
}

struct CodeCase {
    const char* word;
    const char* code;
};

TEST(PhoneticsMap, EnglishCodes) {
    const CodeCase cases[] = {
        {"the", "th"},
        {"Phonetic", "phntk"},  // lower-cased; "c" at the end is "k"
        {"knight", "knt"},      // "gh" before a consonant is silent
        {"thought", "tht"},
        {"through", "thr"},
        {"nation", "naxn"},      // "tio" -> "x", the "t" alone consumed
        {"social", "soxl"},      // "cia"
        {"judge", "juj"},        // "dge" -> "j"
        {"edge", "edj"},         // "ge" -> "j"
        {"church", "chrx"},      // prefix kept, then "ch" -> "x"
        {"watch", "wax"},        // "tch" consumes three
        {"sign", "sin"},         // "gn" -> "n"
        {"xylophone", "xylfn"},  // "ph" -> "f"
        {"tomahawk", "tomhk"},   // "h" between vowels sounds, "w" before a consonant does not
        {"pharaoh", "phr"},      // "oh" at the end is silent
        {"summer", "sumr"},      // repeated "m" collapses
        {"ass", "as"},           // ... even against the prefix
        {"taxi", "taks"},        // "x" -> "ks"
        {"backs", "baks"},       // "ck" -> "k"
        {"quay", "qu"},          // vowels and a lone "y" give nothing
        {"yellow", "yel"},
        {"a", "a"},
        {"", ""},
        {"characteristically", "chrktrst"},  // six code letters after the prefix
    };
    TPhoneticsMap map;
    map.SelectRuleSet(kEnglishUS);
    for (const auto& c : cases) EXPECT_EQ(map.PhoneticCode(c.word), c.code) << c.word;
}

TEST(PhoneticsMap, RussianFrenchCzechAndGenericCodes) {
    TPhoneticsMap map;
    auto cyr = [](const char* utf8) { return fromUtf8(utf8, CodePage::Windows1251); };

    map.SelectRuleSet(kRussian);
    EXPECT_EQ(map.Charset(), CodePage::Windows1251);
    const std::pair<const char*, const char*> russian[] = {
        {"молоко", "мольага"},                        // "л" softened, "о" -> "а", "к" -> "г"
        {"МОЛОКО", "мольага"},                        // lower-cased in Windows-1251
        {"корова", "корьавь"}, {"сторож", "стораш"},  // "оро" -> "ора" consumes three; "ж" -> "ш"
        {"пищу", "пишю"},                             // "щу" -> "шю"
        {"жизнь", "жиснь"},                           // "з" -> "с"; "ь" has no rule
        {"ложка", "лошг"},
    };
    for (auto [word, code] : russian) EXPECT_EQ(map.PhoneticCode(cyr(word)), cyr(code)) << word;

    map.SelectRuleSet(kFrench);
    EXPECT_EQ(map.PhoneticCode("bonjour"), "bomgr");
    EXPECT_EQ(map.PhoneticCode(fromUtf8("château")), "chd");
    EXPECT_EQ(map.PhoneticCode("appel"), "apbl");  // "p" -> "b" differs from the prefix's "p"
    EXPECT_EQ(map.PhoneticCode(fromUtf8("abbé")), "ab");

    map.SelectRuleSet(kCzech);  // generic rules, Windows-1250 case
    EXPECT_EQ(map.Charset(), CodePage::Windows1250);
    EXPECT_EQ(map.PhoneticCode(fromUtf8("Černý", CodePage::Windows1250)), fromUtf8("čerm", CodePage::Windows1250));

    map.SelectRuleSet(kGerman);
    EXPECT_EQ(map.PhoneticCode("Schmidt"), "scmd");
    EXPECT_EQ(map.PhoneticCode("Wasser"), "wakr");
}

TEST(PhoneticsMap, SettingsShapeTheCode) {
    TPhoneticsMap map;
    EXPECT_EQ(map.PhoneticCode("word"), "wo");  // no rules loaded: the prefix only
    map.SelectRuleSet(kEnglishUS);

    map.SetPrefixDepth(3);
    EXPECT_EQ(map.PhoneticCode("phonetic"), "phontk");
    map.SetPrefixDepth(0);
    map.SetPrefixDepth(-2);
    EXPECT_EQ(map.PrefixDepth(), 3);
    map.SetPrefixDepth(1);
    EXPECT_EQ(map.PhoneticCode("city"), "ct");

    map.SetPrefixDepth(2);
    map.SetCollapseRepeats(false);
    EXPECT_EQ(map.PhoneticCode("summer"), "summr");
    map.SetCodeLimit(2);
    EXPECT_EQ(map.PhoneticCode("phonetic"), "phnt");
    map.SetCodeLimit(0);
    EXPECT_EQ(map.PhoneticCode("knight"), "kn");  // stops at the first rule, silent "gh" included
    EXPECT_EQ(map.PhoneticCode("phonetic"), "phn");
    map.SetCodeLimit(std::numeric_limits<int>::max());  // no limit: every rule counts
    EXPECT_EQ(map.PhoneticCode("characteristically"), "chrktrstkll");
    map.SetCodeLimit(2);

    // A rule the host adds survives selecting the same language, not another.
    map.AddRule("q", "kw", 1);
    map.SelectRuleSet(kEnglishUS);
    EXPECT_EQ(map.PhoneticCode("aaqa"), "aakw");
    map.SelectRuleSet(0);
    map.SelectRuleSet(kEnglishUS);
    EXPECT_EQ(map.PhoneticCode("aaqa"), "aak");

    // A rule consuming nothing still moves on.
    map.AddRule("b", "b", 0);
    EXPECT_EQ(map.PhoneticCode("abba"), "abb");
}

TEST(PhoneticsMap, SwitchingLanguagesKeepsOnlyTheBuiltInRules) {
    TPhoneticsMap map;
    map.SelectRuleSet(kEnglishUS);
    map.SelectRuleSet(0);
    map.AddRule("s", "z", 1);  // the host's change to the generic rules
    EXPECT_EQ(map.PhoneticCode("wasser"), "wazr");
    map.SelectRuleSet(kEnglishUS);
    EXPECT_EQ(map.PhoneticCode("phonetic"), "phntk");
    EXPECT_EQ(map.PhoneticCode("wasser"), "wasr");
    map.SelectRuleSet(0);
    EXPECT_EQ(map.PhoneticCode("wasser"), "wakr");
    EXPECT_EQ(map.RuleCount(), 18);
    map.SelectRuleSet(kRussian);  // and the code page follows the language
    EXPECT_EQ(map.PhoneticCode(fromUtf8("МОЛОКО", CodePage::Windows1251)), fromUtf8("мольага", CodePage::Windows1251));
    map.SelectRuleSet(kEnglishUS);
    EXPECT_EQ(map.PhoneticCode("PHONETIC"), "phntk");
    EXPECT_EQ(map.RuleCount(), 89);
}

TEST(PhoneticsMap, WithinDistance) {
    TPhoneticsMap map;
    struct Case {
        const char* word;
        int score;
        bool within;
    } const cases[] = {
        {"abcd", 2, true},
        {"abcd", 3, false},  // length div 2
        {"abcde", 2, true},
        {"abcde", 3, false},
        {"abcdefghijkl", 4, true},
        {"abcdefghijkl", 5, false},  // the maximum distance
        {"a", 0, true},
        {"a", 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(map.WithinDistance(c.word, c.score), c.within) << c.word << c.score;

    map.SetDistanceDivisor(0);  // ignored: it divides
    EXPECT_EQ(map.DistanceDivisor(), 2);
    map.SetDistanceDivisor(3);
    map.SetMaxDistance(10);
    EXPECT_TRUE(map.WithinDistance("abcdefghijkl", 4));
    EXPECT_FALSE(map.WithinDistance("abcdefghijkl", 5));
}

// Coding along a growing word, as a dictionary walk does (a node's
// character, then its extra characters), gives exactly the whole word's code,
// and the settled part is always the start of the code of every longer word.
TEST(PhoneticsMap, ResumedCodesEqualWholeWordCodes) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzaeiouehst'-\xE9\xE8\xE7";
    std::mt19937 random(7);
    std::vector<std::string> words;
    for (int i = 0; i < 4000; ++i) {
        std::string w;
        const int n = 1 + static_cast<int>(random() % 14);
        for (int k = 0; k < n; ++k) w += letters[random() % letters.size()];
        if (i % 5 == 0) w[0] = static_cast<char>(w[0] & ~0x20);  // capitals are lower-cased into the code
        words.push_back(w);
    }
    for (const char* w : {"knight", "phonetic", "characteristically", "summer", "ghost", "schedule", "tough"})
        words.push_back(w);

    struct Setting {
        std::int32_t language;
        int depth;
        bool collapse;
        int limit;
    };
    const Setting settings[] = {{kEnglishUS, 2, true, 6}, {kEnglishUS, 1, false, 6}, {kEnglishUS, 3, true, 2},
                                {kEnglishUS, 2, true, 0}, {kFrench, 2, true, 6},     {kGerman, 2, true, 6},
                                {kRussian, 2, true, 6}};
    for (const Setting& setting : settings) {
        TPhoneticsMap map;
        map.SelectRuleSet(setting.language);
        map.SetPrefixDepth(setting.depth);
        map.SetCollapseRepeats(setting.collapse);
        map.SetCodeLimit(setting.limit);
        ASSERT_TRUE(map.CanResumeCode());
        for (const std::string& word : words) {
            const std::string whole = map.PhoneticCode(word);
            TPhoneticProgress progress;
            std::size_t at = 0;
            while (at < word.size()) {
                at = std::min(word.size(), at + 1 + random() % 3);
                const std::string_view part(word.data(), at);
                map.SettleCode(part, progress);
                ASSERT_EQ(whole.compare(0, progress.length, progress.Code()), 0)
                    << word << " settled " << progress.Code() << " at " << at;
                TPhoneticProgress finished = progress;
                map.FinishCode(part, finished);
                ASSERT_EQ(finished.Code(), map.PhoneticCode(part)) << part << " (language " << setting.language << ")";
            }
        }
    }

    // No limit: the code may not fit the progress, so the walk codes whole
    // words; nor does a descendant with a coding of its own resume.
    TPhoneticsMap unlimited;
    unlimited.SelectRuleSet(kEnglishUS);
    unlimited.SetCodeLimit(std::numeric_limits<int>::max());
    EXPECT_FALSE(unlimited.CanResumeCode());
    struct OwnCoding : TPhoneticsMap {
        std::string PhoneticCode(std::string_view word) const override { return std::string(word); }
    } own;
    EXPECT_FALSE(own.CanResumeCode());
}

}  // namespace
}  // namespace scrivona
