// The `scrivona thes` command over a small thesaurus: output and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Paths.h"
#include "thesaurus/tests/ThesaurusTestUtil.h"

using namespace scrivona;
using namespace scrivona::testing;

namespace {

// Status is the exit code, or -1 when popen fails or the child does not exit normally; Output
// holds stdout only.
struct TRun {
    int Status;
    std::string Output;
};

TRun RunCommand(const std::string& Command) {
    TRun run{-1, {}};
    // stderr is thrown away so that Output holds only what the command prints on stdout.
    FILE* pipe = ::popen((Command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.Output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// Runs the built binary found through SCRIVONA_TEST_BIN_DIR and skips when that binary is absent.
TEST(ThesCommand, PrintsMeaningsAndJson) {
    const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
    const std::string scrivona = bin ? joinPath(bin, "scrivona") : "";
    if (scrivona.empty() || !fileExists(scrivona)) GTEST_SKIP() << "the scrivona command is not built";

    TempFolder folder;
    auto builder = FixtureBuilder();
    // A word of the code page beyond ASCII: the command speaks UTF-8.
    const auto m = builder.AddMeaning("caf\xE9", {{{"caf\xE9", "bistro"}, {}, {}, {}}});
    builder.AddReference("caf\xE9", m, 1);
    const auto giveUp = builder.AddMeaning("give up", {{{}, {"give up", "quit"}, {}, {}}});
    builder.AddReference("give up", giveUp, 2);
    const std::string file = folder.file("t.qxt");
    WriteBytes(file, builder.Build());
    const std::string cmd = scrivona + " thes --file '" + file + "' ";

    // In the JSON the context words and list entries follow the typed word's capitals, and
    // looked_up equals the word, since "HAPPY" is no inflection. The second meaning is category 0,
    // so it is named "general" from the fixture's CategoryNames.
    const auto json = RunCommand(cmd + "--json HAPPY");
    EXPECT_EQ(json.Status, 0);
    EXPECT_EQ(json.Output,
              "{\"word\": \"HAPPY\", \"looked_up\": \"HAPPY\", \"meanings\": ["
              "{\"context\": \"HAPPY\", \"category\": \"adjective\", "
              "\"lists\": [[], [], [\"HAPPY\", \"GLAD\", \"FELICITOUS\"], [\"HAPPILY\"]]}, "
              "{\"context\": \"GLAD\", \"category\": \"general\", "
              "\"lists\": [[\"GLADNESS\"], [], [\"GLAD\", \"HAPPY\"], []]}]}\n");

    // The argument's bytes differ from those the meaning was added with; the lookup still answers,
    // and the output echoes the argument's form.
    const auto text = RunCommand(cmd + "caf\xC3\xA9");
    EXPECT_EQ(text.Status, 0);
    EXPECT_EQ(text.Output, "caf\xC3\xA9 (noun)\n  noun: caf\xC3\xA9, bistro\n");

    // A word the thesaurus lacks exits with 1; its quotes are escaped in the JSON, and suggestions
    // is empty.
    const auto missing = RunCommand(cmd + "--json 'say \"hi\"'");
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Output, "{\"word\": \"say \\\"hi\\\"\", \"meanings\": [], \"suggestions\": []}\n");

    // Several words are one phrase.
    const auto phrase = RunCommand(cmd + "give up");
    EXPECT_EQ(phrase.Status, 0);
    EXPECT_EQ(phrase.Output, "give up (verb)\n  verb: give up, quit\n");

    // A word in the tree with no references exits with 0 and prints "no meanings".
    const auto empty = RunCommand(cmd + "empty");
    EXPECT_EQ(empty.Status, 0);
    EXPECT_EQ(empty.Output, "empty: no meanings\n");

    // An unreadable thesaurus file and a call with no arguments both exit with 2.
    EXPECT_EQ(RunCommand(scrivona + " thes --file '" + folder.file("none.qxt") + "' happy").Status, 2);
    EXPECT_EQ(RunCommand(scrivona + " thes").Status, 2);
}
