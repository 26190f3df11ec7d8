/*
 * Tests the word-frequency table: serialized classes of words are parsed and then looked up by
 * exact word, and malformed input is refused as a whole. Loading from a file and deriving the
 * table's path are checked alongside.
 */
#include "spelling/WordFrequency.h"

#include <gtest/gtest.h>

#include <string>

namespace scrivona {
namespace {

TEST(WordFrequency, ClassesRoundTripAndTheLowestWins) {
    TWordFrequency table;
    EXPECT_EQ(table.ClassOf("the"), TWordFrequency::kUnknownClass);
    // "the" is in both class 0 and class 3 but counts once, so Size is 4 with "of", "albeit" and
    // "albite".
    const std::string bytes = TWordFrequency::Serialize({{0, {"the", "of"}}, {3, {"albeit", "the"}}, {40, {"albite"}}});
    ASSERT_TRUE(table.Parse(bytes));
    EXPECT_EQ(table.Size(), 4u);
    EXPECT_EQ(table.ClassOf("the"), 0);
    EXPECT_EQ(table.ClassOf("albeit"), 3);
    EXPECT_EQ(table.ClassOf("albite"), 14);  // clamped below the unknown class
    // Lookups are exact, so a capitalized form of a listed word is unknown.
    EXPECT_EQ(table.ClassOf("The"), TWordFrequency::kUnknownClass);
    EXPECT_EQ(table.ClassOf(""), TWordFrequency::kUnknownClass);
}

TEST(WordFrequency, MalformedFilesAreRefused) {
    const std::string good = TWordFrequency::Serialize({{1, {"a", "b", "c"}}});
    const std::string unsorted = std::string("SCRVFRQ1\x02\0\0\0\x20\0\0\0\x10\0\0\0", 20);
    const std::string cases[] = {
        "",
        good.substr(0, 11),               // count cut short
        "SCRVFRQ0" + good.substr(8),      // wrong banner
        good.substr(0, good.size() - 1),  // an entry cut short
        good + std::string(4, '\0'),      // more entries than counted
        unsorted,                         // a binary search would miss
    };
    TWordFrequency table;
    for (const std::string& c : cases) {
        EXPECT_FALSE(table.Parse(c)) << c.size();
        EXPECT_TRUE(table.Empty());
    }
    EXPECT_TRUE(table.Parse(good));
    // A failed Load empties the table, even after the good parse just above.
    EXPECT_FALSE(table.Load("/nonexistent/American.frequency"));
    EXPECT_TRUE(table.Empty());
    // Only a dot in the file name itself starts an extension; the dot in the directory "/a.b" does
    // not.
    EXPECT_EQ(TWordFrequency::PathFor("/a.b/American.qxm"), "/a.b/American.frequency");
    EXPECT_EQ(TWordFrequency::PathFor("/a.b/American"), "/a.b/American.frequency");
}

}  // namespace
}  // namespace scrivona
