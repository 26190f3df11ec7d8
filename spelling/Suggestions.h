// The spell checker's suggestions for a misspelled word, as the checking
// driver offers them: edit candidates from the generator, sound-alike words
// from the primary main dictionary, ranked by spelling distance, with a
// per-user learning dictionary that promotes corrections chosen before, and
// an optional mapping dictionary whose replacement, when it has one, is the
// only suggestion.
//
// The driver owns one TSpellSuggestions and answers its questions about the
// dictionaries through TSuggestionHost. It forwards its published suggestion
// properties here, calls AdoptLanguage when it selects a primary dictionary,
// OpenDictionaries when it loads its dictionary set, ReleaseDictionaries at
// the end of a check, and LearnCorrection when the user picks a replacement.
#pragma once

#include "spelling/CustomDictionary.h"
#include "spelling/PhoneticsMap.h"
#include "spelling/SingleEdits.h"
#include "spelling/SuggestionsGenerator.h"
#include "spelling/WordFrequency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scrivona {

class TMainDictionary;

// What the suggestions need from the checking driver.
class TSuggestionHost {
public:
    virtual ~TSuggestionHost() = default;
    // Loads the spelling configuration (and with it the dictionaries) when
    // it is not loaded yet.
    virtual void EnsureConfigurationLoaded() = 0;
    // The main dictionaries, counting a hit on the one that answers.
    virtual bool IsInMainDictionaries(const std::string& word) = 0;
    // The main dictionaries, then the user dictionaries and the ignore-all list.
    virtual bool IsInAnyDictionary(const std::string& word) = 0;
    // The form of a word looked up besides the word itself (by AllowedCases).
    virtual std::string CaseFoldForLookup(const std::string& word) = 0;
    // True when only the main dictionaries count (the soPrimaryOnly option).
    virtual bool PrimaryOnly() = 0;
    // True when a main dictionary of the set is English.
    virtual bool HasEnglishDictionary() = 0;
    // "dog's" when an English main dictionary holds "dog".
    virtual bool IsPossessiveOfWord(const std::string& word) = 0;
    // The first main dictionary of the set, which sound-alikes come from;
    // null when the set is empty.
    virtual TMainDictionary* PrimaryDictionary() = 0;
    // A user dictionary for a name or path (inactive, loads on first use);
    // null when the file cannot be used.
    virtual std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& name) = 0;
    // True when a word can be accepted only because the primary dictionary
    // holds it in some letter case, or as an English possessive: no other
    // main dictionary, no word in a user dictionary or the ignore-all list,
    // and a case rule that changes nothing but the case of letters in the
    // primary dictionary's code page. The suggester then rejects most edit
    // candidates against one walk of the primary dictionary's trie instead of
    // looking each up. False, the default, keeps every look-up.
    virtual bool AcceptsOnlyPrimaryWords() { return false; }
};

class TSpellSuggestions {
public:
    static constexpr const char* kDefaultLearningDict = "%AppDir%/%UserName%_sp.qxl";
    // Below this many candidates an English dictionary is searched a second
    // time with the generic, coarser sound rules.
    static constexpr std::size_t kGenericPassBelow = 20;

    explicit TSpellSuggestions(TSuggestionHost& host);
    ~TSpellSuggestions();
    TSpellSuggestions(const TSpellSuggestions&) = delete;
    TSpellSuggestions& operator=(const TSpellSuggestions&) = delete;

    // ---- The driver's suggestion operations
    // Suggestions for `word`, at most MaxSuggestions() of them, best first.
    void GetSuggestions(const std::string& word, std::vector<std::string>& list);
    // Fills `target` with at most `max` suggestions (-1: no limit), best first.
    void BuildSuggestions(const std::string& word, int max, std::vector<std::string>& target);
    // The generator's acceptance test: a word of the dictionaries as it is or
    // as the case rule adjusts it, or an English possessive.
    bool AcceptsCandidate(const std::string& word);
    // Records that the user replaced `misspelled` by `chosen`: the pair, and
    // `chosen` as a learned word. A pair learned before with another
    // replacement takes the new one.
    void LearnCorrection(const std::string& misspelled, const std::string& chosen);

    // ---- Automatic replacement and exclusion, for the driver's checks
    // The learned replacement of `word`, with SuggestionsAutoReplace.
    bool LookupLearnedReplacement(const std::string& word, std::string& replacement);
    // The mapping dictionary's replacement of `word`, with MappingAutoReplace.
    bool LookupMappingReplacement(const std::string& word, std::string& replacement);
    // True when the mapping dictionary maps `word` (such a word counts as
    // misspelled whatever the other dictionaries say).
    bool IsMapped(const std::string& word);

    // ---- Dictionaries
    // Opens the mapping dictionary (when named) and the learning dictionary
    // (when learning is on) unless they are open.
    void OpenDictionaries();
    // Deactivates both, which saves the learning dictionary's changes.
    void ReleaseDictionaries();
    // Frees both (saving first).
    void CloseDictionaries();
    TCustomDictionary* LearningDictionary() const { return FLearning.get(); }
    TCustomDictionary* MappingDictionary() const { return FMapping.get(); }

    // ---- Language
    // The primary dictionary's language, for the generator's letters and kinds.
    void AdoptLanguage(std::int32_t languageId) { FGenerator->AdoptLanguage(languageId); }

    // ---- Replaceable parts
    TSuggestionsGenerator& Generator() { return *FGenerator; }
    TPhoneticsMap& PhoneticsMap() { return *FMap; }
    // Hosts may supply their own generator or map; null is ignored. A new
    // generator adopts the language of the one it replaces.
    void SetGenerator(std::unique_ptr<TSuggestionsGenerator> generator);
    void SetPhoneticsMap(std::unique_ptr<TPhoneticsMap> map);

    // ---- Events
    // After every switch of the map's rule set made while suggesting: the
    // host may add or change rules.
    std::function<void(TPhoneticsMap& map)> OnAdjustPhoneticsMap;
    // After a property that names or enables a suggestion dictionary changed
    // (the affected dictionary is freed): the driver reloads its dictionary
    // set, if it was loaded, which calls OpenDictionaries again.
    std::function<void()> OnDictionarySettingsChanged;

    // ---- Properties
    bool PhoneticSuggestions() const { return FPhoneticSuggestions; }
    void SetPhoneticSuggestions(bool value) { FPhoneticSuggestions = value; }
    int PhoneticMaxDistance() const { return FMap->MaxDistance(); }
    void SetPhoneticMaxDistance(int value) { FMap->SetMaxDistance(value); }
    int PhoneticDivisor() const { return FMap->DistanceDivisor(); }
    // Values <= 0 are ignored.
    void SetPhoneticDivisor(int value) { FMap->SetDistanceDivisor(value); }
    int PhoneticDepth() const { return FMap->PrefixDepth(); }
    // Values <= 0 are ignored.
    void SetPhoneticDepth(int value) { FMap->SetPrefixDepth(value); }
    int MaxSuggestions() const { return FMaxSuggestions; }
    void SetMaxSuggestions(int value) { FMaxSuggestions = value; }
    bool SuggestionsLearning() const { return FLearningOn; }
    void SetSuggestionsLearning(bool value);
    const std::string& SuggestionsLearningDict() const { return FLearningDict; }
    void SetSuggestionsLearningDict(const std::string& value);
    bool SuggestionsAutoReplace() const { return FAutoReplace; }
    void SetSuggestionsAutoReplace(bool value) { FAutoReplace = value; }
    const std::string& MappingDictionaryName() const { return FMappingName; }
    void SetMappingDictionaryName(const std::string& value);
    bool MappingAutoReplace() const { return FMappingAutoReplace; }
    void SetMappingAutoReplace(bool value) { FMappingAutoReplace = value; }

private:
    struct Entry {
        std::string word;
        int score = 0;
    };
    void AdjustMap(std::int32_t languageId);
    void ApplyLearning(const std::string& word, std::vector<Entry>& entries);
    // For a misspelling with a capital first letter (not all in capitals),
    // every entry with a capital first letter, duplicates joined.
    void CapitalizeEntries(const std::string& word, std::vector<Entry>& entries) const;
    // A capital first letter, and not in capitals throughout.
    bool IsCapitalized(const std::string& word) const;
    // Appends to `words` the words `word` gives with one letter moved two
    // places ("tyhe" -> "they", "hvea" -> "have"), a slip of typing that
    // takes two single edits.
    void AddMovedLetters(const std::string& word, std::vector<std::string>& words);
    // `found` (a word a dictionary walk found for `word`) in lower case when
    // `word` is in lower case and so is a word of the dictionaries.
    std::string PreferLowerCase(const std::string& word, std::string found);
    // The frequency table beside the primary dictionary, read on first use.
    const TWordFrequency& Frequency();
    int FrequencyClassOf(const std::string& word);

    TSuggestionHost& FHost;
    std::unique_ptr<TSuggestionsGenerator> FGenerator;
    std::unique_ptr<TPhoneticsMap> FMap;
    std::unique_ptr<TCustomDictionary> FLearning;
    std::unique_ptr<TCustomDictionary> FMapping;
    TSingleEdits FSingleEdits;  // of the request being generated
    TWordFrequency FFrequency;
    std::string FFrequencyOf;  // the dictionary file FFrequency belongs to

    bool FPhoneticSuggestions = true;
    int FMaxSuggestions = -1;
    bool FLearningOn = true;
    std::string FLearningDict = kDefaultLearningDict;
    bool FAutoReplace = false;
    std::string FMappingName;
    bool FMappingAutoReplace = true;
};

}  // namespace scrivona
