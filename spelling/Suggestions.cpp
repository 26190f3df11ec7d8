#include "spelling/Suggestions.h"

#include "spelling/MainDictionary.h"
#include "spelling/SpellingDistance.h"
#include "spelling/WordForms.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace scrivona {

namespace {

constexpr std::int32_t kPrimaryEnglish = 0x09;
constexpr std::int32_t kGenericRules = 0;
// A candidate this close (spelling distance) makes the search two edits away
// unnecessary.
constexpr int kCloseScore = 2;
constexpr int kSecondRoundEdits = 2;
// A list this short with close candidates gets the words two edits away
// that share its first two letters, ranked behind the list ("absorbsion" ->
// "absorption", "exelent" -> "excellent").
constexpr std::size_t kShortList = 5;
constexpr std::size_t kShortListPrefix = 2;

// How plausible a slip turns the candidate into the misspelling, for
// candidates the distance ranks alike: lower is likelier. A true edit distance
// first (the distance counts an exchange wherever two letters look swapped,
// aligned or not: "afair" is as close to "fair" as to "affair"), then a
// doubled letter written once or a single one written twice ("acused" ->
// "accused" before "caused"), and splits into two words and possessives last.
// Measured on a list of common misspellings, other kinds of slip (keyboard
// neighbours, vowels for vowels, a changed first letter) ranked closer did
// not help, and are left to the order of generation.
int tieRank(const std::string& wrong, const std::string& candidate) {
    const std::size_t n = wrong.size(), m = candidate.size();
    // Optimal string alignment distance.
    std::vector<int> prev2(m + 1), prev(m + 1), row(m + 1);
    for (std::size_t j = 0; j <= m; ++j) prev[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            int v = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + (wrong[i - 1] == candidate[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && wrong[i - 1] == candidate[j - 2] && wrong[i - 2] == candidate[j - 1])
                v = std::min(v, prev2[j - 2] + 1);
            row[j] = v;
        }
        prev2.swap(prev);
        prev.swap(row);
    }
    const int aligned = prev[m];

    int kind = 1;
    if (candidate.find(' ') != std::string::npos || (m > 2 && candidate[m - 2] == '\'')) {
        kind = 2;
    } else if (m == n + 1 || n == m + 1) {
        // The letter one has and the other lacks: does it double a neighbour?
        const std::string& longer = m > n ? candidate : wrong;
        const std::string& shorter = m > n ? wrong : candidate;
        std::size_t at = 0;
        while (at < shorter.size() && shorter[at] == longer[at]) ++at;
        const bool doubled =
            (at > 0 && longer[at] == longer[at - 1]) || (at + 1 < longer.size() && longer[at] == longer[at + 1]);
        if (doubled) kind = 0;
    }
    return aligned * 4 + kind;
}

}  // namespace

TSpellSuggestions::TSpellSuggestions(TSuggestionHost& host)
    : FHost(host), FGenerator(std::make_unique<TSuggestionsGenerator>()), FMap(std::make_unique<TPhoneticsMap>()) {}

TSpellSuggestions::~TSpellSuggestions() = default;

void TSpellSuggestions::GetSuggestions(const std::string& word, std::vector<std::string>& list) {
    FHost.EnsureConfigurationLoaded();
    BuildSuggestions(word, FMaxSuggestions, list);
}

bool TSpellSuggestions::AcceptsCandidate(const std::string& word) {
    const std::string folded = FHost.CaseFoldForLookup(word);
    // The folded form is asked only when it differs: asking the same word
    // twice can only repeat the first answer.
    if (FHost.PrimaryOnly()) {
        if (FHost.IsInMainDictionaries(word) || (folded != word && FHost.IsInMainDictionaries(folded))) return true;
    } else {
        if (FHost.IsInAnyDictionary(word) || (folded != word && FHost.IsInAnyDictionary(folded))) return true;
    }
    // Only a word ending in "'s" can be a possessive.
    const std::size_t n = word.size();
    if (n < 2 || word[n - 2] != '\'' || (word[n - 1] != 's' && word[n - 1] != 'S')) return false;
    return FHost.HasEnglishDictionary() && FHost.IsPossessiveOfWord(word);
}

void TSpellSuggestions::AdjustMap(std::int32_t languageId) {
    FMap->SelectRuleSet(languageId);
    if (OnAdjustPhoneticsMap) OnAdjustPhoneticsMap(*FMap);
}

void TSpellSuggestions::BuildSuggestions(const std::string& word, int max, std::vector<std::string>& target) {
    // A mapped word has exactly one suggestion.
    if (FMapping) {
        std::string mapped;
        if (FMapping->FindCorrection(word, mapped)) {
            target.assign(1, mapped);
            return;
        }
    }

    // "don’tt": suggestions come from the plain spelling and are written with
    // the apostrophe the word was written with.
    if (HasTypographicApostrophe(word)) {
        std::string plain(word);
        std::replace(plain.begin(), plain.end(), kTypographicApostrophe, '\'');
        BuildSuggestions(plain, max, target);
        for (std::string& s : target) s = WithTypographicApostrophes(s);
        return;
    }

    std::vector<std::string> words;
    // The candidates share most of their letters: the primary dictionary's
    // look-ups resume each other's walks.
    TMainDictionary* resuming = FHost.PrimaryDictionary();
    // Where only the primary dictionary can accept a word, one walk of its
    // trie tells which single edits can give one: the generator skips the
    // rest (nearly all) without a look-up.
    const bool settled = resuming && FHost.AcceptsOnlyPrimaryWords() && resuming->FindSingleEdits(word, FSingleEdits);
    FGenerator->SetSingleEdits(settled ? &FSingleEdits : nullptr);
    if (resuming) resuming->SetResumeLookups(true);
    FGenerator->GenerateForWord(
        word, max, [this](const std::string& candidate) { return AcceptsCandidate(candidate); }, &words);
    if (FGenerator->CandidateKinds() & gkSwapLetters) AddMovedLetters(word, words);
    if (resuming) resuming->SetResumeLookups(false);
    FGenerator->SetSingleEdits(nullptr);
    const std::size_t editCount = words.size();

    if (FPhoneticSuggestions) {
        if (TMainDictionary* primary = FHost.PrimaryDictionary()) {
            const auto language = static_cast<std::int32_t>(primary->LanguageId());
            if (language != FMap->Language()) AdjustMap(language);
            primary->CollectPhoneticMatches(word, *FMap, words);
            // English codes are fine-grained; with few candidates the coarse
            // generic classes find more. The next request switches back.
            if ((FMap->Language() & 0xFF) == kPrimaryEnglish && words.size() < kGenericPassBelow) {
                AdjustMap(kGenericRules);
                primary->CollectPhoneticMatches(word, *FMap, words);
            }
            // A lower-case misspelling of a name ("austrailia"): the names under
            // its capital sound alike too.
            const unsigned char first = static_cast<unsigned char>(word[0]);
            const unsigned char capital = cpUpper(first, FGenerator->Charset());
            if (capital != first && cpLower(word, FGenerator->Charset()) == word) {
                std::string capitalized = word;
                capitalized[0] = static_cast<char>(capital);
                const std::size_t before = words.size();
                primary->CollectPhoneticMatches(capitalized, *FMap, words);
                // "Government" is found there too; the misspelling meant "government".
                std::size_t kept = before;
                for (std::size_t i = before; i < words.size(); ++i) {
                    std::string w = PreferLowerCase(word, std::move(words[i]));
                    if (std::find(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(kept), w) ==
                        words.begin() + static_cast<std::ptrdiff_t>(kept))
                        words[kept++] = std::move(w);
                }
                words.resize(kept);
            }
        }
    }

    std::vector<Entry> entries;
    entries.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int score = SpellingDistance(word, words[i]);
        // Sound-alikes must be close in spelling too; edits always are.
        if (i >= editCount && !FMap->WithinDistance(word, score)) continue;
        entries.push_back({std::move(words[i]), score});
    }

    // Nothing close: the words two edits away ("alcoholical" -> "alcoholic",
    // "ahev" -> "have"), which neither the single edits nor the sound-alikes
    // of the same first letters reach.
    // Measured on a list of common misspellings, searching only when no
    // candidate scores 2 or less gave the most first places.
    const bool close =
        std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.score <= kCloseScore; });
    // A short list: its words keep their places, the words two edits away
    // under the same first letters follow. Measured on the same list, this
    // raised the top 5 and left first place as it was; walking every prefix
    // for it cost about ten times as much.
    const bool shortList = close && entries.size() < kShortList && word.size() > kShortListPrefix;
    int behind = 0;
    if (shortList)
        for (const Entry& e : entries) behind = std::max(behind, e.score + 1);
    TMainDictionary* primaryDict = FHost.PrimaryDictionary();
    if ((!close || shortList) && primaryDict && !word.empty()) {
        std::vector<std::string> found;
        found.reserve(entries.size());
        for (const Entry& e : entries) found.push_back(e.word);
        const std::size_t known = found.size();
        primaryDict->CollectWithinDistance(word, kSecondRoundEdits, found, shortList ? kShortListPrefix : 0);
        const CodePage cp = FGenerator->Charset();
        const unsigned char first = static_cast<unsigned char>(word[0]);
        const bool capitalized = cpUpper(first, cp) == first && cpLower(first, cp) != first;
        for (std::size_t i = known; i < found.size(); ++i) {
            std::string w = std::move(found[i]);
            if (capitalized)
                w[0] = static_cast<char>(cpUpper(static_cast<unsigned char>(w[0]), cp));
            else
                w = PreferLowerCase(word, std::move(w));
            if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.word == w; })) continue;
            entries.push_back({w, behind + SpellingDistance(word, w)});
        }
    }

    CapitalizeEntries(word, entries);
    if (FLearning) ApplyLearning(word, entries);

    // An exchange sort: it fixes the order of equal scores the way the
    // suggestions have always been ordered.
    for (std::size_t j = 0; j + 1 < entries.size(); ++j)
        for (std::size_t c = j + 1; c < entries.size(); ++c)
            if (entries[c].score < entries[j].score) std::swap(entries[j], entries[c]);
    // Within each run of equal scores, the likelier slip first. The capital
    // of a capitalized misspelling is no slip: "Eh" for "Teh" is one letter
    // dropped, as "eh" was before it got its capital.
    const CodePage cp = FGenerator->Charset();
    const auto firstLowered = [cp](std::string w) {
        if (!w.empty()) w[0] = static_cast<char>(cpLower(static_cast<unsigned char>(w[0]), cp));
        return w;
    };
    const bool capitalized = IsCapitalized(word);
    const std::string slipOf = capitalized ? firstLowered(word) : word;
    for (std::size_t j = 0; j < entries.size();) {
        std::size_t end = j + 1;
        while (end < entries.size() && entries[end].score == entries[j].score) ++end;
        if (end - j > 1) {
            std::vector<std::pair<int, std::size_t>> keys;
            for (std::size_t k = j; k < end; ++k)
                keys.emplace_back(tieRank(slipOf, capitalized ? firstLowered(entries[k].word) : entries[k].word) * 16 +
                                      FrequencyClassOf(entries[k].word),
                                  k);
            std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<Entry> run;
            for (const auto& key : keys) run.push_back(std::move(entries[key.second]));
            std::move(run.begin(), run.end(), entries.begin() + static_cast<std::ptrdiff_t>(j));
        }
        j = end;
    }

    if (max >= 0 && entries.size() > static_cast<std::size_t>(max)) entries.resize(static_cast<std::size_t>(max));
    target.clear();
    target.reserve(entries.size());
    for (Entry& e : entries) target.push_back(std::move(e.word));
}

void TSpellSuggestions::AddMovedLetters(const std::string& word, std::vector<std::string>& words) {
    // At each place, its letter moved two on ("abc" -> "bca") and the letter
    // two on moved to it ("abc" -> "cab"). Moves that only exchange
    // neighbours ("aab" -> "aba") are the generator's and already listed.
    const std::size_t n = word.size();
    std::string w;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        for (int direction = 0; direction < 2; ++direction) {
            w = word;
            if (direction == 0)
                std::rotate(w.begin() + static_cast<std::ptrdiff_t>(i), w.begin() + static_cast<std::ptrdiff_t>(i + 1),
                            w.begin() + static_cast<std::ptrdiff_t>(i + 3));
            else
                std::rotate(w.begin() + static_cast<std::ptrdiff_t>(i), w.begin() + static_cast<std::ptrdiff_t>(i + 2),
                            w.begin() + static_cast<std::ptrdiff_t>(i + 3));
            if (w == word || std::find(words.begin(), words.end(), w) != words.end()) continue;
            if (AcceptsCandidate(w)) words.push_back(w);
        }
    }
}

bool TSpellSuggestions::IsCapitalized(const std::string& word) const {
    if (word.empty()) return false;
    const CodePage cp = FGenerator->Charset();
    const unsigned char first = static_cast<unsigned char>(word[0]);
    return cpUpper(first, cp) == first && cpLower(first, cp) != first && cpUpper(word, cp) != word;
}

void TSpellSuggestions::CapitalizeEntries(const std::string& word, std::vector<Entry>& entries) const {
    // A capitalized misspelling gets capitalized suggestions: "Teh" gives
    // "Eh", not "eh", and "Govement" "Movement", not "movement". A word in
    // capitals throughout keeps the generator's forms. Where two entries
    // become one, the better score stays, in the place of the first.
    if (!IsCapitalized(word)) return;
    const CodePage cp = FGenerator->Charset();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string& w = entries[i].word;
        if (w.empty()) continue;
        w[0] = static_cast<char>(cpUpper(static_cast<unsigned char>(w[0]), cp));
        const auto earlier = std::find_if(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const Entry& e) { return e.word == w; });
        if (earlier == entries.begin() + static_cast<std::ptrdiff_t>(i)) continue;
        earlier->score = std::min(earlier->score, entries[i].score);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
    }
}

std::string TSpellSuggestions::PreferLowerCase(const std::string& word, std::string found) {
    // The walks compare letters without regard to case and keep one spelling
    // of each word: the capitalized one comes first in the trie.
    const CodePage cp = FGenerator->Charset();
    std::string lower = cpLower(found, cp);
    if (lower == found || cpLower(word, cp) != word || !AcceptsCandidate(lower)) return found;
    return lower;
}

const TWordFrequency& TSpellSuggestions::Frequency() {
    TMainDictionary* primary = FHost.PrimaryDictionary();
    const std::string file = primary ? primary->FileName() : std::string();
    if (file != FFrequencyOf) {
        FFrequencyOf = file;
        FFrequency.Clear();
        if (!file.empty()) FFrequency.Load(TWordFrequency::PathFor(file));
    }
    return FFrequency;
}

int TSpellSuggestions::FrequencyClassOf(const std::string& word) {
    const TWordFrequency& table = Frequency();
    const int cls = table.ClassOf(word);
    if (cls != TWordFrequency::kUnknownClass) return cls;
    // "Dont" offered for "Dnot": the table holds the word in lower case.
    const std::string lower = cpLower(word, FGenerator->Charset());
    return lower == word ? cls : table.ClassOf(lower);
}

void TSpellSuggestions::ApplyLearning(const std::string& word, std::vector<Entry>& entries) {
    std::string learned;
    if (FLearning->FindCorrection(word, learned)) {
        // The replacement chosen before goes first, in the spelling chosen.
        auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.word == learned; });
        if (same != entries.end()) {
            same->score = 0;
        } else {
            entries.insert(entries.begin(), Entry{learned, 0});
        }
    }
    // Learned words win every tie.
    for (Entry& e : entries) {
        e.score *= 2;
        if (FLearning->IsAdded(e.word)) --e.score;
    }
}

void TSpellSuggestions::LearnCorrection(const std::string& misspelled, const std::string& chosen) {
    if (!FLearning || misspelled.empty() || chosen.empty() || misspelled == chosen) return;
    std::string before;
    if (FLearning->FindCorrection(misspelled, before)) {
        if (before != chosen) {
            FLearning->RemoveCorrectionPair(misspelled);
            FLearning->AddCorrectionPair(misspelled, chosen);
        }
    } else {
        FLearning->AddCorrectionPair(misspelled, chosen);
    }
    if (!FLearning->IsAdded(chosen)) FLearning->AddWord(chosen);
}

bool TSpellSuggestions::LookupLearnedReplacement(const std::string& word, std::string& replacement) {
    return FAutoReplace && FLearning && FLearning->FindCorrection(word, replacement);
}

bool TSpellSuggestions::LookupMappingReplacement(const std::string& word, std::string& replacement) {
    return FMappingAutoReplace && FMapping && FMapping->FindCorrection(word, replacement);
}

bool TSpellSuggestions::IsMapped(const std::string& word) {
    std::string replacement;
    return FMapping && FMapping->FindCorrection(word, replacement);
}

void TSpellSuggestions::OpenDictionaries() {
    if (!FMapping && !FMappingName.empty()) FMapping = FHost.OpenCustomDictionary(FMappingName);
    if (!FLearning && FLearningOn && !FLearningDict.empty()) FLearning = FHost.OpenCustomDictionary(FLearningDict);
}

void TSpellSuggestions::ReleaseDictionaries() {
    if (FMapping) FMapping->SetActive(false);
    if (FLearning) FLearning->SetActive(false);
}

void TSpellSuggestions::CloseDictionaries() {
    FMapping.reset();
    FLearning.reset();
}

void TSpellSuggestions::SetGenerator(std::unique_ptr<TSuggestionsGenerator> generator) {
    if (!generator) return;
    generator->AdoptLanguage(FGenerator->Language());
    FGenerator = std::move(generator);
}

void TSpellSuggestions::SetPhoneticsMap(std::unique_ptr<TPhoneticsMap> map) {
    if (map) FMap = std::move(map);
}

void TSpellSuggestions::SetSuggestionsLearning(bool value) {
    if (value == FLearningOn) return;
    FLearningOn = value;
    FLearning.reset();
    if (OnDictionarySettingsChanged) OnDictionarySettingsChanged();
}

void TSpellSuggestions::SetSuggestionsLearningDict(const std::string& value) {
    if (value == FLearningDict) return;
    FLearningDict = value;
    FLearning.reset();
    if (OnDictionarySettingsChanged) OnDictionarySettingsChanged();
}

void TSpellSuggestions::SetMappingDictionaryName(const std::string& value) {
    if (value == FMappingName) return;
    FMappingName = value;
    FMapping.reset();
    if (OnDictionarySettingsChanged) OnDictionarySettingsChanged();
}

}  // namespace scrivona
