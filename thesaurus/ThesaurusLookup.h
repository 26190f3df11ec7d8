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
#include <vector>

#include "definitions/WordUtils.h"
#include "thesaurus/ThesaurusFile.h"

namespace scrivona {

struct TThesaurusLookup {
    // The thesaurus answered: its Contexts() hold the meanings of LookedUp.
    bool Found = false;
    std::string Word;      // as typed
    std::string LookedUp;  // Word itself, or the base form that answered (in Word's case pattern)
    // The inflection (definitions::TInflection) Word carries against LookedUp
    // in each category of the bundled thesaurus: index 1 noun, 2 verb,
    // 3 adjective; 0 where Word is no inflection of that kind.
    std::array<std::uint8_t, 5> Inflections{};

    bool Inflected() const { return Found && LookedUp != Word; }
};

// Looks Word up in Thesaurus. When it is not there as typed (nor in small
// letters) and Morpher is given, its base forms are tried, nouns, verbs and
// adjectives in this order, and the first one the thesaurus holds answers.
// A word with a blank is a phrase and is looked up only as it is. Replaces the
// thesaurus' Contexts() as TThesaurusFile::Lookup does.
TThesaurusLookup LookupThesaurusWord(TThesaurusFile& Thesaurus, std::string_view Word,
                                     const definitions::TWordMorpher* Morpher);

// The replacement for Lookup.Word when the user chose Chosen from a meaning of
// category Category (1 noun, 2 verb, 3 adjective, 4 adverb): Chosen inflected
// like the typed word where the morphology gives a form it can vouch for
// ("changed" -> "altered", "eyes" -> "optics"), in the typed word's case
// pattern; otherwise Chosen as it is. Without a Morpher, or when the word was
// found as typed, Chosen as it is.
std::string InflectReplacement(const TThesaurusLookup& Lookup, std::string_view Chosen, int Category,
                               const definitions::TWordMorpher* Morpher);

// "Did you mean": the first Max of Suggestions (spelling suggestions, best
// first) that the thesaurus answers, itself or through a base form, without
// duplicates (compared in small letters) and without Word itself. Leaves the
// thesaurus' Contexts() alone.
std::vector<std::string> ThesaurusSuggestions(const TThesaurusFile& Thesaurus, std::string_view Word,
                                              const std::vector<std::string>& Suggestions,
                                              const definitions::TWordMorpher* Morpher, std::size_t Max = 5);

}  // namespace scrivona
