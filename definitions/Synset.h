// One sense of the definitions database (a synset: words sharing a meaning,
// its gloss and typed links to other synsets), and the codec of its record:
//   head     arithmetic-coded pointer types (model P, from context 12) ended by
//            12, then for each pointer its source and target word numbers
//            (model W); flushed once;
//   offsets  one 24-bit little-endian synset offset per pointer;
//   text     the packed synset text, ended by 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona::definitions {

// Parts of speech, in the order of the database's synset groups.
enum TPartOfSpeech : int {
    posNoun = 0,
    posVerb,
    posAdjective,
    posAdverb,
    posPreposition,
    posConjunction,
    posPronoun,
    posInterjection,
};
inline constexpr int kPartsOfSpeech = 8;

// Relation (pointer) types; 12 stands for the synset's own words and is never
// stored.
enum TRelation : int {
    relAntonyms = 0,
    relAttribs,
    relCauses,
    relDerived,
    relEntails,
    relParts,
    relTypeOf,
    relTypes,
    relPartOf,
    relParticiple,
    relSeeAlso,
    relSimilar,
    relSynonyms,
};
inline constexpr int kStoredRelations = 12;

const char* PartOfSpeechName(int pos);       // "Noun", "Verb", "Adjective", ...
const char* PartOfSpeechShortName(int pos);  // "Noun", "Verb", "Adj.", ...
const char* RelationName(int relation);      // "Antonyms" ... "Synonyms"

// A link to another synset. Word number 0 means the whole synset, k > 0 its
// k-th word in stored order.
struct TSynsetPointer {
    std::uint8_t Type = 0;
    std::uint32_t Target = 0;  // absolute offset of the target synset (24 bits)
    std::uint8_t SourceWord = 0;
    std::uint8_t TargetWord = 0;

    friend bool operator==(const TSynsetPointer&, const TSynsetPointer&) = default;
};

class TSynset {
public:
    std::uint32_t Offset = 0;
    int PartOfSpeech = posNoun;
    std::vector<std::string> Words;          // in stored order; a look-up may take one out
    std::vector<std::string> OriginalWords;  // the stored words, never changed
    std::string Gloss;
    std::string MatchedWord;      // set by the word look-up
    std::uint8_t Inflection = 0;  // inflection applied to Words (WordUtils.h)
    std::vector<TSynsetPointer> Pointers;
};

// Limits of a record and of its text.
inline constexpr std::size_t kMaxSynsetRecord = 2048;

// The unpacked text of a synset: its words separated by blanks, a blank inside
// an entry written as ";", then " ;", the gloss and one blank.
std::string SynsetText(const std::vector<std::string>& words, std::string_view gloss);
// Splits an unpacked text back into words and gloss. The gloss is everything
// after the first " ;" but the final character; an empty gloss becomes the
// words joined by ", ".
void SplitSynsetText(std::string_view text, std::vector<std::string>& words, std::string& gloss);

// Length of the coded head of these pointers (types, end symbol, word numbers,
// flushed): the encoder's output length.
std::size_t SynsetHeadLength(std::span<const TSynsetPointer> pointers);

// A whole record. ESennicError when a pointer does not fit the format (type
// above 11, word number above 27, target beyond 24 bits), when a word is empty
// or has a ";", or when the text or the record exceed their limits.
std::vector<std::uint8_t> EncodeSynsetRecord(const std::vector<std::string>& words, std::string_view gloss,
                                             std::span<const TSynsetPointer> pointers);
// The same in two steps, for a writer that needs the record's size before the
// pointers' targets are known: the packed text (ended by its 0 byte), then the
// record from it.
std::string PackedSynsetText(const std::vector<std::string>& words, std::string_view gloss);
std::vector<std::uint8_t> EncodeSynsetRecord(std::string_view packedText, std::span<const TSynsetPointer> pointers);

// Decodes a record from the bytes at its offset (up to kMaxSynsetRecord of
// them; fewer at the end of the synset area). Fills Words, OriginalWords,
// Gloss and Pointers; ESennicError for a record that does not fit the bytes.
TSynset DecodeSynsetRecord(std::span<const std::uint8_t> bytes);

}  // namespace scrivona::definitions
