#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/CodePage.h"
#include "spelling/MainDictionarySet.h"
#include "spelling/tests/MainDictionaryTestFiles.h"

using namespace scrivona;
using scrivona::testing::compileTo;
using scrivona::testing::TempFolder;

namespace {

class MainDictionarySetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(tmp.file("first"));
        std::filesystem::create_directories(tmp.file("second"));
        compileTo(tmp.file("second/American.qxm"), {"color", "dog", "Ross", "the"}, 1033, "American");
        compileTo(tmp.file("first/British.qxm"), {"colour", "dog", "the"}, 2057, "British");
        compileTo(tmp.file("first/French.qxm"), {"chien", "le", "couleur"}, 1036, "French");
        set.DictionaryDirs = {tmp.file("first") + "/", tmp.file("second")};
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < set.Count(); ++i) out.push_back(set[i].TitleUtf8());
        return out;
    }

    TempFolder tmp;
    TMainDictionarySet set;
};

TEST_F(MainDictionarySetTest, OpenMainDictionaryResolvesNamesInTheDictionaryFolders) {
    // A bare name is looked for in each folder in turn, whatever its case.
    auto american = set.OpenMainDictionary("american.QXM");
    ASSERT_TRUE(american);
    EXPECT_EQ(american->FileName(), tmp.file("second/American.qxm"));
    EXPECT_FALSE(american->Active());

    // A name with a path is taken as it is, after macro expansion.
    set.ExpandName = [this](const std::string& s) {
        std::string out = s;
        if (auto at = out.find("%Dir%"); at != std::string::npos) out.replace(at, 5, tmp.path());
        return out;
    };
    auto french = set.OpenMainDictionary("%Dir%/first/French.qxm");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->LanguageId(), 1036u);

    EXPECT_FALSE(set.OpenMainDictionary("Missing.qxm"));
    EXPECT_FALSE(set.OpenMainDictionary("%Dir%/second/British.qxm"));
    // A file that is no dictionary resolves to nothing as well.
    scrivona::testing::writeBytes(tmp.file("second/Broken.qxm"), std::string(2000, 'x'));
    EXPECT_FALSE(set.OpenMainDictionary("Broken.qxm"));
}

TEST_F(MainDictionarySetTest, LookupsCountHitsAndTheBusiestMemberBecomesPrimary) {
    set.Load({"American.qxm", "Missing.qxm", "British.qxm", "French.qxm"});
    ASSERT_EQ(titles(), (std::vector<std::string>{"American", "British", "French"}));
    EXPECT_TRUE(set.HasEnglish());

    std::vector<std::uint32_t> selected;
    set.OnPrimarySelected = [&](std::uint32_t lang) { selected.push_back(lang); };

    // The first member that knows a word gets the hit.
    EXPECT_TRUE(set.IsInMainDictionaries("dog"));
    EXPECT_TRUE(set.IsInMainDictionaries("colour"));
    EXPECT_TRUE(set.IsInMainDictionaries("chien"));
    EXPECT_TRUE(set.IsInMainDictionaries("le"));
    EXPECT_FALSE(set.IsInMainDictionaries("xyzzy"));
    EXPECT_FALSE(set.IsInMainDictionaries(""));
    EXPECT_EQ(set[0].HitCount(), 1u);
    EXPECT_EQ(set[1].HitCount(), 1u);
    EXPECT_EQ(set[2].HitCount(), 2u);

    // French has most hits: it moves to the front, the others keep their order.
    set.SelectPrimaryDictionary();
    EXPECT_EQ(titles(), (std::vector<std::string>{"French", "American", "British"}));
    EXPECT_EQ(selected, (std::vector<std::uint32_t>{1036}));
    EXPECT_TRUE(isFrenchLanguage(selected.back()));

    // A tie goes to the earlier member, so the order stays.
    EXPECT_TRUE(set.IsInMainDictionaries("colour"));
    EXPECT_EQ(set[2].HitCount(), 2u);
    set.SelectPrimaryDictionary();
    EXPECT_EQ(titles(), (std::vector<std::string>{"French", "American", "British"}));
    EXPECT_EQ(set.Primary(), &set[0]);
}

TEST_F(MainDictionarySetTest, CountdownSelectsThePrimaryAfter100Words) {
    set.Load({"French.qxm", "American.qxm"});
    int selections = 0;
    set.OnPrimarySelected = [&](std::uint32_t) { ++selections; };
    EXPECT_TRUE(set.IsInMainDictionaries("dog"));
    for (int i = 0; i < 99; ++i) set.CountCheckedWord();
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(set[0].LanguageId(), 1036u);
    set.CountCheckedWord();
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(set[0].LanguageId(), 1033u);
    for (int i = 0; i < 300; ++i) set.CountCheckedWord();  // once per countdown
    EXPECT_EQ(selections, 1);
    set.ResetPrimaryCountdown();
    for (int i = 0; i < 100; ++i) set.CountCheckedWord();
    EXPECT_EQ(selections, 2);
    // Reloading starts a new countdown and new hit counts.
    set.Load({"French.qxm"});
    EXPECT_EQ(set.PrimaryCountdown(), TMainDictionarySet::kPrimaryCountdown);
    EXPECT_EQ(set[0].HitCount(), 0u);
}

TEST_F(MainDictionarySetTest, PossessivesOfEnglishWords) {
    set.Load({"French.qxm", "British.qxm", "American.qxm"});
    const auto lowerFirst = [](std::string_view w) {
        std::string s(w);
        if (!s.empty()) s[0] = static_cast<char>(cpLower(static_cast<unsigned char>(s[0])));
        return s;
    };
    const std::vector<std::pair<const char*, bool>> cases = {
        {"dog's", true},    {"dog'S", true},    {"Ross's", true},
        {"color's", true},  {"Dog's", true},  // through the case adjustment
        {"it's's", false},                    // its first "'s" is not its ending
        {"dog's's", false}, {"dogs'", false},   {"'s", false},
        {"s", false},       {"chien's", false},  // only English members count
        {"cat's", false},   {"", false},
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(set.IsPossessiveOfWord(word, lowerFirst), expected) << word;
    EXPECT_FALSE(set.IsPossessiveOfWord("Dog's"));  // without the case adjustment
    for (std::size_t i = 0; i < set.Count(); ++i) EXPECT_EQ(set[i].HitCount(), 0u);

    set.Load({"French.qxm"});
    EXPECT_FALSE(set.HasEnglish());
    EXPECT_FALSE(set.IsPossessiveOfWord("chien's"));
}

TEST_F(MainDictionarySetTest, ReleaseUnmapsEveryMemberUntilTheNextLookup) {
    set.Load({"American.qxm", "British.qxm"});
    EXPECT_FALSE(set.IsInMainDictionaries("colourless"));  // maps both
    EXPECT_TRUE(set[0].Active());
    EXPECT_TRUE(set[1].Active());
    set.ReleaseDictionaries();
    EXPECT_FALSE(set[0].Active());
    EXPECT_FALSE(set[1].Active());
    // Released files can be replaced; the next lookup maps again.
    EXPECT_TRUE(set.IsInMainDictionaries("color"));
    EXPECT_TRUE(set[0].Active());
    EXPECT_FALSE(set[1].Active());
}

TEST_F(MainDictionarySetTest, RememberedAnswersCountEveryHitAndFollowAReplacedFile) {
    // Words of every length the answers are remembered for, and beyond; pairs
    // that differ in one byte only.
    const std::vector<std::string> words = {
        "a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghijklmnop", "abcdefghijklmnopq"};
    std::vector<std::string> listed;
    for (const auto& w : words) listed.push_back(w);
    compileTo(tmp.file("second/American.qxm"), listed, 1033, "American");
    set.Load({"American.qxm"});
    for (int round = 0; round < 3; ++round) {
        for (const auto& w : words) {
            EXPECT_TRUE(set.IsInMainDictionaries(w)) << w;
            std::string other = w;
            other[w.size() / 2] = 'X';
            EXPECT_FALSE(set.IsInMainDictionaries(other)) << other;
            other = w;
            other.back() = 'X';
            EXPECT_FALSE(set.IsInMainDictionaries(other)) << other;
        }
    }
    EXPECT_EQ(set[0].HitCount(), 3 * words.size());
}

}  // namespace
