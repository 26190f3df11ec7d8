// English inflection for the definitions dictionary: base forms of a typed
// word (so that "walked" is found under "walk" and "went" under "go"),
// inflecting the words of a found sense like the typed word ("moved" for a
// synonym of "walked"), and the irregular forms shown beside a word.
//
// TWordMorpher answers from five word lists that come with the database, each
// a text of lines preceded by a carriage return and ended by one, all in
// capitals:
//   0 noun exceptions       KEY,PLURAL
//   1 verb exceptions       KEY,PAST,PAST PARTICIPLE,PRESENT PARTICIPLE,THIRD PERSON[,ALTERNATIVE...]
//   2 adjective exceptions  KEY,COMPARATIVE,SUPERLATIVE
//   3 adjective stems       the regular comparative without its "ER" (for the
//                           adjectives compared with endings)
//   4 doubling verbs        verbs that double their last letter before "ED"/"ING"
// Lines are found by plain substring search: CR KEY "," in lists 0-2, CR KEY
// CR in lists 3-4. Forms taken from the lists are given out in small letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona::definitions {

// Inflection codes, carried by index entries and senses.
enum TInflection : std::uint8_t {
    infNone = 0,
    infPlural = 1,
    infThirdPerson = 2,
    infPastTense = 3,
    infPastParticiple = 4,
    infPresentParticiple = 5,
    infComparative = 6,
    infSuperlative = 7,
};

// Word families: the first three parts of speech.
enum TWordFamily : int { famNoun = 0, famVerb = 1, famAdjective = 2 };

enum TInflectionList : int {
    ilNounExceptions = 0,
    ilVerbExceptions,
    ilAdjectiveExceptions,
    ilAdjectiveStems,
    ilDoublingVerbs,
};
using TInflectionLists = std::array<std::string, 5>;

class TWordMorpher {
public:
    TWordMorpher() = default;  // five empty lists: no exceptions, no stems
    explicit TWordMorpher(TInflectionLists lists) : lists_(std::move(lists)) {}

    // Reads the five lists as stored in the database (each a 32-bit little
    // endian length and that many bytes) from `bytes` at `pos`, advancing
    // `pos`. ESennicError when a length runs past the bytes.
    static TWordMorpher Read(std::span<const std::uint8_t> bytes, std::size_t& pos);

    const TInflectionLists& Lists() const { return lists_; }

    // Candidate base forms (keys or capitalised words) appended to
    // `candidates`; the number appended is returned. The verb and adjective
    // rules set `code` to the inflection the word carries (the adjective rules
    // only when one applies).
    int NounBaseForms(std::string_view word, std::vector<std::string>& candidates) const;
    int VerbBaseForms(std::string_view word, std::vector<std::string>& candidates, std::uint8_t& code) const;
    int AdjectiveBaseForms(std::string_view word, std::vector<std::string>& candidates, std::uint8_t& code) const;

    // The form of one word for an inflection code, or nothing when it has none.
    // Codes 0 and 4 (and unknown ones) give the word itself.
    std::optional<std::string> InflectWord(std::string_view word, std::uint8_t code) const;
    // The past participle ("given", "altered", "gave up"'s "given up"), or
    // nothing where it is not known. InflectWord leaves code 4 alone.
    std::optional<std::string> PastParticiple(std::string_view word) const;
    // Replaces each word by its form, or appends "*" to a word without one.
    void InflectWords(std::vector<std::string>& words, std::uint8_t code) const;

    // The irregular forms of a word as shown beside it ("went,gone,going,goes"),
    // empty when there are none or for parts of speech 3 and above.
    std::string WordForms(std::string_view word, int partOfSpeech) const;

private:
    std::size_t findLine(const std::string& list, std::string_view key) const;
    bool hasEntry(const std::string& list, std::string_view key) const;
    std::optional<std::string> field(const std::string& list, std::string_view key, int number) const;
    int reverseLookup(const std::string& list, std::string_view word, std::vector<std::string>& candidates) const;
    void offerStem(const std::string& stem, const std::string& key, std::vector<std::string>& candidates) const;
    std::optional<std::string> pluralOf(std::string_view word) const;
    std::optional<std::string> verbFormOf(std::string_view word, std::uint8_t code) const;
    std::optional<std::string> regularVerbFormOf(std::string_view word, std::uint8_t code) const;
    std::optional<std::string> comparisonOf(std::string_view word, std::uint8_t code) const;

    TInflectionLists lists_;
};

// The comparative (6) or superlative (7) built with endings: "r"/"st" after
// E, "er"/"est" after a vowel and Y, "ier"/"iest" for Y after a consonant,
// else "er"/"est". Whether an adjective is compared so is up to the stems list.
std::string RegularComparison(std::string_view word, std::uint8_t code);

}  // namespace scrivona::definitions
