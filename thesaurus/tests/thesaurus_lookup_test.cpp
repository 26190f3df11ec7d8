#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "definitions/WordUtils.h"
#include "thesaurus/ThesaurusBuilder.h"
#include "thesaurus/ThesaurusFile.h"
#include "thesaurus/ThesaurusLookup.h"

using namespace scrivona;
using definitions::TInflectionLists;
using definitions::TWordMorpher;

namespace {

using Lists = std::array<std::vector<std::string>, 4>;

// A thesaurus of a few meanings, one of each category, and a phrase.
class SmallThesaurus : public ::testing::Test {
protected:
    void SetUp() override {
        ThesaurusBuilder b;
        b.Name = "Test";
        b.CategoryNames = {"general", "noun", "verb", "adjective", "adverb"};
        auto add = [&](const std::string& head, int category, std::vector<std::string> words) {
            Lists lists;
            lists[static_cast<std::size_t>(category - 1)] = words;
            const std::size_t m = b.AddMeaning(head, lists);
            for (const auto& w : words) b.AddReference(w, m, category);
        };
        add("change", 2, {"change", "alter", "modify"});
        add("changed", 3, {"changed", "altered"});
        add("eye", 1, {"eye", "optic", "oculus"});
        add("run", 2, {"run", "sprint", "bolt"});
        add("happy", 3, {"happy", "glad", "beautiful"});
        add("be", 2, {"be", "exist"});
        add("give up", 2, {"give up", "quit"});
        add("receive", 2, {"receive", "get"});
        add("paris", 1, {"paris", "Paris"});
        ASSERT_TRUE(File.LoadFromMemory(b.Build()));
    }

    TThesaurusFile File;
    const TWordMorpher Morpher{TInflectionLists{
        "\r",
        "\rBE,WAS,BEEN,BEING,IS,WERE,AM,ARE\rRUN,RAN,RUN,RUNNING,RUNS\rGET,GOT,GOTTEN,GETTING,GETS\r",
        "\rGLAD,GLADDER,GLADDEST\r",
        "\rHAPPI\r",
        "\rRUN\rGET\r",
    }};
};

}  // namespace

TEST_F(SmallThesaurus, LooksInflectedFormsUpThroughTheirBaseForms) {
    struct Case {
        const char* typed;
        const char* lookedUp;  // nullptr: not found
        const char* chosen;
        int category;
        const char* offered;
    };
    const Case cases[] = {
        {"changed", "change", "alter", 2, "altered"},
        {"changing", "change", "modify", 2, "modifying"},
        {"eyes", "eye", "optic", 1, "optics"},
        {"ran", "run", "sprint", 2, "sprinted"},
        {"running", "run", "bolt", 2, "bolting"},
        {"happier", "happy", "glad", 3, "gladder"},
        {"happiest", "happy", "beautiful", 3, "most beautiful"},
        {"was", "be", "exist", 2, "existed"},          // the verb, not the letter "w"
        {"Changed", "Change", "Alter", 2, "Altered"},  // the typed word's case pattern
        {"CHANGED", "CHANGE", "ALTER", 2, "ALTERED"},
        {"changes", "change", "alter", 1, "alters"},  // a plural for a noun meaning,
        {"changes", "change", "alter", 2, "alters"},  // a third person for a verb meaning
        {"ran", "run", "bolt", 1, "bolt"},            // "ran" is no noun form: the base form
        {"run", "run", "sprint", 2, "sprint"},        // found as typed: nothing to inflect
        {"give up", "give up", "quit", 2, "quit"},    // a phrase, looked up as a phrase
        {"gave up", nullptr, nullptr, 0, nullptr},    // and only as a phrase
        {"xyzzy", nullptr, nullptr, 0, nullptr},
    };
    for (const auto& c : cases) {
        const TThesaurusLookup result = LookupThesaurusWord(File, c.typed, &Morpher);
        ASSERT_EQ(result.Found, c.lookedUp != nullptr) << c.typed;
        if (!c.lookedUp) continue;
        EXPECT_EQ(result.LookedUp, c.lookedUp) << c.typed;
        ASSERT_FALSE(File.Contexts().empty()) << c.typed;
        EXPECT_EQ(InflectReplacement(result, File.Contexts().size() - 1, c.category, c.chosen, &Morpher), c.offered)
            << c.typed;
    }
    // A word the thesaurus holds itself keeps its own meanings first, and
    // their words as they are.
    const auto changed = LookupThesaurusWord(File, "changed", &Morpher);
    EXPECT_EQ(changed.OwnMeanings, 1u);
    ASSERT_EQ(File.Contexts().size(), 2u);
    EXPECT_EQ(File.Contexts()[0].ContextWord, "changed");
    EXPECT_EQ(File.Contexts()[1].ContextWord, "change");
    EXPECT_EQ(InflectReplacement(changed, 0, 3, "altered", &Morpher), "altered");
    EXPECT_EQ(InflectReplacement(changed, 1, 2, "modify", &Morpher), "modified");
    // Known by the entry too, after the contexts were sorted.
    std::swap(File.Contexts()[0], File.Contexts()[1]);
    EXPECT_EQ(InflectReplacement(changed, File.Contexts()[0], 2, "modify", &Morpher), "modified");
    EXPECT_EQ(InflectReplacement(changed, File.Contexts()[1], 3, "altered", &Morpher), "altered");
    // Without the morphology a word is looked up as typed only.
    EXPECT_FALSE(LookupThesaurusWord(File, "changing", nullptr).Found);
    // A name in a list keeps its form.
    const auto eyes = LookupThesaurusWord(File, "eyes", &Morpher);
    EXPECT_EQ(InflectReplacement(eyes, 0, 1, "Paris", &Morpher), "Paris");
}

TEST_F(SmallThesaurus, DidYouMeanOffersTheSuggestionsItHolds) {
    ASSERT_TRUE(File.Lookup("run"));
    const std::vector<std::string> spelling{"recieve", "relieve", "receive", "Receive", "receives", "revive"};
    EXPECT_EQ(ThesaurusSuggestions(File, "recieve", spelling, &Morpher),
              (std::vector<std::string>{"receive", "receives"}));
    EXPECT_EQ(ThesaurusSuggestions(File, "recieve", spelling, &Morpher, 1), (std::vector<std::string>{"receive"}));
    EXPECT_EQ(ThesaurusSuggestions(File, "recieve", spelling, nullptr), (std::vector<std::string>{"receive"}));
    // The answer on show stays.
    ASSERT_FALSE(File.Contexts().empty());
    EXPECT_EQ(File.Contexts()[0].ContextWord, "run");
}
