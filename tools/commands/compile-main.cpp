// scrivona compile-main: builds a main dictionary (".qxm") from a word list.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/MainDictionaryCompiler.h"
#include "spelling/WordFrequency.h"
#include "tools/Command.h"

namespace {

using namespace scrivona;

// The command name that usageError puts into its messages.
const char* const kName = "compile-main";

void printHelp() {
    std::cout << "Usage: scrivona compile-main WORDLIST OUT.qxm --title TEXT --langid N [OPTIONS]\n"
                 "Compiles a word list (one word per line, UTF-8) into a main dictionary.\n"
                 "Words are stored in the code page of the language; words holding a character\n"
                 "the code page cannot hold are skipped and counted, as are words with control\n"
                 "characters or longer than 255 bytes.\n\n"
                 "Options:\n"
                 "  --title TEXT         the dictionary's title (at most 255 UTF-16 units)\n"
                 "  --langid N           its Windows language identifier (1033 American English,\n"
                 "                       2057 British English; decimal or 0x hexadecimal)\n"
                 "  --codepage N         1252, 1250 or 1251 instead of the language's code page\n"
                 "  --drop-possessives   leave out \"x's\" when \"x\" is listed (English: the\n"
                 "                       spell checker accepts such possessives by itself)\n"
                 "  --add-words FILE     also store the words of FILE (one per line, UTF-8;\n"
                 "                       lines starting with # are comments); may be given\n"
                 "                       more than once\n"
                 "  --accent-free        also store accent-free spellings of accented words\n"
                 "                       (\"cafe\" beside \"caf\u00e9\")\n"
                 "  --verbs DIR          complete the regular forms of verbs (-s, -ing) the list\n"
                 "                       lacks, for the verbs of WordNet's index.verb in DIR,\n"
                 "                       where the list holds the base and two other forms\n"
                 "  --misspellings FILE  leave out the words FILE names as misspellings (lines\n"
                 "                       \"misspelling<TAB>correction\"; # starts a comment),\n"
                 "                       unless the list of --common holds them\n"
                 "  --common FILE        the list of common words --misspellings keeps\n"
                 "  --frequency DIR      also write OUT.frequency, how common each word is, from\n"
                 "                       the SCOWL size lists in DIR (english-*.NN and the\n"
                 "                       variant's, NAME-*.NN: smaller sizes are commoner)\n"
                 "  --frequency-variant NAME  the variant's lists (default american)\n"
                 "  --show-added         list the words --accent-free and --verbs add and those\n"
                 "                       --misspellings leaves out (UTF-8)\n"
                 "  --quiet              print nothing on success\n"
                 "  --help               show this help\n";
}

// With base 0, "0x409" reads as 1033 in hexadecimal and a leading 0 reads as octal. Empty text and
// trailing characters are rejected. A leading '-' is rejected because strtoul would otherwise
// negate the number into a large unsigned value.
bool parseNumber(const char* text, unsigned long& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtoul(text, &end, 0);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

// Parses the options, reads the word list, and then changes the list in a fixed order: verb forms,
// then accent-free variants, then the added lists, then removal of misspellings. It then derives
// frequency classes from the result, compiles, and writes both files through temporary names.
int run(int argc, char** argv) {
    std::string input, output, title;
    unsigned long langId = 0, codePage = 0;
    bool haveTitle = false, haveLangId = false, quiet = false;
    TMainDictionaryCompileOptions options;
    std::vector<std::string> extraLists;
    std::string verbDir;
    bool accentFree = false, showAdded = false;
    std::string misspellingsFile, commonFile;
    std::string frequencyDir, frequencyVariant = "american";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the option's argument so that argument is not taken as a positional one;
        // gives nullptr when the option ends the command line.
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        } else if (arg == "--title") {
            const char* v = value();
            if (!v) return cli::usageError(kName, "--title needs a text");
            title = v;
            haveTitle = true;
        } else if (arg == "--langid") {
            const char* v = value();
            // Range check: 65536 or more is refused, whatever its notation.
            if (!v || !parseNumber(v, langId) || langId > 0xFFFF)
                return cli::usageError(kName, "--langid needs a language identifier (0 to 65535)");
            haveLangId = true;
        } else if (arg == "--codepage") {
            const char* v = value();
            // Zero means "not given" and is resolved to the language's code page further down.
            if (!v || !parseNumber(v, codePage) || (codePage != 1252 && codePage != 1250 && codePage != 1251))
                return cli::usageError(kName, "--codepage must be 1252, 1250 or 1251");
        } else if (arg == "--drop-possessives") {
            options.DropPossessives = true;
        } else if (arg == "--add-words") {
            const char* v = value();
            if (!v) return cli::usageError(kName, "--add-words needs a file");
            extraLists.push_back(v);
        } else if (arg == "--accent-free") {
            accentFree = true;
        } else if (arg == "--verbs") {
            const char* v = value();
            if (!v) return cli::usageError(kName, "--verbs needs a folder");
            verbDir = v;
        } else if (arg == "--misspellings" || arg == "--common") {
            const char* v = value();
            if (!v) return cli::usageError(kName, arg + " needs a file");
            (arg == "--misspellings" ? misspellingsFile : commonFile) = v;
        } else if (arg == "--frequency" || arg == "--frequency-variant") {
            const char* v = value();
            if (!v) return cli::usageError(kName, arg + (arg == "--frequency" ? " needs a folder" : " needs a name"));
            (arg == "--frequency" ? frequencyDir : frequencyVariant) = v;
        } else if (arg == "--show-added") {
            showAdded = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return cli::usageError(kName, "unknown option " + arg);
        } else if (input.empty()) {
            input = arg;
        } else if (output.empty()) {
            output = arg;
        } else {
            return cli::usageError(kName, "too many arguments");
        }
    }
    if (input.empty() || output.empty()) return cli::usageError(kName, "needs WORDLIST and OUT.qxm");
    if (!haveTitle) return cli::usageError(kName, "needs --title");
    if (!haveLangId) return cli::usageError(kName, "needs --langid");
    // Standard input has no path to compare against, so the check is skipped for it.
    if (input != "-" && cli::refuseOutputOverInput(kName, output, {input}) != cli::kExitOk) return cli::kExitError;
    options.TitleUtf8 = title;
    options.LanguageId = static_cast<std::uint32_t>(langId);
    // Every later conversion, both reading and the UTF-8 printing of added words, uses this code
    // page.
    const CodePage cp = codePage ? static_cast<CodePage>(codePage) : codePageOfLanguage(options.LanguageId);

    TMainDictionaryCompileStats stats;
    std::vector<std::string> words;
    if (input == "-") {
        // The same stats collect the reader's skip counts here and the compiler's counts later;
        // the summary prints both.
        words = ReadWordList(std::cin, cp, stats);
    } else {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::cerr << "scrivona compile-main: cannot read " << input << ": " << std::strerror(errno) << "\n";
            return scrivona::cli::kExitError;
        }
        words = ReadWordList(in, cp, stats);
        // Only bad() counts as a read error, because reaching end-of-file also sets failbit.
        if (in.bad()) {
            std::cerr << "scrivona compile-main: error reading " << input << "\n";
            return scrivona::cli::kExitError;
        }
    }

    // Completions are derived from the list alone, before the extra words.
    std::size_t variants = 0, inflections = 0, extras = 0;
    if (!verbDir.empty()) {
        std::ifstream index(verbDir + "/index.verb");
        if (!index) {
            std::cerr << "scrivona compile-main: cannot read index.verb in " << verbDir << "\n";
            // Stops before anything is written, so an existing output is left as it was.
            return 1;
        }
        // The accent-free step below also receives these verb forms.
        const std::vector<std::string> forms = RegularVerbInflections(words, ReadWordNetVerbs(index));
        inflections = forms.size();
        if (showAdded)
            for (const std::string& w : forms) std::cout << "verb form: " << toUtf8(w, cp) << "\n";
        words.insert(words.end(), forms.begin(), forms.end());
    }
    if (accentFree) {
        const std::vector<std::string> plain = AccentFreeVariants(words, cp);
        variants = plain.size();
        if (showAdded)
            for (const std::string& w : plain) std::cout << "accent-free: " << toUtf8(w, cp) << "\n";
        words.insert(words.end(), plain.begin(), plain.end());
    }
    for (const std::string& list : extraLists) {
        std::ifstream in(list, std::ios::binary);
        if (!in) {
            std::cerr << "scrivona compile-main: cannot read " << list << ": " << std::strerror(errno) << "\n";
            return 1;
        }
        TMainDictionaryCompileStats extraStats;
        for (std::string& word : ReadWordList(in, cp, extraStats)) {
            // Words starting with '#' are dropped as comments and are not counted in extras. The
            // added lists' skip counts go to extraStats and do not appear in the summary.
            if (word[0] == '#') continue;  // a comment line
            ++extras;
            words.push_back(std::move(word));
        }
    }

    // Rare words that are also common misspellings ("diaster", "withing")
    // would let those typos pass: they go, unless common words hold them,
    // whether listed or derived above.
    std::size_t misspellings = 0;
    if (!misspellingsFile.empty()) {
        // Opening an empty name fails, so `common` is checked only when --common was given.
        std::ifstream in(misspellingsFile, std::ios::binary), common(commonFile, std::ios::binary);
        if (!in || (!commonFile.empty() && !common)) {
            std::cerr << "scrivona compile-main: cannot read " << (!in ? misspellingsFile : commonFile) << "\n";
            return 1;
        }
        std::set<std::string> named;
        for (std::string line; std::getline(in, line);) {
            // Only the part before the first tab is kept, in the code page: "withing\twithin"
            // names "withing". Lines without a tab are ignored.
            if (line.empty() || line[0] == '#' || line.find('\t') == std::string::npos) continue;
            named.insert(fromUtf8(line.substr(0, line.find('\t')), cp));
        }
        if (!commonFile.empty()) {
            TMainDictionaryCompileStats ignored;
            // Common words are taken out of the set of misspellings, so they stay in the
            // dictionary.
            for (const std::string& w : ReadWordList(common, cp, ignored)) named.erase(w);
        }
        const auto dropped = [&](const std::string& w) {
            if (!named.count(w)) return false;
            ++misspellings;
            if (showAdded) std::cout << "left out: " << toUtf8(w, cp) << "\n";
            return true;
        };
        // remove_if calls the predicate exactly once per element, so `misspellings` counts each
        // removed entry, and a duplicated word counts once per copy.
        words.erase(std::remove_if(words.begin(), words.end(), dropped), words.end());
    }

    // The frequency classes: the rank of the smallest SCOWL size listing a
    // word (sizes 10, 20, 35, ...: class 0, 1, 2, ...).
    std::string frequencyBytes;
    std::size_t frequencyWords = 0;
    if (!frequencyDir.empty()) {
        std::map<int, std::vector<std::string>> bySize;
        // Only the dictionary's own words can be suggested: the rest of the
        // lists would only make the file larger. Possessives rank last anyway.
        const auto isPossessive = [](const std::string& w) {
            // The "x's" shape with at least one letter before it, so "'s" alone is not treated as
            // a possessive.
            return w.size() > 2 && w[w.size() - 2] == '\'' && w.back() == 's';
        };
        // Built after misspellings were removed, so removed words get no frequency class.
        const std::set<std::string> stored(words.begin(), words.end());
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(frequencyDir, ec)) {
            const std::string name = entry.path().filename().string();
            const std::size_t dot = name.rfind('.');
            // Example: "english-words.35" splits into the prefix "english-words" and the size
            // "35". A name that ends with its dot has no size and is skipped.
            if (dot == std::string::npos || dot + 1 >= name.size()) continue;
            const std::string prefix = name.substr(0, dot), size = name.substr(dot + 1);
            if (size.find_first_not_of("0123456789") != std::string::npos || size.size() > 3) continue;
            // Only the shared English lists and the chosen variant's lists are read, for example
            // "american-words.10" by default. Other variants' files are ignored.
            if (prefix.rfind("english-", 0) != 0 && prefix.rfind(frequencyVariant + "-", 0) != 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            if (!in) {
                std::cerr << "scrivona compile-main: cannot read " << entry.path().string() << "\n";
                return 1;
            }
            TMainDictionaryCompileStats ignored;
            // The key is the numeric size, so the map sorts the sizes in ascending order, and an
            // english- list and a variant list of the same size share one list.
            std::vector<std::string>& into = bySize[std::stoi(size)];
            for (std::string& w : ReadWordList(in, cp, ignored))
                if (stored.count(w) && !isPossessive(w)) into.push_back(std::move(w));
        }
        // Covers a directory that cannot be read and one with no matching list.
        if (ec || bySize.empty()) {
            std::cerr << "scrivona compile-main: no SCOWL size lists (english-words.10, ...) in " << frequencyDir
                      << "\n";
            return 1;
        }
        std::map<int, std::vector<std::string>> classes;
        int rank = 0;
        for (auto& [size, list] : bySize) {
            // Counts the entries of each list, so a word listed under several sizes is counted
            // once for each.
            frequencyWords += list.size();
            classes[rank++] = std::move(list);
        }
        frequencyBytes = TWordFrequency::Serialize(classes);
    }

    std::string bytes;
    try {
        // Only the compiler's own exception type is caught here; any other exception leaves run.
        bytes = CompileMainDictionary(std::move(words), options, &stats);
    } catch (const EMainDictionaryCompileError& e) {
        std::cerr << "scrivona compile-main: " << e.what() << "\n";
        return scrivona::cli::kExitError;
    }

    // Write beside the target and rename over it: a program that has the old
    // file mapped keeps reading it intact, and a failed write leaves no
    // truncated dictionary behind.
    const std::string temp = output + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // The check comes after close() so that a failure of the final write also counts. The
        // partial temporary file is removed.
        if (!out) {
            std::cerr << "scrivona compile-main: cannot write " << temp << "\n";
            std::remove(temp.c_str());
            return scrivona::cli::kExitError;
        }
    }
    // On POSIX, rename replaces the target in one step, so readers see either the old dictionary
    // or the new one.
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::cerr << "scrivona compile-main: cannot replace " << output << ": " << std::strerror(errno) << "\n";
        std::remove(temp.c_str());
        return scrivona::cli::kExitError;
    }
    // The frequency file is written only after the dictionary has been replaced, so a failure here
    // returns kExitError with the new dictionary already in place.
    if (!frequencyBytes.empty()) {
        const std::string frequencyFile = TWordFrequency::PathFor(output);
        const std::string frequencyTemp = frequencyFile + ".tmp";
        std::ofstream out(frequencyTemp, std::ios::binary | std::ios::trunc);
        out.write(frequencyBytes.data(), static_cast<std::streamsize>(frequencyBytes.size()));
        out.close();
        if (!out || std::rename(frequencyTemp.c_str(), frequencyFile.c_str()) != 0) {
            std::cerr << "scrivona compile-main: cannot write " << frequencyFile << "\n";
            std::remove(frequencyTemp.c_str());
            return scrivona::cli::kExitError;
        }
        if (!quiet) std::cout << frequencyFile << ": " << frequencyWords << " words with a frequency class\n";
    }
    // Each count is printed only when it is not zero; the code page is printed as its number.
    if (!quiet) {
        std::cout << output << ": " << stats.Words << " words, " << stats.NodeCount << " nodes, " << stats.FileSize
                  << " bytes";
        if (misspellings) std::cout << "; " << misspellings << " common misspellings left out";
        if (inflections) std::cout << "; " << inflections << " verb forms added";
        if (variants) std::cout << "; " << variants << " accent-free spellings added";
        if (extras) std::cout << "; " << extras << " words from added lists";
        if (stats.DroppedPossessives) std::cout << "; " << stats.DroppedPossessives << " possessives left out";
        if (stats.SkippedUnmappable)
            std::cout << "; " << stats.SkippedUnmappable << " words skipped (characters outside code page "
                      << static_cast<int>(cp) << ")";
        if (stats.SkippedInvalid) std::cout << "; " << stats.SkippedInvalid << " invalid words skipped";
        std::cout << "\n";
    }
    return 0;
}

}  // namespace

// Expands to a namespace-scope static bool whose initialiser adds this command to the registry.
SCRIVONA_COMMAND(compileMain, "compile-main", "compile a word list into a main dictionary (.qxm)", run);
