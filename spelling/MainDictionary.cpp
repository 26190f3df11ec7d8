#include "spelling/MainDictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "platform/core/MappedFile.h"
#include "spelling/PhoneticCoder.h"
#include "spelling/SingleEdits.h"

namespace scrivona {

namespace {

// UTF-16LE units up to the first zero -> code points (lone surrogates become
// U+FFFD).
std::u32string decodeUtf16(const std::uint8_t* p, std::size_t units) {
    std::u32string out;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t u = loadU16LE(p + 2 * i);
        if (u == 0) break;
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units) {
            const char32_t low = loadU16LE(p + 2 * i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                out += 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                ++i;
                continue;
            }
        }
        out += (u >= 0xD800 && u < 0xE000) ? char32_t(0xFFFD) : u;
    }
    return out;
}

}  // namespace

TMainDictionary::~TMainDictionary() { deactivate(); }

void TMainDictionary::Open(const std::string& fileName) {
    using namespace qxm;
    // The header is read with one pread: the file is mapped only on activation.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    hitCount_ = 0;
    const bool wasActive = active_;
    deactivate();

    // Banner block, title length, the longest title and the numbers.
    std::uint8_t p[kHeaderBlockSize + 2 * kMaxTitleUnits + kFixedHeaderFields];
    std::size_t got = 0;
    if (static_cast<std::uint64_t>(st.st_size) > kHeaderBlockSize) {
        while (got < sizeof p) {
            const ssize_t n = ::pread(fd, p + got, sizeof p - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    if (got <= kHeaderBlockSize) return;
    if (std::memcmp(p, kBanner, kBannerLength) != 0) return;
    const std::uint8_t titleUnits = p[kHeaderBlockSize];
    const std::size_t numbersAt = kHeaderBlockSize + 1 + 2 * std::size_t(titleUnits) + 2;
    // The header fields must be there in full; a file cut inside them is not
    // a dictionary.
    if (got < numbersAt + 12 + 4 * kTableCount) return;

    const std::u32string title = decodeUtf16(p + kHeaderBlockSize + 1, titleUnits + 1);
    languageId_ = loadU32LE(p + numbersAt);
    wordCount_ = loadU32LE(p + numbersAt + 4);
    nodeCount_ = loadU32LE(p + numbersAt + 8);
    for (unsigned k = 0; k < kTableCount; ++k) counts_[k] = loadU32LE(p + numbersAt + 12 + 4 * k);
    starts_[0] = numbersAt + 12 + 4 * kTableCount;
    firsts_[0] = 0;
    for (unsigned k = 1; k <= kTableCount; ++k) {
        starts_[k] = starts_[k - 1] + std::uint64_t(counts_[k - 1]) * (k + 3);
        firsts_[k] = firsts_[k - 1] + counts_[k - 1];
    }
    title_.clear();
    titleUtf8_.clear();
    for (char32_t c : title) {
        appendUtf8(titleUtf8_, c);
        const int b = encodeChar(c, Charset());
        title_ += b < 0 ? kUnmappableByte : static_cast<char>(b);
    }
    fileName_ = fileName;
    damaged_ = false;
    if (wasActive) SetActive(true);
}

void TMainDictionary::SetActive(bool value) {
    if (fileName_.empty() || value == active_) return;
    if (value)
        activate();
    else
        deactivate();
}

bool TMainDictionary::activate() {
    using namespace qxm;
    if (damaged_) return false;
    if (!file_.open(fileName_)) return false;
    const std::uint64_t size = file_.size();
    const std::uint64_t end = starts_[kTableCount];
    if (!(size > end + 4)) {
        deactivate();
        return false;
    }
    childBlockSize_ = loadU32LE(file_.data() + end);
    const std::uint64_t firstCharAt = end + 4 + childBlockSize_;
    if (size < firstCharAt + kFirstCharTableSize + kTrailingTableSize) {
        deactivate();
        return false;
    }
    childBlock_ = file_.data() + end + 4;
    for (unsigned k = 0; k < kTableCount; ++k) tables_[k] = file_.data() + starts_[k];
    wideIndexes_ = nodeCount_ >= kWideIndexNodeCount;
    active_ = true;

    // The first-character table is copied so that the first character costs
    // one array access; its links are checked once here instead of per lookup.
    const std::uint8_t* fc = file_.data() + firstCharAt;
    for (unsigned c = 0; c < 256; ++c) {
        const std::uint8_t* e = fc + c * kFirstCharEntrySize;
        FirstChar& entry = firstChars_[c];
        entry.isWord = e[0] != 0;
        entry.children.count = e[1];
        entry.children.link = loadU32LE(e + 4);
        if (!checkChildList(entry.children)) {
            markDamaged();
            return false;
        }
    }
    const std::uint8_t* tail = fc + kFirstCharTableSize;
    for (unsigned c = 0; c < 256; ++c) trailing_[c] = loadU32LE(tail + 4 * c);
    return true;
}

void TMainDictionary::SetResumeLookups(bool value) {
    resume_ = value;
    lastWord_.clear();
    lastSteps_.clear();
}

void TMainDictionary::deactivate() {
    lastWord_.clear();
    lastSteps_.clear();
    file_.close();
    active_ = false;
    childBlock_ = nullptr;
    childBlockSize_ = 0;
    for (auto& t : tables_) t = nullptr;
}

void TMainDictionary::markDamaged() {
    damaged_ = true;
    deactivate();
}

// The record of node `index` and its table (its number of extra characters);
// nullptr for an index beyond the tables.
[[gnu::always_inline]] inline const std::uint8_t* TMainDictionary::recordOf(std::uint32_t index, unsigned& k) const {
    if (index < firsts_[1]) {  // most nodes carry no extra characters
        k = 0;
        return tables_[0] + std::size_t(index) * 4;
    }
    if (index >= firsts_[qxm::kTableCount]) return nullptr;
    k = 1;
    while (k < qxm::kMaxExtraChars && index >= firsts_[k + 1]) ++k;
    return tables_[k] + (index - firsts_[k]) * (4 + k);
}

[[gnu::always_inline]] inline TMainDictionary::Find TMainDictionary::found(const std::uint8_t* record, unsigned k,
                                                                           Node& out) {
    out.word = loadU32LE(record);
    out.extras = record + 4;
    out.extraCount = k;
    return Find::Found;
}

[[gnu::always_inline]] inline bool TMainDictionary::nodeAt(std::uint32_t index, Node& out) const {
    unsigned k = 0;
    const std::uint8_t* record = recordOf(index, k);
    if (!record) return false;
    found(record, k, out);
    return true;
}

inline bool TMainDictionary::childrenOf(const Node& node, ChildList& out) const {
    const std::uint32_t count = (node.word >> 28) & 7;
    const std::uint32_t link = (node.word >> 8) & qxm::kLinkMask;
    if (count > 0) {
        out = {count, link};
    } else if (link == qxm::kNoChildren) {
        out = {0, 0};
    } else {
        // Eight or more children: a count byte, then the indexes.
        if (link >= childBlockSize_) return false;
        out = {childBlock_[link], link + 1};
    }
    return true;
}

inline bool TMainDictionary::nextChildIndex(std::uint64_t& offset, std::uint32_t& index) const {
    if (!wideIndexes_) {
        if (offset + 2 > childBlockSize_) return false;
        index = loadU16LE(childBlock_ + offset);
        offset += 2;
        return true;
    }
    if (offset + 2 > childBlockSize_) return false;
    const std::uint8_t* p = childBlock_ + offset;
    if (p[0] & 0x80) {
        index = ((p[0] & 0x7Fu) << 8) | p[1];
        offset += 2;
        return true;
    }
    if (offset + 3 > childBlockSize_) return false;
    index = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    offset += 3;
    return true;
}

// The hot loop of every lookup: scans a child list for the node of `ch`,
// reading only each child's own character until one matches.
[[gnu::always_inline]] inline TMainDictionary::Find TMainDictionary::findChild(const ChildList& list, std::uint8_t ch,
                                                                               Node& out) const {
    if (list.count == 1) {
        if (!nodeAt(list.link, out)) return Find::Damaged;
        return out.ch() == ch ? Find::Found : Find::Missing;
    }
    const std::uint8_t* block = childBlock_;
    const std::uint64_t size = childBlockSize_;
    std::uint64_t offset = list.link;
    unsigned k = 0;
    if (!wideIndexes_) {
        // Every index has two bytes: check the whole list once.
        if (offset + 2 * std::uint64_t(list.count) > size) return Find::Damaged;
        for (std::uint32_t i = 0; i < list.count; ++i, offset += 2) {
            const std::uint8_t* record = recordOf(loadU16LE(block + offset), k);
            if (!record) return Find::Damaged;
            if (record[0] == ch) return found(record, k, out);
        }
        return Find::Missing;
    }
    for (std::uint32_t i = 0; i < list.count; ++i) {
        if (offset + 2 > size) return Find::Damaged;
        const std::uint32_t b0 = block[offset];
        std::uint32_t index;
        if (b0 & 0x80) {
            index = ((b0 & 0x7F) << 8) | block[offset + 1];
            offset += 2;
        } else {
            if (offset + 3 > size) return Find::Damaged;
            index = (b0 << 16) | (std::uint32_t(block[offset + 1]) << 8) | block[offset + 2];
            offset += 3;
        }
        const std::uint8_t* record = recordOf(index, k);
        if (!record) return Find::Damaged;
        if (record[0] == ch) return found(record, k, out);
    }
    return Find::Missing;
}

bool TMainDictionary::checkChildList(const ChildList& list) const {
    if (list.count == 0) return true;
    Node node;
    if (list.count == 1) return nodeAt(list.link, node);
    std::uint64_t offset = list.link;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        std::uint32_t index = 0;
        if (!nextChildIndex(offset, index) || !nodeAt(index, node)) return false;
    }
    return true;
}

bool TMainDictionary::IsWord(std::string_view word) {
    if (!active_) {
        SetActive(true);
        if (!active_) return false;
    }
    if (word.empty()) return false;
    const FirstChar& first = firstChars_[static_cast<std::uint8_t>(word[0])];
    if (word.size() == 1) return first.isWord;
    // Suggestion candidates come in runs sharing most of their letters: the
    // walk resumes at the deepest child list the last word passed through
    // within the prefix both share.
    ChildList list = first.children;
    std::size_t pos = 1;
    if (resume_) {
        std::size_t shared = 0;
        const std::size_t most = std::min(word.size(), lastWord_.size());
        while (shared < most && word[shared] == lastWord_[shared]) ++shared;
        while (!lastSteps_.empty() && (lastSteps_.back().pos > shared || lastSteps_.back().pos >= word.size()))
            lastSteps_.pop_back();
        if (!lastSteps_.empty()) {
            list = lastSteps_.back().list;
            pos = lastSteps_.back().pos;
            lastSteps_.pop_back();
        }
        lastWord_.assign(word.data(), word.size());
    }
    for (;;) {
        if (resume_) lastSteps_.push_back({pos, list});
        if (list.count == 0) return false;
        Node node;
        switch (findChild(list, static_cast<std::uint8_t>(word[pos]), node)) {
            case Find::Found: break;
            case Find::Missing: return false;
            case Find::Damaged: markDamaged(); return false;
        }
        if (pos + 1 == word.size()) return node.endOfWord();
        // The extra characters continue the word and never end it.
        const unsigned k = node.extraCount;
        if (word.size() - pos - 1 <= k) return false;
        if (k != 0 && std::memcmp(node.extras, word.data() + pos + 1, k) != 0) return false;
        pos += 1 + k;
        if (!childrenOf(node, list)) {
            markDamaged();
            return false;
        }
    }
}

// One sound-alike search: walks the subtree under the word's prefix, building
// each path in a fixed buffer and testing every word on it.
class TMainDictionary::Enumeration {
public:
    Enumeration(TMainDictionary& dict, const TPhoneticCoder& map, std::string code, std::vector<std::string>& matches)
        : dict_(dict), map_(map), code_(std::move(code)), matches_(matches) {
        // A trie reaches each node by one path only, so a well-formed file is
        // walked in at most as many visits as it has nodes. Links that loop
        // back or share subtrees cannot make the walk run away.
        budget_ = dict.firsts_[qxm::kTableCount];
        for (const std::string& m : matches_) known_.insert(cpLower(m, dict_.Charset()));
    }

    // Enumerates `node` with the path up to just before its own character
    // already in the buffer (`length` characters) and `progress` the code
    // settled along that path. False stops the walk.
    bool run(const Node& node, std::size_t length, const TPhoneticProgress& progress) {
        if (full()) return false;
        if (visits_++ >= budget_) return false;
        const std::size_t end = length + 1 + node.extraCount;
        if (end > qxm::kEnumerationBufferSize) return true;  // no word this long fits: skip the subtree
        buffer_[length] = static_cast<char>(node.ch());
        TPhoneticProgress here = progress;
        if (resumeCode_) {
            map_.SettleCode(std::string_view(buffer_, length + 1), here);
            if (!canReachCode(here)) return true;
        }
        if (node.endOfWord() && !test(length + 1, here)) return true;
        std::memcpy(buffer_ + length + 1, node.extras, node.extraCount);
        if (resumeCode_ && node.extraCount) {
            map_.SettleCode(std::string_view(buffer_, end), here);
            if (!canReachCode(here)) return true;
        }
        ChildList list;
        if (!dict_.childrenOf(node, list)) return damaged();
        if (list.count == 1) {
            Node child;
            if (!dict_.nodeAt(list.link, child)) return damaged();
            return run(child, end, here);
        }
        std::uint64_t offset = list.link;
        for (std::uint32_t i = 0; i < list.count; ++i) {
            std::uint32_t index = 0;
            Node child;
            if (!dict_.nextChildIndex(offset, index) || !dict_.nodeAt(index, child)) return damaged();
            if (!run(child, end, here)) return false;
        }
        return true;
    }

    bool wasDamaged() const { return damaged_; }
    char* buffer() { return buffer_; }

private:
    bool full() const { return matches_.size() >= qxm::kMaxPhoneticMatches; }

    bool damaged() {
        damaged_ = true;
        return false;
    }

    // Every word below a path starts its code with the path's settled code:
    // when that is not the start of the code sought, nothing below matches.
    bool canReachCode(const TPhoneticProgress& progress) const {
        return progress.length <= code_.size() && std::memcmp(progress.code, code_.data(), progress.length) == 0;
    }

    // True to go on below the candidate, false to skip its subtree.
    bool test(std::size_t length, const TPhoneticProgress& settled) {
        const std::string_view candidate(buffer_, length);
        std::string computed;
        std::string_view code;
        TPhoneticProgress finished = settled;
        if (resumeCode_) {
            map_.FinishCode(candidate, finished);
            code = finished.Code();
        } else {
            computed = map_.PhoneticCode(candidate);
            code = computed;
        }
        if (code != code_) return code.size() <= code_.size();
        if (full()) return false;
        if (known_.insert(cpLower(candidate, dict_.Charset())).second) matches_.emplace_back(candidate);
        return true;
    }

    TMainDictionary& dict_;
    const TPhoneticCoder& map_;
    const std::string code_;
    const bool resumeCode_ = map_.CanResumeCode();
    std::vector<std::string>& matches_;
    std::unordered_set<std::string> known_;  // matches_, lower-cased
    std::uint64_t budget_ = 0;
    std::uint64_t visits_ = 0;
    bool damaged_ = false;
    char buffer_[qxm::kEnumerationBufferSize];
};

void TMainDictionary::CollectPhoneticMatches(std::string_view word, const TPhoneticCoder& map,
                                             std::vector<std::string>& matches) {
    std::string code = map.PhoneticCode(word);
    if (code.size() < 2) return;
    const int depth = map.PrefixDepth();
    const std::string_view prefix = word.substr(0, depth > 0 ? std::min<std::size_t>(depth, word.size()) : 0);
    if (!active_) {
        SetActive(true);
        if (!active_) return;
    }
    if (prefix.empty() || prefix.size() >= qxm::kEnumerationBufferSize) return;
    if (matches.size() >= qxm::kMaxPhoneticMatches) return;

    // Walk from the root along the prefix. The prefix may end inside a node's
    // extra characters: that node's words all begin with the prefix.
    Node node;
    if (!nodeAt(0, node)) {
        markDamaged();
        return;
    }
    std::size_t pos = 0;  // prefix characters matched before `node`'s own character
    std::size_t start = 0;
    bool atRoot = true;
    while (pos < prefix.size()) {
        ChildList list;
        if (!childrenOf(node, list)) {
            markDamaged();
            return;
        }
        if (list.count == 0) return;
        Node child;
        switch (findChild(list, static_cast<std::uint8_t>(prefix[pos]), child)) {
            case Find::Found: break;
            case Find::Missing: return;
            case Find::Damaged: markDamaged(); return;
        }
        const std::size_t rest = prefix.size() - pos - 1;
        const std::size_t compared = std::min<std::size_t>(rest, child.extraCount);
        if (std::memcmp(child.extras, prefix.data() + pos + 1, compared) != 0) return;
        node = child;
        atRoot = false;
        start = pos;
        pos += 1 + child.extraCount;
    }
    if (atRoot) return;

    Enumeration walk(*this, map, std::move(code), matches);
    std::memcpy(walk.buffer(), prefix.data(), start);
    walk.run(node, start, TPhoneticProgress{});
    if (walk.wasDamaged()) markDamaged();
}

// The search for words a few edits away: a depth-first walk of the whole
// trie carrying one row of the edit-distance table (restricted
// Damerau-Levenshtein) per path character.
class TMainDictionary::DistanceWalk {
public:
    DistanceWalk(TMainDictionary& dict, std::string_view word, int maxDistance, std::size_t sharedPrefix,
                 std::vector<std::string>& matches)
        : dict_(dict), max_(maxDistance), shared_(sharedPrefix), matches_(matches), cols_(word.size() + 1) {
        const CodePage cp = dict.Charset();
        for (int c = 0; c < 256; ++c) lower_[c] = cpLower(static_cast<unsigned char>(c), cp);
        for (const char c : word) word_.push_back(static_cast<char>(lower_[static_cast<unsigned char>(c)]));
        // One row per path character and the first; never read outside the
        // cells the band of each row writes, so it is left uninitialised.
        rows_.reset(new int[(qxm::kEnumerationBufferSize + 1) * cols_]);
        for (std::size_t j = 0; j < cols_; ++j) rows_[j] = static_cast<int>(j);
        budget_ = dict.firsts_[qxm::kTableCount] + 256;
        for (const std::string& m : matches_) known_.insert(cpLower(m, cp));
    }

    void run() {
        for (int c = 1; c < 256; ++c) {
            const FirstChar& first = dict_.firstChars_[c];
            if (!first.isWord && first.children.count == 0) continue;
            if (!push(static_cast<char>(c))) continue;
            if (first.isWord) test();
            const bool more = children(first.children);
            pop(1);
            if (!more) return;
        }
    }

    bool wasDamaged() const { return damaged_; }

private:
    bool full() const { return matches_.size() >= qxm::kMaxPhoneticMatches; }

    // Appends the row of one more path character; false (and nothing pushed)
    // when every entry of the row is beyond the limit. Only the band of
    // cells within `max_` of the diagonal is computed: every cell outside it
    // is beyond the limit. The cell on each side of the band holds max_ + 1
    // for the next row to read, which stands for every value beyond it.
    bool push(char ch) {
        const std::size_t depth = path_.size();  // rows before: depth + 1
        if (depth + 1 >= qxm::kEnumerationBufferSize) return false;
        const std::size_t r = depth + 1;
        const std::size_t band = static_cast<std::size_t>(max_);
        const unsigned char c = lower_[static_cast<unsigned char>(ch)];
        if (depth < shared_ && (depth >= word_.size() || c != static_cast<unsigned char>(word_[depth]))) return false;
        const int* prev = &rows_[depth * cols_];
        const int* prev2 = depth > 0 ? &rows_[(depth - 1) * cols_] : nullptr;
        int* row = &rows_[r * cols_];
        row[0] = static_cast<int>(r);
        int best = row[0];
        const std::size_t lo = r > band + 1 ? r - band : 1;
        const std::size_t hi = std::min(cols_ - 1, r + band);
        if (lo > 1 && lo - 1 < cols_) row[lo - 1] = max_ + 1;
        const unsigned char before = depth > 0 ? lower_[static_cast<unsigned char>(path_.back())] : 0;
        for (std::size_t j = lo; j <= hi; ++j) {
            const unsigned char w = static_cast<unsigned char>(word_[j - 1]);
            int v = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + (w == c ? 0 : 1)});
            if (prev2 && j > 1 && w == before && static_cast<unsigned char>(word_[j - 2]) == c)
                v = std::min(v, prev2[j - 2] + 1);
            row[j] = v;
            best = std::min(best, v);
        }
        if (hi + 1 < cols_) row[hi + 1] = max_ + 1;
        if (best > max_) return false;
        path_.push_back(ch);
        return true;
    }

    void pop(std::size_t n) { path_.resize(path_.size() - n); }

    void test() {
        // Lengths further apart than the limit leave the last cell outside the band.
        const std::size_t r = path_.size(), n = cols_ - 1;
        if ((r > n ? r - n : n - r) > static_cast<std::size_t>(max_) || r < std::min(shared_, n)) return;
        if (rows_[r * cols_ + n] > max_ || full()) return;
        if (known_.insert(cpLower(path_, dict_.Charset())).second) matches_.push_back(path_);
    }

    // Walks the nodes of a child list; false stops the whole walk.
    bool children(const ChildList& list) {
        if (list.count == 0) return true;
        if (list.count == 1) {
            Node child;
            if (!dict_.nodeAt(list.link, child)) return damaged();
            return node(child);
        }
        std::uint64_t offset = list.link;
        for (std::uint32_t i = 0; i < list.count; ++i) {
            std::uint32_t index = 0;
            Node child;
            if (!dict_.nextChildIndex(offset, index) || !dict_.nodeAt(index, child)) return damaged();
            if (!node(child)) return false;
        }
        return true;
    }

    bool node(const Node& n) {
        if (full() || visits_++ >= budget_) return false;
        if (!push(static_cast<char>(n.ch()))) return true;
        if (n.endOfWord()) test();
        std::size_t pushed = 1;
        bool within = true;
        for (unsigned k = 0; k < n.extraCount && within; ++k) {
            within = push(static_cast<char>(n.extras[k]));
            if (within) ++pushed;
        }
        bool more = true;
        if (within) {
            ChildList list;
            more = dict_.childrenOf(n, list) ? children(list) : damaged();
        }
        pop(pushed);
        return more;
    }

    bool damaged() {
        damaged_ = true;
        return false;
    }

    TMainDictionary& dict_;
    const int max_;
    const std::size_t shared_;  // leading letters every word shares with the word sought
    std::vector<std::string>& matches_;
    const std::size_t cols_;
    std::string word_;
    std::string path_;
    std::unique_ptr<int[]> rows_;  // one row of cols_ entries per path character, and the first
    unsigned char lower_[256];
    std::unordered_set<std::string> known_;
    std::uint64_t budget_ = 0;
    std::uint64_t visits_ = 0;
    bool damaged_ = false;
};

void TMainDictionary::CollectWithinDistance(std::string_view word, int maxDistance, std::vector<std::string>& matches,
                                            std::size_t sharedPrefix) {
    if (word.empty() || maxDistance < 0 || word.size() >= qxm::kEnumerationBufferSize) return;
    if (!active_) {
        SetActive(true);
        if (!active_) return;
    }
    if (matches.size() >= qxm::kMaxPhoneticMatches) return;
    DistanceWalk walk(*this, word, maxDistance, sharedPrefix, matches);
    walk.run();
    if (walk.wasDamaged()) markDamaged();
}

// The single edits of a word that reach a word of the dictionary. The walk
// follows the word's letters (case-blind) down the trie; at each place it
// tries every letter the trie offers there as a replacement and as an
// insertion, the exchange with the next letter, and the letter dropped, and
// follows the rest of the word exactly from there. Its work is the letters
// offered along the word's own path times the few steps each exact follow
// takes before it fails.
class TMainDictionary::SingleEditWalk {
public:
    SingleEditWalk(TMainDictionary& dict, std::string_view word, TSingleEdits& edits) : dict_(dict), edits_(edits) {
        const CodePage cp = dict.Charset();
        for (int c = 0; c < 256; ++c) lower_[c] = cpLower(static_cast<unsigned char>(c), cp);
        for (const char c : word) word_.push_back(static_cast<char>(lower_[static_cast<unsigned char>(c)]));
        edits_.Reset(word_.size(), lower_);
        // Each node is met in a few states (places in the word, edit made or
        // not); a file whose links loop or share subtrees must not make the
        // walk run away.
        budget_ = std::uint64_t(dict.firsts_[qxm::kTableCount]) * 16 + 4096;
    }

    // False when the edits cannot be used.
    bool run() {
        prefix(Cursor{true, nullptr, 0, {}, false}, 0);
        return !failed_ && !sameLetters_;
    }
    bool wasDamaged() const { return damaged_; }

private:
    // A place in the trie between two characters: at the root, within a
    // node's extra characters (`left` of them still to come), or before the
    // node's children. `endsHere`: a word ends at the character just passed.
    struct Cursor {
        bool root = false;
        const std::uint8_t* extras = nullptr;
        unsigned left = 0;
        ChildList children;
        bool endsHere = false;
    };

    bool fail(bool damaged) {
        failed_ = true;
        damaged_ = damaged_ || damaged;
        return false;
    }

    bool cursorOf(const Node& node, Cursor& out) {
        out.root = false;
        out.extras = node.extras;
        out.left = node.extraCount;
        out.endsHere = node.endOfWord();
        if (!dict_.childrenOf(node, out.children)) return fail(true);
        return true;
    }

    // Calls f(character, cursor after it) for each character that can follow
    // `c`; stops when f returns true. False when the walk failed.
    template <class F>
    bool forEachNext(const Cursor& c, F&& f) {
        if (failed_) return false;
        if (c.root) {
            for (int ch = 1; ch < 256; ++ch) {
                const FirstChar& first = dict_.firstChars_[ch];
                if (!first.isWord && first.children.count == 0) continue;
                if (visits_++ >= budget_) return fail(false);
                if (f(static_cast<unsigned char>(ch), Cursor{false, nullptr, 0, first.children, first.isWord})) break;
                if (failed_) return false;
            }
            return !failed_;
        }
        if (c.left > 0) {
            if (visits_++ >= budget_) return fail(false);
            f(c.extras[0], Cursor{false, c.extras + 1, c.left - 1, c.children, false});
            return !failed_;
        }
        const ChildList& list = c.children;
        if (list.count == 0) return true;
        Node node;
        Cursor next;
        if (list.count == 1) {
            if (visits_++ >= budget_) return fail(false);
            if (!dict_.nodeAt(list.link, node)) return fail(true);
            if (!cursorOf(node, next)) return false;
            f(node.ch(), next);
            return !failed_;
        }
        std::uint64_t offset = list.link;
        for (std::uint32_t i = 0; i < list.count; ++i) {
            std::uint32_t index = 0;
            if (visits_++ >= budget_) return fail(false);
            if (!dict_.nextChildIndex(offset, index) || !dict_.nodeAt(index, node)) return fail(true);
            if (!cursorOf(node, next)) return false;
            if (f(node.ch(), next) || failed_) break;
        }
        return !failed_;
    }

    // True when the word's letters from `q` on, in any case, lead from `c` to
    // the end of a word.
    bool exact(const Cursor& c, std::size_t q) {
        if (failed_) return false;
        if (q == word_.size()) return c.endsHere;
        const unsigned char want = static_cast<unsigned char>(word_[q]);
        if (c.root || c.left > 0) {
            bool hit = false;
            forEachNext(c, [&](unsigned char ch, const Cursor& next) {
                hit = lower_[ch] == want && exact(next, q + 1);
                return hit;
            });
            return hit;
        }
        // One scan of the child list, reading only each child's character.
        bool hit = false;
        eachFolded(c.children, want, [&](const Node& node) {
            Cursor next;
            if (!cursorOf(node, next)) return true;
            hit = exact(next, q + 1);
            return hit;
        });
        return hit && !failed_;
    }

    // exact(c, q) and exact(c, q + 1), with one scan of the child list.
    void exactBoth(const Cursor& c, std::size_t q, bool& atQ, bool& atNext) {
        const std::size_t n = word_.size();
        if (c.root || c.left > 0 || q + 1 >= n) {
            atQ = exact(c, q);
            atNext = exact(c, q + 1);
            return;
        }
        const unsigned char want = static_cast<unsigned char>(word_[q]);
        const unsigned char wantNext = static_cast<unsigned char>(word_[q + 1]);
        atQ = atNext = false;
        eachChild(
            c.children, [&](unsigned char ch) { return lower_[ch] == want || lower_[ch] == wantNext; },
            [&](const Node& node) {
                Cursor next;
                if (!cursorOf(node, next)) return true;
                const unsigned char l = lower_[node.ch()];
                if (l == want && !atQ) atQ = exact(next, q + 1);
                if (l == wantNext && !atNext) atNext = exact(next, q + 2);
                return atQ && atNext;
            });
        if (failed_) atQ = atNext = false;
    }

    template <class F>
    void eachFolded(const ChildList& list, unsigned char want, F&& f) {
        eachChild(
            list, [&](unsigned char ch) { return lower_[ch] == want; }, f);
    }

    // Calls f(node) for each node of `list` whose character `wanted` takes,
    // reading only the character of the others; stops when f returns true.
    template <class P, class F>
    void eachChild(const ChildList& list, P&& wanted, F&& f) {
        if (list.count == 0) return;
        Node node;
        if (list.count == 1) {
            if (visits_++ >= budget_) {
                fail(false);
                return;
            }
            if (!dict_.nodeAt(list.link, node)) {
                fail(true);
                return;
            }
            if (wanted(node.ch())) f(node);
            return;
        }
        std::uint64_t offset = list.link;
        for (std::uint32_t i = 0; i < list.count; ++i) {
            std::uint32_t index = 0;
            unsigned k = 0;
            const std::uint8_t* record = nullptr;
            if (visits_++ >= budget_) {
                fail(false);
                return;
            }
            if (!dict_.nextChildIndex(offset, index) || !(record = dict_.recordOf(index, k))) {
                fail(true);
                return;
            }
            if (!wanted(record[0])) continue;
            found(record, k, node);
            if (f(node) || failed_) return;
        }
    }

    // `c` was reached by the word's first `p` letters, in any case, unedited.
    void prefix(const Cursor& c, std::size_t p) {
        const std::size_t n = word_.size();
        if (p == n) {
            if (c.endsHere) sameLetters_ = true;
            forEachNext(c, [&](unsigned char ch, const Cursor& next) {
                if (next.endsHere) edits_.AllowInsert(n, lower_[ch]);
                return false;
            });
            return;
        }
        const unsigned char here = static_cast<unsigned char>(word_[p]);
        if (exact(c, p + 1)) edits_.AllowDrop(p);
        forEachNext(c, [&](unsigned char ch, const Cursor& next) {
            const unsigned char l = lower_[ch];
            if (l == here) prefix(next, p + 1);
            bool inserted = false, replaced = false;
            exactBoth(next, p, inserted, replaced);
            if (replaced && l != here) edits_.AllowReplace(p, l);
            if (inserted) edits_.AllowInsert(p, l);
            if (p + 1 < n && l == static_cast<unsigned char>(word_[p + 1]) && l != here) {
                bool hit = false;
                forEachNext(next, [&](unsigned char ch2, const Cursor& after) {
                    hit = lower_[ch2] == here && exact(after, p + 2);
                    return hit;
                });
                if (hit) edits_.AllowSwap(p);
            }
            return false;
        });
    }

    TMainDictionary& dict_;
    TSingleEdits& edits_;
    std::string word_;
    unsigned char lower_[256];
    bool sameLetters_ = false;
    bool failed_ = false;
    bool damaged_ = false;
    std::uint64_t budget_ = 0;
    std::uint64_t visits_ = 0;
};

bool TMainDictionary::FindSingleEdits(std::string_view word, TSingleEdits& edits) {
    if (word.empty() || word.size() + 2 >= qxm::kEnumerationBufferSize) return false;
    if (!active_) {
        SetActive(true);
        if (!active_) return false;
    }
    if (damaged_) return false;
    SingleEditWalk walk(*this, word, edits);
    const bool usable = walk.run();
    if (walk.wasDamaged()) {
        markDamaged();
        return false;
    }
    return usable;
}

}  // namespace scrivona
