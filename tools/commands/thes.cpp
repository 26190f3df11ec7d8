// scrivona thes: looks a word up in the thesaurus.
#include <iostream>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "thesaurus/ThesaurusFile.h"
#include "tools/Command.h"

namespace {

const char* const kName = "thes";

void PrintHelp() {
    std::cout << "Usage: scrivona thes [OPTIONS] WORD\n"
                 "Looks WORD up in the thesaurus and prints its meanings, each with its\n"
                 "category and four word lists. Exit status: 0 when the word was found,\n"
                 "1 when it was not, 2 when the thesaurus cannot be read.\n\n"
                 "Options:\n"
                 "  --json       print {\"word\": W, \"meanings\": [{\"context\": HEADWORD,\n"
                 "               \"category\": NAME, \"lists\": [[...], [...], [...], [...]]}]}\n"
                 "  --file FILE  the thesaurus file (default Thesaurus.qxt in the program folder)\n"
                 "  --help       show this help\n";
}

std::string JsonString(const std::string& Utf8) {
    std::string out = "\"";
    for (const char ch : Utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

int Run(int argc, char** argv) {
    bool json = false;
    std::string file;
    std::string word;
    bool haveWord = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--file") {
            if (i + 1 >= argc) return scrivona::cli::usageError(kName, "--file needs a file name");
            file = argv[++i];
        } else if (arg == "--" && i + 1 < argc && !haveWord) {
            word = argv[++i];
            haveWord = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return scrivona::cli::usageError(kName, "unknown option '" + arg + "'");
        } else if (!haveWord) {
            word = arg;
            haveWord = true;
        } else {
            return scrivona::cli::usageError(kName, "one word at a time");
        }
    }
    if (!haveWord) return scrivona::cli::usageError(kName, "no word given");

    if (file.empty()) {
        const auto found = scrivona::findDataFile("Thesaurus.qxt");
        if (!found) {
            std::cerr << "scrivona " << kName << ": no Thesaurus.qxt in " << scrivona::programFolder()
                      << " (build it with 'scrivona compile-thesaurus')\n";
            return 2;
        }
        file = *found;
    }
    scrivona::TThesaurusFile thesaurus;
    thesaurus.SetFileName(file);
    thesaurus.Open();
    if (!thesaurus.Loaded()) {
        std::cerr << "scrivona " << kName << ": cannot read the thesaurus " << file << "\n";
        return 2;
    }

    // The thesaurus holds code-page text; the terminal speaks UTF-8.
    const auto cp = thesaurus.TextCodePage();
    const bool found = thesaurus.Lookup(scrivona::fromUtf8(word, cp));
    const auto& names = thesaurus.CategoryNames();
    if (json) {
        std::string out = "{\"word\": " + JsonString(word) + ", \"meanings\": [";
        bool firstMeaning = true;
        for (const auto& entry : found ? thesaurus.Contexts() : std::vector<scrivona::TThesaurusEntry>{}) {
            if (!firstMeaning) out += ", ";
            firstMeaning = false;
            out += "{\"context\": " + JsonString(scrivona::toUtf8(entry.ContextWord, cp)) +
                   ", \"category\": " + JsonString(scrivona::toUtf8(entry.CategoryName, cp)) + ", \"lists\": [";
            for (std::size_t l = 0; l < 4; ++l) {
                out += l ? ", [" : "[";
                for (std::size_t w = 0; w < entry.Lists[l].size(); ++w) {
                    if (w) out += ", ";
                    out += JsonString(scrivona::toUtf8(entry.Lists[l][w], cp));
                }
                out += "]";
            }
            out += "]}";
        }
        std::cout << out << "]}\n";
    } else if (!found) {
        std::cout << word << ": not found\n";
    } else if (thesaurus.Contexts().empty()) {
        std::cout << word << ": no meanings\n";
    } else {
        // A list is labelled by the category of the same number, as the
        // bundled thesaurus files its lists by kind.
        for (const auto& entry : thesaurus.Contexts()) {
            std::cout << scrivona::toUtf8(entry.ContextWord, cp) << " (" << scrivona::toUtf8(entry.CategoryName, cp)
                      << ")\n";
            for (std::size_t l = 0; l < 4; ++l) {
                if (entry.Lists[l].empty()) continue;
                const std::string label = l + 1 < names.size() && !names[l + 1].empty()
                                              ? scrivona::toUtf8(names[l + 1], cp)
                                              : "list " + std::to_string(l + 1);
                std::cout << "  " << label << ": ";
                for (std::size_t w = 0; w < entry.Lists[l].size(); ++w)
                    std::cout << (w ? ", " : "") << scrivona::toUtf8(entry.Lists[l][w], cp);
                std::cout << "\n";
            }
        }
    }
    return found ? 0 : 1;
}

}  // namespace

SCRIVONA_COMMAND(thes, "thes", "look a word up in the thesaurus", Run);
