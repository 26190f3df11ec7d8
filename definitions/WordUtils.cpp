/*
 * Implements TWordMorpher over its five read-only word lists: Read fills them from length-prefixed
 * bytes, and every other method searches them with plain substring finds. findLine, hasEntry and
 * field locate a line by its key and read one form from it, while reverseLookup goes the other
 * way, from a form to the keys whose lines hold it. The base-form methods try the exception lists
 * first and return only their keys on a hit, else strip endings into unverified candidates. The
 * inflection methods (InflectWord, PastParticiple, WordForms) read a listed form first and build
 * one by spelling rules only when none is listed.
 */
#include "definitions/WordUtils.h"

#include "definitions/SennicErrors.h"
#include "definitions/SennicKey.h"
#include "platform/core/CodePage.h"
#include "platform/core/MappedFile.h"

namespace scrivona::definitions {

namespace {

// Every search puts this before a key, so a line is found only when a CR precedes it, the first
// line of a list included.
constexpr char CR = '\r';

// The size test keeps substr from throwing when the tail is longer than the string.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Only capital vowels count, and Y is not one, so callers pass keys or capitalised words.
bool isVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// The last letter of a key is Y and the letter before it a vowel / not one.
bool yAfterVowel(std::string_view k) { return k.size() >= 2 && k.back() == 'Y' && isVowel(k[k.size() - 2]); }
// A one-letter key such as "Y" is neither after a vowel nor after a consonant; "BY" is after a
// consonant.
bool yAfterConsonant(std::string_view k) { return k.size() >= 2 && k.back() == 'Y' && !isVowel(k[k.size() - 2]); }
// The key ends in "CH" or "SH" (the plural and third person take "es").
bool hAfterCOrS(std::string_view k) { return endsWith(k, "CH") || endsWith(k, "SH"); }

// The word without its final "y" (when it has one) and with `suffix`.
std::string replaceY(std::string_view word, std::string_view suffix) {
    // The word keeps its own case and only the suffix is added in small letters: "carry" with
    // "ied" gives "carried".
    std::string out(word);
    if (!out.empty() && (out.back() == 'y' || out.back() == 'Y')) out.pop_back();
    out += suffix;
    return out;
}

// True for a lower-case letter of the code page; letters without case and capitals give false.
bool isSmallLetter(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return cpIsAlpha(b) && cpUpper(b) != b;
}

}  // namespace

// The lists are read in the order of TInflectionList, one length and body each, into a fresh
// array.
TWordMorpher TWordMorpher::Read(std::span<const std::uint8_t> bytes, std::size_t& pos) {
    TInflectionLists lists;
    for (auto& list : lists) {
        // Testing pos > size first keeps the subtraction from wrapping around.
        if (pos > bytes.size() || bytes.size() - pos < 4) throw ESennicError(kCorruptDatabase);
        const std::uint32_t n = loadU32LE(bytes.data() + pos);
        pos += 4;
        // Comparing n with the bytes left, not pos + n with the size, cannot overflow; 10 bytes
        // with a length 6 at pos 0 leaves pos at 10.
        if (n > bytes.size() - pos) throw ESennicError(kCorruptDatabase);
        list.assign(reinterpret_cast<const char*>(bytes.data() + pos), n);
        pos += n;
    }
    return TWordMorpher(std::move(lists));
}

// Position just after CR KEY "," of the line of `key`, or npos.
std::size_t TWordMorpher::findLine(const std::string& list, std::string_view key) const {
    // Two extra characters for the CR and the comma; the comma keeps "GO" from matching the line
    // of "GOOSE", and the CR keeps forms, which follow commas, from matching.
    std::string pattern;
    pattern.reserve(key.size() + 2);
    pattern += CR;
    pattern += key;
    pattern += ',';
    const std::size_t at = list.find(pattern);
    return at == std::string::npos ? at : at + pattern.size();
}

// The key must be the whole line, so the last line of a list needs its closing CR.
bool TWordMorpher::hasEntry(const std::string& list, std::string_view key) const {
    std::string pattern;
    pattern.reserve(key.size() + 2);
    pattern += CR;
    pattern += key;
    pattern += CR;
    return list.find(pattern) != std::string::npos;
}

// Field `number` (1 = the first form) of the line of `key`, in small letters:
// nothing when there is no line, an empty string when the line has fewer fields
// or the field is empty.
std::optional<std::string> TWordMorpher::field(const std::string& list, std::string_view key, int number) const {
    // With "\rGO,WENT,GONE,GOING,GOES\r" and number 2, start lands on WENT, the loop steps past
    // one comma, and "gone" is returned.
    std::size_t start = findLine(list, key);
    if (start == std::string::npos) return std::nullopt;
    std::size_t lineEnd = list.find(CR, start);
    if (lineEnd == std::string::npos) lineEnd = list.size();
    for (int i = 1; i < number; ++i) {
        const std::size_t comma = list.find(',', start);
        // An empty string, not nothing, so callers can tell a listed word whose form is missing
        // from an unlisted word.
        if (comma == std::string::npos || comma >= lineEnd) return std::string();
        start = comma + 1;
    }
    std::size_t end = list.find(',', start);
    if (end == std::string::npos || end > lineEnd) end = lineEnd;
    return cpLower(std::string_view(list).substr(start, end - start));
}

// Lines of `list` that hold the word (in capitals, every character kept) as a
// whole field: their keys are appended to `candidates`. Returns the field
// number of the last such occurrence, 0 when there is none.
int TWordMorpher::reverseLookup(const std::string& list, std::string_view word,
                                std::vector<std::string>& candidates) const {
    // Words of fewer than two characters are never looked up.
    if (word.size() < 2) return 0;
    // The leading comma means only form fields can match, never keys, which follow a CR.
    const std::string pattern = "," + cpUpper(word);
    int result = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = list.find(pattern, from);
        if (at == std::string::npos) break;
        const std::size_t after = at + pattern.size();
        // The match must end the field, at a comma, a CR or the end of the list, so ",WENT" does
        // not match ",WENTWORTH".
        if (after == list.size() || list[after] == ',' || list[after] == CR) {
            const std::size_t cr = list.rfind(CR, at);
            const std::size_t lineStart = cr == std::string::npos ? 0 : cr + 1;
            // The key ends at the line's first comma.
            const std::size_t keyEnd = list.find(',', lineStart);  // found: at most `at`
            candidates.push_back(list.substr(lineStart, keyEnd - lineStart));
            int commas = 0;
            // For ",GONE" in "\rGO,WENT,GONE" the comma after GO is counted once, giving field 2;
            // a match right after the key gives field 1.
            for (std::size_t i = keyEnd; i < at; ++i) commas += list[i] == ',';
            result = 1 + commas;
        }
        // Stepping past the comma and one character finds later lines; every matching line adds
        // its key, so a key can appear twice.
        from = at + 2;
    }
    return result;
}

int TWordMorpher::NounBaseForms(std::string_view word, std::vector<std::string>& candidates) const {
    const std::size_t before = candidates.size();
    // A hit in the exceptions returns only those keys and skips the spelling rules.
    if (reverseLookup(lists_[ilNounExceptions], word, candidates) > 0)
        return static_cast<int>(candidates.size() - before);
    // Capitalised but otherwise kept, so phrases keep their blanks.
    const std::string w = cpUpper(word);
    const std::size_t n = w.size();
    // "IES" and "ES" are stripped only from words longer than four letters, which also keeps w[n -
    // 3] in range.
    if (n > 4) {
        if (endsWith(w, "IES")) candidates.push_back(w.substr(0, n - 3) + "Y");
        if (endsWith(w, "ES")) {
            // "BOXES" gives "BOX" and "CHURCHES" gives "CHURCH"; "FLIES" only takes the "IES"
            // rule, giving "FLY".
            const char c = w[n - 3];
            if (c == 'O' || c == 'S' || c == 'X' || c == 'Z' || hAfterCOrS(std::string_view(w).substr(0, n - 2)))
                candidates.push_back(w.substr(0, n - 2));
        }
    }
    // Runs after the other rules as well, so "BOXES" also yields "BOXE" and "FLIES" "FLIE";
    // candidates are not checked against any list here.
    if (endsWith(w, "S")) candidates.push_back(w.substr(0, n - 1));
    return static_cast<int>(candidates.size() - before);
}

// A stem is a candidate unless it is a doubling verb, or it has an exception
// line that does not mention the typed key (then its forms are irregular and
// the typed word is not one of them).
void TWordMorpher::offerStem(const std::string& stem, const std::string& key,
                             std::vector<std::string>& candidates) const {
    // Doubling verbs are left out here because VerbBaseForms offers their undoubled stem itself.
    if (hasEntry(lists_[ilDoublingVerbs], stem)) return;
    const std::string& verbs = lists_[ilVerbExceptions];
    const std::size_t afterKey = findLine(verbs, stem);
    if (afterKey != std::string::npos) {
        const std::size_t from = afterKey - stem.size();  // the key's second character
        std::size_t lineEnd = verbs.find(CR, afterKey);
        if (lineEnd == std::string::npos) lineEnd = verbs.size();
        // A plain substring test: the typed key counts if it appears anywhere in the rest of the
        // stem's exception line.
        if (std::string_view(verbs).substr(from, lineEnd - from).find(key) == std::string_view::npos) return;
    }
    candidates.push_back(stem);
}

int TWordMorpher::VerbBaseForms(std::string_view word, std::vector<std::string>& candidates, std::uint8_t& code) const {
    const std::size_t before = candidates.size();
    // Third person stays the code when only the bare "S" rule or no rule applies.
    code = infThirdPerson;
    const int f = reverseLookup(lists_[ilVerbExceptions], word, candidates);
    if (f > 0) {
        // Field 1 is the past tense, 2 the past participle, 3 the present participle and 4 the
        // third person; alternatives in fields 5 and on count as past tense.
        code = f == 2 ? infPastParticiple : f == 3 ? infPresentParticiple : f == 4 ? infThirdPerson : infPastTense;
        return static_cast<int>(candidates.size() - before);
    }
    const std::string k = SennicKey(word);
    const std::size_t n = k.size();
    const auto& doubling = lists_[ilDoublingVerbs];
    if (n > 2) {
        const bool endsS = k.back() == 'S';
        // "CARRIED" gives "CARRY" in the past tense; "CARRIES" gives the same key and keeps third
        // person.
        if (endsWith(k, "IED") || endsWith(k, "IES")) {
            candidates.push_back(k.substr(0, n - 3) + "Y");
            if (!endsS) code = infPastTense;
        } else if (endsWith(k, "ED") || endsWith(k, "ES")) {
            // "STOPPED" has a doubled P before "ED" and "STOP" is a doubling verb, so only "STOP"
            // is offered.
            if (n > 4 && k[n - 3] == k[n - 4] && hasEntry(doubling, k.substr(0, n - 3))) {
                candidates.push_back(k.substr(0, n - 3));
            } else {
                // Both the stem with its E and the one without: "MOVED" gives "MOVE" and possibly
                // "MOV", "WALKED" gives "WALKE" and possibly "WALK".
                candidates.push_back(k.substr(0, n - 1));
                offerStem(k.substr(0, n - 2), k, candidates);
            }
            if (!endsS) code = infPastTense;
        } else if (endsWith(k, "ING")) {
            // "RUNNING" gives "RUN" when RUN is a doubling verb.
            if (n > 5 && k[n - 4] == k[n - 5] && hasEntry(doubling, k.substr(0, n - 4))) {
                candidates.push_back(k.substr(0, n - 4));
            } else {
                const std::string stem = k.substr(0, n - 3);
                // "MAKING" gives "MAKE" and possibly "MAK".
                candidates.push_back(stem + "E");
                offerStem(stem, k, candidates);
                // "LYING" has the stem "LY", which also gives "LIE".
                if (stem.size() > 1 && stem.back() == 'Y') candidates.push_back(stem.substr(0, stem.size() - 1) + "IE");
            }
            code = infPresentParticiple;
        } else if (endsS) {
            // A bare "S" after none of the longer endings: "WALKS" gives "WALK".
            candidates.push_back(k.substr(0, n - 1));
        }
    }
    // A phrase: the base forms of its first word, each followed by the key of
    // the rest ("looked up" gives LOOKUP).
    const std::size_t blank = word.find(' ');
    // The spelling rules have already run on the whole phrase's key; the recursive call then sets
    // `code` from the first word alone.
    if (blank != std::string_view::npos) {
        std::vector<std::string> firsts;
        VerbBaseForms(word.substr(0, blank), firsts, code);
        const std::string rest = SennicKey(word.substr(blank));
        for (auto& first : firsts) candidates.push_back(first + rest);
    }
    return static_cast<int>(candidates.size() - before);
}

int TWordMorpher::AdjectiveBaseForms(std::string_view word, std::vector<std::string>& candidates,
                                     std::uint8_t& code) const {
    const std::size_t before = candidates.size();
    const int f = reverseLookup(lists_[ilAdjectiveExceptions], word, candidates);
    if (f > 0) {
        // Field 1 is the comparative; any later field counts as the superlative.
        code = f == 1 ? infComparative : infSuperlative;
        return static_cast<int>(candidates.size() - before);
    }
    const std::string k = SennicKey(word);
    const std::size_t n = k.size();
    if (n > 3) {
        // Both rule groups can fire: "HAPPIEST" gives "HAPPY", then "HAPPI" and "HAPPIE" from the
        // "EST" rule.
        if (n > 4 && endsWith(k, "IEST")) {
            code = infSuperlative;
            candidates.push_back(k.substr(0, n - 4) + "Y");
        } else if (endsWith(k, "IER")) {
            code = infComparative;
            candidates.push_back(k.substr(0, n - 3) + "Y");
        }
        if (endsWith(k, "EST")) {
            code = infSuperlative;
            candidates.push_back(k.substr(0, n - 3));
            candidates.push_back(k.substr(0, n - 2));
        } else if (endsWith(k, "ER")) {
            code = infComparative;
            candidates.push_back(k.substr(0, n - 2));
            candidates.push_back(k.substr(0, n - 1));
        }
    }
    // "more X", "less X" (the comparative of "unX") and "most X".
    if (word.size() > 5 && word.find(' ') == 4) {
        const std::string rest = SennicKey(word.substr(5));
        const std::string_view first = word.substr(0, 4);
        if (first == "more") {
            candidates.push_back(rest);
            code = infComparative;
        } else if (first == "less") {
            // "less happy" gives "UNHAPPY".
            candidates.push_back("UN" + rest);
            code = infComparative;
        } else if (first == "most") {
            candidates.push_back(rest);
            code = infSuperlative;
        }
    }
    return static_cast<int>(candidates.size() - before);
}

std::optional<std::string> TWordMorpher::pluralOf(std::string_view word) const {
    const std::string k = SennicKey(word);
    // A listed word with an empty plural field has no plural at all.
    if (auto form = field(lists_[ilNounExceptions], k, 1)) {
        if (form->empty()) return std::nullopt;
        return form;
    }
    if (word.empty()) return std::nullopt;
    std::string out(word);
    // A single letter just takes "s".
    if (word.size() == 1) return out + "s";
    // Phrases and proper names ("Paris") have no regular plural.
    if (word.find(' ') != std::string_view::npos || (!isSmallLetter(word[0]) && isSmallLetter(word[1])))
        return std::nullopt;
    // The key can be empty when the word holds nothing it keeps.
    if (!k.empty()) {
        const char last = k.back();
        // "box" gives "boxes" and "church" "churches"; unlike the base-form rules, a final O just
        // takes "s".
        if (last == 'S' || last == 'X' || last == 'Z' || hAfterCOrS(k)) return out + "es";
        // "city" gives "cities"; "day", with a vowel before Y, falls through to "days".
        if (yAfterConsonant(k)) return replaceY(word, "ies");
    }
    return out + "s";
}

// Words after which the first word of a verb phrase is its head: particles,
// articles, pronouns ("give up", "kick the bucket", "cash in one's chips").
static bool isPhraseTail(std::string_view w) {
    // Matched exactly and case-sensitively, so only small-letter tails count.
    static const char* const kTails[] = {
        "a",       "about", "across",   "after",    "against",   "ahead", "all",     "along", "an",   "apart",
        "around",  "as",    "aside",    "at",       "away",      "back",  "by",      "down",  "for",  "forth",
        "from",    "her",   "him",      "his",      "in",        "into",  "it",      "its",   "me",   "my",
        "no",      "of",    "off",      "on",       "one",       "one's", "oneself", "onto",  "our",  "out",
        "over",    "round", "someone",  "somebody", "something", "that",  "the",     "their", "them", "this",
        "through", "to",    "together", "under",    "up",        "upon",  "us",      "with",  "your"};
    for (const char* t : kTails)
        if (w == t) return true;
    return false;
}

std::optional<std::string> TWordMorpher::regularVerbFormOf(std::string_view word, std::uint8_t code) const {
    // A phrase or a hyphenated compound. Its head, the first word, takes the
    // inflection when what follows makes it a verb phrase ("give up", "give-up
    // the ghost") or the head is an irregular verb ("take care"); a compound
    // whose last part is irregular takes that part's form ("baby-sit",
    // "baby-sat"); a hyphenated compound otherwise takes the ending ("double-
    // check"). Anything else ("black market") has no form it can vouch for.
    const std::size_t cut = word.find_first_of(" -");
    if (cut != std::string_view::npos) {
        const std::string_view head = word.substr(0, cut);
        std::string_view rest = word.substr(cut);
        // `next` is the word after the run of blanks and hyphens: in "give up the ghost" the head
        // is "give" and `next` "up".
        std::string_view next = rest.substr(
            rest.find_first_not_of(" -") == std::string_view::npos ? rest.size() : rest.find_first_not_of(" -"));
        next = next.substr(0, next.find_first_of(" -"));
        const std::string headKey = SennicKey(head);
        // The head must have two characters at least, as verbFormOf requires.
        if (head.size() >= 2 &&
            (isPhraseTail(next) || findLine(lists_[ilVerbExceptions], headKey) != std::string::npos)) {
            auto first = verbFormOf(head, code);
            if (!first) return std::nullopt;
            // The rest, separators included, is kept unchanged: "give up the ghost" gives "gave up
            // the ghost".
            return *first + std::string(rest);
        }
        // A spaced phrase that is not a verb phrase gets no form.
        if (word.find(' ') != std::string_view::npos) return std::nullopt;
        const std::size_t lastCut = word.rfind('-');
        const std::string_view last = word.substr(lastCut + 1);
        if (last.size() >= 2 && findLine(lists_[ilVerbExceptions], SennicKey(last)) != std::string::npos) {
            auto form = verbFormOf(last, code);
            if (!form) return std::nullopt;
            // "baby-sit" gives "baby-" with the form of "sit"; a regular last part falls through,
            // so "double-check" gives "double-checked".
            return std::string(word.substr(0, lastCut + 1)) + *form;
        }
    }
    const std::string k = SennicKey(word);
    std::string out(word);
    switch (code) {
        case infPresentParticiple:
            // "die" gives "dying", "make" "making", "agree" "agreeing".
            if (endsWith(k, "IE")) {
                out.resize(out.size() >= 2 ? out.size() - 2 : 0);
                out += "y";
            } else if (endsWith(k, "E") && !endsWith(k, "EE") && !endsWith(k, "OE") && !endsWith(k, "YE")) {
                out.pop_back();  // but agreeing, hoeing, dyeing
            }
            return out + "ing";
        case infPastTense:
        case infPastParticiple:
            // "play" gives "played", "carry" "carried", "move" "moved"; doubling verbs never reach
            // here from verbFormOf.
            if (yAfterVowel(k)) return out + "ed";
            if (yAfterConsonant(k)) return replaceY(word, "ied");
            if (endsWith(k, "E")) return out + "d";
            return out + "ed";
        default:  // third person
            if (yAfterVowel(k)) return out + "s";
            if (yAfterConsonant(k)) return replaceY(word, "ies");
            if (endsWith(k, "E")) return out + "s";
            // "echo" gives "echoes" and "fix" "fixes".
            if (endsWith(k, "O") || endsWith(k, "S") || endsWith(k, "X") || endsWith(k, "Z") || hAfterCOrS(k))
                return out + "es";
            return out + "s";
    }
}

std::optional<std::string> TWordMorpher::verbFormOf(std::string_view word, std::uint8_t code) const {
    if (word.size() < 2) return std::nullopt;
    const std::string k = SennicKey(word);
    // Third person and any other code read field 4.
    const int number = code == infPastTense ? 1 : code == infPastParticiple ? 2 : code == infPresentParticiple ? 3 : 4;
    if (auto form = field(lists_[ilVerbExceptions], k, number)) {
        if (!form->empty()) return form;
        // An empty past or past-participle field means the verb has none; an empty participle or
        // third-person field falls back to the rules.
        if (code == infPastTense || code == infPastParticiple) return std::nullopt;
        return regularVerbFormOf(word, code);
    }
    // A listed doubling verb with no exception line repeats its last letter as typed: "stop" gives
    // "stopped", "stopping", "stops", and "quiz" "quizzes".
    if (hasEntry(lists_[ilDoublingVerbs], k)) {
        std::string out(word);
        const char last = word.back();
        if (code == infThirdPerson) {
            if (endsWith(k, "S") || endsWith(k, "Z")) return out + last + "es";
            return out + "s";
        }
        return out + last + (code == infPresentParticiple ? "ing" : "ed");
    }
    return regularVerbFormOf(word, code);
}

std::optional<std::string> TWordMorpher::comparisonOf(std::string_view word, std::uint8_t code) const {
    if (word.size() < 2) return std::nullopt;
    const std::string k = SennicKey(word);
    const bool superlative = code == infSuperlative;
    // Field 1 for the comparative, field 2 for the superlative; a listed word with an empty field
    // has no form.
    if (auto form = field(lists_[ilAdjectiveExceptions], k, superlative ? 2 : 1)) {
        if (form->empty()) return std::nullopt;
        return form;
    }
    const std::string regular = RegularComparison(word, code);
    // Compared with endings only when the stem is listed; otherwise with
    // "more"/"most", and "unX" with "less X".
    const std::size_t cut = superlative ? 3 : 2;
    // The regular form without "er" or "est" is looked up as a stem: "happier" and "happiest" both
    // give "HAPPI", "larger" and "largest" both "LARG".
    if (regular.size() >= cut &&
        hasEntry(lists_[ilAdjectiveStems], cpUpper(std::string_view(regular).substr(0, regular.size() - cut))))
        return regular;
    if (superlative) return "most " + std::string(word);
    // Only a small-letter "un" over five characters counts: "unhappy" gives "less happy".
    if (word.size() > 5 && word.substr(0, 2) == "un") return "less " + std::string(word.substr(2));
    return "more " + std::string(word);
}

std::string RegularComparison(std::string_view word, std::uint8_t code) {
    const std::string k = SennicKey(word);
    const bool superlative = code == infSuperlative;
    std::string regular(word);
    // A vowel before Y takes the same ending as the final branch: "gray" gives "grayer"; "large"
    // gives "larger", "happy" "happier".
    if (endsWith(k, "E"))
        regular += superlative ? "st" : "r";
    else if (yAfterVowel(k))
        regular += superlative ? "est" : "er";
    else if (yAfterConsonant(k))
        regular = replaceY(word, superlative ? "iest" : "ier");
    else
        regular += superlative ? "est" : "er";
    return regular;
}

std::optional<std::string> TWordMorpher::PastParticiple(std::string_view word) const {
    // The only route to a past participle, since InflectWord returns the word itself for that
    // code.
    return verbFormOf(word, infPastParticiple);
}

std::optional<std::string> TWordMorpher::InflectWord(std::string_view word, std::uint8_t code) const {
    // Codes 0 and 4, and any code not listed, return the word unchanged.
    switch (code) {
        case infPlural: return pluralOf(word);
        case infThirdPerson:
        case infPastTense:
        case infPresentParticiple: return verbFormOf(word, code);
        case infComparative:
        case infSuperlative: return comparisonOf(word, code);
        default: return std::string(word);
    }
}

void TWordMorpher::InflectWords(std::vector<std::string>& words, std::uint8_t code) const {
    for (auto& word : words) {
        // A word without a form keeps its spelling with "*" appended.
        if (auto form = InflectWord(word, code))
            word = std::move(*form);
        else
            word += '*';
    }
}

std::string TWordMorpher::WordForms(std::string_view word, int partOfSpeech) const {
    // The part of speech indexes lists_ directly, so 0 to 2 pick the noun, verb and adjective
    // exception lists.
    if (partOfSpeech < 0 || partOfSpeech > famAdjective || word.empty()) return {};
    const std::string k = SennicKey(word);
    const std::string& list = lists_[partOfSpeech];
    const std::size_t start = findLine(list, k);
    if (start != std::string::npos) {
        // The key BE always gives this fixed text; its line's fields are not used.
        if (k == "BE") return "am,are,is,was,were,been,being";
        // The forms after the key: empty fields vanish, and the fourth comma
        // introduces the alternatives (", also ").
        std::string text;
        int commas = 0;
        for (std::size_t i = start; i < list.size() && list[i] != CR; ++i) {
            const char ch = list[i];
            if (ch != ',') {
                text.push_back(ch);
                continue;
            }
            ++commas;
            // The fourth comma starts field 5; a comma left by an empty field 4 is dropped first.
            if (commas == 4) {
                if (!text.empty() && text.back() == ',') text.pop_back();
                text += ", also ";
            } else if (list[i - 1] != ',') {
                text.push_back(',');
            }
        }
        // Trailing empty fields would leave a dangling separator.
        while (!text.empty() && text.back() == ',') text.pop_back();
        // Drops ", also " when nothing followed it: "\rGO,WENT,GONE,GOING,GOES\r" ends as
        // "went,gone,going,goes".
        if (text.size() >= 7 && text.compare(text.size() - 7, 7, ", also ") == 0) text.resize(text.size() - 7);
        return cpLower(text);
    }
    // A doubling verb with no exception line: "stop" gives "stopped,stopping" and "quiz"
    // "quizzes,quizzed,quizzing".
    if (partOfSpeech == famVerb && hasEntry(lists_[ilDoublingVerbs], k)) {
        const std::string d = cpLower(std::string(word) + word.back());
        std::string text;
        if (endsWith(k, "S") || endsWith(k, "Z")) text = d + "es,";
        return text + d + "ed," + d + "ing";
    }
    return {};
}

}  // namespace scrivona::definitions
