// A reader of the WordNet 3.0 database files (data.*, index.*, *.exc and
// cntlist.rev), as Debian's wordnet-base installs them: the synsets with
// their words, pointers and glosses, each word's senses in order, and the
// tag counts of the senses. The thesaurus compiler works from this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace scrivona {

// The four kinds of sense; satellite adjectives are adjectives.
enum class WordNetKind { Noun = 0, Verb = 1, Adjective = 2, Adverb = 3 };

struct WordNetPointer {
    std::string Symbol;       // "@", "~", "&", "+", "!", ...
    std::size_t Target = 0;   // synset number
    int SourceWord = 0;       // 1-based word of this synset; 0: the whole synset
    int TargetWord = 0;       // 1-based word of the target; 0: the whole synset
};

struct WordNetSynset {
    WordNetKind Kind = WordNetKind::Noun;
    bool Satellite = false;
    int LexFile = 0;
    // The words as written in the database, with "_" turned into a space and
    // adjective position markers such as "(a)" removed.
    std::vector<std::string> Words;
    std::vector<WordNetPointer> Pointers;
    std::string Gloss;
};

class WordNetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WordNetDatabase {
public:
    // Reads the database in Folder. Throws WordNetError naming the file and
    // line when a file is missing or a line cannot be read.
    void Load(const std::string& Folder);

    std::vector<WordNetSynset> Synsets;

    // The senses of a lower-case lemma of one kind, most frequent first (the
    // order of the index files): synset numbers.
    const std::vector<std::size_t>* Senses(const std::string& Lemma, WordNetKind Kind) const;
    // The tag count of Lemma (lower case) in Synset: how often the sense was
    // seen in the tagged corpus; 0 when never.
    std::uint32_t TagCount(const std::string& Lemma, std::size_t Synset) const;
    // Inflected form -> base forms, from the exception lists of every kind.
    const std::unordered_map<std::string, std::vector<std::string>>& Exceptions() const { return FExceptions; }
    // The licence notice at the head of the data files, one line each.
    const std::string& Notice() const { return FNotice; }

private:
    std::size_t SynsetAt(WordNetKind Kind, std::uint32_t Offset) const;

    // (kind, offset) -> synset number
    std::map<std::pair<int, std::uint32_t>, std::size_t> FByOffset;
    std::unordered_map<std::string, std::vector<std::size_t>> FSenses[4];
    std::unordered_map<std::string, std::uint32_t> FTagCounts;  // lemma + '\0' + synset number
    std::unordered_map<std::string, std::vector<std::string>> FExceptions;
    std::string FNotice;
};

}  // namespace scrivona
