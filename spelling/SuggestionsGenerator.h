// The edit-candidate generator: single edits of a misspelled word (adjacent
// and one-apart exchanges, insertions, deletions, replacements of one letter,
// splits into two words), each kept when the acceptance callback takes it for
// a correctly spelled word. The letter sets and their order decide the order
// of the candidates; they grow with every language the generator adopts.
#pragma once

#include "platform/core/CodePage.h"
#include "spelling/SingleEdits.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

// Candidate kinds, a bit set.
enum TGeneratorKind : std::uint32_t {
    gkInsertLetter = 1,
    gkSwapLetters = 2,
    gkDropLetter = 4,
    gkReplaceLetter = 8,
    gkTwoWords = 16,
};
inline constexpr std::uint32_t kAllGeneratorKinds = 31;

class TSuggestionsGenerator {
public:
    // Answers whether a candidate is correctly spelled.
    using TAcceptCandidate = std::function<bool(const std::string& candidate)>;

    // Max = -1 asks for every candidate.
    static constexpr int kUnlimited = 65535;
    // Longer words get no edit candidates.
    static constexpr std::size_t kMaxWordLength = 250;

    TSuggestionsGenerator();
    virtual ~TSuggestionsGenerator() = default;

    // Follows the primary dictionary's language (a Windows LANGID): the
    // default kinds of that language, when the kinds follow the default, and
    // its letters added to the letter sets. Nothing when unchanged.
    virtual void AdoptLanguage(std::int32_t languageId);
    // Returns to the language's default kinds (when `followDefault`) or keeps
    // the kinds in force and stops following the default.
    virtual void ResetCandidateKinds(bool followDefault);
    // Fixes the kinds; they no longer follow the language.
    virtual void SetCandidateKinds(std::uint32_t kinds);
    // Adds `word` to the result list unless an entry spelled exactly the same
    // is there. True when added.
    virtual bool AddCandidate(const std::string& word);
    // Tests one generated string and adds it when accepted; true means stop.
    virtual bool TestCandidate(const std::string& word);
    virtual bool TryInsertions();
    virtual bool TrySwaps(int distance);
    virtual bool TryDeletions();
    virtual bool TrySubstitutions();
    virtual bool TrySplits();
    // Appends the accepted edits of `word` to `list`, stopping once the list
    // holds more than `max` entries (it may end one above; the caller cuts).
    virtual void GenerateCandidates(const std::string& word, int max, const TAcceptCandidate& accept,
                                    std::vector<std::string>* list);
    // GenerateCandidates, and for a word of mixed case once more on its
    // normalized form ("hELLo" -> "hello", "HeLLo" -> "Hello").
    virtual void GenerateForWord(const std::string& word, int max, const TAcceptCandidate& accept,
                                 std::vector<std::string>* list);

    // While set, the single edits of a word of the same length (insertions,
    // replacements, drops, exchanges of neighbours) that `edits` rules out
    // are skipped without asking the acceptance callback: the caller vouches
    // that the callback would reject them. Null tests every candidate.
    void SetSingleEdits(const TSingleEdits* edits) { FEdits = edits; }

    std::int32_t Language() const { return FLanguage; }
    std::uint32_t CandidateKinds() const { return FKinds; }
    bool KindsFollowLanguage() const { return FFollowDefault; }
    const std::string& InnerLetters() const { return FInnerLetters; }
    const std::string& FirstLetters() const { return FFirstLetters; }
    // The code page case tests use: that of the language.
    CodePage Charset() const { return FCodePage; }

protected:
    // Replaces the letter at `pos` with each of `letters`, testing each.
    bool TryLettersAt(std::size_t pos, const std::string& letters);
    // Inserts each of `letters` before `pos`, testing each.
    bool TryInsertionsAt(std::size_t pos, const std::string& letters);
    bool Accepts(const std::string& word) const { return (*FAccept)(word); }
    bool ListFull() const { return static_cast<int>(FList->size()) > FMax; }
    // The single edits that apply to this run, or null.
    const TSingleEdits* RunEdits() const { return FEdits && FEdits->Length() == FWord.size() ? FEdits : nullptr; }
    std::string Lower(std::string_view s) const { return cpLower(s, FCodePage); }

    std::int32_t FLanguage = 0;
    CodePage FCodePage = CodePage::Windows1252;
    std::string FInnerLetters;
    std::string FFirstLetters;
    std::uint32_t FKinds = kAllGeneratorKinds;
    bool FFollowDefault = true;

    // One run.
    std::string FWord;
    bool FWordIsLower = false;
    const std::string* FLetters = nullptr;  // the set for inner positions in this run
    std::vector<std::string>* FList = nullptr;
    const TAcceptCandidate* FAccept = nullptr;
    int FMax = 0;
    const TSingleEdits* FEdits = nullptr;
};

}  // namespace scrivona
