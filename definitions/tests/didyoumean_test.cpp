#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/DidYouMean.h"
#include "definitions/IndexLookup.h"
#include "definitions/SennicDatabase.h"
#include "definitions/tests/SmallDatabase.h"

using namespace scrivona::definitions;
using scrivona::definitions::testing::TSmallDatabase;

TEST(DidYouMean, OffersTheSpellingSuggestionsTheDatabaseHolds) {
    const TSmallDatabase small({{posVerb, {"receive", "get"}, "come into possession of"},
                                {posVerb, {"relieve", "free"}, "free someone from an obligation"},
                                {posNoun, {"recipe", "formula"}, "directions for making something"}},
                               TInflectionLists{"\r", "\r", "\r", "\r", "\r"});
    TSennicDatabase db(small.Path);
    ASSERT_FALSE(db.LookupWord("recieve"));
    std::vector<std::string> nearby;
    const int place = db.Index()->ListNearbyWords(nearby, 2);

    // Best first, as the spelling engine ordered them; words the database
    // lacks ("deceive") left out, a base form counts ("receives"), the typed
    // word and repeats (compared by key) too.
    const std::vector<std::string> spelling{"recieve",  "deceive", "receive", "Receive",
                                            "receives", "recipe",  "relieve"};
    EXPECT_EQ(DefinitionsSuggestions(db, "recieve", spelling),
              (std::vector<std::string>{"receive", "receives", "recipe", "relieve"}));
    EXPECT_EQ(DefinitionsSuggestions(db, "recieve", spelling, 2), (std::vector<std::string>{"receive", "receives"}));
    EXPECT_TRUE(DefinitionsSuggestions(db, "recieve", {}).empty());
    db.SetDerivedForms(false);
    EXPECT_EQ(DefinitionsSuggestions(db, "recieve", spelling, 2), (std::vector<std::string>{"receive", "recipe"}));

    // The look-up's place among the nearby words is kept.
    std::vector<std::string> again;
    EXPECT_EQ(db.Index()->ListNearbyWords(again, 2), place);
    EXPECT_EQ(again, nearby);
}
