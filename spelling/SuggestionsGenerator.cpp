/*
 * Generates correction candidates for a misspelled word by trying single edits in a fixed order:
 * neighbour exchanges, insertions, deletions, replacements, one-apart exchanges, then splits into
 * two words. Each string the edits produce is passed to the caller's acceptance callback.
 * GenerateCandidates stores the run's word, limit, callback and result list in members that the
 * Try methods and TestCandidate read, and clears the callback and list when the run ends, so those
 * methods work only inside a run. A Try method returning true ends the run, which happens once the
 * list holds more than the limit. AdoptLanguage only ever appends letters, and the order of the
 * letter sets fixes the order of the candidates.
 */
#include "spelling/SuggestionsGenerator.h"

#include <algorithm>
#include <utility>

namespace scrivona {

namespace {

constexpr std::int32_t kLangCzech = 0x0405;
constexpr std::int32_t kLangRussian = 0x0419;
constexpr std::int32_t kLangPolish = 0x0415;
constexpr std::int32_t kLangSwedish = 0x041D;
constexpr std::int32_t kPrimaryFrench = 0x0C;

// Letters of other code pages that the base sets lack, by language.
constexpr std::string_view kCzechLetters =
    "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E"
    "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";
constexpr std::string_view kFrenchLetters = "\x9C";
constexpr std::string_view kRussianLetters = "\xB2\xA2\xB1\xA1\xBC\xAC\xB6\xA6";
constexpr std::string_view kPolishLetters =
    "\xB9\xE6\xEA\xB3\xB3\xF1\xF3\x9C\xBF\x9F\xA5\xC6\xCA\xA3\xD1\xD3\x8C\xAF\x8F";

// The counter is unsigned rather than unsigned char, so a range ending at 0xFF terminates; with
// unsigned char, c <= 0xFF would always hold and ++c would wrap to 0.
void appendRange(std::string& s, unsigned char from, unsigned char to) {
    for (unsigned c = from; c <= to; ++c) s.push_back(static_cast<char>(c));
}

// Appends the letters `set` lacks, in order. A letter already in the set
// would only repeat candidates that were tested before.
void appendNew(std::string& set, std::string_view letters) {
    // Because the set grows as the loop runs, a letter repeated within `letters` is also added
    // only once; for example, "aba" added to "x" gives "xab".
    for (char c : letters)
        if (set.find(c) == std::string::npos) set.push_back(c);
}

// True when dropping the letter at `pos` leaves a word ending in "'s".
bool dropMakesPossessive(const std::string& word, std::size_t pos) {
    // The result has n-1 letters, so its last is at(n-2) and the one before it at(n-3); at() reads
    // one place further on past `pos`. Example: "dog'xs" with pos 4 gives "dog's", where at(3) is
    // the apostrophe and at(4) is word[5], 's'.
    const std::size_t n = word.size();
    // For shorter words n-3 would wrap around.
    if (n < 3) return false;
    const auto at = [&](std::size_t i) { return word[i < pos ? i : i + 1]; };  // letters of the result
    const char last = at(n - 2);
    return at(n - 3) == '\'' && (last == 's' || last == 'S');
}

}  // namespace

TSuggestionsGenerator::TSuggestionsGenerator() {
    // Apostrophe, lower-case Latin, the Latin-1 lower-case block (with the
    // three letters before it), then Cyrillic and Polish letters outside
    // their alphabets' blocks.
    FInnerLetters.push_back('\x27');
    appendRange(FInnerLetters, 0x61, 0x7A);
    FInnerLetters += "\xD7\xDE\xDF";
    appendRange(FInnerLetters, 0xE0, 0xFF);
    FInnerLetters += "\xB8\xA8\xB9\xB3\xBF";

    // At the front capitals are offered too.
    FFirstLetters.push_back('\x27');
    appendRange(FFirstLetters, 0x61, 0x7A);
    appendRange(FFirstLetters, 0x41, 0x5A);
    appendRange(FFirstLetters, 0xC0, 0xFF);
    FFirstLetters += "\xB8\xA8\xB9\xB3\xBF";
}

void TSuggestionsGenerator::AdoptLanguage(std::int32_t languageId) {
    if (languageId == FLanguage) return;
    FLanguage = languageId;
    FCodePage = codePageOfLanguage(static_cast<unsigned>(languageId));
    // Kinds fixed by SetCandidateKinds stay as they are.
    if (FFollowDefault) FKinds = languageId == kLangSwedish ? kAllGeneratorKinds & ~gkTwoWords : kAllGeneratorKinds;

    std::string_view additions;
    // Only the low byte is compared for French, so every id with that primary language matches,
    // while the other languages need the exact id; with no match `additions` stays empty and both
    // sets are unchanged.
    if (languageId == kLangCzech)
        additions = kCzechLetters;
    else if ((languageId & 0xFF) == kPrimaryFrench)
        additions = kFrenchLetters;
    else if (languageId == kLangRussian)
        additions = kRussianLetters;
    else if (languageId == kLangPolish)
        additions = kPolishLetters;
    appendNew(FInnerLetters, additions);
    appendNew(FFirstLetters, additions);
}

void TSuggestionsGenerator::ResetCandidateKinds(bool followDefault) {
    FFollowDefault = followDefault;
    if (followDefault) FKinds = FLanguage == kLangSwedish ? kAllGeneratorKinds & ~gkTwoWords : kAllGeneratorKinds;
}

void TSuggestionsGenerator::SetCandidateKinds(std::uint32_t kinds) {
    // Bits outside the five kinds are dropped.
    FKinds = kinds & kAllGeneratorKinds;
    FFollowDefault = false;
}

bool TSuggestionsGenerator::AddCandidate(const std::string& word) {
    // The linear search keeps the list in generation order with no exact duplicates.
    if (std::find(FList->begin(), FList->end(), word) != FList->end()) return false;
    FList->push_back(word);
    return true;
}

bool TSuggestionsGenerator::TestCandidate(const std::string& word) {
    // Single-letter strings are never offered.
    if (word.size() < 2) return false;
    if (!Accepts(word)) return false;
    // The callback runs before the limit test, so an accepted string arriving when the list
    // already exceeds FMax stops the run without being added; the list can thus end at FMax+1
    // entries.
    if (ListFull()) return true;
    // For a lower-case misspelling a capitalized candidate is left out when
    // its lower-case form is a word: other edits find that form.
    if (FWordIsLower) {
        std::string lower = Lower(word);
        if (lower != word && Accepts(lower)) return false;
    }
    AddCandidate(word);
    return false;
}

bool TSuggestionsGenerator::TrySwaps(int distance) {
    const std::size_t n = FWord.size();
    const std::size_t k = static_cast<std::size_t>(distance);
    // Words of at most k+1 letters get no exchange at distance k; for k = 1, a two-letter word is
    // not reversed.
    if (distance < 1 || n <= k + 1) return false;
    // The filter covers only neighbour exchanges, so one-apart exchanges are always tested.
    const TSingleEdits* edits = k == 1 ? RunEdits() : nullptr;
    std::string w = FWord;
    // Exchanges run from the end backwards; for example, "teh" at distance 1 tries i = 1 first,
    // giving "the".
    for (std::size_t i = n - k; i-- > 0;) {
        std::swap(w[i], w[i + k]);
        if ((!edits || edits->MaySwap(i) || TSingleEdits::AlwaysTested(w)) && TestCandidate(w)) return true;
        // Swapping back restores w, so each string is one edit of FWord.
        std::swap(w[i], w[i + k]);
    }
    return false;
}

bool TSuggestionsGenerator::TryInsertionsAt(std::size_t pos, const std::string& letters) {
    const TSingleEdits* edits = RunEdits();
    std::string w = FWord;
    // A placeholder space makes room at `pos`, and each letter then overwrites it; for example,
    // "hte" at pos 1 gives "hate", "hbte", and so on.
    w.insert(w.begin() + static_cast<std::ptrdiff_t>(pos), ' ');
    for (char c : letters) {
        w[pos] = c;
        if (edits && !edits->MayInsert(pos, static_cast<unsigned char>(c)) && !TSingleEdits::AlwaysTested(w)) continue;
        if (TestCandidate(w)) return true;
    }
    return false;
}

bool TSuggestionsGenerator::TryInsertions() {
    // Positions run from after the last letter down to 1 with the run's set; position 0 alone uses
    // the first-letter set, which includes capitals.
    for (std::size_t pos = FWord.size(); pos >= 1; --pos)
        if (TryInsertionsAt(pos, *FLetters)) return true;
    return TryInsertionsAt(0, FFirstLetters);
}

bool TSuggestionsGenerator::TryDeletions() {
    const TSingleEdits* edits = RunEdits();
    for (std::size_t pos = FWord.size(); pos-- > 0;) {
        // A drop leaving a word that ends in "'s" is tested even where the filter rules it out.
        if (edits && !edits->MayDrop(pos) && !dropMakesPossessive(FWord, pos)) continue;
        std::string w = FWord;
        w.erase(pos, 1);
        if (TestCandidate(w)) return true;
    }
    return false;
}

bool TSuggestionsGenerator::TryLettersAt(std::size_t pos, const std::string& letters) {
    const TSingleEdits* edits = RunEdits();
    std::string w = FWord;
    for (char c : letters) {
        w[pos] = c;
        if (edits && !edits->MayReplace(pos, static_cast<unsigned char>(c)) && !TSingleEdits::AlwaysTested(w)) continue;
        if (TestCandidate(w)) return true;
    }
    return false;
}

bool TSuggestionsGenerator::TrySubstitutions() {
    const std::size_t n = FWord.size();
    for (std::size_t pos = n; pos-- > 1;)
        if (TryLettersAt(pos, *FLetters)) return true;
    return n > 0 && TryLettersAt(0, FFirstLetters);
}

bool TSuggestionsGenerator::TrySplits() {
    const std::size_t n = FWord.size();
    // Both parts have at least two letters.
    for (std::size_t a = 2; n >= 4 && a + 2 <= n; ++a) {
        const std::string left = FWord.substr(0, a);
        const std::string right = FWord.substr(a);
        if (Accepts(left) && Accepts(right)) {
            // Splits bypass TestCandidate, so the lower-case filter there does not apply to them.
            if (ListFull()) return true;
            AddCandidate(left + ' ' + right);
        }
    }
    // A missing space after a full stop: "end.The" -> "end.  The".
    const std::size_t dot = FWord.find('.');
    // Only a word with exactly one dot, neither first nor last, qualifies.
    if (dot != std::string::npos && dot > 0 && dot + 1 < n && FWord.find('.', dot + 1) == std::string::npos) {
        const unsigned char next = static_cast<unsigned char>(FWord[dot + 1]);
        // The letter after the dot must be unchanged by upper-casing, meaning a capital or a
        // character with no case.
        if (cpUpper(next, FCodePage) == next) {
            const std::string before = FWord.substr(0, dot);
            const std::string after = FWord.substr(dot + 1);
            // A full list just skips this candidate; TrySplits always returns false, as it is the
            // last step.
            if (Accepts(before) && Accepts(after) && !ListFull()) AddCandidate(FWord.substr(0, dot + 1) + "  " + after);
        }
    }
    return false;
}

void TSuggestionsGenerator::GenerateCandidates(const std::string& word, int max, const TAcceptCandidate& accept,
                                               std::vector<std::string>* list) {
    if (max == -1) max = kUnlimited;
    // Any of these conditions returns at once and leaves the list untouched.
    if (!accept || !list || word.empty() || max <= 0 || word.size() > kMaxWordLength) return;
    FWord = word;
    FMax = max;
    FAccept = &accept;
    FList = list;
    FWordIsLower = Lower(word) == word;
    // A word with capitals gets capitals offered at every position.
    FLetters = FWordIsLower ? &FInnerLetters : &FFirstLetters;

    // The lambda lets any step end the sequence with a return.
    [this] {
        if ((FKinds & gkSwapLetters) && TrySwaps(1)) return;
        if ((FKinds & gkInsertLetter) && TryInsertions()) return;
        if ((FKinds & gkDropLetter) && TryDeletions()) return;
        if ((FKinds & gkReplaceLetter) && TrySubstitutions()) return;
        if ((FKinds & gkSwapLetters) && TrySwaps(2)) return;
        if (FKinds & gkTwoWords) TrySplits();
    }();

    // Once cleared, Accepts and ListFull must not be called until the next run.
    FAccept = nullptr;
    FList = nullptr;
}

void TSuggestionsGenerator::GenerateForWord(const std::string& word, int max, const TAcceptCandidate& accept,
                                            std::vector<std::string>* list) {
    GenerateCandidates(word, max, accept, list);
    const std::string lower = Lower(word);
    // Words entirely in lower case or entirely in capitals get only the first run.
    if (word.empty() || word == lower || word == cpUpper(word, FCodePage)) return;
    // Mixed case: also the word as it was probably meant.
    const unsigned char first = static_cast<unsigned char>(word[0]);
    // The first letter counts as a capital when lowering it changes it; for example, "HeLLo" gives
    // "Hello".
    const bool firstIsCapital = cpLower(first, FCodePage) != first;
    std::string normalized = lower;
    if (firstIsCapital) normalized[0] = word[0];
    // "Teh" is its own normal form: a second run would only repeat the first.
    if (normalized != word) GenerateCandidates(normalized, max, accept, list);
}

}  // namespace scrivona
