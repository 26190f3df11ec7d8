/*
 * Tests that a small WordNet database, written in the real file formats, loads into
 * definitions::TWordNetSource and compiles with CompileWordNetThesaurus into bytes that
 * TThesaurusFile reads back. Each test makes its own MiniWordNet in a temporary folder and may
 * append to its files or overwrite them before loading. The compiled builder goes through Build
 * and then LoadInto before any lookup. The cases cover the reader's parsing and errors, the order
 * of meanings and lists, the node and meaning budgets, the builder's format limits, and how
 * CommonWords decides which words and phrases the tree keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "thesaurus/ThesaurusCompiler.h"
#include "thesaurus/ThesaurusFile.h"
#include "thesaurus/tests/ThesaurusTestUtil.h"

using namespace scrivona;
using namespace scrivona::testing;

namespace {

// A WordNet database of a few synsets, in the files' own formats. Offsets
// are plain identifiers here.
class MiniWordNet {
public:
    // Writes every file the reader opens, including an empty adv.exc, so the folder is a complete
    // database. The licence line in data.adj is not part of Notice, since only data.noun's lines
    // are kept.
    MiniWordNet() {
        Write("data.adj",
              "  1 Other files repeat the licence.  \n"
              "00000001 00 a 02 happy 0 glad 0 004 & 00000002 a 0000 + 00000010 n 0101 ! 00000003 a 0101 "
              "& 00000004 a 0000 | enjoying joy; \"a happy smile\"  \n"
              "00000002 00 s 02 joyful 0 elated 0 001 & 00000001 a 0000 | full of joy; \"happy people are joyful\"  \n"
              "00000003 00 a 01 sad 0 001 ! 00000001 a 0101 | feeling sorrow  \n"
              "00000004 00 s 02 Content(p) 0 contented 0 001 & 00000001 a 0000 | satisfied  \n");
        // Dog and poodle point at each other, so each gives the other as a related word.
        Write("data.noun",
              "  1 Test licence line one.  \n"
              "  2 Test licence line two.  \n"
              "00000010 07 n 02 happiness 0 felicity 0 001 + 00000001 a 0101 | state of joy; \"dogs run\"  \n"
              "00000020 05 n 02 dog 0 domestic_dog 0 001 ~ 00000021 n 0000 | a canine that runs  \n"
              "00000021 05 n 02 poodle 0 poodle_dog 0 001 @ 00000020 n 0000 | a breed of dog  \n");
        Write("data.verb", "00000030 29 v 02 run 0 sprint 0 000 01 + 02 00 | move fast; \"dogs run\"  \n");
        // The adverb points at adjective synset 1, word 1 to word 1.
        Write("data.adv", "00000040 02 r 02 happily 0 gladly 0 001 \\ 00000001 a 0101 | in a happy way  \n");
        // In "happy a 1 3 & + ! 1 1 00000001" the three pointer symbols are followed by two counts
        // and then the one offset.
        Write("index.adj",
              "  1 licence  \n"
              "content a 1 1 & 1 0 00000004  \n"
              "contented a 1 1 & 1 0 00000004  \n"
              "elated a 1 1 & 1 0 00000002  \n"
              "glad a 1 1 & 1 1 00000001  \n"
              "happy a 1 3 & + ! 1 1 00000001  \n"
              "joyful a 1 1 & 1 0 00000002  \n"
              "sad a 1 1 ! 1 0 00000003  \n");
        Write("index.noun",
              "dog n 1 1 ~ 1 1 00000020  \n"
              "domestic_dog n 1 1 ~ 1 0 00000020  \n"
              "felicity n 1 1 + 1 0 00000010  \n"
              "happiness n 1 1 + 1 1 00000010  \n"
              "poodle n 1 1 @ 1 0 00000021  \n"
              "poodle_dog n 1 1 @ 1 0 00000021  \n");
        Write("index.verb", "run v 1 0 1 1 00000030  \nsprint v 1 0 1 0 00000030  \n");
        Write("index.adv", "gladly r 1 1 \\ 1 0 00000040  \nhappily r 1 1 \\ 1 0 00000040  \n");
        // Tag counts: 37 for happy and 5 for glad in the same adjective synset, 40 for dog and 9
        // for run.
        Write("cntlist.rev", "happy%3:00:00:: 1 37\nglad%3:00:00:: 1 5\ndog%1:05:00:: 1 40\nrun%2:38:00:: 1 9\n");
        Write("noun.exc", "dogs dog\n");
        Write("verb.exc", "ran run\n");
        Write("adj.exc", "happier happy\n");
        Write("adv.exc", "");
    }

    std::string Path() const { return Folder.path(); }

    // Truncates and rewrites the file.
    void Write(const std::string& Name, const std::string& Text) {
        std::ofstream(Folder.file(Name), std::ios::binary) << Text;
    }
    // Adds lines to the end of the file, so a test can add synsets, index lines or counts to the
    // base database.
    void Append(const std::string& Name, const std::string& Text) {
        std::ofstream(Folder.file(Name), std::ios::binary | std::ios::app) << Text;
    }

    TempFolder Folder;
};

// EXPECT rather than ASSERT: a failed load records a failure, but the test goes on with the file
// as it is.
TThesaurusFile& LoadInto(TThesaurusFile& File, const std::vector<std::uint8_t>& Bytes) {
    EXPECT_TRUE(File.LoadFromMemory(Bytes));
    return File;
}

}  // namespace

// Nine synsets: four adjective, three noun, one verb and one adverb.
TEST(WordNetReader, ReadsSynsetsSensesCountsAndNotice) {
    MiniWordNet mini;
    definitions::TWordNetSource db;
    db.Load(mini.Path());
    ASSERT_EQ(db.Synsets().size(), 9u);
    // Kind 2 is adjective.
    const auto* happy = db.Senses("happy", 2);
    ASSERT_NE(happy, nullptr);
    ASSERT_EQ(happy->size(), 1u);
    const auto& synset = db.Synsets()[happy->front()];
    EXPECT_EQ(synset.Words, (std::vector<std::string>{"happy", "glad"}));
    // Synset 1's four pointers: two similar-to (&), one derivation (+) and one antonym (!).
    EXPECT_EQ(synset.Pointers.size(), 4u);
    EXPECT_EQ(synset.Gloss, "enjoying joy; \"a happy smile\"");
    EXPECT_EQ(db.TagCount("happy", happy->front()), 37u);
    EXPECT_EQ(db.TagCount("glad", happy->front()), 5u);
    // Markers go, underscores become spaces.
    EXPECT_EQ(db.Synsets()[db.Senses("contented", 2)->front()].Words,
              (std::vector<std::string>{"Content", "contented"}));
    EXPECT_EQ(db.Synsets()[db.Senses("dog", 0)->front()].Words, (std::vector<std::string>{"dog", "domestic dog"}));
    // Only data.noun's two licence lines appear; data.adj's line is left out.
    EXPECT_EQ(db.Notice(), "Test licence line one.\nTest licence line two.\n");

    // "zz" is no hex word count, so the reload throws; a folder that does not exist throws as
    // well.
    mini.Write("data.verb", "00000030 29 v zz run 0 | broken\n");
    EXPECT_THROW(db.Load(mini.Path()), definitions::EWordNetError);
    EXPECT_THROW(db.Load(mini.Folder.file("nowhere")), definitions::EWordNetError);
}

TEST(ThesaurusCompiler, MeaningsListSynonymsThenRelatedWordsByKind) {
    MiniWordNet mini;
    definitions::TWordNetSource db;
    db.Load(mini.Path());
    ThesaurusCompileReport report;
    auto builder = CompileWordNetThesaurus(db, {}, &report);
    const auto bytes = builder.Build();
    TThesaurusFile file;
    LoadInto(file, bytes);
    EXPECT_EQ(file.ThesaurusName(), "English");
    EXPECT_EQ(file.CategoryNames(), (std::vector<std::string>{"general", "noun", "verb", "adjective", "adverb"}));

    // Plain lower-case words with a synonym or a related word to offer.
    EXPECT_EQ(report.Words, 13u);  // all but sad and the multi-word and capitalised ones
    for (const char* absent : {"sad", "domestic dog", "Content"}) EXPECT_FALSE(file.Lookup(absent)) << absent;

    // Its own sense first, then the meanings it is a similar word of.
    ASSERT_TRUE(file.Lookup("happy"));
    ASSERT_EQ(file.Contexts().size(), 3u);
    const auto& happy = file.Contexts()[0];
    EXPECT_EQ(happy.ContextWord, "happy");
    EXPECT_EQ(happy.Category, 3);
    EXPECT_EQ(happy.CategoryName, "adjective");
    // Synonyms most used first, then the similar words; no antonym.
    EXPECT_EQ(happy.Lists[2], (std::vector<std::string>{"happy", "glad", "joyful", "elated", "contented"}));
    // Forms of other kinds in their lists: the derived noun of "happy".
    EXPECT_EQ(happy.Lists[0], (std::vector<std::string>{"happiness"}));
    EXPECT_TRUE(happy.Lists[1].empty());

    // A similar word finds the meaning it is listed in after its own.
    ASSERT_TRUE(file.Lookup("joyful"));
    ASSERT_EQ(file.Contexts().size(), 2u);
    EXPECT_EQ(file.Contexts()[0].ContextWord, "joyful");  // no tag counts: the word seen in glosses heads
    EXPECT_EQ(file.Contexts()[1].ContextWord, "happy");
    // A word with no synonym in the tree but a broader word answers too.
    ASSERT_TRUE(file.Lookup("poodle"));
    ASSERT_EQ(file.Contexts().size(), 2u);
    // Poodle's own noun list holds itself and then its broader word dog.
    EXPECT_EQ(file.Contexts()[0].Lists[0], (std::vector<std::string>{"poodle", "dog"}));
    EXPECT_EQ(file.Contexts()[1].ContextWord, "dog");

    // The licence travels with the data.
    const std::string text(bytes.begin(), bytes.end());
    // The compiled bytes carry the "WordNet 3.0" name and the database's own notice text.
    EXPECT_NE(text.find("WordNet 3.0"), std::string::npos);
    EXPECT_NE(text.find("Test licence line two."), std::string::npos);
}

// Four node budgets times three meaning budgets make twelve compilations; each stays within both
// limits and keeps the report in line with the file.
TEST(ThesaurusCompiler, KeepsWithinTheBudgets) {
    MiniWordNet mini;
    definitions::TWordNetSource db;
    db.Load(mini.Path());
    for (std::size_t nodes : {2u, 8u, 16u, 30u}) {
        for (std::size_t meanings : {1u, 2u, 50u}) {
            ThesaurusCompileOptions options;
            options.MaxNodes = nodes;
            options.MaxMeanings = meanings;
            ThesaurusCompileReport report;
            const auto bytes = CompileWordNetThesaurus(db, options, &report).Build();
            TThesaurusFile file;
            LoadInto(file, bytes);
            EXPECT_LE(file.NodeCount(), nodes);
            EXPECT_LE(file.MeaningCount(), meanings);
            EXPECT_EQ(report.Meanings, file.MeaningCount());
            // Every word in the tree answers with a meaning.
            TForwardNode node;
            std::size_t words = 0;
            for (std::size_t i = 0; i < file.NodeCount(); ++i) {
                ASSERT_TRUE(node.Read(file, i));
                // Only nodes that end a word or head a tail are words; their count must equal
                // report.Words.
                if (!node.WordEnd && !node.TailHead) continue;
                ++words;
                std::string word;
                ASSERT_TRUE(file.NodeToWord(i, word));
                ASSERT_TRUE(file.Lookup(word));
                EXPECT_FALSE(file.Contexts().empty()) << word;
            }
            EXPECT_EQ(words, report.Words);
        }
    }
    // 13108 meanings and 65537 nodes are each one over what the format allows, so the compiler
    // throws before building.
    ThesaurusCompileOptions tooMany;
    tooMany.MaxMeanings = 13108;
    EXPECT_THROW(CompileWordNetThesaurus(db, tooMany), ThesaurusLimitError);
    ThesaurusCompileOptions tooBig;
    tooBig.MaxNodes = 65537;
    EXPECT_THROW(CompileWordNetThesaurus(db, tooBig), ThesaurusLimitError);
}

TEST(ThesaurusBuilder, RefusesWhatTheFormatCannotHold) {
    ThesaurusBuilder b;
    const auto m = b.AddMeaning("a", {});
    // Category numbers run from 0 to 4; 5 and -1 are refused.
    EXPECT_THROW(b.AddReference("a", m, 5), ThesaurusLimitError);
    EXPECT_THROW(b.AddReference("a", m, -1), ThesaurusLimitError);
    // Meaning 13107 with category 0 is the last pair accepted and with category 1 the first
    // refused.
    EXPECT_NO_THROW(b.AddReference("b", 13107, 0));  // 65,535: the largest reference
    EXPECT_THROW(b.AddReference("b", 13107, 1), ThesaurusLimitError);
    // Build refuses because the reference names meaning 13107, while only meaning 0 was added.
    EXPECT_THROW(b.Build(), ThesaurusLimitError);  // no meaning 13107

    ThesaurusBuilder empty;
    // An empty word cannot be stored in the tree.
    empty.AddWord("");
    EXPECT_THROW(empty.Build(), ThesaurusLimitError);

    ThesaurusBuilder longName;
    // A 256-character name is refused.
    longName.Name = std::string(256, 'x');
    EXPECT_THROW(longName.Build(), ThesaurusLimitError);

    // 26 x 26 x 26 three-letter words and their prefixes: 18,279 nodes fit;
    // four letters (475,255 nodes) do not.
    ThesaurusBuilder fits, over;
    std::set<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b2 = 'a'; b2 <= 'z'; ++b2)
            for (char c = 'a'; c <= 'z'; ++c) {
                fits.AddWord({a, b2, c});
                words.insert({a, b2, c});
                for (char d = 'a'; d <= 'z'; ++d) over.AddWord({a, b2, c, d});
            }
    // 1 + 26 + 676 + 17576 = 18279 nodes; a fourth letter adds 456976 more, for 475255.
    EXPECT_EQ(ThesaurusBuilder::NodeCount(words), 1u + 26 + 26 * 26 + 26 * 26 * 26);
    TThesaurusFile file;
    LoadInto(file, fits.Build());
    EXPECT_EQ(file.NodeCount(), ThesaurusBuilder::NodeCount(words));
    EXPECT_TRUE(file.Lookup("xyz"));
    EXPECT_THROW(over.Build(), ThesaurusLimitError);
}

TEST(ThesaurusCompiler, CommonWordsComeBeforeWordNetCounts) {
    // "zebu" and "cow" share "ox"; WordNet's counts favour zebu, everyday
    // English cow. The tree holds "ox" and one of them.
    MiniWordNet mini;
    mini.Append("data.noun",
                "00000060 05 n 02 ox 0 zebu 0 000 | a humped bovine  \n"
                "00000061 05 n 02 ox 0 cow 0 000 | cattle  \n");
    mini.Append("index.noun",
                "cow n 1 0 1 0 00000061  \nox n 2 0 2 2 00000060 00000061  \nzebu n 1 0 1 1 00000060  \n");
    mini.Append("cntlist.rev", "zebu%1:05:00:: 1 900\nox%1:05:00:: 1 800\n");
    definitions::TWordNetSource db;
    db.Load(mini.Path());
    ThesaurusCompileOptions options;
    // Nine nodes with no phrase budget leave room for "ox" and only one of the two other words.
    options.MaxNodes = 9;
    options.PhraseNodes = 0;
    // Compiles with the given options and reports, in the fixed order ox, zebu, cow, which of the
    // three words the file answers.
    auto words = [&](const ThesaurusCompileOptions& o) {
        TThesaurusFile file;
        LoadInto(file, CompileWordNetThesaurus(db, o).Build());
        std::vector<std::string> found;
        for (const char* w : {"ox", "zebu", "cow"})
            if (file.Lookup(w)) found.push_back(w);
        return found;
    };
    // Without CommonWords, zebu's tag count of 900 wins it the place.
    EXPECT_EQ(words(options), (std::vector<std::string>{"ox", "zebu"}));
    options.CommonWords = {{"cow", 0}, {"ox", 1}};
    // With cow and ox listed in CommonWords, cow takes zebu's place.
    EXPECT_EQ(words(options), (std::vector<std::string>{"ox", "cow"}));
}

TEST(ThesaurusCompiler, MeaningsNamedByPhrasesStayReachableFromTheirWords) {
    // A common word whose sense has no second single word: its phrases come
    // in ("bank" -> the financial institution).
    MiniWordNet mini;
    mini.Append("data.noun",
                "00000050 14 n 04 depository_financial_institution 0 bank 0 banking_concern 0 banking_company 0 "
                "001 @ 00000051 n 0000 | a financial institution that accepts deposits  \n"
                "00000051 14 n 02 financial_institution 0 financial_organization 0 001 ~ 00000050 n 0000 "
                "| an institution for money  \n");
    mini.Append("index.noun",
                "bank n 1 1 @ 1 1 00000050  \nbanking_concern n 1 1 @ 1 0 00000050  \n"
                "financial_institution n 1 1 ~ 1 0 00000051  \n");
    mini.Append("cntlist.rev", "bank%1:14:00:: 1 20\n");
    definitions::TWordNetSource db;
    db.Load(mini.Path());
    ThesaurusCompileOptions options;
    TThesaurusFile file;
    LoadInto(file, CompileWordNetThesaurus(db, options).Build());
    // With default options and no CommonWords, the tree does not hold "bank" at all.
    EXPECT_FALSE(file.Lookup("bank"));  // not a common word: no room for its phrases

    options.CommonWords = {{"bank", 0}};
    LoadInto(file, CompileWordNetThesaurus(db, options).Build());
    ASSERT_TRUE(file.Lookup("bank"));
    ASSERT_FALSE(file.Contexts().empty());
    const auto& bank = file.Contexts()[0];
    EXPECT_EQ(bank.ContextWord, "bank");
    // The bank meaning's noun list (Lists[0]) holds its phrases, including the broader "financial
    // institution".
    for (const char* w : {"depository financial institution", "banking concern", "financial institution"})
        EXPECT_NE(std::find(bank.Lists[0].begin(), bank.Lists[0].end(), w), bank.Lists[0].end()) << w;
    // The phrases find the meaning too.
    ASSERT_TRUE(file.Lookup("banking concern"));
    // A phrase finds the meaning it is listed in, with bank's meaning first.
    EXPECT_EQ(file.Contexts()[0].ContextWord, "bank");
}
