#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "spelling/AutoCorrectList.h"

using namespace scrivona;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(AutoCorrectList, KeepsOnlyUnambiguousPairsOfNonWords) {
    const std::set<std::string> lists = {"the", "receive", "achieve", "archive", "a",         "lot",
                                         "Teh", "form",    "from",    "caf\xE9", "Australia", "Sierra"};
    std::istringstream tsv(
        "# source line\n"
        "\n"
        "teh\tthe\n"                  // kept... unless a list holds it in another case: "Teh" is listed
        "recieve\treceive\r\n"        // kept (CR LF)
        "achive\tachieve, archive\n"  // alternatives: ambiguous
        "alot\ta lot\n"               // kept: every part of the correction is listed
        "fomr\tform\n"                // the same misspelling corrected two ways: ambiguous
        "fomr\tfrom\n"
        "form\tfrom\n"             // a real word
        "austrailia\tAustralia\n"  // kept, the correction keeps its capital
        "cafe\tcaf\xC3\xA9\n"      // kept, converted to the code page
        "zzyzx\tzyzzyva\n"         // the correction is in no list
        "siera\tSierra Nevada\n"   // a part of the correction is in no list
        "\xE6\x97\xA5\tthe\n"      // outside the code page
        "no tab here\n");
    TAutoCorrectListStats stats;
    const Pairs kept = SelectAutoCorrectPairs(
        tsv, CodePage::Windows1252, [&](const std::string& w) { return lists.count(w) != 0; }, &stats);
    EXPECT_EQ(kept,
              (Pairs{{"alot", "a lot"}, {"austrailia", "Australia"}, {"cafe", "caf\xE9"}, {"recieve", "receive"}}));
    EXPECT_EQ(stats.Pairs, 12u);
    EXPECT_EQ(stats.Ambiguous, 2u);  // achive, fomr
    EXPECT_EQ(stats.RealWords, 2u);  // teh (as "Teh"), form
    EXPECT_EQ(stats.UnknownCorrections, 2u);
    EXPECT_EQ(stats.Unmappable, 1u);
    EXPECT_EQ(stats.Kept, 4u);
}

}  // namespace
