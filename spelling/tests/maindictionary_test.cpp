#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "spelling/MainDictionary.h"
#include "spelling/MainDictionaryCompiler.h"
#include "spelling/PhoneticCoder.h"
#include "spelling/PhoneticsMap.h"
#include "spelling/SingleEdits.h"
#include "spelling/tests/MainDictionaryTestFiles.h"

using namespace scrivona;
using scrivona::testing::compileTo;
using scrivona::testing::readBytes;
using scrivona::testing::TempFolder;
using scrivona::testing::writeBytes;

namespace {

std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void setLe32(std::string& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Where the parts of a compiled file lie.
struct Layout {
    std::size_t numbers = 0;  // language identifier
    std::size_t tables[10] = {};
    std::uint32_t counts[9] = {};
    std::size_t block = 0;  // first byte of the child-index block
    std::uint32_t blockSize = 0;
    std::size_t firstChars = 0;

    explicit Layout(const std::string& b) {
        numbers = 1024 + 1 + 2 * static_cast<unsigned char>(b[1024]) + 2;
        tables[0] = numbers + 48;
        for (int k = 0; k < 9; ++k) {
            counts[k] = le32(b, numbers + 12 + 4 * k);
            tables[k + 1] = tables[k] + counts[k] * (4 + k);
        }
        blockSize = le32(b, tables[9]);
        block = tables[9] + 4;
        firstChars = block + blockSize;
    }
};

// Expects `dict` to hold exactly `words`: each is found; no proper prefix, no
// one-character change (replacement, deletion, insertion) and no case change
// of them is found unless it is listed too.
void expectExactly(TMainDictionary& dict, const std::vector<std::string>& words) {
    const std::set<std::string> listed(words.begin(), words.end());
    const std::string alphabet = std::string("abestzAZ'\xE9-") + '\xFF';
    const auto expectAbsent = [&](const std::string& s) {
        if (!listed.count(s)) {
            EXPECT_FALSE(dict.IsWord(s)) << "not listed but found: " << s;
        }
    };
    for (const std::string& w : words) {
        EXPECT_TRUE(dict.IsWord(w)) << "listed but missing: " << w;
        for (std::size_t n = 1; n < w.size(); ++n) expectAbsent(w.substr(0, n));
        for (std::size_t i = 0; i <= w.size(); ++i) {
            for (char c : alphabet) {
                std::string inserted = w;
                inserted.insert(i, 1, c);
                expectAbsent(inserted);
                if (i < w.size() && w[i] != c) {
                    std::string replaced = w;
                    replaced[i] = c;
                    expectAbsent(replaced);
                }
            }
            if (i < w.size()) expectAbsent(std::string(w).erase(i, 1));
        }
        expectAbsent(cpUpper(w));
    }
}

// Prefix-closed words over a..z in breadth-first order: every prefix is a
// word, so nothing is compressed and the file has exactly count + 1 nodes.
std::vector<std::string> prefixClosedWords(std::size_t count) {
    std::vector<std::string> words;
    std::vector<std::string> level{""};
    while (words.size() < count) {
        std::vector<std::string> nextLevel;
        for (const std::string& stem : level)
            for (char c = 'a'; c <= 'z' && words.size() < count; ++c) {
                words.push_back(stem + c);
                nextLevel.push_back(words.back());
            }
        level.swap(nextLevel);
    }
    return words;
}

TEST(MainDictionary, FindsExactlyTheListedWords) {
    const std::vector<std::vector<std::string>> lists = {
        // one-letter words beside longer words beginning with them
        {"a", "ab", "I", "Ice", "x"},
        // a word ending on a node's own character that carries extra
        // characters of longer words; prefixes ending on extra characters
        {"ab", "abcd", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyzzz"},
        // chains longer than eight extra characters, branching after them
        {"internationalization", "internationalizations", "internationalize", "interned"},
        // case is part of the word; bytes above 127 (Windows-1252)
        {"Paris", "paris", "caf\xE9", "na\xEFve", "\xC9tude", "\xFF\xFF"},
        // more than seven children: the count-byte form, at the root and below
        {"ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "b", "bee", "beef", "beefs", "beer"},
        // apostrophes and hyphens are characters like any other
        {"o'clock", "rock'n'roll", "e-mail", "I'm"},
    };
    TempFolder tmp;
    for (const auto& words : lists) {
        compileTo(tmp.file("t.qxm"), words);
        TMainDictionary dict;
        dict.Open(tmp.file("t.qxm"));
        ASSERT_EQ(dict.FileName(), tmp.file("t.qxm"));
        expectExactly(dict, words);
    }
}

TEST(MainDictionary, RandomListsAgreeWithASetOnBothChildIndexForms) {
    std::mt19937 rng(7);
    const std::string alphabet = "aeinrstlcdE\xE9'";
    const auto randomWord = [&](std::size_t maxLength) {
        std::string w(1 + rng() % maxLength, ' ');
        for (char& c : w) c = alphabet[rng() % alphabet.size()];
        return w;
    };
    TempFolder tmp;
    for (std::size_t count : {3000u, 40000u}) {
        std::vector<std::string> words;
        for (std::size_t i = 0; i < count; ++i) words.push_back(randomWord(14));
        TMainDictionaryCompileStats stats;
        compileTo(tmp.file("r.qxm"), words, 1033, "Random", &stats);
        // The small list has 2-byte child indexes, the big one the 2/3-byte form.
        ASSERT_EQ(stats.NodeCount >= 65535u, count == 40000) << stats.NodeCount;
        const std::set<std::string> listed(words.begin(), words.end());
        TMainDictionary dict;
        dict.Open(tmp.file("r.qxm"));
        EXPECT_EQ(dict.WordCount(), listed.size());
        EXPECT_EQ(dict.NodeCount(), stats.NodeCount);
        // Again with each look-up resuming the walk of the one before (the
        // listed words in order share long prefixes; each probe is followed by
        // a variant of it with one letter changed).
        for (const bool resume : {false, true}) {
            dict.SetResumeLookups(resume);
            for (const std::string& w : listed) ASSERT_TRUE(dict.IsWord(w)) << w;
            for (int i = 0; i < 30000; ++i) {
                std::string probe = randomWord(10);
                ASSERT_EQ(dict.IsWord(probe), listed.count(probe) == 1) << probe;
                probe[rng() % probe.size()] = alphabet[rng() % alphabet.size()];
                ASSERT_EQ(dict.IsWord(probe), listed.count(probe) == 1) << probe;
                probe.resize(1 + rng() % probe.size());
                ASSERT_EQ(dict.IsWord(probe), listed.count(probe) == 1) << probe;
            }
        }
    }
}

// Restricted Damerau-Levenshtein distance, letters compared in lower case.
int editDistance(std::string a, std::string b) {
    a = cpLower(a);
    b = cpLower(b);
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

TEST(MainDictionary, WordsWithinDistanceAgreeWithABruteForceSearch) {
    std::mt19937 rng(11);
    const std::string alphabet = "aeinrstlcdE\xE9'";
    const auto randomWord = [&](std::size_t maxLength) {
        std::string w(1 + rng() % maxLength, ' ');
        for (char& c : w) c = alphabet[rng() % alphabet.size()];
        return w;
    };
    TempFolder tmp;
    // Long chains of extra characters and both child-index forms.
    std::vector<std::string> words = {"internationalization", "internationalizations", "Eric", "eric"};
    for (std::size_t i = 0; i < 40000; ++i) words.push_back(randomWord(14));
    compileTo(tmp.file("r.qxm"), words);
    const std::set<std::string> listed(words.begin(), words.end());
    TMainDictionary dict;
    dict.Open(tmp.file("r.qxm"));
    std::vector<std::string> probes = {"internationalisatoin", "ERIK", "x"};
    for (int i = 0; i < 40; ++i) probes.push_back(randomWord(14));
    for (const std::string& probe : probes) {
        for (const auto& [max, shared] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{2, 2}}) {
            std::set<std::string> expected;
            const std::string head = cpLower(probe.substr(0, shared));
            for (const std::string& w : listed)
                if (editDistance(probe, w) <= max && cpLower(w.substr(0, shared)) == head) expected.insert(w);
            std::vector<std::string> found;
            dict.CollectWithinDistance(probe, max, found, static_cast<std::size_t>(shared));
            std::set<std::string> got(found.begin(), found.end());
            ASSERT_EQ(got.size(), found.size()) << probe;
            // Case-blind duplicates ("Eric", "eric") are given once.
            std::set<std::string> folded, expectedFolded;
            for (const std::string& w : got) folded.insert(cpLower(w));
            for (const std::string& w : expected) expectedFolded.insert(cpLower(w));
            if (expectedFolded.size() >= 501) {
                EXPECT_EQ(found.size(), 501u) << probe;
                continue;
            }
            EXPECT_EQ(folded, expectedFolded) << probe << " " << max;
            EXPECT_EQ(folded.size(), got.size()) << probe;
        }
    }
    // Words already listed are not repeated.
    std::vector<std::string> found = {"INTERNATIONALIZATION"};
    dict.CollectWithinDistance("internationalisation", 1, found);
    EXPECT_EQ(found, std::vector<std::string>{"INTERNATIONALIZATION"});
    dict.CollectWithinDistance("", 2, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST(MainDictionary, SingleEditsAreExactlyThoseThatGiveAWord) {
    std::mt19937 rng(5);
    const std::string alphabet = "aeinrstE\xE9'";
    const auto randomWord = [&](std::size_t maxLength) {
        std::string w(1 + rng() % maxLength, ' ');
        for (char& c : w) c = alphabet[rng() % alphabet.size()];
        return w;
    };
    TempFolder tmp;
    // Extra-character chains, names, possessive-looking words, both cases.
    std::vector<std::string> words = {"internationalization", "Eric", "eric's", "Seine", "teen"};
    for (std::size_t i = 0; i < 30000; ++i) words.push_back(randomWord(9));
    compileTo(tmp.file("e.qxm"), words);
    std::set<std::string> folded;
    for (const std::string& w : words) folded.insert(cpLower(w));
    TMainDictionary dict;
    dict.Open(tmp.file("e.qxm"));

    std::vector<std::string> probes = {"internationalisation", "internatoinalization", "SEINE", "eirc", "tene"};
    for (int i = 0; i < 60; ++i) probes.push_back(randomWord(9));
    const std::string letters = alphabet + "ANRST\xC9";
    for (const std::string& probe : probes) {
        TSingleEdits edits;
        const bool usable = dict.FindSingleEdits(probe, edits);
        const bool sameLetters = folded.count(cpLower(probe)) > 0;
        ASSERT_EQ(usable, !sameLetters) << probe;
        if (!usable) continue;
        const auto isWord = [&](const std::string& s) { return folded.count(cpLower(s)) > 0; };
        const std::size_t n = probe.size();
        for (std::size_t pos = 0; pos <= n; ++pos) {
            for (const char c : letters) {
                std::string inserted = probe;
                inserted.insert(pos, 1, c);
                EXPECT_EQ(edits.MayInsert(pos, static_cast<unsigned char>(c)), isWord(inserted))
                    << probe << " insert " << c << " at " << pos;
                if (pos == n ||
                    cpLower(static_cast<unsigned char>(c)) == cpLower(static_cast<unsigned char>(probe[pos])))
                    continue;
                std::string replaced = probe;
                replaced[pos] = c;
                EXPECT_EQ(edits.MayReplace(pos, static_cast<unsigned char>(c)), isWord(replaced))
                    << probe << " replace at " << pos << " by " << c;
            }
            if (pos == n) continue;
            std::string dropped = probe;
            dropped.erase(pos, 1);
            EXPECT_EQ(edits.MayDrop(pos), isWord(dropped)) << probe << " drop " << pos;
            if (pos + 1 < n && cpLower(static_cast<unsigned char>(probe[pos])) !=
                                   cpLower(static_cast<unsigned char>(probe[pos + 1]))) {
                std::string swapped = probe;
                std::swap(swapped[pos], swapped[pos + 1]);
                EXPECT_EQ(edits.MaySwap(pos), isWord(swapped)) << probe << " swap " << pos;
            }
        }
    }
    TSingleEdits edits;
    EXPECT_FALSE(dict.FindSingleEdits("", edits));
    EXPECT_FALSE(dict.FindSingleEdits(std::string(600, 'e'), edits));
}

TEST(MainDictionary, ChildIndexFormSwitchesAt65535Nodes) {
    TempFolder tmp;
    for (const auto& [words, nodes, wide] : {std::tuple{65533u, 65534u, false}, std::tuple{65534u, 65535u, true}}) {
        const std::vector<std::string> list = prefixClosedWords(words);
        const std::string bytes = compileTo(tmp.file("n.qxm"), list);
        const Layout layout(bytes);
        ASSERT_EQ(le32(bytes, layout.numbers + 8), nodes);
        // The root's 26 children come first in the block, behind a count
        // byte; the first is node 1: 01 00 in the 2-byte form, 80 01 in the
        // 2/3-byte form.
        EXPECT_EQ(static_cast<unsigned char>(bytes[layout.block]), 26);
        EXPECT_EQ(static_cast<unsigned char>(bytes[layout.block + 1]), wide ? 0x80 : 0x01);
        EXPECT_EQ(static_cast<unsigned char>(bytes[layout.block + 2]), wide ? 0x01 : 0x00);

        TMainDictionary dict;
        dict.Open(tmp.file("n.qxm"));
        EXPECT_EQ(dict.NodeCount(), nodes);
        for (const std::string& w : list) ASSERT_TRUE(dict.IsWord(w)) << w;
        EXPECT_FALSE(dict.IsWord(list.back() + "a"));
        EXPECT_FALSE(dict.IsWord("zzzz"));
    }
}

TEST(MainDictionary, OpenReadsTheHeaderAndMapsLazily) {
    TempFolder tmp;
    compileTo(tmp.file("en.qxm"), {"colour", "grey"}, 2057,
              "British English \xE2\x80\x94 t\xC3\xA9st \xF0\x9F\x93\x96");
    compileTo(tmp.file("ru.qxm"), {"\xE4\xEE\xEC"}, 1049, "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");

    TMainDictionary dict;
    EXPECT_EQ(dict.FileName(), "");
    dict.SetActive(true);  // nothing to map yet
    EXPECT_FALSE(dict.Active());
    EXPECT_FALSE(dict.IsWord("colour"));

    dict.Open(tmp.file("en.qxm"));
    EXPECT_EQ(dict.FileName(), tmp.file("en.qxm"));
    EXPECT_FALSE(dict.Active());
    EXPECT_EQ(dict.LanguageId(), 2057u);
    EXPECT_EQ(dict.WordCount(), 2u);
    EXPECT_EQ(dict.TitleUtf8(), "British English \xE2\x80\x94 t\xC3\xA9st \xF0\x9F\x93\x96");
    // Windows-1252: the dash and the e-acute have bytes, the book has none.
    EXPECT_EQ(dict.Title(), std::string("British English \x97 t\xE9st ") + kUnmappableByte);

    EXPECT_TRUE(dict.IsWord("colour"));
    EXPECT_TRUE(dict.Active());
    EXPECT_FALSE(dict.IsWord(""));
    dict.SetActive(false);
    EXPECT_FALSE(dict.Active());
    EXPECT_TRUE(dict.IsWord("grey"));  // maps again

    // Opening another file while active keeps it active, now on the new file.
    dict.IncrementHitCount();
    dict.Open(tmp.file("ru.qxm"));
    EXPECT_TRUE(dict.Active());
    EXPECT_EQ(dict.HitCount(), 0u);
    EXPECT_EQ(dict.Title(), "\xD0\xF3\xF1\xF1\xEA\xE8\xE9");  // Windows-1251
    EXPECT_TRUE(dict.IsWord("\xE4\xEE\xEC"));
    EXPECT_FALSE(dict.IsWord("grey"));
}

TEST(MainDictionary, OpenRefusesFilesThatAreNoDictionary) {
    TempFolder tmp;
    const std::string good = compileTo(tmp.file("good.qxm"), {"word"});
    std::string badBanner = good;
    badBanner[40] = 'X';
    std::string zeroInBanner = good;
    zeroInBanner[10] = '\0';
    std::string longTitle = good.substr(0, 1024);
    longTitle += '\xFF';  // 255 title units promised, few present
    longTitle += std::string(100, 'a');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"header block only", good.substr(0, 1024)},
        {"wrong banner", badBanner},
        {"banner cut by a zero", zeroInBanner},
        {"header numbers cut short", good.substr(0, 1024 + 1 + 10 + 2 + 20)},
        {"title longer than the file", longTitle},
    };
    for (const auto& [what, bytes] : cases) {
        writeBytes(tmp.file("bad.qxm"), bytes);
        TMainDictionary fresh;
        fresh.Open(tmp.file("bad.qxm"));
        EXPECT_EQ(fresh.FileName(), "") << what;
        EXPECT_FALSE(fresh.IsWord("word")) << what;

        // A failed Open leaves the previous file's name and header in place.
        TMainDictionary used;
        used.Open(tmp.file("good.qxm"));
        used.Open(tmp.file("bad.qxm"));
        EXPECT_EQ(used.FileName(), tmp.file("good.qxm")) << what;
        EXPECT_EQ(used.WordCount(), 1u) << what;
    }
    TMainDictionary missing;
    missing.Open(tmp.file("nothing-here.qxm"));
    EXPECT_EQ(missing.FileName(), "");
}

TEST(MainDictionary, DamagedFilesAnswerFalseWithoutReadingOutside) {
    TempFolder tmp;
    const std::vector<std::string> words = {"do", "dog", "dogs", "dot", "cat", "cattle", "a"};
    const std::string good = compileTo(tmp.file("good.qxm"), words);
    const Layout layout(good);

    // Node records of table 0 past the root whose children are given by a
    // link: their link now names a node index beyond the tables.
    std::string badNodeLink = good;
    for (std::uint32_t i = 1; i < layout.counts[0]; ++i) {
        const std::size_t at = layout.tables[0] + 4 * i;
        const std::uint32_t w = le32(badNodeLink, at);
        if (((w >> 8) & 0xFFFFF) != 0xFFFFF) setLe32(badNodeLink, at, (w & 0x800000FF) | (1u << 28) | (0xFFFFEu << 8));
    }
    // Every count-byte link past the block; every child index out of range.
    std::string badCountLink = good;
    std::uint32_t root = le32(good, layout.tables[0]);
    setLe32(badCountLink, layout.tables[0], (root & 0x800000FF) | ((layout.blockSize + 3) << 8));
    std::string badIndex = good;
    for (std::size_t i = 1; i + 1 < layout.blockSize; ++i) badIndex[layout.block + i] = '\x7F';
    std::string badFirstChar = good;
    setLe32(badFirstChar, layout.firstChars + 'd' * 8 + 4, 0xFFFFFF);
    std::string hugeBlock = good;
    setLe32(hugeBlock, layout.tables[9], 0xFFFFFFF0u);
    std::string hugeTable = good;
    setLe32(hugeTable, layout.numbers + 12 + 4 * 8, 0x7FFFFFFF);

    struct Case {
        const char* what;
        std::string bytes;
        bool activates;  // the damage shows only on a lookup that meets it
    };
    const std::vector<Case> cases = {
        {"trailing table cut short", good.substr(0, good.size() - 1), false},
        {"child-index block beyond the end", hugeBlock, false},
        {"node tables beyond the end", hugeTable, false},
        {"first-character link beyond the tables", badFirstChar, false},
        {"node link beyond the tables", badNodeLink, true},
        {"count byte beyond the block", badCountLink, true},
        {"child index beyond the tables", badIndex, true},
    };
    struct AnyCode : TPhoneticCoder {
        std::string PhoneticCode(std::string_view w) const override { return std::string(w.substr(0, 2)) + "x"; }
        int PrefixDepth() const override { return 1; }
    } coder;
    for (const Case& c : cases) {
        writeBytes(tmp.file("bad.qxm"), c.bytes);
        TMainDictionary dict;
        dict.Open(tmp.file("bad.qxm"));
        ASSERT_EQ(dict.FileName(), tmp.file("bad.qxm")) << c.what;
        for (const char* w : {"a", "do", "dogs", "cattle", "cat", "dot", "xyz"}) dict.IsWord(w);
        std::vector<std::string> matches;
        for (const char* w : {"dig", "cot"}) dict.CollectPhoneticMatches(w, coder, matches);
        EXPECT_FALSE(dict.Active()) << c.what;
        for (const std::string& w : words) EXPECT_FALSE(dict.IsWord(w)) << c.what << ": " << w;
        // Opening the file again gives healthy parts another chance.
        if (c.activates) {
            EXPECT_TRUE(dict.Damaged()) << c.what;
            dict.Open(tmp.file("bad.qxm"));
            EXPECT_FALSE(dict.Damaged()) << c.what;
        }
    }
}

// Code: the first `depth` characters lower-cased, then the consonants of the
// rest, a repeated consonant once. Explicit codes override it for the words
// of `fixed`.
class TestCoder : public TPhoneticCoder {
public:
    explicit TestCoder(int depth, std::map<std::string, std::string> fixed = {})
        : depth_(depth), fixed_(std::move(fixed)) {}
    std::string PhoneticCode(std::string_view word) const override {
        if (auto it = fixed_.find(std::string(word)); it != fixed_.end()) return it->second;
        const std::string lower = cpLower(word);
        std::string code = lower.substr(0, std::min<std::size_t>(depth_, lower.size()));
        for (std::size_t i = code.size(); i < lower.size(); ++i)
            if (!std::strchr("aeiouy", lower[i]) && (code.empty() || code.back() != lower[i])) code += lower[i];
        return code;
    }
    int PrefixDepth() const override { return depth_; }

private:
    int depth_;
    std::map<std::string, std::string> fixed_;
};

std::vector<std::string> collect(TMainDictionary& dict, std::string_view word, const TPhoneticCoder& coder,
                                 std::vector<std::string> matches = {}) {
    dict.CollectPhoneticMatches(word, coder, matches);
    return matches;
}

using Strings = std::vector<std::string>;

TEST(MainDictionaryPhonetic, CollectsSoundAlikesUnderThePrefixInStoredOrder) {
    TempFolder tmp;
    compileTo(tmp.file("p.qxm"), {"cart", "cast", "cat", "cate", "cattle", "coat", "cut", "Cat", "kwanza", "kwanzas",
                                  "xa", "xab", "xabc", "xac", "xad", "xade"});
    TMainDictionary dict;
    dict.Open(tmp.file("p.qxm"));
    const TestCoder depth2(2);

    EXPECT_EQ(collect(dict, "caat", depth2), (Strings{"cat", "cate"}));
    // Already listed entries stay single, compared without regard to case.
    EXPECT_EQ(collect(dict, "caat", depth2, {"CAT"}), (Strings{"CAT", "cate"}));
    // The prefix is compared byte for byte: "Ca" finds only "Cat".
    EXPECT_EQ(collect(dict, "Caat", depth2), (Strings{"Cat"}));
    // A code of one character gives nothing; so does a prefix nobody has.
    EXPECT_EQ(collect(dict, "c", TestCoder(1)), Strings{});
    EXPECT_EQ(collect(dict, "qxt", depth2), Strings{});
    // The prefix may end on a node's own character or inside its extra
    // characters ("kw" + "anz..."): the words are still whole.
    EXPECT_EQ(collect(dict, "kwenza", depth2), (Strings{"kwanza"}));
    EXPECT_EQ(collect(dict, "kwanze", TestCoder(3)), (Strings{"kwanza"}));
    EXPECT_EQ(collect(dict, "kwanzes", TestCoder(5)), (Strings{"kwanzas"}));

    // A word whose code is longer than the target's cuts its subtree ("xabc"
    // is never reached); a shorter different code does not ("xade"), and
    // siblings are always visited ("xac"). Children with more words below
    // them come first.
    const TestCoder fixed(
        2, {{"xaq", "XY"}, {"xa", "XY"}, {"xab", "XYZ"}, {"xabc", "XY"}, {"xac", "XY"}, {"xad", "Z"}, {"xade", "XY"}});
    EXPECT_EQ(collect(dict, "xaq", fixed), (Strings{"xa", "xade", "xac"}));
}

// The walk settles codes along the trie and skips the branches whose code
// can no longer match; it finds the same words, in the same order, as coding
// every word from its start.
TEST(MainDictionaryPhonetic, ResumedCodingFindsWhatWholeWordCodingFinds) {
    struct WholeWords : TPhoneticCoder {
        explicit WholeWords(const TPhoneticsMap& m) : map(m) {}
        std::string PhoneticCode(std::string_view w) const override { return map.PhoneticCode(w); }
        int PrefixDepth() const override { return map.PrefixDepth(); }
        const TPhoneticsMap& map;
    };
    std::mt19937 random(11);
    const std::string letters = "aeioustrnlcphgkbmdwy";
    Strings words;
    for (int i = 0; i < 6000; ++i) {
        std::string w = i % 2 ? "st" : "ch";
        const int n = 1 + static_cast<int>(random() % 9);
        for (int k = 0; k < n; ++k) w += letters[random() % letters.size()];
        words.push_back(w);
    }
    TempFolder tmp;
    compileTo(tmp.file("w.qxm"), words);
    TMainDictionary dict;
    dict.Open(tmp.file("w.qxm"));
    TPhoneticsMap map;
    map.SelectRuleSet(1033);
    ASSERT_TRUE(map.CanResumeCode());
    const WholeWords whole(map);
    std::size_t found = 0;
    for (std::size_t i = 0; i < 300; ++i) {
        std::string probe = words[i];
        probe[2 + random() % (probe.size() - 2)] = letters[random() % letters.size()];
        const Strings resumed = collect(dict, probe, map);
        EXPECT_EQ(resumed, collect(dict, probe, whole)) << probe;
        found += resumed.size();
    }
    EXPECT_GT(found, 300u);
}

TEST(MainDictionaryPhonetic, StopsAt501Matches) {
    // 780 words "bat" + vowels, all with the code "bat".
    Strings words;
    Strings tails{""};
    for (int len = 1; len <= 4; ++len) {
        Strings longer;
        for (const std::string& t : tails)
            for (char v : std::string("aeiou")) longer.push_back(t + v);
        for (const std::string& t : longer) words.push_back("bat" + t);
        tails.swap(longer);
    }
    ASSERT_EQ(words.size(), 780u);
    TempFolder tmp;
    compileTo(tmp.file("b.qxm"), words);
    TMainDictionary dict;
    dict.Open(tmp.file("b.qxm"));
    const TestCoder coder(2);

    const Strings all = collect(dict, "baat", coder);
    ASSERT_EQ(all.size(), 501u);
    Strings sorted = words;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(all.front(), sorted.front());

    const Strings prefilled = collect(dict, "baat", coder, Strings(10, "zz"));
    EXPECT_EQ(prefilled.size(), 501u);
    const Strings full = collect(dict, "baat", coder, Strings(501, "zz"));
    EXPECT_EQ(full, Strings(501, "zz"));
}

TEST(MainDictionaryCompiler, ReadsUtf8WordListsIntoTheCodePage) {
    std::istringstream in(
        "\xEF\xBB\xBF"
        "caf\xC3\xA9\r\n  dog \t\n\n\xE6\x97\xA5\xE6\x9C\xAC\nna\xC3\xAFve\r\n\xFF\n");
    TMainDictionaryCompileStats stats;
    const Strings words = ReadWordList(in, CodePage::Windows1252, stats);
    EXPECT_EQ(words, (Strings{"caf\xE9", "dog", "na\xEFve"}));
    EXPECT_EQ(stats.Lines, 6u);
    EXPECT_EQ(stats.SkippedUnmappable, 2u);  // Japanese, and a malformed byte

    std::istringstream cyrillic("\xD0\xB4\xD0\xBE\xD0\xBC\n");
    EXPECT_EQ(ReadWordList(cyrillic, CodePage::Windows1251, stats), Strings{"\xE4\xEE\xEC"});
}

TEST(MainDictionaryCompiler, FiltersWordsAndKeepsOnlyRedundantPossessives) {
    TempFolder tmp;
    TMainDictionaryCompileOptions options;
    options.TitleUtf8 = "t";
    options.LanguageId = 1033;
    options.DropPossessives = true;
    const Strings words = {"dog",
                           "dog's",
                           "dog",
                           "DOG",
                           "DOG'S",
                           "Kinko's",
                           "bo's'n's",
                           "it",
                           "it's's",
                           "'s",
                           "tab\tword",
                           std::string(256, 'a'),
                           std::string(255, 'b'),
                           "",
                           "del\x7F"};
    TMainDictionaryCompileStats stats;
    writeBytes(tmp.file("d.qxm"), CompileMainDictionary(words, options, &stats));
    EXPECT_EQ(stats.DroppedPossessives, 2u);  // dog's, DOG'S
    EXPECT_EQ(stats.Duplicates, 1u);
    EXPECT_EQ(stats.SkippedInvalid, 4u);
    EXPECT_EQ(stats.Words, 8u);

    TMainDictionary dict;
    dict.Open(tmp.file("d.qxm"));
    EXPECT_EQ(dict.WordCount(), 8u);
    for (const char* kept : {"dog", "DOG", "Kinko's", "bo's'n's", "it", "it's's", "'s"})
        EXPECT_TRUE(dict.IsWord(kept)) << kept;
    EXPECT_TRUE(dict.IsWord(std::string(255, 'b')));
    for (const char* dropped : {"dog's", "DOG'S"}) EXPECT_FALSE(dict.IsWord(dropped)) << dropped;
}

TEST(MainDictionaryCompiler, EmptyListAndTitleLimits) {
    TempFolder tmp;
    compileTo(tmp.file("e.qxm"), {});
    TMainDictionary dict;
    dict.Open(tmp.file("e.qxm"));
    ASSERT_EQ(dict.FileName(), tmp.file("e.qxm"));
    EXPECT_EQ(dict.NodeCount(), 1u);
    EXPECT_FALSE(dict.IsWord("a"));
    EXPECT_TRUE(dict.Active());
    EXPECT_EQ(collect(dict, "abc", TestCoder(2)), Strings{});

    TMainDictionaryCompileOptions options;
    options.TitleUtf8 = std::string(255, 'T');
    EXPECT_NO_THROW(CompileMainDictionary({"a"}, options));
    options.TitleUtf8 = std::string(254, 'T') + "\xF0\x9F\x93\x96";  // a surrogate pair: 256 units
    EXPECT_THROW(CompileMainDictionary({"a"}, options), EMainDictionaryCompileError);
}

TEST(MainDictionaryCompiler, AccentFreeVariantsOnlyDropAccents) {
    // café, cafés, Brontë, naïve, déjà; Æsop and Straße have letters without a base letter.
    const Strings words = {"caf\xE9",
                           "caf\xE9s",
                           "Bront\xEB",
                           "na\xEFve",
                           "naive",
                           "d\xE9j\xE0",
                           "\xC6sop",
                           "Stra\xDF"
                           "e",
                           "dog"};
    EXPECT_EQ(AccentFreeVariants(words, CodePage::Windows1252), (Strings{"Bronte", "cafe", "cafes", "deja"}));
    // Code page 1250: "č" is 0xE8, "ł" (no base letter) 0xB3.
    EXPECT_EQ(AccentFreeVariants({"\xE8"
                                  "ekat",
                                  "\xB3"
                                  "an"},
                                 CodePage::Windows1250),
              Strings{"cekat"});
}

TEST(MainDictionaryCompiler, RegularVerbInflectionsNeedTheBaseAndTwoListedForms) {
    std::istringstream index(
        "  1 licence line\nattach v 1 1 @ 1 0 00000001\nincrement v 1\ncommit v 1\n"
        "bake v 1\nagree v 1\ncarry v 1\nbring v 1\necho v 1\nlook_up v 1\ntalk v 1\n"
        "absent v 1\n");
    const TVerbTable verbs = ReadWordNetVerbs(index);
    EXPECT_TRUE(verbs.Bases.count("attach"));
    EXPECT_FALSE(verbs.Bases.count("look_up"));
    EXPECT_FALSE(verbs.Bases.count("1"));

    const Strings words = {
        "attach",    "attached",    "attaching",   // -> attaches
        "increment", "incremented", "increments",  // -> incrementing
        "commit",    "committed",   "commits",     // -> committing (the doubled consonant)
        "bake",      "baked",       "bakes",       // -> baking (the dropped e)
        "agree",     "agreed",      "agrees",      // -> agreeing (ee keeps its e)
        "carry",     "carried",     "carries",     // -> carrying
        "bring",     "bringing",    "brings",      // a past is never derived: no "bringed"
        "echo",      "echoed",      "echoing",     // -o: no third person derived
        "talk",      "talked",                     // one form listed only: nothing
        "absented",  "absenting",                  // the base itself is not listed
        "walk",      "walked",      "walking",     // not a verb of the table
    };
    EXPECT_EQ(RegularVerbInflections(words, verbs),
              (Strings{"agreeing", "attaches", "baking", "carrying", "committing", "incrementing"}));
}

}  // namespace
