#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "thesaurus/ThesaurusFile.h"
#include "thesaurus/tests/ThesaurusTestUtil.h"

using namespace scrivona;
using namespace scrivona::testing;

namespace {

using TLists = std::array<std::vector<std::string>, 4>;

class ThesaurusFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bytes = FixtureBuilder().Build();
        Path = Folder.file("Thesaurus.qxt");
        WriteBytes(Path, Bytes);
        File.SetFileName(Path);
    }

    TempFolder Folder;
    std::vector<std::uint8_t> Bytes;
    std::string Path;
    TThesaurusFile File;
};

}  // namespace

TEST_F(ThesaurusFileTest, FindsWholeWordsOnly) {
    File.Open();
    ASSERT_TRUE(File.Loaded());
    EXPECT_EQ(File.ThesaurusName(), "Test");
    struct Case {
        const char* Word;
        bool Found;
    } cases[] = {
        {"happy", true},      {"glad", true},       {"happiness", true},   {"zebra", true},
        {"Paris", true},      {"empty", true},      {"hat", true},         {"ha", false},
        {"h", false},         {"", false},                                  // prefixes of stored words
        {"happ", false},      {"happies", false},   {"happinesss", false},  // tail too short, too long
        {"happinass", false}, {"happineso", false}, {"zebr", false},        // tail differs, too short
        {"z", false},         {"zebras", false},    {"zzbra", false},      {"paris", false},
        {"happyx", false},    {"gladd", false},
    };
    for (const auto& c : cases) {
        std::size_t index = 0;
        EXPECT_EQ(File.FindWord(c.Word, index), c.Found) << c.Word;
        if (c.Found) {
            std::string back;
            ASSERT_TRUE(File.NodeToWord(index, back));
            EXPECT_EQ(back, c.Word);
        }
    }
}

TEST_F(ThesaurusFileTest, LookupSpellsOutMeaningsInStoredOrder) {
    EXPECT_FALSE(File.Loaded());
    ASSERT_TRUE(File.Lookup("happy"));
    EXPECT_TRUE(File.Loaded());  // loaded by the look-up, and left loaded
    EXPECT_EQ(File.LastWord(), "happy");
    const auto& contexts = File.Contexts();
    ASSERT_EQ(contexts.size(), 2u);
    EXPECT_EQ(contexts[0].ContextWord, "happy");
    EXPECT_EQ(contexts[0].Category, 3);
    EXPECT_EQ(contexts[0].CategoryName, "adjective");
    EXPECT_EQ(contexts[0].Lists, (TLists{{{}, {}, {"happy", "glad", "felicitous"}, {"happily"}}}));
    // Category 0 takes the first of the header's names.
    EXPECT_EQ(contexts[1].ContextWord, "glad");
    EXPECT_EQ(contexts[1].Category, 0);
    EXPECT_EQ(contexts[1].CategoryName, "general");
    EXPECT_EQ(contexts[1].Lists, (TLists{{{"gladness"}, {}, {"glad", "happy"}, {}}}));

    // A word with an empty reference list is found, with no meanings.
    ASSERT_TRUE(File.Lookup("empty"));
    EXPECT_TRUE(File.Contexts().empty());

    // A miss clears the last result.
    ASSERT_TRUE(File.Lookup("glad"));
    EXPECT_FALSE(File.Lookup("sad"));
    EXPECT_TRUE(File.Contexts().empty());
    EXPECT_EQ(File.LastWord(), "sad");
}

TEST_F(ThesaurusFileTest, CaseIsAdaptedOnlyAfterFolding) {
    struct Case {
        const char* Word;
        bool Found;
        const char* Context;
        std::vector<std::string> Adjectives;
    } cases[] = {
        {"HAPPY", true, "HAPPY", {"HAPPY", "GLAD", "FELICITOUS"}},
        {"Happy", true, "Happy", {"Happy", "Glad", "Felicitous"}},
        {"hAPPY", true, "happy", {"happy", "glad", "felicitous"}},
        {"happy", true, "happy", {"happy", "glad", "felicitous"}},
        // Found exactly: stored forms come back as stored.
        {"Paris", true, "zebra", {}},
        // Not stored in lower case: folding finds nothing.
        {"PARIS", false, "", {}},
        {"ZEBRA", true, "ZEBRA", {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(File.Lookup(c.Word), c.Found) << c.Word;
        if (!c.Found) continue;
        ASSERT_FALSE(File.Contexts().empty()) << c.Word;
        const auto& first = File.Contexts()[0];
        EXPECT_EQ(first.ContextWord, c.Context) << c.Word;
        EXPECT_EQ(first.Lists[2], c.Adjectives) << c.Word;
    }
    ASSERT_TRUE(File.Lookup("Zebra"));
    EXPECT_EQ(File.Contexts()[0].Lists[0], (std::vector<std::string>{"Zebra", "Paris"}));
    ASSERT_TRUE(File.Lookup("ZEBRA"));
    EXPECT_EQ(File.Contexts()[0].Lists[0], (std::vector<std::string>{"ZEBRA", "PARIS"}));
    ASSERT_TRUE(File.Lookup("Paris"));
    EXPECT_EQ(File.Contexts()[0].Lists[0], (std::vector<std::string>{"zebra", "Paris"}));
}

TEST_F(ThesaurusFileTest, ShortFileNeverLoads) {
    // Every cut of the file, down to nothing, is refused.
    TThesaurusFile memory;
    for (std::size_t size = 0; size < Bytes.size(); ++size)
        ASSERT_FALSE(memory.LoadFromMemory({Bytes.data(), size})) << size;
    EXPECT_TRUE(memory.LoadFromMemory(Bytes));

    // Bytes after the word lists are ignored.
    auto longer = Bytes;
    longer.insert(longer.end(), {'x', 'y', 'z'});
    EXPECT_TRUE(memory.LoadFromMemory(longer));

    // From a file: the earlier result stays, the look-up fails.
    ASSERT_TRUE(File.Lookup("glad"));
    File.Close();
    EXPECT_EQ(File.Contexts().size(), 2u);  // Close keeps names and results
    EXPECT_EQ(File.ThesaurusName(), "Test");
    WriteBytes(Path, {Bytes.begin(), Bytes.end() - 1});
    EXPECT_FALSE(File.Lookup("glad"));
    EXPECT_FALSE(File.Loaded());
    EXPECT_EQ(File.Contexts().size(), 2u);
}

TEST_F(ThesaurusFileTest, FileNameAndLoadedState) {
    File.SetFileName(Folder.file("missing.qxt"));  // ignored
    EXPECT_EQ(File.FileName(), Path);
    File.SetLoaded(true);
    ASSERT_TRUE(File.Loaded());

    // A new name takes effect at the next load; the data stays until then.
    auto other = FixtureBuilder();
    other.Name = "Other";
    const std::string otherPath = Folder.file("other.qxt");
    WriteBytes(otherPath, other.Build());
    File.SetFileName(otherPath);
    EXPECT_EQ(File.FileName(), otherPath);
    EXPECT_EQ(File.ThesaurusName(), "Test");
    File.SetLoaded(true);  // no change: already loaded
    EXPECT_EQ(File.ThesaurusName(), "Test");
    File.SetLoaded(false);
    EXPECT_FALSE(File.Loaded());
    File.SetLoaded(true);
    EXPECT_EQ(File.ThesaurusName(), "Other");

    TThesaurusFile none;
    none.Open();  // no file name: nothing happens
    EXPECT_FALSE(none.Loaded());
    EXPECT_FALSE(none.Lookup("happy"));
}

TEST_F(ThesaurusFileTest, DamagedTreeGivesNotFound) {
    // Offsets of the blocks in the fixture: header, name, five categories.
    std::size_t nodes = 165 + 1 + 4;
    for (const char* c : {"general", "noun", "verb", "adjective", "adverb"}) nodes += 1 + std::strlen(c);
    const std::uint32_t nodeCount = Bytes[nodes] | Bytes[nodes + 1] << 8;
    nodes += 4;
    ASSERT_GT(nodeCount, 10u);

    TThesaurusFile clean;
    ASSERT_TRUE(clean.LoadFromMemory(Bytes));
    std::size_t happy = 0;
    ASSERT_TRUE(clean.FindWord("happy", happy));

    auto setNode = [&](std::vector<std::uint8_t>& b, std::size_t index, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) b[nodes + 4 * index + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    auto nodeValue = [&](std::size_t index) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{Bytes[nodes + 4 * index + i]} << (8 * i);
        return v;
    };

    struct Case {
        const char* What;
        std::function<void(std::vector<std::uint8_t>&)> Damage;
    } cases[] = {
        {"link offset past the link area",
         [&](auto& b) { setNode(b, happy, nodeValue(happy) | TThesaurusFile::kOffsetMask); }},
        {"root's link offset past the link area",
         [&](auto& b) { setNode(b, 0, nodeValue(0) | TThesaurusFile::kOffsetMask); }},
        {"parent reference pointing at itself (a cycle)",
         [&](auto& b) {
             // The 'y' of happy: its record is children (one byte: none), then the parent.
             const std::uint32_t offset = nodeValue(happy) & TThesaurusFile::kOffsetMask;
             const std::size_t links = nodes + 4 * nodeCount + 4;
             ASSERT_EQ(nodeValue(happy) & TThesaurusFile::kSingleChild, 0u);
             b[links + offset + 1] = static_cast<std::uint8_t>(happy);
             b[links + offset + 2] = static_cast<std::uint8_t>(happy >> 8);
         }},
    };
    for (const auto& c : cases) {
        auto damaged = Bytes;
        c.Damage(damaged);
        TThesaurusFile file;
        ASSERT_TRUE(file.LoadFromMemory(damaged)) << c.What;
        // Looking up happy meets the damage, and so does glad, whose lists hold happy.
        EXPECT_FALSE(file.Lookup("happy")) << c.What;
        EXPECT_FALSE(file.Lookup("glad")) << c.What;
        EXPECT_TRUE(file.Contexts().empty()) << c.What;
    }
}
