/*
 * Builds the byte image of a compiled main dictionary from a word list, and supplies helpers that
 * read word lists and propose extra words for them. CompileMainDictionary filters, sorts and
 * deduplicates the words, builds a plain letter trie (buildTrie), and folds single-child chains
 * into nodes carrying extra characters (compress). It then gives each node a global index that
 * groups nodes into tables by their number of extra characters. Child links become either a direct
 * node index or an offset into a child-index block. The output is banner, header, node records,
 * block, first-character table and a zeroed trailing table, in that order.
 */
#include "spelling/MainDictionaryCompiler.h"

#include <algorithm>
#include <unordered_map>

namespace scrivona {

namespace {

using namespace qxm;

// Writes the low 16 bits little-endian, low byte first, and drops higher bits: 0x1234 gives 0x34
// then 0x12.
void putU16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Little-endian 32 bits: the low half goes first, so 0x11223344 gives 44 33 22 11.
void putU32(std::string& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// UTF-8 -> UTF-16 units; malformed sequences become U+FFFD.
std::u16string utf16Of(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            // C2–DF lead two-byte sequences, E0–EF three and F0–F4 four; continuation bytes and
            // C0/C1 get 0 and become a single U+FFFD.
            const std::size_t need = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
            if (need && i + need <= s.size()) {
                // 0x7F >> need keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for
                // three, 0x07 for four.
                char32_t v = b & (0x7F >> need);
                bool ok = true;
                for (std::size_t j = 1; j < need; ++j) {
                    const auto c = static_cast<unsigned char>(s[i + j]);
                    if ((c & 0xC0) != 0x80) ok = false;
                    v = (v << 6) | (c & 0x3F);
                }
                // Rejects overlong forms; two-byte ones are already shortest because C0 and C1
                // were excluded. E0 80 80, for example, decodes to 0 < 0x800 and is refused.
                const bool shortest = need == 2 || (need == 3 && v >= 0x800) || (need == 4 && v >= 0x10000);
                // On any failure only the lead byte is consumed and one U+FFFD is emitted, so the
                // following bytes are examined again as possible leads.
                if (ok && shortest && v <= 0x10FFFF && !(v >= 0xD800 && v < 0xE000)) {
                    cp = v;
                    len = need;
                }
            }
        }
        i += len;
        // Code points above the BMP become a surrogate pair: U+1F600 gives 0xF600, so high
        // 0xD800+0x3D = 0xD83D and low 0xDC00+0x200 = 0xDE00.
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// Bytes 0x80 and up are allowed; only the empty word, words over kMaxWordLength bytes, and words
// with a control byte are refused.
bool isStorable(const std::string& word) {
    if (word.empty() || word.size() > kMaxWordLength) return false;
    for (unsigned char c : word)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// The plain letter trie: one node per character.
struct TrieNode {
    std::uint8_t ch = 0;
    bool endOfWord = false;
    std::vector<std::uint32_t> children;  // in byte order
};

// Requires the words sorted and unique; node 0 is the root. Each word reuses the path of the
// prefix it shares with the previous word: after "cat", "cats" has common = 3, keeps four path
// entries and adds only an 's' node under 't'.
std::vector<TrieNode> buildTrie(const std::vector<std::string>& sorted) {
    std::vector<TrieNode> trie(1);
    std::vector<std::uint32_t> path{0};  // path[d] = node spelling the first d characters of the previous word
    const std::string* previous = nullptr;
    for (const std::string& word : sorted) {
        std::size_t common = 0;
        if (previous)
            while (common < previous->size() && common < word.size() && (*previous)[common] == word[common]) ++common;
        // Cutting the path to the shared prefix means the new characters branch off at the right
        // depth; earlier words' nodes are never revisited.
        path.resize(common + 1);
        for (std::size_t d = common; d < word.size(); ++d) {
            const auto id = static_cast<std::uint32_t>(trie.size());
            trie.push_back({static_cast<std::uint8_t>(word[d]), false, {}});
            trie[path.back()].children.push_back(id);
            path.push_back(id);
        }
        trie[path.back()].endOfWord = true;
        previous = &word;
    }
    // A lookup scans a node's children in stored order until one matches, so
    // children with more words below them come first (ties in byte order):
    // they are the likelier next characters of a word in a text.
    std::vector<std::uint32_t> below(trie.size(), 0);
    // below[i] counts the words ending at or under node i; walking ids downward counts every child
    // before its parent.
    for (std::size_t i = trie.size(); i-- > 0;) {  // children come after their parent
        below[i] = trie[i].endOfWord ? 1 : 0;
        for (std::uint32_t c : trie[i].children) below[i] += below[c];
    }
    // The stable sort keeps the byte order from building among children with equal counts.
    for (TrieNode& n : trie)
        std::stable_sort(n.children.begin(), n.children.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return below[a] > below[b]; });
    return trie;
}

// A node of the file: its own character, up to eight extra characters, and
// its children (ids into the same vector).
struct FileNode {
    std::uint8_t ch = 0;
    bool endOfWord = false;
    std::string extras;
    std::vector<std::uint32_t> children;
};

// Compresses the trie: below the first level, a node takes on the characters
// of a following chain whose nodes have one child and end no word, as long as
// the chain's last node still has children.
//
// Node ids follow the order of a lookup: the children of a node get
// consecutive ids (a lookup scans them side by side), and the children of its
// first child follow right after, depth first. A walk down one word then
// touches nearby records instead of one far-off record per level, which
// matters once the tables outgrow the processor's caches.
std::vector<FileNode> compress(const std::vector<TrieNode>& trie) {
    // The root keeps id 0 and never takes extra characters.
    std::vector<FileNode> nodes(1);
    nodes[0].ch = trie[0].ch;
    nodes[0].endOfWord = trie[0].endOfWord;
    struct Pending {
        std::uint32_t fileId;
        std::uint32_t trieLast;  // the trie node whose children become the file node's
        std::uint32_t depth;
    };
    // A stack of pending nodes gives depth-first numbering; each entry names the trie node whose
    // children become the file node's children.
    std::vector<Pending> stack{{0, 0, 0}};
    std::vector<Pending> group;
    while (!stack.empty()) {
        const Pending p = stack.back();
        stack.pop_back();
        group.clear();
        for (std::uint32_t child : trie[p.trieLast].children) {
            const auto id = static_cast<std::uint32_t>(nodes.size());
            FileNode node;
            node.ch = trie[child].ch;
            node.endOfWord = trie[child].endOfWord;
            std::uint32_t last = child;
            // Depth 1 is a child of the root, so first-level nodes stay single characters and can
            // match the first-character table one byte each.
            if (p.depth + 1 >= 2) {
                // Example: with "string" and "strong", the 't' node (depth 2) takes on 'r', whose
                // two children end the chain, so 't' gets extras "r" and children 'i' and 'o'.
                while (node.extras.size() < kMaxExtraChars && trie[last].children.size() == 1) {
                    const TrieNode& next = trie[trie[last].children[0]];
                    // A node that ends a word or is a leaf keeps its own record, so end-of-word
                    // flags are never lost inside a node's extras.
                    if (next.endOfWord || next.children.empty()) break;
                    node.extras += static_cast<char>(next.ch);
                    last = trie[last].children[0];
                }
            }
            nodes.push_back(std::move(node));
            // File children keep the trie's order, with more words below first.
            nodes[p.fileId].children.push_back(id);
            group.push_back({id, last, p.depth + 1});
        }
        // The first child is expanded first.
        for (auto it = group.rbegin(); it != group.rend(); ++it)
            if (!trie[it->trieLast].children.empty()) stack.push_back(*it);
    }
    return nodes;
}

// Narrow indexes take two little-endian bytes. Wide ones are big-endian: small ones take two bytes
// with the top bit of the first set, larger ones take three.
void putChildIndex(std::string& block, std::uint32_t index, bool wide) {
    if (!wide) {
        putU16(block, index);
    } else if (index <= kMaxShortWideIndex) {
        block += static_cast<char>(0x80 | (index >> 8));
        block += static_cast<char>(index & 0xFF);
    } else if (index <= kMaxWideIndex) {
        block += static_cast<char>(index >> 16);
        block += static_cast<char>((index >> 8) & 0xFF);
        block += static_cast<char>(index & 0xFF);
    } else {
        throw EMainDictionaryCompileError("too many nodes: a child index does not fit in 23 bits");
    }
}

// The base letter of an accented Latin letter, 0 for a letter without one
// (ligatures, ß, ð, þ, ł), the character itself below 0x80.
char32_t baseLetter(char32_t c) {
    // ASCII is returned as it is; the table is built once, on the first call for a non-ASCII
    // character.
    if (c < 0x80) return c;
    static const std::unordered_map<char32_t, char32_t> table = [] {
        std::unordered_map<char32_t, char32_t> t;
        const std::u32string from =
            U"ÀÁÂÃÄÅàáâãäåÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝýÿŸ"
            U"ŠšŽžČčĆćĘęĄąŃńŚśŹźŻżŘřĚěŮůŤťĎďŇňŐőŰűĽľĹĺŔŕĂăŞşŢţ";
        const std::u32string to =
            U"AAAAAAaaaaaaCcEEEEeeeeIIIIiiiiNnOOOOOOooooooUUUUuuuuYyyY"
            U"SsZzCcCcEeAaNnSsZzZzRrEeUuTtDdNnOoUuLlLlRrAaSsTt";
        // Letters pair by position, so both strings must keep the same length and order.
        for (std::size_t i = 0; i < from.size(); ++i) t[from[i]] = to[i];
        return t;
    }();
    const auto it = table.find(c);
    return it == table.end() ? 0 : it->second;
}

bool isLowerAscii(const std::string& w) {
    if (w.empty()) return false;
    for (char c : w)
        if (c < 'a' || c > 'z') return false;
    return true;
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Each word with a non-ASCII byte is rewritten with every such byte replaced by its base letter in
// code page `cp`. A word with any byte lacking a base is dropped, and so are results already in
// the list. "café" yields "cafe" unless "cafe" is listed; the set sorts the output and removes
// duplicates.
std::vector<std::string> AccentFreeVariants(const std::vector<std::string>& words, CodePage cp) {
    std::set<std::string> listed(words.begin(), words.end());
    std::set<std::string> out;
    for (const std::string& w : words) {
        std::string plain;
        bool accented = false, ok = true;
        for (unsigned char b : w) {
            if (b < 0x80) {
                plain += static_cast<char>(b);
                continue;
            }
            const char32_t base = baseLetter(decodeByte(b, cp));
            if (base == 0 || base >= 0x80) {
                ok = false;
                break;
            }
            plain += static_cast<char>(base);
            accented = true;
        }
        if (ok && accented && !listed.count(plain)) out.insert(plain);
    }
    return {out.begin(), out.end()};
}

// Lines beginning with a space and empty lines are skipped; the lemma is the text before the first
// space, kept only when it is all a–z.
TVerbTable ReadWordNetVerbs(std::istream& index) {
    TVerbTable verbs;
    std::string line;
    while (std::getline(index, line)) {
        if (line.empty() || line[0] == ' ') continue;
        const std::string lemma = line.substr(0, line.find(' '));
        if (isLowerAscii(lemma)) verbs.Bases.insert(lemma);
    }
    return verbs;
}

// For a listed base verb of three or more letters, adds the missing -s or -ing form when the list
// has the other two of its s, -ed and -ing forms. The spelling follows the -ed and -ing forms
// found, and forms already listed are never returned.
std::vector<std::string> RegularVerbInflections(const std::vector<std::string>& words, const TVerbTable& verbs) {
    const std::set<std::string> listed(words.begin(), words.end());
    const auto has = [&](const std::string& w) { return listed.count(w) != 0; };
    std::set<std::string> out;
    for (const std::string& b : verbs.Bases) {
        // The length check also makes b[b.size() - 2] valid.
        if (b.size() < 3 || !has(b)) continue;
        const char last = b.back();
        const char beforeLast = b[b.size() - 2];
        const bool consonantY = last == 'y' && !isVowel(beforeLast);
        const std::string stemNoE = last == 'e' ? b.substr(0, b.size() - 1) : b;
        const std::string doubled = b + last;
        const std::string stemY = b.substr(0, b.size() - 1);

        const bool sForm = has(b + "s") || has(b + "es") || (consonantY && has(stemY + "ies"));
        // Which spelling the -ed and -ing forms in the list follow.
        const bool edDoubled = !isVowel(last) && has(doubled + "ed");
        const bool edY = consonantY && has(stemY + "ied");
        const bool edE = last == 'e' && has(b + "d");
        const bool edPlain = last != 'e' && !consonantY && has(b + "ed");
        const bool ingDoubled = !isVowel(last) && has(doubled + "ing");
        const bool ingE = last == 'e' && (has(stemNoE + "ing") || has(b + "ing"));
        const bool ingPlain = last != 'e' && has(b + "ing");
        const bool edForm = edDoubled || edY || edE || edPlain;
        const bool ingForm = ingDoubled || ingE || ingPlain;

        // Example: "carry" with "carried" and "carrying" but no s form yields "carries", and
        // "watch" likewise yields "watches". Bases ending in 'o' or 'z' get no s form.
        if (!sForm && edForm && ingForm && last != 'o' && last != 'z') {
            if (consonantY)
                out.insert(stemY + "ies");
            else if (endsWith(b, "s") || endsWith(b, "x") || endsWith(b, "ch") || endsWith(b, "sh"))
                out.insert(b + "es");
            else
                out.insert(b + "s");
        }
        // Examples: "agree" with "agreed" and "agrees" gives "agreeing", and "bake" gives
        // "baking". "tie" gives nothing, since it ends in "ie" and edPlain is false for a final
        // 'e'.
        if (!ingForm && edForm && sForm) {
            if (edDoubled && !edPlain)
                out.insert(doubled + "ing");
            else if (edY)
                out.insert(b + "ing");
            else if (edE && (endsWith(b, "ee") || endsWith(b, "oe") || endsWith(b, "ye")))
                out.insert(b + "ing");
            else if (edE && !endsWith(b, "ie"))
                out.insert(stemNoE + "ing");
            else if (edPlain)
                out.insert(b + "ing");
        }
    }
    std::vector<std::string> result;
    for (const std::string& w : out)
        if (!has(w)) result.push_back(w);
    return result;
}

// A byte-order mark is stripped only from the first line. Lines are trimmed of spaces, tabs and
// CR, and blank lines are counted but skipped. Spaces inside a line stay, and a line with a
// character the code page cannot hold is counted in SkippedUnmappable and dropped.
std::vector<std::string> ReadWordList(std::istream& in, CodePage cp, TMainDictionaryCompileStats& stats) {
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        ++stats.Lines;
        if (stats.Lines == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        std::size_t unmapped = 0;
        std::string word = fromUtf8(std::string_view(line).substr(first, last - first + 1), cp, &unmapped);
        if (unmapped != 0) {
            ++stats.SkippedUnmappable;
            continue;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// With a null `statsOut` the counts go to a local object. The skip, duplicate and possessive
// counts are added to the caller's values, while Words, NodeCount and the sizes are overwritten.
std::string CompileMainDictionary(std::vector<std::string> words, const TMainDictionaryCompileOptions& options,
                                  TMainDictionaryCompileStats* statsOut) {
    TMainDictionaryCompileStats local;
    TMainDictionaryCompileStats& stats = statsOut ? *statsOut : local;

    const std::u16string title = utf16Of(options.TitleUtf8);
    // The limit counts UTF-16 units after conversion, so a supplementary character counts two and
    // a malformed byte one.
    if (title.size() > kMaxTitleUnits) throw EMainDictionaryCompileError("the title is longer than 255 UTF-16 units");

    // Storable words, sorted by unsigned byte value, without duplicates.
    const auto invalid =
        std::remove_if(words.begin(), words.end(), [](const std::string& w) { return !isStorable(w); });
    stats.SkippedInvalid += static_cast<std::size_t>(words.end() - invalid);
    words.erase(invalid, words.end());
    std::sort(words.begin(), words.end());
    const auto dup = std::unique(words.begin(), words.end());
    stats.Duplicates += static_cast<std::size_t>(words.end() - dup);
    words.erase(dup, words.end());

    // A word of three or more bytes ending in "'s" or "'S" is dropped only when the word without
    // those two bytes is listed: "Bob's" goes when "Bob" is present. The binary search runs on the
    // full sorted list, which the loop does not change.
    if (options.DropPossessives) {
        std::vector<std::string> kept;
        kept.reserve(words.size());
        for (const std::string& w : words) {
            const std::size_t at = w.size() >= 3 ? w.size() - 2 : std::string::npos;
            const bool possessive = at != std::string::npos && (w.find("'s") == at || w.find("'S") == at);
            if (possessive && std::binary_search(words.begin(), words.end(), w.substr(0, at))) {
                ++stats.DroppedPossessives;
                continue;
            }
            kept.push_back(w);
        }
        words.swap(kept);
    }
    stats.Words = words.size();

    const std::vector<FileNode> nodes = compress(buildTrie(words));

    // Global node indexes: table k holds the nodes with k extra characters,
    // in breadth-first order; the root comes first in table 0.
    std::array<std::uint32_t, kTableCount> counts{};
    // Table k receives every node with exactly k extra characters.
    for (const FileNode& n : nodes) ++counts[n.extras.size()];
    std::array<std::uint32_t, kTableCount> next{};
    // Prefix sums give each table's first index: counts 5, 3, 2 put table 0 at 0–4, table 1 at 5–7
    // and table 2 at 8–9.
    for (unsigned k = 1; k < kTableCount; ++k) next[k] = next[k - 1] + counts[k - 1];
    std::vector<std::uint32_t> indexOf(nodes.size());
    std::vector<std::uint32_t> order(nodes.size());  // file position -> node id
    for (std::uint32_t id = 0; id < nodes.size(); ++id) {
        // Within a table, nodes keep the id order from compress, so the root gets global index 0.
        indexOf[id] = next[nodes[id].extras.size()]++;
        order[indexOf[id]] = id;
    }
    const auto nodeCount = static_cast<std::uint32_t>(nodes.size());
    const bool wide = nodeCount >= kWideIndexNodeCount;

    // Child links and the child-index block.
    std::string block;
    std::vector<std::uint32_t> linkOf(nodes.size(), kNoChildren);
    for (std::uint32_t id = 0; id < nodes.size(); ++id) {
        const auto& children = nodes[id].children;
        // A single child is linked by its global index, with no block entry.
        if (children.size() == 1) {
            linkOf[id] = indexOf[children[0]];
            if (linkOf[id] > kMaxLink)
                throw EMainDictionaryCompileError("too many nodes: a node index does not fit in 20 bits");
        } else if (children.size() >= 2) {
            // Two or more children are linked by their block offset. A count byte precedes their
            // indexes only when there are more than kMaxInlineChildren; otherwise the count
            // travels in the node word.
            if (children.size() > 255) throw EMainDictionaryCompileError("a node has more than 255 children");
            linkOf[id] = static_cast<std::uint32_t>(block.size());
            if (linkOf[id] > kMaxLink)
                throw EMainDictionaryCompileError("the child-index block outgrows 20-bit offsets");
            if (children.size() > kMaxInlineChildren) block += static_cast<char>(children.size());
            for (std::uint32_t child : children) putChildIndex(block, indexOf[child], wide);
        }
    }

    // The header holds the banner zero-padded to kHeaderBlockSize, a title-length byte, the title
    // as UTF-16LE units and a zero unit. After them come the language, word count, node count and
    // one count per table.
    std::string out(kBanner, kBannerLength);
    out.resize(kHeaderBlockSize, '\0');
    out += static_cast<char>(title.size());
    for (char16_t u : title) putU16(out, u);
    putU16(out, 0);
    putU32(out, options.LanguageId);
    putU32(out, static_cast<std::uint32_t>(words.size()));
    putU32(out, nodeCount);
    for (std::uint32_t c : counts) putU32(out, c);
    // Records go out in global index order, each a 32-bit word followed by its extras, so a record
    // of table k takes 4 + k bytes.
    for (std::uint32_t id : order) {
        const FileNode& n = nodes[id];
        const std::size_t childCount = n.children.size();
        // A count field of 0 means either no children (link kNoChildren) or too many to inline,
        // when the count byte in the block holds it.
        const unsigned countField = childCount <= kMaxInlineChildren ? static_cast<unsigned>(childCount) : 0;
        putU32(out, nodeWord(n.ch, linkOf[id], countField, n.endOfWord));
        out += n.extras;
    }
    // The block is preceded by its size as 32 bits.
    putU32(out, static_cast<std::uint32_t>(block.size()));
    out += block;

    // First-character table: the root's children, sharing their child lists.
    std::string firstChars(kFirstCharTableSize, '\0');
    // Entries for bytes that begin no word stay all zero.
    for (std::uint32_t id : nodes[0].children) {
        const FileNode& n = nodes[id];
        const std::size_t childCount = n.children.size();
        std::uint32_t link = 0;
        // Large lists skip the block's count byte, since the entry's own count byte already holds
        // the number of children.
        if (childCount == 1)
            link = linkOf[id];
        else if (childCount > kMaxInlineChildren)
            link = linkOf[id] + 1;  // past the count byte
        else if (childCount >= 2)
            link = linkOf[id];
        std::string entry;
        entry += static_cast<char>(n.endOfWord ? 1 : 0);
        entry += static_cast<char>(childCount);
        // The entry holds the end-of-word byte, the child count byte, two zero bytes and the
        // 32-bit link, placed at the slot of its first character.
        putU16(entry, 0);
        putU32(entry, link);
        firstChars.replace(n.ch * kFirstCharEntrySize, kFirstCharEntrySize, entry);
    }
    out += firstChars;
    // The trailing table is written as zeros only.
    out.append(kTrailingTableSize, '\0');

    stats.NodeCount = nodeCount;
    stats.TableCounts = counts;
    stats.ChildIndexBytes = block.size();
    stats.FileSize = out.size();
    return out;
}

}  // namespace scrivona
