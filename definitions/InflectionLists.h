// Building the five word lists of TWordMorpher from WordNet: its exception
// lists give the irregular nouns, verbs and adjectives and the doubling verbs;
// the adjective stems come from the adjectives WordNet compares with endings
// in its exceptions and, given a word list of the language, from every
// adjective whose regular comparative and superlative both are in it. Forms
// the morpher's own rules produce are left out.
#pragma once

#include <string>
#include <unordered_set>

#include "definitions/WordNetSource.h"
#include "definitions/WordUtils.h"

namespace scrivona::definitions {

// Words, one a line (a spelling word list such as /usr/share/dict/american-english).
// EWordNetError when the file cannot be read.
std::unordered_set<std::string> ReadWordList(const std::string& path);

TInflectionLists BuildInflectionLists(const TWordNetSource& source,
                                      const std::unordered_set<std::string>* wordList = nullptr);

}  // namespace scrivona::definitions
