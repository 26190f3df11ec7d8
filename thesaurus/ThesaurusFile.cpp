/*
 * Loads a thesaurus file into four byte blocks and answers word look-ups from them without
 * building a tree in memory. LoadFromMemory walks the layout with a bounds-checked TByteReader and
 * keeps the blocks only when every part was read; Open maps the file and hands its bytes to it. A
 * look-up runs FindWord down the character tree from node 0. It then decodes the found node's
 * meaning references with TForwardNode and spells out each meaning through TEntry and FillEntry,
 * whose NodeToWord climbs parent links back to the root. Every decoder re-checks its offsets, so
 * damage turns into a false result.
 */
#include "thesaurus/ThesaurusFile.h"

#include <algorithm>
#include <optional>

#include "platform/core/MappedFile.h"
#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// Sequential reader over the file's bytes for the load; every read checks
// that the bytes are there.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> Bytes) : FBytes(Bytes) {}

    bool Skip(std::uint64_t Count) {
        // Comparing against size - FPos rather than FPos + Count keeps a large 32-bit count from
        // overflowing the sum.
        if (Count > FBytes.size() - FPos) return false;
        FPos += static_cast<std::size_t>(Count);
        return true;
    }
    // Advance moves on only when the value could be read, so a failed read leaves the position
    // where it was.
    std::optional<std::uint16_t> U16() { return Advance(readU16LE(FBytes, FPos), 2); }
    std::optional<std::uint32_t> U32() { return Advance(readU32LE(FBytes, FPos), 4); }
    bool ShortString(std::string& Out) {
        if (FPos >= FBytes.size()) return false;
        // One length byte, then that many bytes; a length of 0 gives an empty string and consumes
        // just the length byte.
        const std::size_t length = FBytes[FPos];
        // The extra 1 is the length byte itself; FPos < size was checked above, so the subtraction
        // cannot wrap.
        if (length > FBytes.size() - FPos - 1) return false;
        Out.assign(reinterpret_cast<const char*>(FBytes.data() + FPos + 1), length);
        FPos += 1 + length;
        return true;
    }
    bool Block(std::uint64_t Count, std::vector<std::uint8_t>& Out) {
        if (Count > FBytes.size() - FPos) return false;
        // Copies the bytes into Out, so the loaded blocks own their data and the source, such as a
        // mapped file, can go away after the load.
        Out.assign(FBytes.begin() + static_cast<std::ptrdiff_t>(FPos),
                   FBytes.begin() + static_cast<std::ptrdiff_t>(FPos + Count));
        FPos += static_cast<std::size_t>(Count);
        return true;
    }

private:
    template <typename T>
    std::optional<T> Advance(std::optional<T> Value, std::size_t Size) {
        if (Value) FPos += Size;
        return Value;
    }

    std::span<const std::uint8_t> FBytes;
    std::size_t FPos = 0;
};

// The raw 32-bit value of node Index, or nothing when Index is past the node count.
std::optional<std::uint32_t> NodeValue(const TThesaurusFile& File, std::size_t Index) {
    if (Index >= File.NodeCount()) return std::nullopt;
    return readU32LE(File.NodeBlock(), Index * 4);
}

// Calls Visit(child index) for each child of the node decoded into Node,
// in stored order, until Visit answers true. False when the child list lies
// outside the link area; Found tells whether Visit accepted a child.
template <typename F>
bool ScanChildren(const TThesaurusFile& File, const TReverseNode& Node, bool& Found, F Visit) {
    Found = false;
    const auto links = File.LinkBlock();
    if (Node.SingleChild) {
        Found = Visit(Node.Child);
        return true;
    }
    const std::size_t count = links[Node.LinkOffset];  // checked by TReverseNode::Read
    for (std::size_t i = 0; i < count; ++i) {
        const auto child = readU16LE(links, Node.LinkOffset + 1 + 2 * i);
        if (!child) return false;
        if (Visit(*child)) {
            Found = true;
            return true;
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Decoders

bool TReverseNode::Read(const TThesaurusFile& File, std::size_t Index) {
    // Example: value 0x41A00010 gives Character 0x41, WordEnd and HasParent set, SingleChild and
    // TailHead clear, and LinkOffset 16.
    const auto value = NodeValue(File, Index);
    if (!value) return false;
    LinkOffset = *value & TThesaurusFile::kOffsetMask;
    SingleChild = (*value & TThesaurusFile::kSingleChild) != 0;
    HasParent = (*value & TThesaurusFile::kHasParent) != 0;
    TailHead = (*value & TThesaurusFile::kTailHead) != 0;
    WordEnd = (*value & TThesaurusFile::kWordEnd) != 0;
    Character = static_cast<unsigned char>(*value >> 24);
    Child = 0;
    Parent = 0;

    // The link record holds the children first, then the parent when HasParent; the position after
    // them is kept in FNext, where TForwardNode reads the meaning references.
    const auto links = File.LinkBlock();
    std::size_t at = LinkOffset;
    if (SingleChild) {
        const auto child = readU16LE(links, at);
        if (!child) return false;
        Child = *child;
        at += 2;
    } else {
        if (at >= links.size()) return false;
        const std::size_t count = links[at];
        // The count byte plus 2 bytes per child must fit. This check is what lets
        // TForwardNode::Read dereference each child index without testing it.
        if (2 * count > links.size() - at - 1) return false;
        at += 1 + 2 * count;
    }
    if (HasParent) {
        const auto parent = readU16LE(links, at);
        if (!parent) return false;
        Parent = *parent;
        at += 2;
    }
    FNext = at;
    return true;
}

bool TForwardNode::Read(const TThesaurusFile& File, std::size_t Index) {
    // Both lists are emptied first so a reused decoder never keeps the previous node's entries,
    // even when the read fails.
    Children.clear();
    References.clear();
    if (!TReverseNode::Read(File, Index)) return false;
    const auto links = File.LinkBlock();
    if (SingleChild) {
        Children.push_back(Child);
    } else {
        const std::size_t count = links[LinkOffset];
        for (std::size_t i = 0; i < count; ++i)
            Children.push_back(*readU16LE(links, LinkOffset + 1 + 2 * i));  // bounded by the base read
    }
    // Only word ends and tail heads carry a reference list; it starts at FNext, after the children
    // and the parent.
    if (WordEnd || TailHead) {
        if (FNext >= links.size()) return false;
        const std::size_t count = links[FNext];
        if (2 * count > links.size() - FNext - 1) return false;
        References.reserve(count);
        for (std::size_t i = 0; i < count; ++i) References.push_back(*readU16LE(links, FNext + 1 + 2 * i));
    }
    return true;
}

bool TEntry::Read(const TThesaurusFile& File, std::size_t Index) {
    for (auto& list : Lists) list.clear();
    if (Index >= File.MeaningCount()) return false;
    const auto meanings = File.MeaningBlock();
    // A record is 14 bytes: the headword node at 0, the four list lengths at 2, 4, 6 and 8, and
    // the 32-bit word-list offset at 10.
    const std::size_t at = Index * TThesaurusFile::kMeaningSize;
    const auto head = readU16LE(meanings, at);
    const auto offset = readU32LE(meanings, at + 10);
    if (!head || !offset) return false;
    Headword = *head;

    const auto lists = File.WordListBlock();
    // The four lists lie back to back from the offset, 2 bytes per index: lengths 3, 0, 2, 0 at
    // offset 100 put list 0 at bytes 100-105 and list 2 at 106-109.
    std::uint64_t pos = *offset;
    for (std::size_t l = 0; l < 4; ++l) {
        const std::uint64_t count = *readU16LE(meanings, at + 2 + 2 * l);  // inside the record read above
        // pos is tested first so lists.size() - pos cannot wrap, and being 64-bit it cannot
        // overflow when 2 x count is added.
        if (pos > lists.size() || 2 * count > lists.size() - pos) return false;
        Lists[l].reserve(count);
        for (std::uint64_t i = 0; i < count; ++i)
            Lists[l].push_back(*readU16LE(lists, static_cast<std::size_t>(pos + 2 * i)));
        pos += 2 * count;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The file

void TThesaurusFile::ClearBlocks() {
    FNodes.clear();
    FLinks.clear();
    FMeanings.clear();
    FWordLists.clear();
    // shrink_to_fit releases the memory as well, so a closed thesaurus holds no data.
    FNodes.shrink_to_fit();
    FLinks.shrink_to_fit();
    FMeanings.shrink_to_fit();
    FWordLists.shrink_to_fit();
    FNodeCount = FLinkSize = FWordListSize = 0;
    FMeaningCount = 0;
}

// Parts are read into locals and moved in only when the whole layout was read, so a failure leaves
// the blocks empty and not loaded. The thesaurus name and category names keep their earlier values
// then. Bytes after the word-list area are ignored.
bool TThesaurusFile::LoadFromMemory(std::span<const std::uint8_t> Bytes) {
    ClearBlocks();
    FLoaded = false;

    TByteReader in(Bytes);
    std::string name;
    std::vector<std::string> categories(kCategoryCount);
    std::vector<std::uint8_t> nodes, links, meanings, lists;
    if (!in.Skip(kHeaderSize) || !in.ShortString(name)) return false;
    for (auto& category : categories)
        if (!in.ShortString(category)) return false;
    const auto nodeCount = in.U32();
    // The count is widened to 64 bits before the multiplication by 4, so a huge count fails the
    // size check instead of wrapping.
    if (!nodeCount || !in.Block(std::uint64_t{*nodeCount} * 4, nodes)) return false;
    const auto linkSize = in.U32();
    if (!linkSize || !in.Block(*linkSize, links)) return false;
    const auto meaningCount = in.U16();
    if (!meaningCount || !in.Block(std::uint64_t{*meaningCount} * kMeaningSize, meanings)) return false;
    const auto listSize = in.U32();
    if (!listSize || !in.Block(*listSize, lists)) return false;

    FThesaurusName = std::move(name);
    FCategoryNames = std::move(categories);
    FNodes = std::move(nodes);
    FLinks = std::move(links);
    FMeanings = std::move(meanings);
    FWordLists = std::move(lists);
    FNodeCount = *nodeCount;
    FLinkSize = *linkSize;
    FMeaningCount = *meaningCount;
    FWordListSize = *listSize;
    FLoaded = true;
    return true;
}

void TThesaurusFile::Open() {
    // A missing file or empty name returns without touching what is loaded; only a file that
    // exists but cannot be mapped clears the data.
    if (FFileName.empty() || !fileExists(FFileName)) return;
    MappedFile file;
    if (!file.open(FFileName)) {
        ClearBlocks();
        FLoaded = false;
        return;
    }
    LoadFromMemory(file.all());
}

void TThesaurusFile::Close() {
    ClearBlocks();
    FLoaded = false;
}

void TThesaurusFile::SetLoaded(bool Loaded) {
    // An unchanged state is a no-op, so setting true on a loaded thesaurus does not reload it.
    if (Loaded == FLoaded) return;
    if (Loaded)
        Open();
    else
        Close();
}

void TThesaurusFile::SetFileName(const std::string& Name) {
    // A name that does not exist is ignored, and nothing is loaded here.
    if (Name != FFileName && fileExists(Name)) FFileName = Name;
}

bool TThesaurusFile::NodeToWord(std::size_t Index, std::string& Word) const {
    Word.clear();
    TReverseNode node;
    if (!node.Read(*this, Index)) return false;
    // The tail below a tail head, then the characters above it, collected
    // back to front.
    std::string tail(1, static_cast<char>(node.Character));
    if (node.TailHead) {
        TReverseNode link = node;
        // The tail runs down single children; the first node not in single-child form ends it, and
        // its character is the word's last.
        while (link.SingleChild) {
            // The length cap turns a cycle in the child or parent links into a false result
            // instead of an endless loop.
            if (tail.size() >= kMaxWordLength || !link.Read(*this, link.Child)) return false;
            tail += static_cast<char>(link.Character);
        }
    }
    std::string prefix;  // reversed
    TReverseNode up = node;
    // Node 0 is the root, whose character is never part of a word, so the climb stops at a parent
    // of 0 or at a node without a parent.
    while (up.HasParent && up.Parent != 0) {
        if (tail.size() + prefix.size() >= kMaxWordLength || !up.Read(*this, up.Parent)) return false;
        prefix += static_cast<char>(up.Character);
    }
    Word.assign(prefix.rbegin(), prefix.rend());
    Word += tail;
    return true;
}

bool TThesaurusFile::FindWord(std::string_view Word, std::size_t& Index) const {
    if (Word.empty() || !FLoaded) return false;
    TReverseNode node;
    if (!node.Read(*this, 0)) return false;
    std::size_t pos = 0;
    // Each step matches one character of Word against the children of the current node, starting
    // from the root.
    while (pos < Word.size()) {
        const unsigned char want = static_cast<unsigned char>(Word[pos]);
        TReverseNode child;
        std::size_t childIndex = 0;
        bool damaged = false;
        bool found = false;
        // ScanChildren itself fails only when the child list leaves the link area; a child that
        // cannot be decoded stops the scan through damaged.
        if (!ScanChildren(*this, node, found, [&](std::uint16_t c) {
                if (!child.Read(*this, c)) {
                    damaged = true;
                    return true;  // stop the scan
                }
                childIndex = c;
                return child.Character == want;
            }))
            return false;
        if (damaged || !found) return false;
        ++pos;
        node = child;
        // A word end matches only when all of Word is used; otherwise the search goes deeper,
        // since a shorter word can end on the path of a longer one.
        if (node.WordEnd && pos == Word.size()) {
            Index = childIndex;
            return true;
        }
        if (node.TailHead) {
            // The rest of Word must equal the tail exactly.
            if (!node.SingleChild) return false;
            TReverseNode link = node;
            std::size_t at = pos;
            for (;;) {
                if (at >= Word.size() || !link.Read(*this, link.Child)) return false;
                if (link.Character != static_cast<unsigned char>(Word[at])) return false;
                ++at;
                if (!link.SingleChild) break;
            }
            // Word must end exactly where the tail ends; extra characters after it mean not found.
            if (at != Word.size()) return false;
            // The tail head, not the last tail node, carries the references, so its index is
            // returned.
            Index = childIndex;
            return true;
        }
    }
    return false;
}

bool TThesaurusFile::FillEntry(const TEntry& Meaning, TThesaurusEntry& Entry) const {
    if (!NodeToWord(Meaning.Headword, Entry.ContextWord)) return false;
    Entry.Category = Meaning.Category;
    // A category outside the stored names gives an empty name rather than a failure.
    Entry.CategoryName = Meaning.Category >= 0 && static_cast<std::size_t>(Meaning.Category) < FCategoryNames.size()
                             ? FCategoryNames[static_cast<std::size_t>(Meaning.Category)]
                             : std::string();
    for (std::size_t l = 0; l < 4; ++l) {
        auto& out = Entry.Lists[l];
        out.clear();
        out.reserve(Meaning.Lists[l].size());
        std::string word;
        for (const std::uint16_t node : Meaning.Lists[l]) {
            // One undecodable list word fails the whole entry.
            if (!NodeToWord(node, word)) return false;
            out.push_back(word);
        }
    }
    return true;
}

void TThesaurusFile::AdaptCase(std::string_view Word, TThesaurusEntry& Entry) const {
    const std::string upper = cpUpper(Word, FCodePage);
    // kAll when Word equals its upper case, kFirst when only its first byte does; a word in small
    // letters leaves Entry unchanged.
    enum { kAll, kFirst, kNone } rule = kNone;
    if (Word == upper)
        rule = kAll;
    else if (!Word.empty() && Word[0] == upper[0])
        rule = kFirst;
    if (rule == kNone) return;
    auto adapt = [&](std::string& w) {
        if (rule == kAll)
            w = cpUpper(w, FCodePage);
        else if (!w.empty())
            w[0] = static_cast<char>(cpUpper(static_cast<unsigned char>(w[0]), FCodePage));
    };
    adapt(Entry.ContextWord);
    for (auto& list : Entry.Lists)
        for (auto& w : list) adapt(w);
}

bool TThesaurusFile::Lookup(std::string_view Word) {
    if (!FLoaded) Open();
    if (!FLoaded) return false;
    // Contexts are cleared and LastWord set before the search, so a failed look-up leaves Contexts
    // empty.
    FContexts.clear();
    FLastWord.assign(Word);

    std::size_t index = 0;
    bool adapt = false;
    // With case folding, a word not found as typed is tried in small letters, and its answers are
    // then brought to the typed case pattern, as "House" finding "house".
    if (!FindWord(Word, index)) {
        if (!FCaseFolding) return false;
        const std::string lower = cpLower(Word, FCodePage);
        if (lower == Word || !FindWord(lower, index)) return false;
        adapt = true;
    }

    TForwardNode node;
    if (!node.Read(*this, index)) return false;
    FContexts.reserve(node.References.size());
    for (const std::uint16_t reference : node.References) {
        TEntry meaning;
        // A reference packs meaning index x 5 + category: reference 37 is meaning 7 in category 2.
        meaning.Category = reference % kCategoryCount;
        TThesaurusEntry entry;
        // Any damaged meaning drops all results, so Contexts never holds a partial answer.
        if (!meaning.Read(*this, reference / kCategoryCount) || !FillEntry(meaning, entry)) {
            FContexts.clear();
            return false;
        }
        if (adapt) AdaptCase(Word, entry);
        FContexts.push_back(std::move(entry));
    }
    return true;
}

}  // namespace scrivona
