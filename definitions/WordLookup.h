// The result of a word look-up in the definitions database: its senses in
// display order, narrowed by part of speech or to one selected sense, and the
// synonyms and related words of what is visible.
//
// Display order: senses are grouped by part of speech in ascending order;
// within a part of speech the senses of one matched word stay together in the
// order they arrived, and a matched word that arrives while its part of
// speech already holds senses of other words goes in front of them (so the
// senses of a base form precede those of the typed form), except in the first
// group of the list, where it follows them. Matched words are compared
// without regard to case: "Mercury" the planet and "mercury" the metal are
// one word, and keep the order the index gives them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/IndexLookup.h"
#include "definitions/Synset.h"

namespace scrivona::definitions {

class TSennicDatabase;

// Relations as a set: bit t for relation type t (0-11 are stored).
using TRelationMask = std::uint16_t;

class TWordLookup {
public:
    explicit TWordLookup(TSennicDatabase& db);
    ~TWordLookup();
    TWordLookup(const TWordLookup&) = delete;
    TWordLookup& operator=(const TWordLookup&) = delete;

    // Frees every sense and related synset, empties the lists, clears the
    // selection and makes all parts of speech the filter again.
    void Clear();

    // Starts a look-up: clears, and fixes whether base-form senses get their
    // words inflected (the database's inflected-results switch).
    void Begin(bool inflectedResults);
    // The index entry handler: reads each synset of the entry whose part of
    // speech is in `partsOfSpeech` and has not been listed yet, takes the
    // entry's key out of its words as the matched word, inflects the other
    // words like the typed word, and inserts it in display order.
    void AddEntry(const TIndexRec& entry, std::uint8_t partsOfSpeech);

    // Makes the senses of the given parts of speech visible and recomputes
    // the parts of speech present, the relation mask and the synonyms; the
    // selection is cleared.
    void FilterByPartOfSpeech(std::uint8_t partsOfSpeech);
    // -1 returns to all visible senses (the current filter again); another
    // index selects that sense of Senses(): the synonyms become its words and
    // the relation mask its relations. ESennicError "Invalid sense number"
    // for an index beyond the list. Does nothing while no sense is visible.
    void SelectSense(int index);

    // 12 (relSynonyms): the synonyms. 0-11: the words the relation leads to
    // from the selected sense, or from every visible sense without one,
    // sorted and without duplicates; a pointer to one word of its target
    // contributes that word alone. Cached until the visible senses or the
    // selection change. Other numbers give an empty list.
    const std::vector<std::string>& RelatedWords(int relation);
    // The synsets behind the last RelatedWords list of a stored relation.
    const std::vector<std::unique_ptr<TSynset>>& RelatedSynsets() const { return related_; }

    // Every sense in display order.
    const std::vector<std::unique_ptr<TSynset>>& Senses() const { return senses_; }
    // Indexes into Senses() of the visible ones, in display order.
    const std::vector<int>& VisibleSenses() const { return visible_; }
    std::uint8_t Filter() const { return filter_; }
    // The parts of speech among the visible senses.
    std::uint8_t PartsOfSpeech() const { return partsOfSpeech_; }
    // The relations that the visible senses (or the selected one) have.
    TRelationMask RelationMask() const { return relationMask_; }
    int Selected() const { return selected_; }
    // Sorted without regard to case, without duplicates, never holding a
    // sense's matched word (each sense's own word is taken out).
    const std::vector<std::string>& Synonyms() const { return synonyms_; }

private:
    void insertSense(std::unique_ptr<TSynset> sense);
    void clearRelated();

    TSennicDatabase& db_;
    bool inflectedResults_ = true;
    std::vector<std::unique_ptr<TSynset>> senses_;
    std::vector<int> visible_;
    std::uint8_t filter_ = kAllPartsOfSpeech;
    std::uint8_t partsOfSpeech_ = 0;
    TRelationMask relationMask_ = 0;
    int selected_ = -1;
    std::vector<std::string> synonyms_;
    std::vector<std::unique_ptr<TSynset>> related_;
    std::vector<std::string> relatedWords_;
    int relatedFor_ = -1;
    bool dirty_ = true;
};

// Whether two matched words are one word (compared without regard to case):
// the rule of the display order, and of the groups a window shows.
bool SameMatchedWord(const std::string& a, const std::string& b);

// Sorts words without regard to case (byte order between words that differ
// only in case) and drops exact duplicates.
void SortWordList(std::vector<std::string>& words);

}  // namespace scrivona::definitions
