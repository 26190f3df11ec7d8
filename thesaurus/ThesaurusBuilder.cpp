/*
 * Turns the meanings, references and words a caller adds into the bytes of a thesaurus file. The
 * add methods only collect: meanings in order, every word in a sorted set (whose element addresses
 * later serve as word identities), and each word's packed references. Build, which is const and
 * may be called again, first checks the limits, then builds a byte tree of all words, numbers its
 * nodes depth first, and writes the node table, link area, meaning table and word lists between
 * the header, names, counts and trailer.
 */
#include "thesaurus/ThesaurusBuilder.h"

#include <algorithm>
#include <functional>

#include "thesaurus/ThesaurusFile.h"

namespace scrivona {

namespace {

// Little-endian low 16 bits of Value: 0x1234 is written as 0x34 then 0x12.
void PutU16(std::vector<std::uint8_t>& Out, std::uint32_t Value) {
    Out.push_back(static_cast<std::uint8_t>(Value & 0xFF));
    Out.push_back(static_cast<std::uint8_t>((Value >> 8) & 0xFF));
}

// Four little-endian bytes: the low half first, then the high half.
void PutU32(std::vector<std::uint8_t>& Out, std::uint32_t Value) {
    PutU16(Out, Value & 0xFFFF);
    PutU16(Out, Value >> 16);
}

// A length byte then the bytes; the length check throws before anything is written, so Out is
// unchanged on failure, and empty text writes only a zero byte.
void PutShortString(std::vector<std::uint8_t>& Out, const std::string& Text, const char* What) {
    if (Text.size() > ThesaurusLimits::kMaxShortString)
        throw ThesaurusLimitError(std::string(What) + " is longer than 255 bytes");
    Out.push_back(static_cast<std::uint8_t>(Text.size()));
    Out.insert(Out.end(), Text.begin(), Text.end());
}

// Index is the node's depth-first position, the number the file stores; Parent is -1 only for the
// root.
struct TrieNode {
    unsigned char Character = 0;
    int Parent = -1;
    std::map<unsigned char, int> Children;  // ascending bytes: the scan order
    const std::string* Word = nullptr;      // the word ending here
    std::size_t WordsBelow = 0;             // words ending here or below
    // Set on the highest non-root node with no word of its own below which exactly one word
    // continues.
    bool TailHead = false;
    bool InChain = false;  // below a tail head
    std::uint32_t Index = 0;
};

}  // namespace

// Words that are already present merge in the set; the returned index is the Meaning that
// AddReference takes.
std::size_t ThesaurusBuilder::AddMeaning(const std::string& Headword,
                                         const std::array<std::vector<std::string>, 4>& Lists) {
    FMeanings.push_back({Headword, Lists});
    FWords.insert(Headword);
    for (const auto& list : Lists) FWords.insert(list.begin(), list.end());
    return FMeanings.size() - 1;
}

void ThesaurusBuilder::AddReference(const std::string& Word, std::size_t Meaning, int Category) {
    if (Category < 0 || Category >= TThesaurusFile::kCategoryCount)
        throw ThesaurusLimitError("category " + std::to_string(Category) + " is not 0-4");
    // With five categories, meaning 3 under category 2 packs to 3 * 5 + 2 = 17; whether the
    // meaning exists is only checked in Build, so references may come before their meaning.
    const std::size_t value = Meaning * TThesaurusFile::kCategoryCount + static_cast<std::size_t>(Category);
    if (value > ThesaurusLimits::kMaxReferenceValue)
        throw ThesaurusLimitError("meaning " + std::to_string(Meaning) + " with category " + std::to_string(Category) +
                                  " exceeds the 16-bit reference");
    FWords.insert(Word);
    // Duplicate references are kept, in the order they were added.
    FReferences[Word].push_back(static_cast<std::uint32_t>(value));
}

void ThesaurusBuilder::AddWord(const std::string& Word) { FWords.insert(Word); }

// For {"car", "cat"}: the root, 3 nodes for "car", and 3 - 2 = 1 for "cat" give 5; an empty set
// gives 1.
std::size_t ThesaurusBuilder::NodeCount(const std::set<std::string>& Words) {
    // In sorted order a word shares its longest prefix with its predecessor.
    std::size_t nodes = 1;
    const std::string* previous = nullptr;
    for (const auto& w : Words) {
        std::size_t common = 0;
        if (previous) {
            const std::size_t limit = std::min(previous->size(), w.size());
            while (common < limit && (*previous)[common] == w[common]) ++common;
        }
        nodes += w.size() - common;
        previous = &w;
    }
    return nodes;
}

std::vector<std::uint8_t> ThesaurusBuilder::Build() const {
    // All input checks run before any tree is built.
    for (const auto& [word, refs] : FReferences) {
        if (refs.size() > ThesaurusLimits::kMaxReferencesPerWord)
            throw ThesaurusLimitError("the word \"" + word + "\" has more than 255 meanings");
        for (const std::uint32_t r : refs)
            if (r / TThesaurusFile::kCategoryCount >= FMeanings.size())
                throw ThesaurusLimitError("the word \"" + word + "\" refers to a meaning that does not exist");
    }
    if (FMeanings.size() > ThesaurusLimits::kMaxMeanings) throw ThesaurusLimitError("more than 65,535 meanings");

    // The character tree.
    std::vector<TrieNode> trie(1);
    // Each word is a path from the root; new nodes are appended, so a child's position always
    // exceeds its parent's.
    for (const auto& word : FWords) {
        // An empty word would mark the root itself.
        if (word.empty()) throw ThesaurusLimitError("an empty word");
        int at = 0;
        for (const char ch : word) {
            const auto c = static_cast<unsigned char>(ch);
            const auto found = trie[static_cast<std::size_t>(at)].Children.find(c);
            if (found != trie[static_cast<std::size_t>(at)].Children.end()) {
                at = found->second;
                continue;
            }
            const int added = static_cast<int>(trie.size());
            trie.push_back({});
            trie.back().Character = c;
            trie.back().Parent = at;
            trie[static_cast<std::size_t>(at)].Children.emplace(c, added);
            at = added;
        }
        trie[static_cast<std::size_t>(at)].Word = &word;
    }
    // Checked once the whole tree is built, against the 16-bit node indexes.
    if (trie.size() > ThesaurusLimits::kMaxNodes)
        throw ThesaurusLimitError("the tree takes " + std::to_string(trie.size()) + " nodes, more than 65,536");

    // Words below each node (children always come after their parent).
    for (std::size_t i = trie.size(); i-- > 1;) {
        // Runs from the last node back to position 1, so each child's count is complete before it
        // is added to its parent; the root ends with the total.
        auto& node = trie[i];
        if (node.Word) ++node.WordsBelow;
        trie[static_cast<std::size_t>(node.Parent)].WordsBelow += node.WordsBelow;
    }

    // Number the nodes depth first, children in ascending order; the highest
    // node below which only one word continues becomes that word's tail head.
    std::vector<int> order;
    order.reserve(trie.size());
    std::map<const std::string*, std::uint32_t> nodeOfWord;
    {
        // Iterative preorder: children are pushed in reverse, so the smallest byte is popped and
        // numbered first, and the root gets index 0.
        std::vector<std::pair<int, bool>> stack{{0, false}};
        while (!stack.empty()) {
            auto [at, inChain] = stack.back();
            stack.pop_back();
            auto& node = trie[static_cast<std::size_t>(at)];
            node.Index = static_cast<std::uint32_t>(order.size());
            order.push_back(at);
            node.InChain = inChain;
            // For {"card", "cat"}: the node for "car" has no word and one word below, so it heads
            // a chain; "d" is in the chain, and "card" is numbered by that head.
            if (!inChain && at != 0 && !node.Word && node.WordsBelow == 1 && !node.Children.empty()) {
                node.TailHead = true;
                // The chain's one word gets the head as its node.
                int leaf = at;
                // Only one word lies below and every leaf ends a word, so following first children
                // reaches it.
                while (!trie[static_cast<std::size_t>(leaf)].Children.empty())
                    leaf = trie[static_cast<std::size_t>(leaf)].Children.begin()->second;
                nodeOfWord[trie[static_cast<std::size_t>(leaf)].Word] = node.Index;
            } else if (!inChain && node.Word) {
                nodeOfWord[node.Word] = node.Index;
            }
            // Everything below a head is in its chain: it gets no word mark, no parent and no tail
            // head of its own.
            const bool childrenInChain = inChain || node.TailHead;
            for (auto it = node.Children.rbegin(); it != node.Children.rend(); ++it)
                stack.emplace_back(it->second, childrenInChain);
        }
    }

    // Node table and link area.
    std::vector<std::uint8_t> nodes;
    std::vector<std::uint8_t> links;
    nodes.reserve(4 * order.size());
    const std::vector<std::uint32_t> noReferences;
    // Each node's 32-bit value holds its link offset in the low bits, its byte in the top byte,
    // and flag bits.
    for (const int at : order) {
        const auto& node = trie[static_cast<std::size_t>(at)];
        // Where this node's link record starts in the link area.
        const std::size_t offset = links.size();
        if (offset > TThesaurusFile::kOffsetMask) throw ThesaurusLimitError("the link area exceeds 1,048,576 bytes");
        std::uint32_t value = static_cast<std::uint32_t>(offset) | (std::uint32_t{node.Character} << 24);

        // One child is stored as its index alone and flagged; otherwise a count byte (0 for a
        // leaf) and the child indexes in ascending byte order.
        if (node.Children.size() == 1) {
            value |= TThesaurusFile::kSingleChild;
            PutU16(links, trie[static_cast<std::size_t>(node.Children.begin()->second)].Index);
        } else {
            if (node.Children.size() > ThesaurusLimits::kMaxChildren)
                throw ThesaurusLimitError("a node has more than 255 children");
            links.push_back(static_cast<std::uint8_t>(node.Children.size()));
            for (const auto& [c, child] : node.Children) PutU16(links, trie[static_cast<std::size_t>(child)].Index);
        }
        // Nodes of a chain are spelled from their head downwards and need no
        // parent; a child of the root has parent 0, which is left out.
        if (!node.InChain && node.Parent > 0) {
            // The parent index is stored after the child links.
            value |= TThesaurusFile::kHasParent;
            PutU16(links, trie[static_cast<std::size_t>(node.Parent)].Index);
        }
        const std::string* word = nullptr;
        // A tail head carries the references of the word at the end of its chain.
        if (node.TailHead) {
            value |= TThesaurusFile::kTailHead;
            int leaf = at;
            while (!trie[static_cast<std::size_t>(leaf)].Children.empty())
                leaf = trie[static_cast<std::size_t>(leaf)].Children.begin()->second;
            word = trie[static_cast<std::size_t>(leaf)].Word;
        } else if (!node.InChain && node.Word) {
            value |= TThesaurusFile::kWordEnd;
            word = node.Word;
        }
        // A count byte and then each 16-bit reference; a word without references still writes a
        // count of 0.
        if (word) {
            const auto found = FReferences.find(*word);
            const auto& refs = found != FReferences.end() ? found->second : noReferences;
            links.push_back(static_cast<std::uint8_t>(refs.size()));
            for (const std::uint32_t r : refs) PutU16(links, r);
        }
        PutU32(nodes, value);
    }
    // The per-node check covers only record starts; this one covers the end of the last record.
    if (links.size() > ThesaurusLimits::kMaxLinkArea)
        throw ThesaurusLimitError("the link area exceeds 1,048,576 bytes");

    // Meaning table and word lists.
    auto indexOf = [&](const std::string& word) { return nodeOfWord.at(&*FWords.find(word)); };
    // Per meaning: the headword's node, four 16-bit list lengths, and the 32-bit offset of its
    // words in the list area.
    std::vector<std::uint8_t> meanings;
    std::vector<std::uint8_t> lists;
    for (const auto& meaning : FMeanings) {
        // A word's node is its word-end node or its chain's tail head, as recorded while
        // numbering.
        PutU16(meanings, indexOf(meaning.Headword));
        for (const auto& list : meaning.Lists) {
            if (list.size() > ThesaurusLimits::kMaxListLength) throw ThesaurusLimitError("a word list is too long");
            PutU16(meanings, static_cast<std::uint32_t>(list.size()));
        }
        if (lists.size() > 0xFFFFFFFFu) throw ThesaurusLimitError("the word-list area exceeds 4 GiB");
        PutU32(meanings, static_cast<std::uint32_t>(lists.size()));
        for (const auto& list : meaning.Lists)
            for (const auto& word : list) PutU16(lists, indexOf(word));
    }

    // Layout: header, name, five category names, node count and table, link size and area, meaning
    // count and table, list size and area, trailer.
    std::vector<std::uint8_t> out;
    std::string header = Header;
    // Cut or padded with NULs to the fixed header size.
    header.resize(TThesaurusFile::kHeaderSize, '\0');
    out.insert(out.end(), header.begin(), header.end());
    PutShortString(out, Name, "the thesaurus name");
    for (const auto& category : CategoryNames) PutShortString(out, category, "a category name");
    PutU32(out, static_cast<std::uint32_t>(order.size()));
    out.insert(out.end(), nodes.begin(), nodes.end());
    PutU32(out, static_cast<std::uint32_t>(links.size()));
    out.insert(out.end(), links.begin(), links.end());
    // Fits 16 bits, as the meaning count was checked first.
    PutU16(out, static_cast<std::uint32_t>(FMeanings.size()));
    out.insert(out.end(), meanings.begin(), meanings.end());
    PutU32(out, static_cast<std::uint32_t>(lists.size()));
    out.insert(out.end(), lists.begin(), lists.end());
    // Written as it is, without a length.
    out.insert(out.end(), Trailer.begin(), Trailer.end());
    return out;
}

}  // namespace scrivona
