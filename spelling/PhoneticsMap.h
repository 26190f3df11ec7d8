// The phonetics map: language-dependent letter-rewriting rules that turn a
// word into a short sound code. Suggestions take the dictionary words that
// share a misspelling's first letters and its code.
//
// The code of a word: lower-case it, copy the first PrefixDepth() characters
// unchanged, then rewrite the rest by the longest rule at each point (letters
// without a rule, vowels among them, give nothing) until CodeLimit()
// characters have been produced after the prefix. With CollapseRepeats(), a
// one-character rule does not repeat the code's last letter.
#pragma once

#include "platform/core/CodePage.h"
#include "spelling/PhoneticCoder.h"
#include "spelling/ReplaceNode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

class TPhoneticsMap : public TReplaceNode, public TPhoneticCoder {
public:
    // The language of no rule set.
    static constexpr std::int32_t kNoLanguage = -1;

    TPhoneticsMap();
    ~TPhoneticsMap() override;

    // Loads the built-in rules of a language (a Windows LANGID by its primary
    // language: English, Russian, French, or the generic set for any other),
    // after clearing all rules. Does nothing when that language is loaded.
    virtual void SelectRuleSet(std::int32_t languageId);
    // Leading characters copied into the code, and the prefix every sound-alike
    // candidate shares. Values <= 0 are ignored.
    virtual void SetPrefixDepth(int depth);
    // The code of `word`. It walks the rule trie directly: a descendant
    // changes the coding by overriding this, not MatchRule.
    std::string PhoneticCode(std::string_view word) const override;
    // True when a candidate at distance `score` from `word` is close enough to
    // offer: score <= length / divisor and score <= maximum distance.
    virtual bool WithinDistance(std::string_view word, int score) const;

    int PrefixDepth() const override { return FPrefixDepth; }
    bool CanResumeCode() const override;
    void SettleCode(std::string_view word, TPhoneticProgress& progress) const override;
    void FinishCode(std::string_view word, TPhoneticProgress& progress) const override;
    std::int32_t Language() const { return FLanguage; }
    // The code page words are lower-cased in: that of the loaded language
    // (Windows-1252 when none is loaded).
    CodePage Charset() const { return FCodePage; }

    bool CollapseRepeats() const { return FCollapseRepeats; }
    void SetCollapseRepeats(bool value) { FCollapseRepeats = value; }
    int CodeLimit() const { return FCodeLimit; }
    void SetCodeLimit(int value) { FCodeLimit = value; }
    int DistanceDivisor() const { return FDistanceDivisor; }
    // Values <= 0 are ignored: the divisor divides a word's length.
    void SetDistanceDivisor(int value);
    int MaxDistance() const { return FMaxDistance; }
    void SetMaxDistance(int value) { FMaxDistance = value; }

    // Rules the host adds or clears mark the loaded set as changed, so that
    // it is built afresh the next time it is selected.
    void ClearRules() override;
    void AddRule(std::string_view pattern, std::string_view output, int consumed) override;

private:
    // The built-in rule sets.
    enum RuleSet { kEnglishSet, kRussianSet, kFrenchSet, kGenericSet, kRuleSetCount, kNoSet = -1 };
    static RuleSet RuleSetOf(std::int32_t languageId);
    void LoadEnglish();
    void LoadRussian();
    void LoadFrench();
    void LoadGeneric();

    int FPrefixDepth = 2;
    bool FCollapseRepeats = true;
    int FCodeLimit = 6;
    std::int32_t FLanguage = kNoLanguage;
    int FDistanceDivisor = 2;
    int FMaxDistance = 4;
    CodePage FCodePage = CodePage::Windows1252;
    std::array<unsigned char, 256> FLower{};

    // Switching between languages (English and the generic fallback switch
    // for every suggestion request) reuses the tries built before, as long
    // as nobody changed them after loading.
    RuleSet FLoadedSet = kNoSet;
    bool FLoading = false;
    bool FRulesChanged = false;
    // The rules as flat tables for PhoneticCode, which runs for every word a
    // sound-alike search visits: a byte's letter class (lower-casing
    // included) and one transition per state and class, instead of a walk
    // through the trie's nodes. Rebuilt on first use after any change.
    struct Automaton {
        struct State {  // the rule a state ends, if it ends one
            int consumed = 0;
            std::uint32_t outputAt = 0;
            std::uint32_t outputLength = 0;
        };
        std::array<std::uint16_t, 256> classOf{};  // 0: the byte starts or continues no rule
        std::size_t classCount = 1;
        // state * classCount + class -> (next state << 1) | (it ends a rule);
        // 0: no transition.
        std::vector<std::uint32_t> next;
        std::vector<State> states;  // state 0 is the root
        std::string outputs;
        std::size_t maxOutput = 0;  // the longest output
    };
    void Invalidate() { FAutomatonValid = false; }
    struct CodeCursor {
        std::size_t pos;     // characters of the word coded
        std::size_t length;  // characters of code written
        int budget;
        bool complete;
        char* code;
    };
    void runCode(const unsigned char* text, std::size_t n, CodeCursor& c, bool settledOnly) const;
    void advance(std::string_view word, TPhoneticProgress& progress, bool settledOnly) const;
    void BuildAutomaton() const;
    mutable Automaton FAutomaton;
    mutable bool FAutomatonValid = false;

    // A built-in set put aside, with its tables when they were built.
    struct BuiltSet {
        Children rules;
        Automaton automaton;
        bool automatonValid = false;
        CodePage codePage = CodePage::Windows1252;
    };
    std::array<BuiltSet, kRuleSetCount> FBuiltSets;
};

}  // namespace scrivona
