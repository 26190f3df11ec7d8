/*
 * Provides the display names of parts of speech and relations, turns a synset's words and gloss
 * into its text and back, and codes whole synset records. A record is built from the packed text,
 * then a head of pointer types and word numbers coded by encodeHead, then three offset bytes per
 * pointer. Encoder and decoder share encodeHead's symbol order, and the decoder finds where the
 * offsets begin by coding the decoded symbols again with SynsetHeadLength. Failures are thrown as
 * ESennicError.
 */
#include "definitions/Synset.h"

#include "definitions/ArithmeticCoder.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicModels.h"
#include "definitions/SynsetText.h"
#include "platform/core/MappedFile.h"

namespace scrivona::definitions {

namespace {

// Indexed by TPartOfSpeech, so the order must follow the enum and the database's synset groups.
const char* const kPosNames[kPartsOfSpeech] = {"Noun",        "Verb",        "Adjective", "Adverb",
                                               "Preposition", "Conjunction", "Pronoun",   "Interjection"};
const char* const kPosShortNames[kPartsOfSpeech] = {"Noun", "Verb", "Adj.", "Adv.", "Prep.", "Conj.", "Pron.", "Int."};
// Indexed by TRelation; entry 12 names the synset's own words, which is never a stored pointer
// type.
const char* const kRelationNames[13] = {"Antonyms", "Attribs", "Causes",  "Derived", "Entails",
                                        "Parts",    "Type of", "Types",   "Part of", "Participle",
                                        "See also", "Similar", "Synonyms"};

// Most pointers a record can hold: each takes at least its 3 offset bytes.
constexpr std::size_t kMaxPointers = kMaxSynsetRecord / 3;

// Each type is coded in the context of the type before it, starting from kPointerEnd. For types
// {6, 6} the symbols are 6 under P(kPointerEnd), then 6 under P(6), then kPointerEnd under P(6).
// DecodeSynsetRecord must read the same symbols in the same order.
void encodeHead(TArithmeticEncoder& encoder, std::span<const TSynsetPointer> pointers) {
    int context = kPointerEnd;
    for (const auto& p : pointers) {
        encoder.Encode(ModelP(context), p.Type);
        context = p.Type;
    }
    // Closes the list in the context of the last type, so an empty list is a single end symbol
    // under P(kPointerEnd).
    encoder.Encode(ModelP(context), kPointerEnd);
    for (const auto& p : pointers) {
        encoder.Encode(ModelW(), p.SourceWord);
        encoder.Encode(ModelW(), p.TargetWord);
    }
    // A single flush ends the head, so its length depends only on these symbols; SynsetHeadLength
    // relies on that.
    encoder.Flush();
}

}  // namespace

// An out-of-range value gives an empty string, never nullptr, so callers can print the result
// directly.
const char* PartOfSpeechName(int pos) { return pos >= 0 && pos < kPartsOfSpeech ? kPosNames[pos] : ""; }
const char* PartOfSpeechShortName(int pos) { return pos >= 0 && pos < kPartsOfSpeech ? kPosShortNames[pos] : ""; }
const char* RelationName(int relation) {
    return relation >= 0 && relation <= relSynonyms ? kRelationNames[relation] : "";
}

// For words {"ice cream", "sundae"} and gloss "a dessert" this gives "ice;cream sundae ;a dessert
// ". An underscore also becomes ";", so it comes back from SplitSynsetText as a blank.
std::string SynsetText(const std::vector<std::string>& words, std::string_view gloss) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text.push_back(' ');
        for (char ch : words[i]) text.push_back(ch == ' ' || ch == '_' ? ';' : ch);
    }
    text += " ;";
    text += gloss;
    text.push_back(' ');
    return text;
}

// Without a " ;" the head is the whole text and the gloss is built from the words.
void SplitSynsetText(std::string_view text, std::vector<std::string>& words, std::string& gloss) {
    words.clear();
    gloss.clear();
    const std::size_t mark = text.find(" ;");
    const std::string_view head = text.substr(0, mark);
    std::size_t start = 0;
    // The loop runs one step past the last blank so that the final word is taken. Runs of blanks
    // give empty spans, which are skipped.
    while (start <= head.size()) {
        std::size_t end = head.find(' ', start);
        if (end == std::string_view::npos) end = head.size();
        if (end > start) {
            std::string word(head.substr(start, end - start));
            for (char& ch : word)
                if (ch == ';') ch = ' ';
            words.push_back(std::move(word));
        }
        start = end + 1;
    }
    if (mark != std::string_view::npos) {
        const std::string_view rest = text.substr(mark + 2);
        // Drops the trailing blank that SynsetText appends.
        if (!rest.empty()) gloss.assign(rest.substr(0, rest.size() - 1));
    }
    if (gloss.empty()) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) gloss += ", ";
            gloss += words[i];
        }
    }
}

std::size_t SynsetHeadLength(std::span<const TSynsetPointer> pointers) {
    TArithmeticEncoder encoder;
    encodeHead(encoder, pointers);
    return encoder.OutputLength();
}

std::string PackedSynsetText(const std::vector<std::string>& words, std::string_view gloss) {
    // A blank (or "_") inside an entry is stored as ";", so an entry may hold
    // no ";" of its own and may not begin or end with a blank.
    auto isBlank = [](char ch) { return ch == ' ' || ch == '_'; };
    // These checks keep the first " ;" as the true separator and make every word come back
    // unchanged. An empty word would vanish when split again, and a word with its own ";" would
    // come back with a blank in it.
    for (const auto& word : words)
        if (word.empty() || word.find(';') != std::string::npos || isBlank(word.front()) || isBlank(word.back()))
            throw ESennicError("Synset word cannot be stored: \"" + word + "\"");
    const std::string text = SynsetText(words, gloss);
    if (text.size() > kMaxSynsetText) throw ESennicError("Synset text too long");
    std::string packed = PackSynsetText(text);
    // The 0 byte ends the text for UnpackSynsetText. A 0 inside the text would be escaped, so it
    // cannot end the text early.
    packed.push_back('\0');
    return packed;
}

std::vector<std::uint8_t> EncodeSynsetRecord(std::string_view packedText, std::span<const TSynsetPointer> pointers) {
    // Types at or above kStoredRelations are refused, so kPointerEnd can never be taken for a
    // pointer type. A target must fit the three offset bytes.
    for (const auto& p : pointers)
        if (p.Type >= kStoredRelations || p.SourceWord > kMaxWordNumber || p.TargetWord > kMaxWordNumber ||
            p.Target > 0xFFFFFFu)
            throw ESennicError("Synset pointer cannot be stored: relation " + std::to_string(p.Type) + ", words " +
                               std::to_string(p.SourceWord) + " to " + std::to_string(p.TargetWord) +
                               ", target offset " + std::to_string(p.Target));
    TArithmeticEncoder encoder;
    encodeHead(encoder, pointers);
    // The offsets follow the head directly, with no length field between them.
    std::vector<std::uint8_t> record = encoder.Bytes();
    for (const auto& p : pointers) {
        record.push_back(static_cast<std::uint8_t>(p.Target));
        record.push_back(static_cast<std::uint8_t>(p.Target >> 8));
        record.push_back(static_cast<std::uint8_t>(p.Target >> 16));
    }
    record.insert(record.end(), packedText.begin(), packedText.end());
    // Checked on the finished record, because the head's length is known only after coding.
    if (record.size() > kMaxSynsetRecord) throw ESennicError("Synset record too long");
    return record;
}

std::vector<std::uint8_t> EncodeSynsetRecord(const std::vector<std::string>& words, std::string_view gloss,
                                             std::span<const TSynsetPointer> pointers) {
    return EncodeSynsetRecord(PackedSynsetText(words, gloss), pointers);
}

TSynset DecodeSynsetRecord(std::span<const std::uint8_t> bytes) {
    // No record is longer than kMaxSynsetRecord, so bytes past that limit cannot belong to this
    // one.
    if (bytes.size() > kMaxSynsetRecord) bytes = bytes.first(kMaxSynsetRecord);
    TSynset synset;
    TArithmeticDecoder decoder(bytes);
    int context = kPointerEnd;
    for (;;) {
        const int type = decoder.Decode(ModelP(context));
        if (type == kPointerEnd) break;
        // At most 682 pointers (2048 / 3) can have offsets in a record. This limit stops a corrupt
        // head from growing the list without bound.
        if (synset.Pointers.size() == kMaxPointers) throw ESennicError(kCorruptDatabase);
        synset.Pointers.push_back({static_cast<std::uint8_t>(type), 0, 0, 0});
        context = type;
    }
    for (auto& p : synset.Pointers) {
        p.SourceWord = static_cast<std::uint8_t>(decoder.Decode(ModelW()));
        p.TargetWord = static_cast<std::uint8_t>(decoder.Decode(ModelW()));
    }
    // The head's length is what the encoder writes for the same symbols.
    std::size_t pos = SynsetHeadLength(synset.Pointers);
    const std::size_t n = synset.Pointers.size();
    // Compares against the remaining bytes rather than pos + n * 3, so the unsigned sum cannot
    // wrap.
    if (pos > bytes.size() || n * 3 > bytes.size() - pos) throw ESennicError(kCorruptDatabase);
    for (auto& p : synset.Pointers) {
        p.Target = loadU24LE(bytes.data() + pos);
        pos += 3;
    }
    // Throws when no 0 byte ends the text within the remaining bytes.
    const std::string text = UnpackSynsetText(bytes.subspan(pos));
    SplitSynsetText(text, synset.Words, synset.Gloss);
    // Offset and PartOfSpeech are left at their defaults here.
    synset.OriginalWords = synset.Words;
    return synset;
}

}  // namespace scrivona::definitions
