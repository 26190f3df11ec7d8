// The thesaurus compiler: chooses the words and meanings of a thesaurus file
// from WordNet within the format's limits, and lays them out for the builder.
//
// A meaning is one sense of a word: a WordNet synset, named by its most used
// word (the headword) and filed under its kind (category 1-4: noun, verb,
// adjective, adverb). Its four word lists are the four kinds: the list of the
// meaning's own kind holds the synonyms, most used first, then closely related
// words of that kind (similar, see-also, verb group, broader, then narrower
// terms); the other lists hold related forms of the other kinds (happy ->
// happiness, happily). Every word of the synset that is in the tree refers to
// the meaning; a word's meanings come most used first.
//
// The tree is capped at 65,536 nodes and the meanings at 13,107 (meaning x 5 +
// category stays below 65,536), far fewer than WordNet holds. So the compiler
// ranks the single lower-case words by how much they are used (the tag counts
// of their senses, their frequency in WordNet's own glosses, their number of
// senses and derived forms; words found only in the specialised animal,
// plant, body, substance and natural-object files rank lower), fills the node
// budget with the best words for the nodes they cost, and then chooses the
// meanings that give the most of those words an answer. Words left without a
// meaning make room for others, and the choice is repeated a few times.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "definitions/WordNetSource.h"
#include "thesaurus/ThesaurusBuilder.h"

namespace scrivona {

struct ThesaurusCompileOptions {
    std::string Name = "English";
    std::size_t MaxNodes = ThesaurusLimits::kMaxNodes;
    std::size_t MaxMeanings = 13107;
    // Word-list lengths: the meaning's own kind, and each other kind.
    std::size_t MaxOwnList = 24;
    std::size_t MaxOtherList = 8;
    // Meanings a word refers to.
    std::size_t MaxReferences = 16;
    // Rounds of choosing words and meanings.
    int Rounds = 4;
    // Common words, each with its rank (0 the commonest; several words may
    // share one, as in word lists sorted into size levels). They enter the
    // tree before all others, commonest first; words of one rank, and words
    // in no list, go by how much WordNet uses them.
    std::unordered_map<std::string, int> CommonWords;
    // Nodes kept for phrases that name or list the meanings of common words
    // which have no second single word to offer.
    std::size_t PhraseNodes = 6000;
};

struct ThesaurusCompileReport {
    std::size_t Candidates = 0;  // words that could enter the tree
    std::size_t Words = 0;       // words in the tree, each with a meaning
    std::size_t Nodes = 0;
    std::size_t Meanings = 0;
    std::size_t References = 0;
    std::size_t ListWords = 0;  // entries of all word lists
    std::size_t TopSenses = 0;  // words whose most used sense is among their meanings
};

// Chooses and lays out the thesaurus. Throws ThesaurusLimitError when the
// options ask for more than the format holds.
ThesaurusBuilder CompileWordNetThesaurus(const definitions::TWordNetSource& WordNet,
                                         const ThesaurusCompileOptions& Options,
                                         ThesaurusCompileReport* Report = nullptr);

}  // namespace scrivona
