// The thesaurus file (".qxt"): a character tree of every word that has
// synonyms, a table of meanings, and for each meaning four word lists.
//
// Layout, all integers little-endian and unsigned, strings as one length byte
// and that many code-page bytes:
//
//   165 bytes     header block, not read
//   1 + n         thesaurus name
//   5 x (1 + n)   category names 0..4
//   4 + 4 x N     node count N, node table
//   4 + L         link-area size L, link area
//   2 + 14 x M    meaning count M, meaning table
//   4 + W         word-list-area size W, word-list area
//
// A node is one 32-bit value: bits 0-19 the offset of its link record, bit 20
// single-child form, bit 21 has a parent reference, bit 22 tail head, bit 23
// word end, bits 24-31 its character. A link record holds the children (one
// bare 16-bit index in single-child form, else a count byte and that many
// indexes), then the parent index when the node has one, then, for a word end
// or tail head, a count byte and that many meaning references
// (meaning index x 5 + category). A meaning record holds the headword's node,
// the four list lengths and the offset of its node indexes in the word-list
// area.
//
// The file is held in memory as four byte blocks exactly as stored and
// decoded one node at a time. Every index and offset is checked against the
// block it points into: a damaged file fails to load, or a look-up that meets
// the damage answers "not found", and nothing is read outside the data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"

namespace scrivona {

// One meaning as the user sees it.
struct TThesaurusEntry {
    std::string ContextWord;  // the meaning's headword
    int Category = 0;         // 0-4
    std::string CategoryName;
    std::array<std::vector<std::string>, 4> Lists;  // lists 1-4, in file order
};

class TThesaurusFile;

// Transient decoder of one node: its character, flags, link offset, and the
// single child and the parent where the node has them.
class TReverseNode {
public:
    TReverseNode() = default;
    virtual ~TReverseNode() = default;

    // Decodes node Index of File; false when the node or the part of its link
    // record read here lies outside the blocks.
    virtual bool Read(const TThesaurusFile& File, std::size_t Index);

    unsigned char Character = 0;
    bool SingleChild = false;
    bool HasParent = false;
    bool TailHead = false;
    bool WordEnd = false;
    std::uint32_t LinkOffset = 0;
    std::uint16_t Child = 0;   // single-child form only
    std::uint16_t Parent = 0;  // when HasParent

protected:
    // Offset of the byte after the fields decoded so far.
    std::size_t FNext = 0;
};

// A node with its full child list and its meaning references.
class TForwardNode : public TReverseNode {
public:
    bool Read(const TThesaurusFile& File, std::size_t Index) override;

    std::vector<std::uint16_t> Children;
    std::vector<std::uint16_t> References;
};

// Transient decoder of one meaning record.
class TEntry {
public:
    TEntry() = default;
    virtual ~TEntry() = default;

    // Decodes meaning Index of File with its four lists; false when the
    // record or a list lies outside the blocks.
    virtual bool Read(const TThesaurusFile& File, std::size_t Index);

    std::uint16_t Headword = 0;
    int Category = 0;  // set by the caller from the reference
    std::array<std::vector<std::uint16_t>, 4> Lists;
};

class TThesaurusFile {
public:
    // Node bits.
    static constexpr std::uint32_t kOffsetMask = 0xFFFFF;
    static constexpr std::uint32_t kSingleChild = 1u << 20;
    static constexpr std::uint32_t kHasParent = 1u << 21;
    static constexpr std::uint32_t kTailHead = 1u << 22;
    static constexpr std::uint32_t kWordEnd = 1u << 23;
    static constexpr std::size_t kHeaderSize = 165;
    static constexpr std::size_t kMeaningSize = 14;
    static constexpr int kCategoryCount = 5;
    // Words are spelled out at most this long; a longer one can only come
    // from a damaged tree (a parent cycle) and counts as damage.
    static constexpr std::size_t kMaxWordLength = 255;

    // Empty, not loaded, case folding on, no file name.
    TThesaurusFile() = default;
    virtual ~TThesaurusFile() = default;
    TThesaurusFile(const TThesaurusFile&) = delete;
    TThesaurusFile& operator=(const TThesaurusFile&) = delete;

    // Reads the file; a missing, short or unreadable file leaves the object
    // not loaded, silently.
    virtual void Open();
    // Empties the four blocks and clears the loaded flag; the names and
    // Contexts stay.
    virtual void Close();
    // The word that ends at node Index (a word end or a tail head). False when
    // the tree is damaged on the way.
    virtual bool NodeToWord(std::size_t Index, std::string& Word) const;
    // Byte-exact search; Index is the node that carries the word's references.
    virtual bool FindWord(std::string_view Word, std::size_t& Index) const;
    // Spells out a meaning record into Entry. False when the tree is damaged.
    virtual bool FillEntry(const TEntry& Meaning, TThesaurusEntry& Entry) const;
    // Brings the case of every word of Entry to the case pattern of Word.
    virtual void AdaptCase(std::string_view Word, TThesaurusEntry& Entry) const;
    virtual void SetLoaded(bool Loaded);
    // Takes Name when it differs from the current name and the file exists;
    // a loaded thesaurus keeps its data until the next load.
    virtual void SetFileName(const std::string& Name);
    // Fills Contexts with the meanings of Word; loads the file when needed.
    virtual bool Lookup(std::string_view Word);

    // Loads a thesaurus from bytes in memory (the whole file's content), as
    // Open does from the file. Replaces what was loaded; false (and not
    // loaded) when the bytes are short.
    bool LoadFromMemory(std::span<const std::uint8_t> Bytes);

    const std::string& FileName() const { return FFileName; }
    bool Loaded() const { return FLoaded; }
    const std::string& ThesaurusName() const { return FThesaurusName; }
    const std::vector<std::string>& CategoryNames() const { return FCategoryNames; }
    const std::string& LastWord() const { return FLastWord; }
    bool CaseFolding() const { return FCaseFolding; }
    // The meanings of the last successful look-up; the service may reorder
    // them and their lists.
    std::vector<TThesaurusEntry>& Contexts() { return FContexts; }
    const std::vector<TThesaurusEntry>& Contexts() const { return FContexts; }

    // The code page of the file's text, for the case rules.
    CodePage TextCodePage() const { return FCodePage; }
    void SetCodePage(CodePage Cp) { FCodePage = Cp; }

    std::uint32_t NodeCount() const { return FNodeCount; }
    std::uint32_t LinkSize() const { return FLinkSize; }
    std::uint16_t MeaningCount() const { return FMeaningCount; }
    std::uint32_t WordListSize() const { return FWordListSize; }

    // The in-memory blocks, for the decoders.
    std::span<const std::uint8_t> NodeBlock() const { return FNodes; }
    std::span<const std::uint8_t> LinkBlock() const { return FLinks; }
    std::span<const std::uint8_t> MeaningBlock() const { return FMeanings; }
    std::span<const std::uint8_t> WordListBlock() const { return FWordLists; }

private:
    void ClearBlocks();

    std::string FFileName;
    bool FLoaded = false;
    std::string FThesaurusName;
    std::vector<std::string> FCategoryNames;
    std::vector<std::uint8_t> FNodes;
    std::vector<std::uint8_t> FLinks;
    std::vector<std::uint8_t> FMeanings;
    std::vector<std::uint8_t> FWordLists;
    std::uint32_t FNodeCount = 0;
    std::uint32_t FLinkSize = 0;
    std::uint16_t FMeaningCount = 0;
    std::uint32_t FWordListSize = 0;
    std::vector<TThesaurusEntry> FContexts;
    std::string FLastWord;
    bool FCaseFolding = true;
    CodePage FCodePage = CodePage::Windows1252;
};

}  // namespace scrivona
