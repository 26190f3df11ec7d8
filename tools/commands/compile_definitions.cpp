// scrivona compile-definitions: builds the definitions database
// ("definitions.ydd") from WordNet's database files.
#include <exception>
#include <iostream>
#include <string>
#include <unordered_set>

#include "definitions/InflectionLists.h"
#include "definitions/SennicErrors.h"
#include "definitions/WordNetDatabase.h"
#include "tools/Command.h"

namespace {

using namespace scrivona;
using namespace scrivona::definitions;

// The command name used in usage messages and in the message of a caught exception.
const char* const kName = "compile-definitions";

// The help names the system paths and packages these inputs usually come from; the code itself
// reads only the paths given on the command line.
void printHelp() {
    std::cout << "Usage: scrivona compile-definitions WORDNET_DIR OUT.ydd [OPTIONS]\n"
                 "Builds a definitions database from WordNet 3.0's database files in WORDNET_DIR\n"
                 "(data.*, index.*, noun.exc, verb.exc, adj.exc; Debian: /usr/share/wordnet from\n"
                 "the package wordnet-base): every synset with its words, gloss and relations,\n"
                 "the index of every word, and the word lists of the morphology.\n\n"
                 "Options:\n"
                 "  --word-list PATH   a word list of the language, one word a line (such as\n"
                 "                     /usr/share/dict/american-english): every adjective whose\n"
                 "                     comparative and superlative with endings are in it is\n"
                 "                     compared with endings\n"
                 "  --tagged-words PATH\n"
                 "                     the lexicon of a part-of-speech tagger (Debian package\n"
                 "                     liblingua-en-tagger-perl: .../Lingua/EN/Tagger/words.yml):\n"
                 "                     verbs whose past is the base itself (cost, put) get their\n"
                 "                     forms from it instead of the regular rule\n"
                 "  --quiet            print nothing on success\n"
                 "  --help             show this help\n";
}

// Parses the options, then loads WordNet, the optional word list and the optional tagger lexicon,
// builds the database into the writer, and writes it out. Any std::exception on the way becomes a
// message and kExitError.
int run(int argc, char** argv) {
    std::string folder, output, wordListPath, taggedPath;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        } else if (arg == "--word-list") {
            if (i + 1 >= argc) return cli::usageError(kName, "--word-list needs a file");
            wordListPath = argv[++i];
        } else if (arg == "--tagged-words") {
            if (i + 1 >= argc) return cli::usageError(kName, "--tagged-words needs a file");
            taggedPath = argv[++i];
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return cli::usageError(kName, "unknown option " + arg);
        } else if (folder.empty()) {
            folder = arg;
        } else if (output.empty()) {
            output = arg;
        } else {
            return cli::usageError(kName, "too many arguments");
        }
    }
    if (folder.empty() || output.empty()) return cli::usageError(kName, "needs WORDNET_DIR and OUT.ydd");
    // The WordNet folder is a directory, so each of its files is also compared with the output. An
    // empty word-list path is skipped by the check.
    if (cli::refuseOutputOverInput(kName, output, {folder, wordListPath}) != cli::kExitOk) return cli::kExitError;

    try {
        TWordNetSource source;
        source.Load(folder);
        std::unordered_set<std::string> words;
        // This ReadWordList takes a path and returns a set. It is the definitions library's
        // reader, not the spelling reader the other compile commands use.
        if (!wordListPath.empty()) words = ReadWordList(wordListPath);
        TTaggedPasts pasts;
        if (!taggedPath.empty()) pasts = ReadTaggedPasts(taggedPath);
        TSennicFileWriter writer;
        TWordNetBuildReport report;
        // Passing nullptr when an option was not given lets the builder tell a missing list from
        // an empty one.
        BuildWordNetDatabase(source, wordListPath.empty() ? nullptr : &words, writer, &report,
                             taggedPath.empty() ? nullptr : &pasts);
        // The file is written only after the whole database has been built, so a build error
        // leaves any existing output untouched.
        writer.WriteFile(output);
        if (!quiet) {
            std::cout << output << ": " << report.Synsets << " synsets, " << report.Index.Entries << " index keys in "
                      << report.Index.Blocks << " blocks";
            // Each count appears only when it is not zero; the numbers come from the build report.
            if (report.DroppedPointers)
                std::cout << "; " << report.DroppedPointers << " pointers left out to keep records within 2048 bytes";
            if (report.SkippedPointers)
                std::cout << "; " << report.SkippedPointers << " pointers the format cannot hold";
            if (report.Index.TruncatedEntries)
                std::cout << "; " << report.Index.TruncatedEntries << " keys cut to " << kMaxEntrySynsets << " synsets";
            std::cout << "\n";
        }
    } catch (const std::exception& e) {
        // Exceptions from loading, reading, building and writing all end here with the same
        // prefix.
        std::cerr << "scrivona " << kName << ": " << e.what() << "\n";
        return scrivona::cli::kExitError;
    }
    return 0;
}

}  // namespace

// Expands to a namespace-scope static bool whose initialiser adds this command to the registry.
SCRIVONA_COMMAND(compileDefinitions, "compile-definitions",
                 "build the definitions database (.ydd) from WordNet's database files", run);
