// scrivona define: looks a word up in the definitions database and prints its
// senses grouped by part of speech, its synonyms and, on request, the words
// of one relation; a word not found prints the index words around its place.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "definitions/DidYouMean.h"
#include "definitions/IndexLookup.h"
#include "definitions/SennicDatabase.h"
#include "definitions/WordLookup.h"
#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "spelling/SuiteSpelling.h"
#include "tools/Command.h"

namespace {

using namespace scrivona;
using namespace scrivona::definitions;

const char* const kName = "define";
// How many index words around the missing word's place are listed for a word that is not found.
constexpr int kNearbyWords = 20;

// Help text only; the caller returns 0 right after it.
void printHelp() {
    std::cout << "Usage: scrivona define WORD... [OPTIONS]\n"
                 "Prints the senses of WORD (several arguments are one phrase) from the definitions\n"
                 "database, grouped by part of speech and numbered, then its synonyms. A word that\n"
                 "is not found prints the spelling suggestions the database holds (\"did you\n"
                 "mean\") and the index words around its place.\n\n"
                 "Options:\n"
                 "  --relation NAME   also print the words of a relation: Antonyms, Attribs,\n"
                 "                    Causes, Derived, Entails, Parts, \"Type of\", Types,\n"
                 "                    \"Part of\", Participle, \"See also\", Similar, Synonyms\n"
                 "                    (case, blanks and hyphens do not matter)\n"
                 "  --exact           look up the word as written, not its base forms\n"
                 "  --json            print {\"word\", \"senses\": [{\"pos\", \"word\", \"words\",\n"
                 "                    \"gloss\"}], \"synonyms\"} (plus \"relation\", or \"suggestions\"\n"
                 "                    and \"nearby\"; an inflected sense also gives its\n"
                 "                    \"inflection\" code and its \"stored_words\")\n"
                 "  --database PATH   the database file (default: definitions.ydd in the\n"
                 "                    program folder or the user's data folder)\n"
                 "  --help            show this help\n\n"
                 "Exit status: 0 when senses were found, 1 when not, 2 on an error.\n";
}

// Relation names compared by their letters alone ("type-of" = "Type of").
std::string letters(const std::string& s) {
    // Keeps only letters, lowercased through the code-page helpers. Both "Type of" and "type-of"
    // become "typeof", so blanks, hyphens and case do not matter.
    std::string out;
    for (char ch : s)
        if (cpIsAlpha(static_cast<unsigned char>(ch)))
            out.push_back(static_cast<char>(cpLower(static_cast<unsigned char>(ch))));
    return out;
}

// Scans the relation numbers 0 through relSynonyms and compares names after letters(). Returns the
// first number that matches, or -1 if none does.
int relationByName(const std::string& name) {
    for (int r = 0; r <= relSynonyms; ++r)
        if (letters(RelationName(r)) == letters(name)) return r;
    return -1;
}

std::string json(const std::string& cpText) {
    const std::string s = toUtf8(cpText);
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string jsonList(const std::vector<std::string>& words) {
    std::string out = "[";
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? ", " : "") + json(words[i]);
    return out + "]";
}

// The part-of-speech name in lowercase, as the "pos" field of the JSON output.
std::string posName(int pos) {
    std::string name = PartOfSpeechName(pos);
    for (char& ch : name) ch = static_cast<char>(cpLower(static_cast<unsigned char>(ch)));
    return name;
}

// Joins the words with ", "; an empty list gives "".
std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? ", " : "") + words[i];
    return out;
}

// Joins all non-option arguments with single spaces into one phrase. Options may come before,
// between or after the words. Exits 0 when found, 1 when not found, 2 on a missing database or a
// thrown error.
int run(int argc, char** argv) {
    std::string word, database, relationName;
    bool exact = false, asJson = false, haveWord = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        } else if (arg == "--relation") {
            if (i + 1 >= argc) return cli::usageError(kName, "--relation needs a name");
            relationName = argv[++i];
        } else if (arg == "--database") {
            if (i + 1 >= argc) return cli::usageError(kName, "--database needs a file");
            database = argv[++i];
        } else if (arg == "--exact") {
            exact = true;
        } else if (arg == "--json") {
            asJson = true;
        } else if (arg == "--") {
            // Everything after "--" is part of the phrase, even arguments that start with "--".
            for (++i; i < argc; ++i) {
                word += (haveWord ? " " : "") + std::string(argv[i]);
                haveWord = true;
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return cli::usageError(kName, "unknown option " + arg);
        } else {
            word += (haveWord ? " " : "") + arg;
            haveWord = true;
        }
    }
    if (!haveWord) return cli::usageError(kName, "needs a WORD");
    int relation = -1;
    if (!relationName.empty()) {
        relation = relationByName(relationName);
        // The relation name is checked before the database is opened, so a bad name never touches
        // the file.
        if (relation < 0) return cli::usageError(kName, "unknown relation " + relationName);
    }
    // Without --database, findDataFile is searched; a miss exits with 2, the same code as a thrown
    // error.
    if (database.empty()) {
        const auto found = findDataFile("definitions.ydd");
        if (!found) {
            std::cerr << "scrivona define: definitions.ydd not found in the program folder or the data folder\n";
            return 2;
        }
        database = *found;
    }

    // Lookups run on code-page text; every string printed is converted back with toUtf8 or json.
    const std::string cpWord = fromUtf8(word);
    try {
        TSennicDatabase db(database);
        // --exact turns off derived forms, so only the word as written is looked up.
        db.SetDerivedForms(!exact);
        const bool found = db.LookupWord(cpWord);
        TWordLookup& result = db.Lookup();
        std::vector<std::string> relationWords;
        // Related words are gathered only for a found word; otherwise the list stays empty.
        if (found && relation >= 0) relationWords = result.RelatedWords(relation);
        std::vector<std::string> nearby;
        int place = -1;
        // place is the index within nearby that marks the word's spot, and stays -1 when the
        // database has no index.
        if (!found && db.Index()) place = db.Index()->ListNearbyWords(nearby, kNearbyWords);
        std::vector<std::string> suggestions;
        // Suggestions combine the spelling engine's list with the database and are skipped for an
        // empty phrase.
        if (!found && !cpWord.empty())
            suggestions = DefinitionsSuggestions(db, cpWord, SuiteSpellingSuggestions(cpWord));

        // JSON is written whether or not the word was found; the exit code still tells the two
        // apart.
        if (asJson) {
            std::cout << "{\"word\": " << json(cpWord) << ", \"senses\": [";
            bool first = true;
            for (const auto& s : result.Senses()) {
                std::cout << (first ? "" : ", ") << "{\"pos\": " << json(posName(s->PartOfSpeech))
                          << ", \"word\": " << json(s->MatchedWord) << ", \"words\": " << jsonList(s->Words);
                // For an inflected sense, stored_words is the list as stored minus the first copy
                // of the matched word. For example, stored words {run, go} with matched word "run"
                // give ["go"].
                if (s->Inflection != 0) {
                    // The words as stored, beside their inflected forms.
                    std::vector<std::string> stored = s->OriginalWords;
                    const auto matched = std::find(stored.begin(), stored.end(), s->MatchedWord);
                    if (matched != stored.end()) stored.erase(matched);
                    std::cout << ", \"inflection\": " << static_cast<int>(s->Inflection)
                              << ", \"stored_words\": " << jsonList(stored);
                }
                std::cout << ", \"gloss\": " << json(s->Gloss) << "}";
                first = false;
            }
            std::cout << "], \"synonyms\": " << jsonList(result.Synonyms());
            if (found && relation >= 0)
                std::cout << ", \"relation\": {\"name\": " << json(RelationName(relation))
                          << ", \"words\": " << jsonList(relationWords) << "}";
            // Only a word that was not found gets nearby, place and suggestions.
            if (!found)
                std::cout << ", \"nearby\": " << jsonList(nearby) << ", \"place\": " << place
                          << ", \"suggestions\": " << jsonList(suggestions);
            std::cout << "}\n";
            return found ? 0 : 1;
        }

        if (!found) {
            std::cout << "Word not found: " << word << "\n";
            if (!suggestions.empty()) std::cout << "Did you mean: " << toUtf8(joined(suggestions)) << "?\n";
            if (!nearby.empty()) std::cout << "Nearby words:\n";
            for (std::size_t i = 0; i < nearby.size(); ++i)
                std::cout << (static_cast<int>(i) == place ? "> " : "  ") << toUtf8(nearby[i]) << "\n";
            return 1;
        }
        // Groups as the definitions window shows them: a header per part of
        // speech and matched word, with the word's irregular forms, and the
        // senses numbered within the group.
        const TSynset* previous = nullptr;
        int number = 0;
        for (const auto& s : result.Senses()) {
            // A new group starts whenever the part of speech changes or SameMatchedWord says the
            // matched word differs; numbering then restarts at 1.
            if (!previous || previous->PartOfSpeech != s->PartOfSpeech ||
                !SameMatchedWord(previous->MatchedWord, s->MatchedWord)) {
                std::string header = std::string(PartOfSpeechName(s->PartOfSpeech)) + ": " + s->MatchedWord;
                const std::string forms = db.Morpher().WordForms(s->MatchedWord, s->PartOfSpeech);
                if (!forms.empty()) header += " (" + forms + ")";
                std::cout << (previous ? "\n" : "") << toUtf8(header) << "\n";
                number = 0;
            }
            // An empty gloss is replaced by a single space, so gloss[0] always exists before it is
            // capitalized.
            std::string gloss = s->Gloss.empty() ? std::string(" ") : s->Gloss;
            gloss[0] = static_cast<char>(cpUpper(static_cast<unsigned char>(gloss[0])));
            std::cout << "  " << ++number << ". " << toUtf8(gloss) << "\n";
            previous = s.get();
        }
        std::cout << "\nSynonyms: " << toUtf8(joined(result.Synonyms())) << "\n";
        // Synonyms are already printed on the line above, so that relation is not printed twice.
        if (relation >= 0 && relation != relSynonyms)
            std::cout << RelationName(relation) << ": " << toUtf8(joined(relationWords)) << "\n";
        return 0;
    } catch (const std::exception& e) {
        // Errors from opening or reading the database end here with exit code 2.
        std::cerr << "scrivona define: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace

// Registers run under the name "define" with its one-line description.
SCRIVONA_COMMAND(define, "define", "look a word up in the definitions database", run);
