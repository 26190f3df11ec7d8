// scrivona compile-autocorrect: builds the default auto-correct list (a user
// dictionary of correction pairs) from a list of common misspellings.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/AutoCorrectList.h"
#include "spelling/CustomDictionary.h"
#include "spelling/MainDictionaryCompiler.h"
#include "tools/Command.h"

namespace {

using namespace scrivona;

// The command name that usageError puts into its messages.
const char* const kName = "compile-autocorrect";

void printHelp() {
    std::cout << "Usage: scrivona compile-autocorrect PAIRS.tsv OUT.qxu --words LIST [--words LIST...]\n"
                 "Builds a user dictionary of correction pairs for automatic correction while\n"
                 "typing. PAIRS.tsv holds one misspelling and its correction a line, separated\n"
                 "by a tab (alternatives separated by \", \"; lines starting with # are comments).\n"
                 "A pair is kept only when its misspelling has a single correction, is a word of\n"
                 "none of the word lists in any case, and every word of the correction is in a\n"
                 "word list.\n\n"
                 "Options:\n"
                 "  --words LIST   a reference word list (one word per line, UTF-8); at least one\n"
                 "  --quiet        print nothing on success\n"
                 "  --help         show this help\n";
}

// Reads all --words lists into one set, lets SelectAutoCorrectPairs filter the pairs against it,
// and writes the kept pairs as a new user dictionary.
int run(int argc, char** argv) {
    std::string input, output;
    std::vector<std::string> lists;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        } else if (arg == "--words") {
            if (i + 1 >= argc) return cli::usageError(kName, "--words needs a word list");
            lists.push_back(argv[++i]);
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return cli::usageError(kName, "unknown option " + arg);
        } else if (input.empty()) {
            input = arg;
        } else if (output.empty()) {
            output = arg;
        } else {
            return cli::usageError(kName, "too many arguments");
        }
    }
    if (input.empty() || output.empty()) return cli::usageError(kName, "needs PAIRS.tsv and OUT.qxu");
    if (lists.empty()) return cli::usageError(kName, "needs at least one --words list");

    // Fixed at 1252, whatever the word lists hold; the reference words and the pairs are compared
    // as bytes of this code page.
    const CodePage cp = CodePage::Windows1252;
    std::unordered_set<std::string> listed;
    for (const std::string& list : lists) {
        std::ifstream in(list, std::ios::binary);
        if (!in) {
            std::cerr << "scrivona compile-autocorrect: cannot read " << list << ": " << std::strerror(errno) << "\n";
            return 1;
        }
        TMainDictionaryCompileStats ignored;
        // The reader's skip counts are ignored: a word the code page cannot hold is simply not in
        // the set.
        for (std::string& w : ReadWordList(in, cp, ignored)) listed.insert(std::move(w));
    }
    std::ifstream pairsIn(input, std::ios::binary);
    if (!pairsIn) {
        std::cerr << "scrivona compile-autocorrect: cannot read " << input << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    TAutoCorrectListStats stats;
    // A word counts as known when it is in the combined set. Pairs that are kept, and the reasons
    // others are left out, are counted in stats.
    const auto pairs = SelectAutoCorrectPairs(
        pairsIn, cp, [&](const std::string& w) { return listed.count(w) != 0; }, &stats);

    // Written whole to a fresh file: the list holds nothing else.
    std::remove(output.c_str());
    TCustomDictionary dictionary;
    // Pairs are added in the order SelectAutoCorrectPairs returns them.
    for (const auto& [misspelling, correction] : pairs) dictionary.AddCorrectionPair(misspelling, correction);
    if (!dictionary.SaveAs(output)) {
        std::cerr << "scrivona compile-autocorrect: cannot write " << output << "\n";
        return 1;
    }
    if (!quiet)
        std::cout << output << ": " << stats.Kept << " pairs of " << stats.Pairs << "; left out: " << stats.Ambiguous
                  << " ambiguous, " << stats.RealWords << " real words, " << stats.UnknownCorrections
                  << " with an unknown correction, " << stats.Unmappable << " outside the code page\n";
    return 0;
}

}  // namespace

// Expands to a namespace-scope static bool whose initialiser adds this command to the registry.
SCRIVONA_COMMAND(compileAutocorrect, "compile-autocorrect", "build the default auto-correct list (.qxu)", run);
