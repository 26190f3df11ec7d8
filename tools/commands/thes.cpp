// scrivona thes: looks a word up in the thesaurus.
#include <iostream>
#include <memory>
#include <string>

#include "definitions/SennicDatabase.h"
#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "spelling/SuiteSpelling.h"
#include "thesaurus/ThesaurusFile.h"
#include "thesaurus/ThesaurusLookup.h"
#include "tools/Command.h"

namespace {

// Used as the prefix of every usage error and standard-error message, so each one reads "scrivona
// thes: ...".
const char* const kName = "thes";

void PrintHelp() {
    std::cout << "Usage: scrivona thes [OPTIONS] WORD...\n"
                 "Looks WORD up in the thesaurus and prints its meanings, each with its\n"
                 "category and four word lists; several words are one phrase. A word the\n"
                 "thesaurus does not hold is looked up through its base forms (\"changed\" as\n"
                 "\"change\"), and its lists then show the words inflected like it where the\n"
                 "form is known (\"altered\"). A word not found prints the spelling\n"
                 "suggestions the thesaurus holds (\"did you mean\").\n"
                 "Exit status: 0 when the word was found, 1 when it was not, 2 when the\n"
                 "thesaurus cannot be read.\n\n"
                 "Options:\n"
                 "  --json       print {\"word\": W, \"meanings\": [{\"context\": HEADWORD,\n"
                 "               \"category\": NAME, \"lists\": [[...], [...], [...], [...]]}]}\n"
                 "               with \"looked_up\" and, for an inflected word, each meaning's\n"
                 "               \"replacements\" (its lists inflected like the word), and\n"
                 "               \"suggestions\" when it is not found\n"
                 "  --exact      look the word up only as written, not its base forms\n"
                 "  --file FILE  the thesaurus file (default Thesaurus.qxt in the program folder)\n"
                 "  --database FILE\n"
                 "               the definitions database whose word lists give the base\n"
                 "               forms (default definitions.ydd in the program folder)\n"
                 "  --help       show this help\n";
}

std::string JsonString(const std::string& Utf8) {
    std::string out = "\"";
    for (const char ch : Utf8) {
        // Bytes 0x80 and above would be negative as plain char. As unsigned char they skip the
        // below-0x20 test and are copied.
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

// Parses the arguments, opens the thesaurus and, unless --exact is given, the definitions
// database, then looks the phrase up. It prints either JSON or plain text. It returns 0 when
// found, 1 when not found, 2 when the thesaurus cannot be read, or the usageError result for bad
// arguments.
int Run(int argc, char** argv) {
    bool json = false;
    bool exact = false;
    std::string file, database;
    std::string word;
    bool haveWord = false;
    // Options and words may be mixed in any order. Every plain argument joins one phrase with
    // single spaces, so "give up --json" and "--json give up" both look up "give up".
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--file") {
            // The bounds check comes before argv[++i], so a trailing "--file" is reported as a
            // usage error instead of reading past argv.
            if (i + 1 >= argc) return scrivona::cli::usageError(kName, "--file needs a file name");
            file = argv[++i];
        } else if (arg == "--database") {
            if (i + 1 >= argc) return scrivona::cli::usageError(kName, "--database needs a file name");
            database = argv[++i];
        } else if (arg == "--exact") {
            exact = true;
        } else if (arg == "--") {
            // After "--", all remaining arguments are words, even those that start with '-'.
            for (++i; i < argc; ++i) {
                word += (haveWord ? " " : "") + std::string(argv[i]);
                haveWord = true;
            }
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return scrivona::cli::usageError(kName, "unknown option '" + arg + "'");
        } else {
            // Several words are one phrase ("give up").
            word += (haveWord ? " " : "") + arg;
            haveWord = true;
        }
    }
    // The test uses haveWord, not word.empty(), so an empty argument "" still counts as a word
    // given.
    if (!haveWord) return scrivona::cli::usageError(kName, "no word given");

    // The default location is searched only without --file. A named file that is missing fails the
    // Loaded() check below, also with status 2.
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

    // The base forms come from the definitions database's word lists; without
    // the database a word is looked up only as written.
    std::unique_ptr<scrivona::definitions::TSennicDatabase> definitions;
    // Stays null with --exact, when no database is found, or when loading throws. The lookup,
    // suggestion and inflection calls then receive null.
    const scrivona::definitions::TWordMorpher* morpher = nullptr;
    if (!exact) {
        if (database.empty())
            if (const auto found = scrivona::findDataFile("definitions.ydd")) database = *found;
        if (!database.empty()) {
            try {
                // The unique_ptr is declared outside the try block, so the database outlives it.
                // morpher points into this object and is used for the rest of Run.
                definitions = std::make_unique<scrivona::definitions::TSennicDatabase>(database);
                // This scope object ends with the try block, so it spans LoadIndex and Morpher()
                // but not the later lookup.
                scrivona::definitions::TSennicDatabase::TOpenScope open(*definitions);
                definitions->LoadIndex();
                morpher = &definitions->Morpher();
            } catch (const std::exception& e) {
                std::cerr << "scrivona " << kName << ": " << database << ": " << e.what()
                          << " (looking the word up only as written)\n";
            }
        }
    }

    // The thesaurus holds code-page text; the terminal speaks UTF-8.
    const auto cp = thesaurus.TextCodePage();
    // The typed phrase is converted from UTF-8 into the thesaurus code page. Everything printed
    // later is converted back with toUtf8 and the same cp.
    const auto lookup = scrivona::LookupThesaurusWord(thesaurus, scrivona::fromUtf8(word, cp), morpher);
    const bool found = lookup.Found;
    // Meanings are read below from thesaurus.Contexts(), not from lookup.
    const auto& names = thesaurus.CategoryNames();
    // The words of a meaning as offered for the typed word: inflected like it.
    auto replacements = [&](std::size_t context, std::size_t list) {
        // List index l is passed as list number l + 1, so lists 0..3 become 1..4. Each raw
        // thesaurus word goes through InflectReplacement with the lookup and the morpher.
        std::vector<std::string> out;
        for (const auto& w : thesaurus.Contexts()[context].Lists[list])
            out.push_back(scrivona::InflectReplacement(lookup, context, static_cast<int>(list) + 1, w, morpher));
        return out;
    };
    std::vector<std::string> suggestions;
    // Suggestions are made only for a word not found. The speller's suggestions are passed with
    // the word to ThesaurusSuggestions, which gives the final "did you mean" list.
    if (!found) {
        const auto spelling = scrivona::SuiteSpellingSuggestions(scrivona::fromUtf8(word, cp));
        suggestions = scrivona::ThesaurusSuggestions(thesaurus, scrivona::fromUtf8(word, cp), spelling, morpher);
    }
    if (json) {
        std::string out = "{\"word\": " + JsonString(word);
        if (found) out += ", \"looked_up\": " + JsonString(scrivona::toUtf8(lookup.LookedUp, cp));
        out += ", \"meanings\": [";
        bool firstMeaning = true;
        // When the word is not found, the loop runs zero times, so "meanings" is still present as
        // an empty array.
        const std::size_t meanings = found ? thesaurus.Contexts().size() : 0;
        for (std::size_t c = 0; c < meanings; ++c) {
            const auto& entry = thesaurus.Contexts()[c];
            if (!firstMeaning) out += ", ";
            firstMeaning = false;
            out += "{\"context\": " + JsonString(scrivona::toUtf8(entry.ContextWord, cp)) +
                   ", \"category\": " + JsonString(scrivona::toUtf8(entry.CategoryName, cp)) + ", \"lists\": [";
            // Every meaning always gets four arrays, even empty ones. The plain-text branch
            // instead skips empty lists.
            for (std::size_t l = 0; l < 4; ++l) {
                out += l ? ", [" : "[";
                for (std::size_t w = 0; w < entry.Lists[l].size(); ++w) {
                    if (w) out += ", ";
                    out += JsonString(scrivona::toUtf8(entry.Lists[l][w], cp));
                }
                out += "]";
            }
            out += "]";
            // "replacements" appears only for meanings that OfBaseForm(c) reports. The other
            // meanings carry only their raw lists.
            if (lookup.OfBaseForm(c)) {
                out += ", \"replacements\": [";
                for (std::size_t l = 0; l < 4; ++l) {
                    out += l ? ", [" : "[";
                    const auto inflected = replacements(c, l);
                    for (std::size_t w = 0; w < inflected.size(); ++w)
                        out += (w ? ", " : "") + JsonString(scrivona::toUtf8(inflected[w], cp));
                    out += "]";
                }
                out += "]";
            }
            out += "}";
        }
        out += "]";
        // The "suggestions" key appears only when the word is not found, and it may be an empty
        // array.
        if (!found) {
            out += ", \"suggestions\": [";
            for (std::size_t i = 0; i < suggestions.size(); ++i)
                out += (i ? ", " : "") + JsonString(scrivona::toUtf8(suggestions[i], cp));
            out += "]";
        }
        std::cout << out << "}\n";
    } else if (!found) {
        std::cout << word << ": not found\n";
        if (!suggestions.empty()) {
            std::cout << "Did you mean: ";
            for (std::size_t i = 0; i < suggestions.size(); ++i)
                std::cout << (i ? ", " : "") << scrivona::toUtf8(suggestions[i], cp);
            std::cout << "?\n";
        }
    } else if (thesaurus.Contexts().empty()) {
        std::cout << word << ": no meanings\n";
    } else {
        // For an inflected word, prints the form it was looked up as. "also" is added when
        // lookup.OwnMeanings is set.
        if (lookup.Inflected())
            std::cout << word << ": " << (lookup.OwnMeanings ? "also " : "") << "looked up as "
                      << scrivona::toUtf8(lookup.LookedUp, cp) << "\n";
        // A list is labelled by the category of the same number, as the
        // bundled thesaurus files its lists by kind.
        for (std::size_t c = 0; c < thesaurus.Contexts().size(); ++c) {
            const auto& entry = thesaurus.Contexts()[c];
            std::cout << scrivona::toUtf8(entry.ContextWord, cp) << " (" << scrivona::toUtf8(entry.CategoryName, cp)
                      << ")\n";
            for (std::size_t l = 0; l < 4; ++l) {
                if (entry.Lists[l].empty()) continue;
                // Uses names[l + 1] when that index exists and the name is not empty; otherwise it
                // prints "list N". Example: with three names, list index 2 needs names[3], so it
                // prints "list 3".
                const std::string label = l + 1 < names.size() && !names[l + 1].empty()
                                              ? scrivona::toUtf8(names[l + 1], cp)
                                              : "list " + std::to_string(l + 1);
                std::cout << "  " << label << ": ";
                // Plain text always shows the inflected words. JSON shows the raw lists and adds
                // replacements only for base-form meanings.
                const auto offered = replacements(c, l);
                for (std::size_t w = 0; w < offered.size(); ++w)
                    std::cout << (w ? ", " : "") << scrivona::toUtf8(offered[w], cp);
                std::cout << "\n";
            }
        }
    }
    return found ? 0 : 1;
}

}  // namespace

// Registers Run as "thes" with its summary. main finds it by name through commands().
SCRIVONA_COMMAND(thes, "thes", "look a word up in the thesaurus", Run);
