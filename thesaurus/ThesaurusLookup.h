// Look-ups that answer what writers type: an inflected word ("changed",
// "eyes", "ran", "happier") is looked up through its base forms with the
// definitions engine's morphology, and the replacement the user picks is
// given back inflected like the typed word ("altered") where the morphology
// knows the form, else in its base form. A phrase ("give up") is looked up as
// a phrase. And "did you mean": of a list of spelling suggestions, the ones
// the thesaurus holds.
//
// The thesaurus command and the thesaurus dialog call these; the service
// component's own Lookup (TThesaurusFile::Lookup) is unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definitions/WordUtils.h"
#include "thesaurus/ThesaurusFile.h"

namespace scrivona {

struct TThesaurusLookup {
    // The thesaurus answered: its Contexts() hold the meanings.
    bool Found = false;
    std::string Word;      // as typed
    std::string LookedUp;  // the base form whose meanings follow the word's own (in Word's case
                           // pattern), or Word when there is none
    // Contexts() holds first the meanings of Word as typed (OwnMeanings of
    // them, none when the thesaurus lacks the word), then those of LookedUp.
    std::size_t OwnMeanings = 0;
    // The inflection (definitions::TInflection) Word carries against LookedUp
    // in each category of the bundled thesaurus: index 1 noun, 2 verb,
    // 3 adjective; 0 where Word is no inflection of that kind.
    std::array<std::uint8_t, 5> Inflections{};

    // The base form's meanings by context word and category, to know them
    // again after the contexts were sorted (SortedLists).
    std::vector<std::pair<std::string, int>> BaseMeanings;

    bool Inflected() const { return Found && LookedUp != Word; }
    // Meaning Index of Contexts(), in the order the look-up left them, belongs
    // to the base form.
    bool OfBaseForm(std::size_t Index) const { return Inflected() && Index >= OwnMeanings; }
    // Entry is one of the base form's meanings (in any order of the contexts).
    bool OfBaseForm(const TThesaurusEntry& Entry) const;
};

// Looks Word up in Thesaurus and, when Morpher is given, through its base
// forms: verbs, nouns and adjectives in this order, the first base form the
// thesaurus holds ("changed" -> change, "eyes" -> eye, "ran" -> run,
// "happier" -> happy). The base form's meanings of the kinds Word is an
// inflection of follow the word's own meanings, if it has any ("changed" is
// also an adjective). A word with a blank is a phrase and is looked up only
// as it is. Replaces the thesaurus' Contexts() as TThesaurusFile::Lookup does.
TThesaurusLookup LookupThesaurusWord(TThesaurusFile& Thesaurus, std::string_view Word,
                                     const definitions::TWordMorpher* Morpher);

// The replacement for Lookup.Word when the user chose Chosen from meaning
// Context of the thesaurus' Contexts(), in the list of category Category
// (1 noun, 2 verb, 3 adjective, 4 adverb; the bundled thesaurus files its
// lists by kind): for a meaning of the base form, Chosen inflected like the
// typed word where the morphology gives a form it can vouch for ("changed" ->
// "altered", "eyes" -> "optics"), in the typed word's case pattern; otherwise
// Chosen as it is.
std::string InflectReplacement(const TThesaurusLookup& Lookup, std::size_t Context, int Category,
                               std::string_view Chosen, const definitions::TWordMorpher* Morpher);
// The same for a meaning given as the entry itself (the dialog's selected
// meaning, whatever the order of the contexts).
std::string InflectReplacement(const TThesaurusLookup& Lookup, const TThesaurusEntry& Context, int Category,
                               std::string_view Chosen, const definitions::TWordMorpher* Morpher);

// "Did you mean": the first Max of Suggestions (spelling suggestions, best
// first) that the thesaurus answers, itself or through a base form, without
// duplicates (compared in small letters) and without Word itself. Leaves the
// thesaurus' Contexts() alone.
std::vector<std::string> ThesaurusSuggestions(const TThesaurusFile& Thesaurus, std::string_view Word,
                                              const std::vector<std::string>& Suggestions,
                                              const definitions::TWordMorpher* Morpher, std::size_t Max = 5);

}  // namespace scrivona
