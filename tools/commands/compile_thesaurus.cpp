// scrivona compile-thesaurus: builds a thesaurus file from WordNet 3.0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "thesaurus/ThesaurusCompiler.h"
#include "tools/Command.h"

namespace {

// Command name used as the prefix of every usage error and message this command prints.
const char* const kName = "compile-thesaurus";

// Prints the option summary to standard output; the caller then returns 0 without checking the
// other arguments.
void PrintHelp() {
    std::cout << "Usage: scrivona compile-thesaurus [OPTIONS] -o FILE\n"
                 "Builds a thesaurus file (Thesaurus.qxt) from the WordNet 3.0 database.\n\n"
                 "Options:\n"
                 "  -o, --output FILE     the thesaurus file to write\n"
                 "  --wordnet DIR         the WordNet database (default /usr/share/wordnet,\n"
                 "                        Debian package wordnet-base)\n"
                 "  --name NAME           thesaurus name shown in the dialog (default English)\n"
                 "  --max-nodes N         nodes of the word tree, at most 65536 (the default)\n"
                 "  --max-meanings N      meanings, at most 13107 (the default)\n"
                 "  --common-words FILE[,FILE...]\n"
                 "                        a list of common words, one a line; repeat it for\n"
                 "                        lists of ever rarer words (such as the size levels\n"
                 "                        in /usr/share/dict/scowl, Debian package scowl): the\n"
                 "                        words of the first list enter the thesaurus first\n"
                 "  --phrase-nodes N      nodes kept for phrases that name the meanings of\n"
                 "                        common words (default 6000)\n"
                 "  -q, --quiet           print nothing but errors\n"
                 "  --help                show this help\n";
}

// Accepts a count only when the whole text is base-10 digits that strtoull consumes, with no
// leading '-'. Without that check strtoull would turn "-1" into a huge value. For example, "6000"
// sets Out to 6000, while "12x", "" and "-5" return false and leave Out unchanged.
bool ParseCount(const char* Text, std::size_t& Out) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(Text, &end, 10);
    if (!*Text || *end || Text[0] == '-') return false;
    Out = static_cast<std::size_t>(value);
    return true;
}

// Reads the options in any order, then loads WordNet, compiles the thesaurus into bytes and writes
// them to the output file. Returns 0 on success; usage errors, unreadable word lists and build or
// write failures return nonzero.
int Run(int argc, char** argv) {
    std::string output;
    std::string wordnet = "/usr/share/wordnet";
    bool quiet = false;
    int commonLists = 0;
    scrivona::ThesaurusCompileOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current option and advances i past it, so the loop does not
        // read it again as an option; returns nullptr when the option is the last argument.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "-o" || arg == "--output") {
            const char* v = value("FILE");
            if (!v) return scrivona::cli::usageError(kName, arg + " needs a file name");
            output = v;
        } else if (arg == "--wordnet") {
            const char* v = value("DIR");
            if (!v) return scrivona::cli::usageError(kName, "--wordnet needs a folder");
            wordnet = v;
        } else if (arg == "--name") {
            const char* v = value("NAME");
            if (!v) return scrivona::cli::usageError(kName, "--name needs a name");
            options.Name = v;
        } else if (arg == "--max-nodes" || arg == "--max-meanings") {
            const char* v = value("N");
            std::size_t n = 0;
            if (!v || !ParseCount(v, n)) return scrivona::cli::usageError(kName, arg + " needs a number");
            (arg == "--max-nodes" ? options.MaxNodes : options.MaxMeanings) = n;
        } else if (arg == "--common-words") {
            const char* v = value("FILE");
            if (!v) return scrivona::cli::usageError(kName, "--common-words needs a file name");
            // FILE[,FILE...]: the words of one level.
            const int rank = commonLists++;
            std::string files = v;
            // Splits the list at commas, and stops when at passes the end. For "a,b" the loop
            // reads "a" (at becomes 2), then finds no comma, reads "b" up to the end (at becomes
            // 4) and stops. Empty pieces from ",," or a trailing comma are skipped.
            for (std::size_t at = 0; at <= files.size();) {
                std::size_t comma = files.find(',', at);
                if (comma == std::string::npos) comma = files.size();
                const std::string path = files.substr(at, comma - at);
                at = comma + 1;
                if (path.empty()) continue;
                // Read in binary mode, so Windows line ends keep their CR, which the trimming
                // below removes together with trailing spaces; blank lines add nothing.
                std::ifstream in(path, std::ios::binary);
                if (!in) {
                    std::cerr << "scrivona " << kName << ": cannot read the word list " << path << "\n";
                    return 1;
                }
                for (std::string line; std::getline(in, line);) {
                    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
                    if (!line.empty()) options.CommonWords.emplace(line, rank);  // the first level a word is in counts
                }
            }
        } else if (arg == "--phrase-nodes") {
            const char* v = value("N");
            std::size_t n = 0;
            if (!v || !ParseCount(v, n)) return scrivona::cli::usageError(kName, arg + " needs a number");
            options.PhraseNodes = n;
        } else if (arg == "-q" || arg == "--quiet") {
            quiet = true;
        } else {
            return scrivona::cli::usageError(kName, "unexpected argument '" + arg + "'");
        }
    }
    // Checked after the loop, so -o may appear anywhere on the command line.
    if (output.empty()) return scrivona::cli::usageError(kName, "no output file (-o FILE)");
    // Passes the WordNet folder as the input to compare against; any result other than kExitOk
    // stops the run with kExitError.
    if (scrivona::cli::refuseOutputOverInput(kName, output, {wordnet}) != scrivona::cli::kExitOk)
        return scrivona::cli::kExitError;

    try {
        scrivona::definitions::TWordNetSource database;
        database.Load(wordnet);
        // cntlist.rev is checked here as well as by Load. It throws the same EWordNetError, so a
        // missing file gets the package hint below.
        if (!std::ifstream(wordnet + "/cntlist.rev"))
            throw scrivona::definitions::EWordNetError("Cannot open WordNet file \"" + wordnet + "/cntlist.rev\"");
        scrivona::ThesaurusCompileReport report;
        // Fills report with the counts printed in the summary and returns the complete file
        // contents.
        const auto bytes = scrivona::CompileWordNetThesaurus(database, options, &report).Build();

        // Written beside the target and renamed, so that a failed run leaves
        // no half-written thesaurus behind.
        const std::string temporary = output + ".part";
        {
            // Calling close before testing the stream state catches a failed write and a failed
            // final flush alike.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                std::remove(temporary.c_str());
                std::cerr << "scrivona " << kName << ": cannot write " << output << "\n";
                return scrivona::cli::kExitError;
            }
        }
        // errno still holds the rename failure here, because strerror is called before any other
        // library call.
        if (std::rename(temporary.c_str(), output.c_str()) != 0) {
            std::remove(temporary.c_str());
            std::cerr << "scrivona " << kName << ": cannot write " << output << ": " << std::strerror(errno) << "\n";
            return scrivona::cli::kExitError;
        }
        // -q hides only this summary; errors are still printed.
        if (!quiet)
            std::cout << output << ": " << report.Words << " words (of " << report.Candidates << " candidates), "
                      << report.Nodes << " nodes, " << report.Meanings << " meanings, " << report.References
                      << " references (" << report.TopSenses << " words with their most used sense), "
                      << report.ListWords << " list entries, " << bytes.size() << " bytes\n";
    } catch (const scrivona::definitions::EWordNetError& e) {
        // WordNet load failures add a hint where to get the database; any other exception prints
        // only its message.
        std::cerr << "scrivona " << kName << ": " << e.what()
                  << "\n(the WordNet 3.0 database comes with the Debian package wordnet-base)\n";
        return scrivona::cli::kExitError;
    } catch (const std::exception& e) {
        std::cerr << "scrivona " << kName << ": " << e.what() << "\n";
        return scrivona::cli::kExitError;
    }
    return 0;
}

}  // namespace

// Registers Run under the name "compile-thesaurus" with its one-line description.
SCRIVONA_COMMAND(compile_thesaurus, "compile-thesaurus", "build a thesaurus file from WordNet 3.0", Run);
