#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "definitions/SennicErrors.h"
#include "definitions/SynsetText.h"

using namespace scrivona::definitions;

namespace {
// The packing rule at its plainest: token by token, every group replaced
// everywhere, group tables in their fixed order.
std::string referencePack(const std::string& text) {
    static const std::pair<int, int> order[] = {{123, 167}, {1, 31},  {168, 255}, {91, 96},
                                                {35, 38},   {60, 64}, {66, 90}};
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string token;
        for (char ch : text.substr(start, end - start)) {
            ch = ch == '_' ? ' ' : ch == '`' ? '\'' : ch;
            if (!IsLiteralTextByte(static_cast<std::uint8_t>(ch))) token += '/';
            token += ch;
        }
        for (const auto& [first, last] : order)
            for (int code = first; code <= last; ++code) {
                const std::string group = SubstitutionString(static_cast<std::uint8_t>(code));
                for (std::size_t at = token.find(group); at != std::string::npos; at = token.find(group, at + 1))
                    token.replace(at, group.size(), 1, static_cast<char>(code));
            }
        out += token;
        start = end;
    }
    return out;
}

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

std::string unpack(const std::string& packed) {
    const auto bytes = bytesOf(packed + std::string(1, '\0'));
    return UnpackSynsetText(bytes);
}
}  // namespace

TEST(SynsetText, UnpacksLiteralsEscapesAndGroups) {
    const std::pair<std::string, std::string> cases[] = {
        {"Aaz 09:;!\"'()*+,-.", "Aaz 09:;!\"'()*+,-."},  // bytes that stand for themselves
        {"/B/Z//", "BZ/"},                               // "/" takes the next byte literally
        {"/\xC9t/\x01", "\xC9t\x01"},                    // also bytes of groups
        {"\x01\x1F#&<@B`{\xFF",
         "ed lowp agumbopiqu"
         "ation os"},  // group codes at the table edges
    };
    for (const auto& [packed, text] : cases) EXPECT_EQ(unpack(packed), text) << packed;
}

TEST(SynsetText, UnpackStopsAtTheZeroAndReportsWhatItUsed) {
    const auto bytes = bytesOf(std::string("ab\0cd", 5));
    std::size_t used = 0;
    EXPECT_EQ(UnpackSynsetText(bytes, &used), "ab");
    EXPECT_EQ(used, 3u);
}

TEST(SynsetText, DamagedTextIsAnError) {
    const std::string tooLong = std::string(1500, '\xFF') + std::string(1, '\0');  // 3000 chars: fits
    EXPECT_EQ(UnpackSynsetText(bytesOf(tooLong)).size(), 3000u);
    const std::string wayTooLong = std::string(1501, '\xFF') + std::string(1, '\0');
    const std::string cases[] = {"abc", "ab/", wayTooLong};
    for (const auto& c : cases) EXPECT_THROW(UnpackSynsetText(bytesOf(c)), ESennicError) << c.size();
}

TEST(SynsetText, PacksTokenByTokenInTheFixedTableOrder) {
    const std::pair<std::string, std::string> cases[] = {
        // "the " is a whole group; in "cat " the group "t " (172) precedes "ca" (213)
        // and takes the "t" that "at" (176) would have wanted.
        {"the cat ", "\x96\xD5\xAC"},
        {"A/B", "A///B"},  // "/" and capitals but "A" are escaped
        {"a_b`",
         "\x9A"
         "b'"},                // "_" is a blank, "`" an apostrophe
        {"nation ", "n\x7B"},  // longest groups first: "ation " before "tion "
    };
    for (const auto& [text, packed] : cases) EXPECT_EQ(PackSynsetText(text), packed) << text;
}

TEST(SynsetText, PackThenUnpackGivesTheTextBack) {
    std::mt19937 rng(5);
    std::vector<std::string> texts = {
        "dog domestic;dog Canis;familiaris ;a member of the genus Canis (probably descended from the common "
        "wolf) that has been domesticated by man since prehistoric times; \"the dog barked all night\" ",
        "a ;the first letter of the alphabet ",
        " ; ",
        "",
        "///",
        "x/",
        "\x01\x02 ;\x7F\x80\xFF ",
    };
    for (int n = 0; n < 2000; ++n) {
        std::string t(rng() % (n % 10 == 0 ? 2000 : 80), ' ');
        for (char& ch : t) {
            // letters and blanks mostly, so that groups occur, and any other
            // byte; one text in ten is long with few blanks (long tokens)
            const unsigned r = rng() % 10;
            const char* letters = n % 10 == 0 ? "etaoinshrdlucmfwyp;" : "etaoinshrdlucmfwyp ;";
            ch = r < 6 ? letters[rng() % std::strlen(letters)] : static_cast<char>(1 + rng() % 255);
        }
        texts.push_back(t);
    }
    for (const auto& t : texts) {
        std::string expected = t;
        for (char& ch : expected) {
            if (ch == '_') ch = ' ';
            if (ch == '`') ch = '\'';
        }
        const std::string packed = PackSynsetText(t);
        EXPECT_EQ(packed, referencePack(t));
        EXPECT_EQ(packed.find('\0'), std::string::npos);
        EXPECT_EQ(unpack(packed), expected);
    }
}
