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

#include <cstdint>
#include <string>
#include <string_view>

namespace scrivona {

class TPhoneticsMap : public TReplaceNode, public TPhoneticCoder {
public:
    // The language of no rule set.
    static constexpr std::int32_t kNoLanguage = -1;

    TPhoneticsMap() = default;

    // Loads the built-in rules of a language (a Windows LANGID by its primary
    // language: English, Russian, French, or the generic set for any other),
    // after clearing all rules. Does nothing when that language is loaded.
    virtual void SelectRuleSet(std::int32_t languageId);
    // Leading characters copied into the code, and the prefix every sound-alike
    // candidate shares. Values <= 0 are ignored.
    virtual void SetPrefixDepth(int depth);
    std::string PhoneticCode(std::string_view word) const override;
    // True when a candidate at distance `score` from `word` is close enough to
    // offer: score <= length / divisor and score <= maximum distance.
    virtual bool WithinDistance(std::string_view word, int score) const;

    int PrefixDepth() const override { return FPrefixDepth; }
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

private:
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
};

}  // namespace scrivona
