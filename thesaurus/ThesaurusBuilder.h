// Writes thesaurus files: the back end of the thesaurus compiler. The caller
// describes meanings (a headword and four word lists) and which words refer
// to which meaning under which category; Build lays out the character tree,
// the meaning table and the word lists in the file format that
// TThesaurusFile reads, and refuses input the format cannot hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace scrivona {

// The format's limits, and the error Build raises when the input breaks one.
struct ThesaurusLimits {
    static constexpr std::size_t kMaxNodes = 65536;            // 16-bit node indexes
    static constexpr std::size_t kMaxLinkArea = 1u << 20;      // 20-bit link offsets
    static constexpr std::size_t kMaxReferenceValue = 65535;   // meaning x 5 + category
    static constexpr std::size_t kMaxMeanings = 65535;         // 16-bit meaning count
    static constexpr std::size_t kMaxReferencesPerWord = 255;  // one count byte
    static constexpr std::size_t kMaxChildren = 255;           // one count byte
    static constexpr std::size_t kMaxListLength = 65535;       // 16-bit list counts
    static constexpr std::size_t kMaxShortString = 255;        // one length byte
};

class ThesaurusLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ThesaurusBuilder {
public:
    // Shown in the dialog caption.
    std::string Name;
    // Category names 0-4.
    std::array<std::string, 5> CategoryNames;
    // Text of the 165-byte header block (cut or padded with NULs).
    std::string Header;
    // Bytes written after the word-list area (readers ignore them).
    std::string Trailer;

    // Adds a meaning; words are code-page bytes. Returns its index.
    std::size_t AddMeaning(const std::string& Headword, const std::array<std::vector<std::string>, 4>& Lists);
    // Word refers to meaning Meaning under Category (0-4); the references of
    // a word keep the order in which they are added.
    void AddReference(const std::string& Word, std::size_t Meaning, int Category);
    // A word in the tree, with or without references.
    void AddWord(const std::string& Word);

    // The number of nodes the tree of Words takes, root included.
    static std::size_t NodeCount(const std::set<std::string>& Words);

    // The file's bytes. Throws ThesaurusLimitError when the input breaks a
    // limit of the format (or holds an empty word or a bad category).
    std::vector<std::uint8_t> Build() const;

    std::size_t MeaningCount() const { return FMeanings.size(); }

private:
    struct Meaning {
        std::string Headword;
        std::array<std::vector<std::string>, 4> Lists;
    };

    std::vector<Meaning> FMeanings;
    std::set<std::string> FWords;
    std::map<std::string, std::vector<std::uint32_t>> FReferences;  // word -> meaning x 5 + category
};

}  // namespace scrivona
