// Building a whole definitions database from WordNet: every synset with its
// words, gloss and pointers, the index of every word, and the word lists of
// the morphology.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

#include "definitions/IndexWriter.h"
#include "definitions/InflectionLists.h"
#include "definitions/SennicWriter.h"
#include "definitions/WordNetSource.h"

namespace scrivona::definitions {

struct TWordNetBuildReport {
    std::size_t Synsets = 0;
    std::size_t SkippedPointers = 0;  // pointers the format cannot hold
    std::size_t DroppedPointers = 0;  // pointers left out to keep records within their limit
    TIndexBuilder::TStatistics Index;
};

// Fills `writer` from `source`. An index entry lists its synsets part of
// speech by part of speech, each lemma's in WordNet's sense order (lemmas
// sharing a key in index-file order), then any synset holding the key that
// no index file lists, in file order. `wordList` (a word list of the
// language, may be null) adds adjective stems.
void BuildWordNetDatabase(const TWordNetSource& source, const std::unordered_set<std::string>* wordList,
                          TSennicFileWriter& writer, TWordNetBuildReport* report = nullptr,
                          const TTaggedPasts* pasts = nullptr);

}  // namespace scrivona::definitions
