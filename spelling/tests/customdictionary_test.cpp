/*
 * Exercises a custom dictionary of added words, exclusions and correction pairs, held in a hashed
 * table with open addressing. The tests check its binary image (banner, counts, slot table, entry
 * area), and how it attaches to a file and saves to it. Saving covers merging with another
 * writer's changes, a write that fails, a replace through a temporary file and rename, two
 * processes racing, and kills at set points. Small helpers read and write little-endian 32-bit
 * fields inside images, and find words that collide in the table. The fork-based tests run the
 * save in a child and inspect the file from the parent.
 */
#include "spelling/CustomDictionary.h"
#include "spelling/CustomDictionaryFiles.h"

#include "testing/TempFiles.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using scrivona::TCustomDictionary;
namespace customdict = scrivona::customdict;
namespace fs = std::filesystem;

namespace {

// Turns the helper's byte string into unsigned bytes, so it compares directly with Image().
std::vector<std::uint8_t> readBytes(const std::string& path) {
    const std::string bytes = scrivona::testing::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    scrivona::testing::writeBytes(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Reads a little-endian signed 32-bit value. The top byte is widened to unsigned before the shift,
// so moving it into bit 31 is well defined. For example, bytes FB 00 00 00 read as 251.
std::int32_t i32At(const std::vector<std::uint8_t>& b, std::size_t off) {
    return static_cast<std::int32_t>(b[off] | b[off + 1] << 8 | b[off + 2] << 16 |
                                     static_cast<std::uint32_t>(b[off + 3]) << 24);
}

// Byte i gets bits 8i to 8i+7 of v taken as unsigned, so -1 is written as FF FF FF FF.
void putI32At(std::vector<std::uint8_t>& b, std::size_t off, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// Words whose home slot in a table of `size` slots is `home`.
std::vector<std::string> wordsWithHome(std::int32_t home, std::int32_t size, std::size_t count) {
    std::vector<std::string> out;
    // Tries w0, w1, … in order, so the result is the same on every run. The loop goes on until
    // `count` candidates hash to `home`.
    for (int i = 0; out.size() < count; ++i) {
        std::string w = "w" + std::to_string(i);
        if (TCustomDictionary::WordHash(w, size) == home) out.push_back(w);
    }
    return out;
}

class TempDir : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder.file(name); }
    // Declared before `dir`, so it is constructed first and `dir` binds to a path that already
    // exists.
    scrivona::testing::TempFolder folder{"customdict-test"};
    // A reference into `folder`, valid for the fixture's lifetime.
    const std::string& dir = folder.path();
};

}  // namespace

// ---------------------------------------------------------------------------
// Memory-only behaviour

TEST(CustomDictionaryHash, MatchesSigned32BitDefinition) {
    // Expected values computed independently with explicit 32-bit wrapping and
    // truncating remainders; the larger tables exercise overflow and negative
    // intermediate values.
    struct Case {
        const char* word;
        std::int32_t size;
        std::int32_t hash;
    } cases[] = {
        {"a", 251, 97},
        {"ab", 251, 188},
        {"Hello", 251, 190},
        {"hello", 251, 178},
        {"caf\xe9", 1021, 81},
        {"antidisestablishmentarianism", 509, 244},
        {"spelling", 65521, 19954},
        {"neighbourhood", 131071, 5292},
        {"dictionary", 1048573, 886922},
        {"\xff\xfe\xfd\xfc\xfb\xfa", 2147483647, 1250598233},
    };
    for (const auto& c : cases) EXPECT_EQ(TCustomDictionary::WordHash(c.word, c.size), c.hash) << c.word;
    // 0 gives the first table of 251 slots. A size in the growth table gives the next one, and a
    // size between two entries rounds up (300 gives 509). Past the largest entry the result is 0,
    // meaning no bigger table.
    EXPECT_EQ(TCustomDictionary::NextTableSize(0), 251);
    EXPECT_EQ(TCustomDictionary::NextTableSize(251), 509);
    EXPECT_EQ(TCustomDictionary::NextTableSize(300), 509);
    EXPECT_EQ(TCustomDictionary::NextTableSize(2147483647), 0);
}

// Lookups are case-sensitive, and a word holds one entry whatever its kind.
TEST(CustomDictionaryMemory, LookupsAreExactAndKindsExclusive) {
    TCustomDictionary d;
    EXPECT_TRUE(d.AddWord("Hello"));
    EXPECT_TRUE(d.IsAdded("Hello"));
    EXPECT_FALSE(d.IsAdded("hello"));
    EXPECT_FALSE(d.IsAdded("HELLO"));

    EXPECT_TRUE(d.AddExclusion("teh"));
    EXPECT_FALSE(d.AddWord("teh")) << "a word exists once, whatever its kind";
    EXPECT_FALSE(d.IsAdded("teh"));
    EXPECT_TRUE(d.IsExcluded("teh"));
    EXPECT_TRUE(d.RemoveExclusion("teh"));
    EXPECT_TRUE(d.AddWord("teh"));

    EXPECT_TRUE(d.AddCorrectionPair("recieve", "receive"));
    std::string repl;
    EXPECT_TRUE(d.FindCorrection("recieve", repl));
    EXPECT_EQ(repl, "receive");
    EXPECT_FALSE(d.IsAdded("recieve"));
    // RemoveWord removes only added words, so the pair entry stays.
    EXPECT_FALSE(d.RemoveWord("recieve")) << "removal is by kind";
    EXPECT_FALSE(d.RemoveWord("absent"));
    // "Hello" and "teh" are added words. The exclusion of "teh" was removed, so none are left.
    EXPECT_EQ(d.AddedCount(), 2);
    EXPECT_EQ(d.PairCount(), 1);
    EXPECT_EQ(d.ExcludedCount(), 0);
}

TEST(CustomDictionaryMemory, RefusesBadEntries) {
    TCustomDictionary d;
    ASSERT_TRUE(d.AddWord("dup"));
    const std::string w250(250, 'w');
    struct Case {
        std::string word, replacement;
        bool pair, accepted;
    } cases[] = {
        {"", "", false, false},
        {"dup", "", false, false},
        {"dup", "x", true, false},
        {w250, std::string(251, 'r'), true, false},  // 501 characters
        {w250, std::string(250, 'r'), true, true},   // 500 characters
        {std::string(501, 'a'), "", false, false},
        {std::string(500, 'b'), "", false, true},
        {std::string("nu\0l", 4), "", false, false},
        {"pair", std::string("re\0p", 4), true, false},
        {"emptyrepl", "", true, true},
    };
    // The cases run in order on one dictionary, so "dup" stays present throughout. Word plus
    // replacement may total at most 500 characters: 250+250 is accepted and 250+251 refused.
    // Embedded NULs are refused and an empty replacement is accepted.
    for (const auto& c : cases) {
        const bool got = c.pair ? d.AddCorrectionPair(c.word, c.replacement) : d.AddWord(c.word);
        EXPECT_EQ(got, c.accepted) << c.word.substr(0, 20) << " / " << c.replacement.substr(0, 20);
    }
}

// The table has no slots until the first entry and then 251. Sixty-two entries fit, and the 63rd
// grows it to 509. Every entry is checked afterwards, so the rehash loses nothing.
TEST(CustomDictionaryMemory, TableGrowsAtThe63rdEntry) {
    TCustomDictionary d;
    EXPECT_EQ(d.TableSize(), 0);
    ASSERT_TRUE(d.AddWord("first"));
    EXPECT_EQ(d.TableSize(), 251);
    for (int i = 2; i <= 62; ++i) ASSERT_TRUE(d.AddWord("word" + std::to_string(i)));
    EXPECT_EQ(d.TableSize(), 251);
    ASSERT_TRUE(d.AddWord("word63"));
    EXPECT_EQ(d.TableSize(), 509);
    EXPECT_TRUE(d.IsAdded("first"));
    for (int i = 2; i <= 63; ++i) EXPECT_TRUE(d.IsAdded("word" + std::to_string(i)));
    EXPECT_EQ(d.AddedCount(), 63);
}

TEST(CustomDictionaryMemory, DeletedHomeSlotReusedButNotWhileProbing) {
    TCustomDictionary d;
    ASSERT_TRUE(d.AddWord("seed"));  // table of 251
    const std::int32_t seedHome = TCustomDictionary::WordHash("seed", 251);
    // Lies 100 slots from seed's home, so "seed" never sits in the slot under test.
    const std::int32_t home = (seedHome + 100) % 251;
    const auto same = wordsWithHome(home, 251, 4);
    std::int32_t ref = 0, slot = -1;

    // Removal leaves -1; a word with that home slot takes it again.
    ASSERT_TRUE(d.AddWord(same[0]));
    // Kind '*' matches an entry of any kind, and `slot` reports where it lies.
    ASSERT_TRUE(d.FindEntry('*', same[0], ref, slot));
    EXPECT_EQ(slot, home);
    ASSERT_TRUE(d.RemoveWord(same[0]));
    // The slot table starts at offset 141 with 4 bytes per slot. The first byte of the slot is the
    // low byte of the -1 deleted mark.
    EXPECT_EQ(d.Image()[141 + 4 * home], 0xFF);
    ASSERT_TRUE(d.AddWord(same[1]));
    ASSERT_TRUE(d.FindEntry('*', same[1], ref, slot));
    EXPECT_EQ(slot, home);

    // same[2] probes one step on; removing it leaves -1 on the probe path,
    // which same[3] passes over to the next empty slot.
    const std::int32_t step = home % 97 + 1;
    ASSERT_TRUE(d.AddWord(same[2]));
    ASSERT_TRUE(d.FindEntry('*', same[2], ref, slot));
    EXPECT_EQ(slot, (home + step) % 251);
    ASSERT_TRUE(d.RemoveWord(same[2]));
    ASSERT_TRUE(d.AddWord(same[3]));
    ASSERT_TRUE(d.FindEntry('*', same[3], ref, slot));
    // A deleted slot is reused only as a word's home slot. same[3] therefore passes the -1 at
    // home+step and lands at home+2*step.
    EXPECT_EQ(slot, (home + 2 * step) % 251);
    EXPECT_FALSE(d.IsAdded(same[2]));
    EXPECT_TRUE(d.IsAdded(same[1]));
}

TEST(CustomDictionaryMemory, ManyAddRemoveRoundsKeepSearchesFinite) {
    // Deleted slots are reused only as home slots; without clearing them the
    // table would fill with -1 and a search for an absent word never end.
    TCustomDictionary d;
    // The live count never goes over one, so the table stays at 251 slots. Searches still end only
    // because deleted marks are cleared.
    for (int i = 0; i < 3000; ++i) {
        const std::string w = "round" + std::to_string(i);
        ASSERT_TRUE(d.AddWord(w));
        ASSERT_TRUE(d.RemoveWord(w));
    }
    EXPECT_FALSE(d.IsAdded("absent"));
    EXPECT_EQ(d.TableSize(), 251);
    EXPECT_TRUE(d.AddWord("after"));
    EXPECT_TRUE(d.IsAdded("after"));
}

// Words are listed in slot order, not insertion order, and an index past the last one gives "".
TEST(CustomDictionaryMemory, KindListsFollowTableOrder) {
    TCustomDictionary d;
    const std::vector<std::string> words{"zeta", "alpha", "mu", "beta"};
    for (const auto& w : words) ASSERT_TRUE(d.AddWord(w));
    ASSERT_TRUE(d.AddExclusion("nope"));
    ASSERT_TRUE(d.AddCorrectionPair("adn", "and"));

    std::vector<std::pair<std::int32_t, std::string>> bySlot;
    for (const auto& w : words) {
        std::int32_t ref = 0, slot = -1;
        ASSERT_TRUE(d.FindEntry('I', w, ref, slot));
        bySlot.emplace_back(slot, w);
    }
    std::sort(bySlot.begin(), bySlot.end());
    ASSERT_EQ(d.AddedCount(), 4);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(d.AddedWordAt(i), bySlot[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(d.AddedWordAt(4), "");
    EXPECT_EQ(d.ExcludedWordAt(0), "nope");
    std::string w, r;
    ASSERT_TRUE(d.CorrectionPairAt(0, w, r));
    EXPECT_EQ(w, "adn");
    EXPECT_EQ(r, "and");
    EXPECT_FALSE(d.CorrectionPairAt(1, w, r));

    ASSERT_TRUE(d.RemoveWord("mu"));
    EXPECT_EQ(d.AddedCount(), 3);
    // A removed word's slot no longer counts, and a new word brings the count back to 4.
    ASSERT_TRUE(d.AddWord("new"));
    EXPECT_EQ(d.AddedCount(), 4);
}

// The 119-byte banner ends in CR LF CR LF and is followed by 0x00 and 0x1A. Then come 32-bit
// fields at 121, 125, 129, 133 and 137 for the added, excluded, pair and live counts and the table
// size, then the table. With no table, the field at 141 is the last one, which makes 145 bytes.
TEST(CustomDictionaryMemory, EmptyImageIs145BytesAndRoundTrips) {
    TCustomDictionary empty;
    const auto image = empty.Image();
    ASSERT_EQ(image.size(), 145u);
    const std::string_view banner = TCustomDictionary::Banner();
    EXPECT_EQ(banner.size(), 119u);
    EXPECT_EQ(std::count(banner.begin(), banner.end(), '\n'), 5);
    EXPECT_EQ(banner.substr(banner.size() - 4), "\r\n\r\n");
    EXPECT_NE(banner.find("Version 4.0"), std::string_view::npos);
    EXPECT_EQ(std::memcmp(image.data(), banner.data(), 119), 0);
    EXPECT_EQ(image[119], 0x00);
    EXPECT_EQ(image[120], 0x1A);
    for (std::size_t off = 121; off < 145; off += 4) EXPECT_EQ(i32At(image, off), 0);

    TCustomDictionary d;
    d.AddWord("one");
    d.AddExclusion("two");
    d.AddCorrectionPair("thre", "three");
    d.AddWord("gone");
    d.RemoveWord("gone");
    const auto full = d.Image();
    EXPECT_EQ(i32At(full, 121), 1);  // added
    EXPECT_EQ(i32At(full, 125), 1);  // excluded
    EXPECT_EQ(i32At(full, 129), 1);  // pairs
    // Live entries are "one", "two" and "thre"; "gone" was removed.
    EXPECT_EQ(i32At(full, 133), 3);  // live
    EXPECT_EQ(i32At(full, 137), 251);
    TCustomDictionary copy;
    ASSERT_TRUE(copy.LoadImage(full));
    EXPECT_TRUE(copy.IsAdded("one"));
    EXPECT_TRUE(copy.IsExcluded("two"));
    EXPECT_FALSE(copy.IsAdded("gone"));
    // Reloading reproduces the image byte for byte, including the deleted slot left by "gone".
    EXPECT_EQ(copy.Image(), full);
}

TEST(CustomDictionaryMemory, DamagedImagesAreRefused) {
    TCustomDictionary d;
    d.AddWord("word");
    d.AddCorrectionPair("pair", "repl");
    const auto good = d.Image();
    // The slot table starts at 141. The area length follows the 251 slots, and the area follows
    // that field.
    const std::size_t table = 141, areaLen = 141 + 4 * 251, area = areaLen + 4;
    std::int32_t ref = 0, slot = -1;
    ASSERT_TRUE(d.FindEntry('*', "word", ref, slot));

    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    } cases[] = {
        {"short header", [](auto& b) { b.resize(100); }},
        {"banner", [](auto& b) { b[3] ^= 1; }},
        {"truncated table", [](auto& b) { b.resize(600); }},
        {"truncated area", [](auto& b) { b.pop_back(); }},
        {"table size not in the growth table", [&](auto& b) { putI32At(b, 137, 250); }},
        {"table size 1", [&](auto& b) { putI32At(b, 137, 1); }},
        {"reference past the area", [&](auto& b) { putI32At(b, table + 4 * slot, 100000); }},
        {"negative reference", [&](auto& b) { putI32At(b, table + 4 * slot, -7); }},
        {"unknown kind byte", [&](auto& b) { b[area + ref - 1] = 'X'; }},
        {"word without its 0x00", [&](auto& b) { b.back() = 'x'; }},
        {"live count differs from the table", [&](auto& b) { putI32At(b, 133, 1); }},
        {"area length negative", [&](auto& b) { putI32At(b, areaLen, -1); }},
    };
    // Each damage is made on a fresh copy of the good image. A refused load must leave the
    // dictionary empty.
    for (const auto& c : cases) {
        auto bad = good;
        c.damage(bad);
        TCustomDictionary t;
        EXPECT_FALSE(t.LoadImage(bad)) << c.what;
        EXPECT_EQ(t.Count(), 0) << c.what;
        EXPECT_FALSE(t.IsAdded("word")) << c.what;
    }
}

// ---------------------------------------------------------------------------
// File-backed behaviour

using CustomDictionaryFile = TempDir;

TEST_F(CustomDictionaryFile, NewFileIsWrittenAtSaveAndReadBack) {
    const std::string p = path("user.qxu");
    {
        TCustomDictionary d;
        d.AttachFile(p);
        ASSERT_EQ(d.FileName(), p);
        // Only attached: nothing is read until it is activated or used.
        EXPECT_FALSE(d.Active()) << "file-backed dictionaries load on first use";
        EXPECT_FALSE(fs::exists(p));
        d.SetActive(true);
        EXPECT_TRUE(d.Modified()) << "a missing file is written at the next save";
        EXPECT_TRUE(d.Save());
        // The size of an empty image, written because the file was missing.
        EXPECT_EQ(fs::file_size(p), 145u);
        EXPECT_TRUE(d.AddWord("Scrivona"));
        EXPECT_TRUE(d.AddCorrectionPair("teh", "the"));
    }  // freed: saved
    TCustomDictionary again;
    again.AttachFile(p);
    EXPECT_TRUE(again.IsAdded("Scrivona"));
    std::string r;
    EXPECT_TRUE(again.FindCorrection("teh", r));
    EXPECT_EQ(r, "the");
    // The file holds exactly the image of what was loaded.
    EXPECT_EQ(readBytes(p), again.Image());
}

TEST_F(CustomDictionaryFile, FilesThatCannotBeAttached) {
    writeBytes(path("foreign.qxu"), {'n', 'o', 't', ' ', 'a', ' ', 'd', 'i', 'c', 't'});
    fs::create_directory(path("folder.qxu"));
    // A foreign file, a directory and a path in a missing folder each leave FileName empty, and
    // the foreign file is not rewritten.
    for (const std::string& p : {path("foreign.qxu"), path("folder.qxu"), path("missing-dir/x.qxu")}) {
        TCustomDictionary d;
        d.AttachFile(p);
        EXPECT_EQ(d.FileName(), "") << p;
    }
    EXPECT_EQ(readBytes(path("foreign.qxu")).size(), 10u);
}

TEST_F(CustomDictionaryFile, DamagedFileStaysEmptyAndIsNeverSavedOver) {
    TCustomDictionary good;
    good.AddWord("keep");
    auto bytes = good.Image();
    // Breaks only the live count, so the banner still matches and the file attaches.
    putI32At(bytes, 133, 5);  // live count that the table does not hold
    const std::string p = path("damaged.qxu");
    writeBytes(p, bytes);
    {
        TCustomDictionary d;
        d.AttachFile(p);
        ASSERT_EQ(d.FileName(), p) << "the banner is right, so it attaches";
        EXPECT_FALSE(d.IsAdded("keep"));
        EXPECT_TRUE(d.Damaged());
        EXPECT_TRUE(d.AddWord("session-only"));
        // Save refuses, so neither the session-only word nor the destructor touches the damaged
        // file.
        EXPECT_FALSE(d.Save());
    }
    EXPECT_EQ(readBytes(p), bytes);
}

// a and b both attach before the file exists, so both start empty.
TEST_F(CustomDictionaryFile, TwoObjectsSavingInTheSameSecondMerge) {
    const std::string p = path("shared.qxu");
    TCustomDictionary a, b;
    a.AttachFile(p);
    b.AttachFile(p);
    ASSERT_TRUE(a.AddWord("alpha"));
    ASSERT_TRUE(b.AddWord("beta"));
    ASSERT_TRUE(a.Save());
    ASSERT_TRUE(b.Save());  // differs from what b loaded: merges
    ASSERT_TRUE(a.AddWord("gamma"));
    ASSERT_TRUE(a.Save());  // a's memory lacks beta: must merge, not overwrite
    // Merging writes the file but does not bring the other writer's words into memory.
    EXPECT_FALSE(a.IsAdded("beta")) << "memory keeps its own state until reloaded";

    TCustomDictionary check;
    check.AttachFile(p);
    EXPECT_TRUE(check.IsAdded("alpha"));
    EXPECT_TRUE(check.IsAdded("beta"));
    EXPECT_TRUE(check.IsAdded("gamma"));
    EXPECT_EQ(check.AddedCount(), 3);
}

TEST_F(CustomDictionaryFile, MergeKeepsTheLastChangeOfEachWord) {
    const std::string p = path("edits.qxu");
    {
        TCustomDictionary seed;
        seed.AttachFile(p);
        seed.AddCorrectionPair("adress", "adres");
        seed.AddWord("colour");
        seed.AddWord("tmp");
    }
    TCustomDictionary mine, other;
    mine.AttachFile(p);
    other.AttachFile(p);
    // A pair's replacement edited (removed and added again), a word moved
    // to the exclusions, a word added and removed again, one removed and
    // added back.
    ASSERT_TRUE(mine.RemoveCorrectionPair("adress"));
    ASSERT_TRUE(mine.AddCorrectionPair("adress", "address"));
    ASSERT_TRUE(mine.RemoveWord("colour"));
    ASSERT_TRUE(mine.AddExclusion("colour"));
    ASSERT_TRUE(mine.AddWord("fleeting"));
    ASSERT_TRUE(mine.RemoveWord("fleeting"));
    ASSERT_TRUE(mine.RemoveWord("tmp"));
    ASSERT_TRUE(mine.AddWord("tmp"));
    ASSERT_TRUE(other.AddWord("theirs"));
    // `other` saves first, so mine's save finds a file that differs from the one it loaded and
    // must merge.
    ASSERT_TRUE(other.Save());
    ASSERT_TRUE(mine.Save());

    TCustomDictionary check;
    check.AttachFile(p);
    std::string r;
    EXPECT_TRUE(check.FindCorrection("adress", r));
    EXPECT_EQ(r, "address");
    EXPECT_TRUE(check.IsExcluded("colour"));
    EXPECT_FALSE(check.IsAdded("fleeting"));
    EXPECT_TRUE(check.IsAdded("tmp"));
    EXPECT_TRUE(check.IsAdded("theirs"));
}

// Clear drops the loaded and pending content from memory. Yet the later save keeps "kept", adds
// "later" and loses "pending", so Clear alone does not empty the file.
TEST_F(CustomDictionaryFile, ClearThenSaveDoesNotEmptyTheFile) {
    const std::string p = path("clear.qxu");
    {
        TCustomDictionary seed;
        seed.AttachFile(p);
        seed.AddWord("kept");
    }
    {
        TCustomDictionary d;
        d.AttachFile(p);
        ASSERT_TRUE(d.IsAdded("kept"));
        d.AddWord("pending");
        d.Clear();
        EXPECT_FALSE(d.IsAdded("kept"));
        d.AddWord("later");
    }
    TCustomDictionary check;
    check.AttachFile(p);
    EXPECT_TRUE(check.IsAdded("kept"));
    EXPECT_TRUE(check.IsAdded("later"));
    EXPECT_FALSE(check.IsAdded("pending"));
}

TEST_F(CustomDictionaryFile, FailedWriteKeepsOldFileAndPendingChanges) {
    // A file-size limit makes the write fail part-way, as a full disk would.
    const std::string p = path("full.qxu");
    {
        TCustomDictionary seed;
        seed.AttachFile(p);
        seed.AddWord("before");
    }
    const auto before = readBytes(p);
    // A child process, so the file-size limit and the ignored SIGXFSZ do not touch the test
    // runner.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        TCustomDictionary d;
        d.AttachFile(p);
        // Two thousand words make the image far larger than the 4096-byte limit below.
        for (int i = 0; i < 2000; ++i) d.AddWord("bulk" + std::to_string(i));
        rlimit original{};
        ::getrlimit(RLIMIT_FSIZE, &original);
        // Only the soft limit is lowered, and the hard limit is kept, so the original can be
        // restored.
        rlimit limit{4096, original.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code sets bit 4 if this save claimed success, bit 2 if the changes were no
        // longer pending, and bit 1 if the retry failed. 0 means every step behaved.
        const bool saved = d.Save();
        const bool stillPending = d.Modified();
        ::setrlimit(RLIMIT_FSIZE, &original);
        const bool savedLater = d.Save();
        // Empties memory before exiting, and _exit runs no destructors, so no further save
        // happens.
        d.Clear();
        ::_exit((saved ? 4 : 0) | (stillPending ? 0 : 2) | (savedLater ? 0 : 1));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    TCustomDictionary check;
    check.AttachFile(p);
    EXPECT_TRUE(check.IsAdded("before"));
    // The old content survived the failed write and the retry saved every new word.
    EXPECT_TRUE(check.IsAdded("bulk1999"));
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "temporary file left behind";
}

// The file is replaced at the link's target, and the link stays a link.
TEST_F(CustomDictionaryFile, SaveReplacesTheTargetOfASymbolicLink) {
    fs::create_directory(path("real"));
    const std::string target = path("real/words.qxu");
    {
        TCustomDictionary seed;
        seed.AttachFile(target);
        seed.AddWord("one");
    }
    fs::create_symlink(target, path("link.qxu"));
    {
        TCustomDictionary d;
        d.AttachFile(path("link.qxu"));
        d.AddWord("two");
    }
    EXPECT_TRUE(fs::is_symlink(path("link.qxu")));
    TCustomDictionary check;
    check.AttachFile(target);
    EXPECT_TRUE(check.IsAdded("one"));
    EXPECT_TRUE(check.IsAdded("two"));
}

// Each child saves after every word, so each save must merge the other's words. 400 is the total
// only if none is lost.
TEST_F(CustomDictionaryFile, TwoProcessesSavingAfterEveryWordLoseNothing) {
    const std::string p = path("race.qxu");
    std::vector<pid_t> children;
    for (const char* prefix : {"left", "right"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = true;
            TCustomDictionary d;
            d.AttachFile(p);
            for (int i = 0; i < 200; ++i) {
                // `ok` comes last in each &&, so a failure does not stop the loop.
                ok = d.AddWord(prefix + std::to_string(i)) && ok;
                ok = d.Save() && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    TCustomDictionary check;
    check.AttachFile(p);
    ASSERT_FALSE(check.Damaged());
    EXPECT_EQ(check.AddedCount(), 400);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(check.IsAdded("left" + std::to_string(i))) << i;
        EXPECT_TRUE(check.IsAdded("right" + std::to_string(i))) << i;
    }
}

// A process killed at each point of a save: before the rename the file on
// disk is the previous one, after it the new one; either loads whole. The
// kill comes from inside the save, so each point is hit for certain.
TEST_F(CustomDictionaryFile, ProcessKilledDuringASaveLeavesALoadableFile) {
    using customdict::SaveStage;
    const std::string p = path("killed.qxu");
    struct Case {
        SaveStage stage;
        bool saved;  // whether the file then holds the new words
    };
    const Case cases[] = {
        {SaveStage::HalfWritten, false}, {SaveStage::BeforeRename, false}, {SaveStage::Renamed, true}};
    std::int32_t count = 0;
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        ++round;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Static, so the lambda below can read it without capturing anything.
            static SaveStage killAt;
            killAt = c.stage;
            customdict::SaveStageHook = [](SaveStage stage) {
                if (stage == killAt) ::kill(::getpid(), SIGKILL);
            };
            TCustomDictionary d;
            d.AttachFile(p);
            // The round number keeps each round's 2000 words apart from the others.
            for (int j = 0; j < 2000; ++j) d.AddWord("r" + std::to_string(round) + "-" + std::to_string(j));
            d.Save();
            ::_exit(3);  // the kill did not come
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save ended without the kill";

        // The file may be missing only while no save has reached the rename. Here that means the
        // HalfWritten and BeforeRename rounds.
        ASSERT_TRUE(fs::exists(p) || (!c.saved && count == 0));
        if (!fs::exists(p)) continue;
        TCustomDictionary check;
        check.AttachFile(p);
        ASSERT_EQ(check.FileName(), p);
        check.SetActive(true);
        ASSERT_FALSE(check.Damaged());
        // The first two rounds are killed before the rename and leave nothing. The Renamed round
        // adds its 2000 words, so the final count is 2000.
        EXPECT_EQ(check.AddedCount(), c.saved ? count + 2000 : count);
        count = check.AddedCount();
    }
    EXPECT_EQ(count, 2000);
    // The saves cut short left their temporary files.
    int left = 0;
    for (const auto& e : fs::directory_iterator(dir))
        left += e.path().filename().string().find(".tmp-") != std::string::npos;
    // The two temporary files are from the rounds killed before the rename. The Renamed round's
    // file had already replaced the target.
    EXPECT_EQ(left, 2);
}
