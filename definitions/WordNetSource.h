// Reading WordNet's database files (data.noun, data.verb, data.adj,
// data.adv, the index files index.noun ... index.adv, the exception lists
// noun.exc, verb.exc, adj.exc, adv.exc and the sense tag counts cntlist.rev),
// the source of the bundled definitions database and of the bundled
// thesaurus. The one reader of WordNet in the suite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "definitions/SennicWriter.h"

namespace scrivona::definitions {

// A malformed or missing WordNet file.
class EWordNetError : public std::runtime_error {
public:
    explicit EWordNetError(const std::string& message) : std::runtime_error(message) {}
};

struct TWordNetPointer {
    std::string Symbol;        // "@", "~i", "!", ...
    int PartOfSpeech = 0;      // of the target's file: 0 noun, 1 verb, 2 adjective, 3 adverb
    std::uint32_t Offset = 0;  // of the target in its file
    int SourceWord = 0;        // 0: the whole synset
    int TargetWord = 0;
    // The target's index in Synsets(), or kNoSynset when it is missing; set
    // by Finish().
    std::size_t Target = static_cast<std::size_t>(-1);
};

constexpr std::size_t kNoSynset = static_cast<std::size_t>(-1);

struct TWordNetSynset {
    int PartOfSpeech = 0;  // 0 noun, 1 verb, 2 adjective (satellites too), 3 adverb
    std::uint32_t Offset = 0;
    int LexFile = 0;                 // lexicographer file number
    bool Satellite = false;          // an adjective satellite ("s")
    std::vector<std::string> Words;  // blanks for "_", adjective markers such as "(a)" removed
    std::vector<TWordNetPointer> Pointers;
    std::string Gloss;
};

// A lemma of an index file with its synsets in WordNet's sense order (the
// most frequent sense first).
struct TWordNetLemma {
    std::string Lemma;  // small letters, blanks for "_"
    int PartOfSpeech = 0;
    std::vector<std::uint32_t> Offsets;
};

class TWordNetSource {
public:
    // Reads the four data files, the four index files and the exception lists
    // of `folder` (noun.exc, verb.exc and adj.exc must be there; adv.exc and
    // cntlist.rev are read when present), then Finish(). EWordNetError naming
    // the file when one is missing or malformed.
    void Load(const std::string& folder);
    // One data file or index file (part of speech 0-3) or one exception list
    // (family 0-3, adverbs last).
    void LoadData(int partOfSpeech, std::istream& in, const std::string& name = "data");
    void LoadIndex(int partOfSpeech, std::istream& in, const std::string& name = "index");
    void LoadExceptions(int family, std::istream& in);
    // cntlist.rev: "lemma%type:... sense-number count" lines. Reads after the
    // index files (the sense numbers refer to them); calls Finish() first.
    void LoadTagCounts(std::istream& in, const std::string& name = "cntlist.rev");
    // Resolves pointer targets and each lemma's senses once the data and index
    // files are read. Load() calls it; callers of LoadData/LoadIndex do.
    void Finish();

    const std::vector<TWordNetSynset>& Synsets() const { return synsets_; }
    // The lemmas of the index files read, in file order.
    const std::vector<TWordNetLemma>& Lemmas() const { return lemmas_; }
    // Index of the synset at `offset` of the data file of `partOfSpeech`.
    const TWordNetSynset* Find(int partOfSpeech, std::uint32_t offset) const;
    // (inflected form, base form) pairs of a family's exception list, blanks
    // for "_", in file order.
    const std::vector<std::pair<std::string, std::string>>& Exceptions(int family) const {
        return exceptions_[static_cast<std::size_t>(family)];
    }
    // Index in Synsets() of the synset at `offset`, or kNoSynset.
    std::size_t IndexOf(int partOfSpeech, std::uint32_t offset) const;

    // After Finish(): the senses of a lemma (small letters, blanks for "_") of
    // one part of speech in WordNet's order, most frequent first, as indexes
    // into Synsets(); nullptr when it has none.
    const std::vector<std::size_t>* Senses(const std::string& lemma, int partOfSpeech) const;
    // How often `lemma` was tagged in synset `synset` (an index into
    // Synsets()); 0 when never or when cntlist.rev was not read.
    std::uint32_t TagCount(const std::string& lemma, std::size_t synset) const;
    // The licence notice at the head of data.noun, one line each.
    const std::string& Notice() const { return notice_; }

private:
    std::vector<TWordNetSynset> synsets_;
    std::vector<TWordNetLemma> lemmas_;
    std::unordered_map<std::uint64_t, std::size_t> byOffset_;
    std::vector<std::pair<std::string, std::string>> exceptions_[4];
    std::unordered_map<std::string, std::vector<std::size_t>> senses_[4];
    std::unordered_map<std::string, std::uint32_t> tagCounts_;  // lemma '\0' synset index
    std::string notice_;
    bool finished_ = false;
};

// The relation a WordNet pointer symbol is stored as, or -1 for pointers the
// database leaves out (domains and their members).
int RelationOfWordNetPointer(std::string_view symbol);

// Adds every synset of `source` to `area` (nouns, verbs, adjectives, adverbs,
// each in file order) with its pointers; returns the area id of each synset in
// the order of source.Synsets(). Pointers whose word numbers the format cannot
// hold, or whose target is missing, are left out and counted in *skipped.
std::vector<std::size_t> AddWordNetSynsets(const TWordNetSource& source, TSynsetAreaWriter& area,
                                           std::size_t* skipped = nullptr);

}  // namespace scrivona::definitions
