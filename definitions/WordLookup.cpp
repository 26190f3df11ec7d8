/*
 * Holds the senses of one look-up and the lists derived from them. Begin clears, AddEntry reads an
 * entry's synsets from the database, and insertSense places each one in display order. Only
 * FilterByPartOfSpeech fills the visible list, so it must run after the last AddEntry before
 * SelectSense or RelatedWords see anything. Filtering and selecting set dirty_, which drops the
 * synsets and words RelatedWords keeps for one relation.
 */
#include "definitions/WordLookup.h"

#include <algorithm>

#include "definitions/SennicDatabase.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicKey.h"
#include "platform/core/CodePage.h"

namespace scrivona::definitions {

namespace {

// Relations whose target words take the inflection of the typed word: a
// synonym-like word stands in its place ("walked" -> "moved").
bool inflectsTargets(int relation) {
    return relation == relAntonyms || relation == relParts || relation == relTypeOf || relation == relTypes ||
           relation == relSimilar;
}

// RelatedWords returns a reference, so the empty answer for an unstored relation needs an object
// that outlives the call.
const std::vector<std::string> kNoWords;

}  // namespace

// Unequal lengths fail at once; otherwise each byte is folded by the code page's cpLower, so
// "Mercury" matches "mercury".
bool SameMatchedWord(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (cpLower(static_cast<unsigned char>(a[i])) != cpLower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Each word is paired with its folded form, and the pairs sort by folded form first and original
// bytes second: ["cat", "Cat", "cat"] becomes ("cat","Cat"), ("cat","cat"), ("cat","cat") and
// leaves "Cat", "cat", because 'C' sorts before 'c'.
void SortWordList(std::vector<std::string>& words) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(words.size());
    for (auto& w : words) keyed.emplace_back(cpLower(w), std::move(w));
    std::sort(keyed.begin(), keyed.end());
    words.clear();
    for (auto& [folded, w] : keyed)
        if (words.empty() || words.back() != w) words.push_back(std::move(w));
}

TWordLookup::TWordLookup(TSennicDatabase& db) : db_(db) {}

TWordLookup::~TWordLookup() = default;

void TWordLookup::clearRelated() {
    related_.clear();
    relatedWords_.clear();
    relatedFor_ = -1;
}

void TWordLookup::Clear() {
    senses_.clear();
    visible_.clear();
    synonyms_.clear();
    clearRelated();
    filter_ = kAllPartsOfSpeech;
    partsOfSpeech_ = 0;
    relationMask_ = 0;
    selected_ = -1;
    dirty_ = true;
}

void TWordLookup::Begin(bool inflectedResults) {
    Clear();
    inflectedResults_ = inflectedResults;
}

void TWordLookup::AddEntry(const TIndexRec& entry, std::uint8_t partsOfSpeech) {
    for (const std::uint32_t offset : entry.Offsets) {
        // The part of speech comes from the offset before the synset is read, so senses outside
        // the mask are never read.
        if (!(partsOfSpeech & (1u << db_.PartOfSpeechOf(offset)))) continue;
        // A synset met again through another entry stays where it first came.
        if (std::any_of(senses_.begin(), senses_.end(), [&](const auto& s) { return s->Offset == offset; })) continue;
        std::unique_ptr<TSynset> sense = db_.ReadSynset(offset);
        // The first word whose key equals the entry's becomes the matched word. Its 1-based number
        // is taken before the erase, and only pointers of the whole synset (SourceWord 0) or of
        // that word survive: a match at index 2 keeps SourceWord 0 and 3. Without a match, the
        // words and pointers stay whole.
        for (std::size_t i = 0; i < sense->Words.size(); ++i) {
            if (SennicKey(sense->Words[i]) != entry.Key) continue;
            sense->MatchedWord = sense->Words[i];
            sense->Words.erase(sense->Words.begin() + static_cast<std::ptrdiff_t>(i));
            const auto number = static_cast<std::uint8_t>(i + 1);
            std::erase_if(sense->Pointers,
                          [&](const TSynsetPointer& p) { return p.SourceWord != 0 && p.SourceWord != number; });
            break;
        }
        if (entry.Inflection != infNone && inflectedResults_) {
            db_.Morpher().InflectWords(sense->Words, entry.Inflection);
            sense->Inflection = entry.Inflection;
        }
        insertSense(std::move(sense));
    }
}

// Take [n "walk", v "walk"] with v "walked" arriving: index 1 becomes the fallback, and the scan
// stops at the lower index 0, so "walked" lands at 1, ahead of v "walk". In [n "walk"], an
// arriving n "walks" finds nothing lower, the loop runs out, and fallback 0 puts it after "walk".
void TWordLookup::insertSense(std::unique_ptr<TSynset> sense) {
    // Scan from the end: past higher parts of speech, to the last sense of
    // the same word in this part of speech or, failing that, to the end of
    // the lower parts of speech (the start of this part of speech's group).
    std::ptrdiff_t after = -1;
    std::ptrdiff_t fallback = -1;
    bool stopped = false;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(senses_.size()) - 1; i >= 0; --i) {
        const TSynset& s = *senses_[static_cast<std::size_t>(i)];
        if (s.PartOfSpeech > sense->PartOfSpeech) continue;
        if (s.PartOfSpeech == sense->PartOfSpeech && !SameMatchedWord(s.MatchedWord, sense->MatchedWord)) {
            if (fallback < 0) fallback = i;
            continue;
        }
        after = i;
        stopped = true;
        break;
    }
    if (!stopped) after = fallback;  // -1 (the very start) when every sense has a higher part of speech
    senses_.insert(senses_.begin() + (after + 1), std::move(sense));
}

// Relation types are masked to 0-15 so each shift fits the 16-bit mask. The synonyms of all
// visible senses are pooled before SortWordList drops exact copies.
void TWordLookup::FilterByPartOfSpeech(std::uint8_t partsOfSpeech) {
    filter_ = partsOfSpeech;
    visible_.clear();
    partsOfSpeech_ = 0;
    relationMask_ = 0;
    synonyms_.clear();
    for (std::size_t i = 0; i < senses_.size(); ++i) {
        const TSynset& s = *senses_[i];
        if (!(filter_ & (1u << s.PartOfSpeech))) continue;
        visible_.push_back(static_cast<int>(i));
        partsOfSpeech_ |= static_cast<std::uint8_t>(1u << s.PartOfSpeech);
        for (const auto& p : s.Pointers) relationMask_ |= static_cast<TRelationMask>(1u << (p.Type & 15));
        synonyms_.insert(synonyms_.end(), s.Words.begin(), s.Words.end());
    }
    SortWordList(synonyms_);
    selected_ = -1;
    dirty_ = true;
}

// The index counts in Senses(), not in VisibleSenses(), and is checked only against Senses(), so a
// sense the filter hides passes the check.
void TWordLookup::SelectSense(int index) {
    if (visible_.empty()) return;
    if (index == -1) {
        FilterByPartOfSpeech(filter_);
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= senses_.size()) throw ESennicError("Invalid sense number");
    const TSynset& s = *senses_[static_cast<std::size_t>(index)];
    selected_ = index;
    synonyms_ = s.Words;
    SortWordList(synonyms_);
    relationMask_ = 0;
    for (const auto& p : s.Pointers) relationMask_ |= static_cast<TRelationMask>(1u << (p.Type & 15));
    dirty_ = true;
}

// A cache hit also needs a non-empty related_, so a relation that leads nowhere is read again on
// every call.
const std::vector<std::string>& TWordLookup::RelatedWords(int relation) {
    if (relation == relSynonyms) return synonyms_;
    if (relation < 0 || relation >= kStoredRelations) return kNoWords;
    if (!dirty_ && relatedFor_ == relation && !related_.empty()) return relatedWords_;
    clearRelated();
    try {
        TSennicDatabase::TOpenScope scope(db_);
        std::vector<int> sources = visible_;
        if (selected_ >= 0) sources.assign(1, selected_);
        for (const int index : sources) {
            const TSynset& source = *senses_[static_cast<std::size_t>(index)];
            for (const TSynsetPointer& p : source.Pointers) {
                if (p.Type != relation) continue;
                std::unique_ptr<TSynset> target = db_.ReadSynset(p.Target);
                if (inflectedResults_ && inflectsTargets(relation) && source.Inflection != infNone) {
                    db_.Morpher().InflectWords(target->Words, source.Inflection);
                    target->Inflection = source.Inflection;
                }
                // TargetWord is 1-based; 0, or a number past the target's words, keeps all of
                // them. TargetWord 2 on ["a", "b", "c"] leaves ["b"].
                if (p.TargetWord > 0 && target->Words.size() >= p.TargetWord) {
                    std::string word = std::move(target->Words[p.TargetWord - 1u]);
                    target->Words.assign(1, std::move(word));
                }
                relatedWords_.insert(relatedWords_.end(), target->Words.begin(), target->Words.end());
                related_.push_back(std::move(target));
            }
        }
    } catch (...) {
        clearRelated();
        throw;
    }
    SortWordList(relatedWords_);
    relatedFor_ = relation;
    dirty_ = false;
    return relatedWords_;
}

}  // namespace scrivona::definitions
