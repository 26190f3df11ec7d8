// `scrivona compile-definitions` over a tiny WordNet folder, and `scrivona
// define` over the database it builds, run as programs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/TempFiles.h"

namespace fs = std::filesystem;

namespace {

using scrivona::testing::readBytes;
using scrivona::testing::writeBytes;

// Every data and index file starts with this line, and data.adv and index.adv hold nothing else,
// so the compiler has to skip such indented lines. It also has to accept a part of speech with no
// entries. The exception files get no header.
const char* const kHeader = "  1 A header line of the licence, indented as WordNet's are.\n";

// Each test gets a fresh fixture and so a fresh temporary folder. SetUp writes a small WordNet
// folder into it, run executes the built program there, and define compiles the database before
// its first lookup.
class DefineCommand : public ::testing::Test {
protected:
    // The data files hold 4 noun, 2 verb and 2 adjective synsets, and the index files hold 4 + 4 +
    // 2 keys. That is where the "8 synsets, 10 index keys" expected by
    // CompilesWordNetAndReportsMissingFiles come from.
    void SetUp() override {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        // The binary is used where it was built and is not copied, so its parent folder is the
        // program folder that JsonAndNearbyWords checks for American.qxm.
        scrivona_ = fs::path(bin) / "scrivona";
        ASSERT_TRUE(fs::exists(scrivona_)) << scrivona_;
        const fs::path wn = dir_ / "wordnet";
        // The index line for dog lists two offsets, the first synset and the capitalised "Dog"
        // synset, so the constellation becomes sense 2 of the same word. The quoted example in the
        // first gloss exercises the JSON escaping.
        writeBytes(wn / "data.noun", std::string(kHeader) +
                                         "00001000 05 n 02 dog 0 domestic_dog 0 001 @ 00001100 n 0000 | a member of "
                                         "the genus Canis; \"the dog barked\"\n"
                                         "00001100 05 n 01 canine 0 001 ~ 00001000 n 0000 | a mammal with long jaws\n"
                                         "00001200 05 n 01 New_York 0 000 | the largest city\n"
                                         "00001300 05 n 01 Dog 0 000 | a faint constellation\n");
        // The second word of each verb synset ("take_the_air", "go") is what the synonym tests
        // inflect.
        writeBytes(wn / "data.verb", std::string(kHeader) +
                                         "00002000 38 v 02 walk 0 take_the_air 0 001 @ 00002100 v 0000 01 + 01 00 | "
                                         "use one's feet to advance\n"
                                         "00002100 38 v 02 travel 0 go 0 000 01 + 01 00 | change location\n");
        // happy and sad point at each other with "!", which the Antonyms lookup in
        // PrintsSensesGroupedWithSynonymsAndRelations follows.
        writeBytes(wn / "data.adj", std::string(kHeader) +
                                        "00003000 00 a 01 happy 0 001 ! 00003100 a 0101 | enjoying joy\n"
                                        "00003100 00 a 01 sad 0 001 ! 00003000 a 0101 | unhappy\n");
        writeBytes(wn / "data.adv", kHeader);
        writeBytes(wn / "index.noun", std::string(kHeader) +
                                          "canine n 1 1 ~ 1 0 00001100\ndog n 2 1 @ 2 0 00001000 00001300\n"
                                          "domestic_dog n 1 1 @ 1 0 00001000\nnew_york n 1 0 1 0 00001200\n");
        writeBytes(wn / "index.verb", std::string(kHeader) +
                                          "go v 1 0 1 0 00002100\ntake_the_air v 1 1 @ 1 0 00002000\n"
                                          "travel v 1 0 1 0 00002100\nwalk v 1 1 @ 1 0 00002000\n");
        writeBytes(wn / "index.adj", std::string(kHeader) + "happy a 1 1 ! 1 0 00003000\nsad a 1 1 ! 1 0 00003100\n");
        writeBytes(wn / "index.adv", kHeader);
        // The noun exception list is empty but still present.
        writeBytes(wn / "noun.exc", "");
        // "took" is what turns the synonym "take the air" into "took the air" when "walked" is
        // looked up. "went" and "gone" show up in the header of go.
        writeBytes(wn / "verb.exc", "went go\ngone go\ntook take\ntaken take\n");
        // "happier" reaches the base form happy only through this list.
        writeBytes(wn / "adj.exc", "happier happy\nhappiest happy\n");
    }

    // Standard input is /dev/null, so the program cannot block waiting for input. The return value
    // is the exit status, or -1 if the process did not exit normally.
    int run(const std::string& args) {
        const std::string cmd =
            "cd '" + dir_.string() + "' && '" + scrivona_.string() + "' " + args + " </dev/null >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        out_ = readBytes(dir_ / "out.txt");
        err_ = readBytes(dir_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The database is compiled at most once per test and reused by every later define call. EXPECT
    // rather than ASSERT lets a failed compile still run the lookup, whose output then shows the
    // failure.
    int define(const std::string& args) {
        if (!fs::exists(dir_ / "test.ydd")) {
            EXPECT_EQ(run("compile-definitions wordnet test.ydd --quiet"), 0) << err_;
        }
        return run("define --database test.ydd " + args);
    }

    // folder_ must stay declared before dir_, because dir_'s initialiser calls folder_.path().
    scrivona::testing::TempFolder folder_{"scrivona-define"};
    fs::path scrivona_, dir_ = folder_.path();
    std::string out_, err_;
};

}  // namespace

TEST_F(DefineCommand, CompilesWordNetAndReportsMissingFiles) {
    EXPECT_EQ(run("compile-definitions wordnet test.ydd"), 0) << err_;
    // The same counts worked out in SetUp, and a single block per key for this tiny database.
    EXPECT_EQ(out_, "test.ydd: 8 synsets, 10 index keys in 10 blocks\n");
    EXPECT_TRUE(fs::exists(dir_ / "test.ydd"));
    // After a successful build no "test.ydd.part" remains next to the output.
    EXPECT_FALSE(fs::exists(dir_ / "test.ydd.part"));

    // With one input file gone the exit status is 2, the error names the file, and no output file
    // is created at all. The call below without an output argument is a usage error with the same
    // status.
    fs::remove(dir_ / "wordnet/index.adv");
    EXPECT_EQ(run("compile-definitions wordnet other.ydd"), 2);
    EXPECT_NE(err_.find("index.adv"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(dir_ / "other.ydd"));
    EXPECT_EQ(run("compile-definitions wordnet"), 2);

    // The output is never one of the inputs, also through a link.
    const std::string noun = readBytes(dir_ / "wordnet/data.noun");
    // The symbolic link points into the WordNet folder, so the output would overwrite an input.
    // The check must resolve the link, and data.noun must come out byte for byte unchanged.
    fs::create_symlink("wordnet/data.noun", dir_ / "link.noun");
    EXPECT_EQ(run("compile-definitions wordnet link.noun"), 2);
    EXPECT_EQ(err_,
              "scrivona compile-definitions: the output link.noun is the input wordnet/data.noun; not overwritten\n");
    EXPECT_EQ(readBytes(dir_ / "wordnet/data.noun"), noun);
}

TEST_F(DefineCommand, PrintsSensesGroupedWithSynonymsAndRelations) {
    // "Dog" the constellation is the same word as "dog": one group.
    EXPECT_EQ(define("Dog"), 0) << err_;
    // In text output each gloss starts with a capital letter, and underscores in stored words
    // become spaces.
    EXPECT_EQ(out_,
              "Noun: dog\n"
              "  1. A member of the genus Canis; \"the dog barked\"\n"
              "  2. A faint constellation\n"
              "\n"
              "Synonyms: domestic dog\n");
    // The "@" pointer from dog leads to canine under the relation name "Type of", matched here in
    // its hyphenated lower-case form.
    EXPECT_EQ(define("dog --relation type-of"), 0);
    EXPECT_NE(out_.find("\nType of: canine\n"), std::string::npos) << out_;

    // Base forms, with the typed word's inflection on the other words and
    // the irregular forms beside the header; "sad" has no comparative with
    // endings in this database's word lists.
    EXPECT_EQ(define("walked"), 0);
    EXPECT_EQ(out_, "Verb: walk\n  1. Use one's feet to advance\n\nSynonyms: took the air\n");
    EXPECT_EQ(define("went"), 0);
    EXPECT_EQ(out_, "Verb: go (went,gone,going,goes)\n  1. Change location\n\nSynonyms: traveled\n");
    // --exact turns off reduction to base forms, so "walked" is not found and the status is 1.
    EXPECT_EQ(define("--exact walked"), 1);
    // "Antonyms" is matched without regard to case.
    EXPECT_EQ(define("happier --relation Antonyms"), 0);
    EXPECT_NE(out_.find("Antonyms: more sad\n"), std::string::npos) << out_;
    // Two arguments are joined into the index key new_york, and the header shows the word as
    // stored in the data file.
    EXPECT_EQ(define("new york"), 0);
    EXPECT_EQ(out_.substr(0, 15), "Noun: New York\n");
}

TEST_F(DefineCommand, JsonAndNearbyWords) {
    // The text output shows "traveled", while stored_words keeps the form from the data file.
    EXPECT_EQ(define("went --json"), 0);
    EXPECT_EQ(out_,
              "{\"word\": \"went\", \"senses\": [{\"pos\": \"verb\", \"word\": \"go\", \"words\": [\"traveled\"], "
              "\"inflection\": 3, \"stored_words\": [\"travel\"], \"gloss\": \"change location\"}], "
              "\"synonyms\": [\"traveled\"]}\n");
    EXPECT_EQ(define("dog --json --relation \"Type of\""), 0);
    EXPECT_NE(out_.find("\"gloss\": \"a member of the genus Canis; \\\"the dog barked\\\"\"}"), std::string::npos)
        << out_;
    EXPECT_NE(out_.find(", \"relation\": {\"name\": \"Type of\", \"words\": [\"canine\"]}}"), std::string::npos)
        << out_;

    // "Did you mean" comes from the suite's spelling engine, when the program
    // folder has its main dictionary: the suggestions the database holds.
    const bool spelling = fs::exists(scrivona_.parent_path() / "American.qxm");
    // Nearby words lists every index word in order regardless of case. The ">" marks the third
    // entry, where "doh" would sort, which matches the JSON "place" of 2 counted from zero.
    EXPECT_EQ(define("doh"), 1);
    EXPECT_EQ(out_.rfind("Word not found: doh\n", 0), 0u) << out_;
    EXPECT_NE(out_.find("\nNearby words:\n  canine\n  dog\n> domestic dog\n  go\n  happy\n  New York\n"
                        "  sad\n  take the air\n  travel\n  walk\n"),
              std::string::npos)
        << out_;
    // Suggestions are checked only when the spelling dictionary exists, while the nearby list is
    // always checked.
    if (spelling) {
        EXPECT_NE(out_.find("Did you mean: dog"), std::string::npos) << out_;
    }
    EXPECT_EQ(define("doh --json"), 1);
    EXPECT_NE(out_.find("\"senses\": [], \"synonyms\": [], \"nearby\": [\"canine\", "), std::string::npos) << out_;
    EXPECT_NE(out_.find("\"place\": 2, \"suggestions\": ["), std::string::npos) << out_;
    if (spelling) {
        EXPECT_NE(out_.find("\"suggestions\": [\"dog\""), std::string::npos) << out_;
    }
}

// A missing database, an unknown relation name and a missing word all give status 2, while --help
// gives 0.
TEST_F(DefineCommand, Errors) {
    EXPECT_EQ(run("define --database missing.ydd dog"), 2);
    EXPECT_NE(err_.find("missing.ydd"), std::string::npos) << err_;
    EXPECT_EQ(define("dog --relation cousins"), 2);
    EXPECT_EQ(run("define"), 2);
    EXPECT_EQ(run("define --help"), 0);
}
