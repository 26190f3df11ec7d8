// Building the five word lists of TWordMorpher from WordNet: its exception
// lists give the irregular nouns, verbs and adjectives and the doubling verbs;
// the adjective stems come from the adjectives WordNet compares with endings
// in its exceptions and, given a word list of the language, from every
// adjective whose regular comparative and superlative both are in it. Forms
// the morpher's own rules produce are left out.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "definitions/WordNetSource.h"
#include "definitions/WordUtils.h"

namespace scrivona::definitions {

// Words, one a line (a spelling word list such as /usr/share/dict/american-english).
// EWordNetError when the file cannot be read.
std::unordered_set<std::string> ReadWordList(const std::string& path);

// How often a tagged corpus saw a word as a past tense and as a past
// participle, from the lexicon of Debian's liblingua-en-tagger-perl
// ("words.yml": "word: { vbd: 16, vbn: 7, ... }"). EWordNetError when the file
// cannot be read.
struct TPastTags {
    unsigned Past = 0;
    unsigned Participle = 0;
};
using TTaggedPasts = std::unordered_map<std::string, TPastTags>;
TTaggedPasts ReadTaggedPasts(const std::string& path);

// `pasts` (may be null) finds the verbs whose past is the base itself ("cost",
// "put", "read"), which WordNet's exceptions do not list: a verb in "t" or "d"
// seen as a past tense in its base form more often than in its regular form
// gets a line
// with the base as past and participle, unless it has a line already or is
// itself an irregular form of another verb ("found", "lay").
TInflectionLists BuildInflectionLists(const TWordNetSource& source,
                                      const std::unordered_set<std::string>* wordList = nullptr,
                                      const TTaggedPasts* pasts = nullptr);

}  // namespace scrivona::definitions
