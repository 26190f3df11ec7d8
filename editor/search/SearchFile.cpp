#include "SearchFile.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scrivona {

namespace {

constexpr unsigned char CR = '\r';
constexpr unsigned char LF = '\n';
constexpr std::size_t npos = std::string_view::npos;

std::string errorAt(const char* before, std::size_t position, const char* after) {
    return before + std::to_string(position) + after;
}

// Number of `byte`s in [p, p + n), eight bytes at a time: a byte equal to
// `byte` becomes a zero byte, which becomes 0x80, then 0x01, and the multiply
// adds the eight bytes into the top one.
std::size_t countByte(const unsigned char* p, std::size_t n, unsigned char byte) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const std::uint64_t pattern = ones * byte;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        const std::uint64_t x = word ^ pattern;
        const std::uint64_t zeroes = ~(((x & low7) + low7) | x | low7) >> 7;
        count += static_cast<std::size_t>((zeroes * ones) >> 56);
    }
    for (; i < n; ++i) count += p[i] == byte;
    return count;
}

// The first occurrence of the needle (at least one byte) in the haystack at
// or after `from`: memchr for its first byte, then a comparison. Lines are
// short, so this beats memmem's set-up.
std::size_t findIn(std::string_view haystack, std::string_view needle, std::size_t from) {
    const std::size_t m = needle.size();
    const char first = needle[0];
    while (from + m <= haystack.size()) {
        const void* hit = std::memchr(haystack.data() + from, first, haystack.size() - from - m + 1);
        if (!hit) return npos;
        from = static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data());
        if (std::memcmp(haystack.data() + from + 1, needle.data() + 1, m - 1) == 0) return from;
        ++from;
    }
    return npos;
}

}  // namespace

// ---------------------------------------------------------------------------
// TSearchStream

void TSearchStream::Clear() {
    owned_.clear();
    view_ = {};
    attached_ = false;
    position_ = 0;
}

void TSearchStream::Write(std::string_view bytes) {
    if (attached_) {
        owned_.assign(view_);
        view_ = {};
        attached_ = false;
    }
    owned_.append(bytes);
}

void TSearchStream::Attach(std::string_view bytes) {
    owned_.clear();
    view_ = bytes;
    attached_ = true;
    position_ = 0;
}

// ---------------------------------------------------------------------------
// Compiling

TSearcher::TSearcher() {
    for (int c = 0; c < 256; ++c) foldTable_[c] = static_cast<unsigned char>(c);
}

void TSearcher::Reset() {
    cursor_ = 0;
    cursorLine_ = 0;
    nextCRValid_ = false;
    stopRequested_ = false;
    stream_.SetPosition(0);
}

void TSearcher::SetAnsiCompatible(bool ansi) { ansiCompatible_ = ansi; }

void TSearcher::addElement(Element element, std::size_t cost) {
    if (compiledSize_ + cost > kMaxCompiledSize) throw ESearchError("Buffer overrun!");
    compiledSize_ += cost;
    elements_.push_back(element);
}

void TSearcher::SetPattern(std::string_view pattern) {
    if (pattern.size() > kMaxPatternLength) throw ESearchError("Grep pattern too long. (> 500 characters)");

    // The pattern is compiled against the options and fold in force now; the
    // text is folded the same way when Execute runs.
    compiledCaseSensitive_ = options_.CaseSensitive;
    compiledWholeWord_ = options_.WholeWord;
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        isLetter_[c] = cpIsAlpha(b, codePage_);
        if (compiledCaseSensitive_)
            foldTable_[c] = b;
        else if (ansiCompatible_)
            foldTable_[c] = cpLower(b, codePage_);
        else
            foldTable_[c] = (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + 32) : b;
    }
    elements_.clear();
    compiledSize_ = 0;
    try {
        compile(pattern);
        // The end element and its zero byte.
        if (compiledSize_ + 2 > kMaxCompiledSize) throw ESearchError("Buffer overrun!");
        compiledSize_ += 2;
    } catch (...) {
        // A failed compile keeps what was read before the error.
        planScan();
        throw;
    }
    planScan();
}

void TSearcher::compile(std::string_view p) {
    auto literal = [this](unsigned char c) {
        Element e{Kind::Literal};
        e.literal = fold(c);
        e.accepts[e.literal] = true;
        addElement(e, 2);
    };
    if (!options_.RegularExpression) {
        for (char c : p) literal(static_cast<unsigned char>(c));
        return;
    }
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        Element e{Kind::Any};
        switch (c) {
            case '^':
                e.kind = Kind::LineStart;
                addElement(e, 1);
                break;
            case '$':
                e.kind = Kind::LineEnd;
                addElement(e, 1);
                break;
            case '.':
                e.accepts.fill(true);
                addElement(e, 1);
                break;
            case '\\':
                if (i + 1 >= n)
                    throw ESearchError("Escape character (\"\\\") without a following character does not make sense");
                literal(static_cast<unsigned char>(p[++i]));
                break;
            case ':': {
                if (i + 1 >= n) {
                    literal(c);
                    break;
                }
                const char kind = p[i + 1];
                if (kind == 'a' || kind == 'A') {
                    e.kind = Kind::Letter;
                    e.accepts = isLetter_;
                } else if (kind == 'd' || kind == 'D' || kind == 'n' || kind == 'N') {
                    const bool digit = kind == 'd' || kind == 'D';
                    e.kind = digit ? Kind::Digit : Kind::NonDigit;
                    for (int b = 0; b < 256; ++b) e.accepts[b] = ((b >= '0' && b <= '9') == digit);
                } else if (kind == ' ') {
                    e.kind = Kind::Symbol;
                    for (int b = 1; b <= 64; ++b) e.accepts[b] = b != ' ';
                } else {
                    throw ESearchError(
                        errorAt("Character immediately following: at ", i + 1, " is not a valid grep search criteria"));
                }
                addElement(e, 1);
                ++i;
                break;
            }
            case '[': {
                const std::size_t open = i;
                const std::size_t first = i + 1;
                const bool negated = first < n && p[first] == '^';
                const std::size_t close = p.find(']', first);
                if (close == npos) throw ESearchError(errorAt("Class at ", open + 1, " did not terminate properly"));
                const std::string_view members = p.substr(first, close - first);
                // Members and ranges are collected as written, then folded, so
                // that "[A-Z]" finds every letter of a case-insensitive search
                // and "[^A-Z]" none.
                std::array<bool, 256> set{};
                std::size_t k = 0;
                if (negated) {
                    set['^'] = true;  // "^" is a member of its negated class
                    k = 1;
                }
                while (k < members.size()) {
                    const auto lo = static_cast<unsigned char>(members[k]);
                    if (k + 2 < members.size() && members[k + 1] == '-') {
                        const auto hi = static_cast<unsigned char>(members[k + 2]);
                        for (int b = lo; b <= hi; ++b) set[b] = true;
                        k += 3;
                    } else {
                        set[lo] = true;
                        ++k;
                    }
                }
                for (int b = 0; b < 256; ++b)
                    if (set[b]) e.accepts[fold(static_cast<unsigned char>(b))] = true;
                std::size_t cost = 1 + members.size();
                if (!negated && members.size() == 3 && members[1] == '-') {
                    e.kind = Kind::Range;
                    cost = 3;
                } else {
                    e.kind = negated ? Kind::NegatedClass : Kind::Class;
                    if (negated)
                        for (auto& a : e.accepts) a = !a;
                }
                addElement(e, cost);
                i = close;
                break;
            }
            default: literal(c);
        }
    }
}

// Decides how Execute finds the lines worth walking the elements over.
void TSearcher::planScan() {
    anchoredAtStart_ = false;
    neverMatches_ = false;
    scan_ = Scan::Lines;
    literal_.clear();
    literalVectors_ = false;

    // A line never holds a CR or LF, so an element accepting only those, a
    // "^" after a character or a "$" before one can never be satisfied.
    bool consumed = false, atEnd = false;
    for (auto& e : elements_) {
        if (e.kind == Kind::LineStart) {
            if (consumed)
                neverMatches_ = true;
            else
                anchoredAtStart_ = true;
        } else if (e.kind == Kind::LineEnd) {
            atEnd = true;
        } else {
            e.accepts[CR] = e.accepts[LF] = false;
            if (atEnd || e.accepts == std::array<bool, 256>{}) neverMatches_ = true;
            consumed = true;
        }
    }
    if (!consumed) neverMatches_ = true;  // a match covers at least one character
    if (neverMatches_) {
        scan_ = Scan::Nothing;
        return;
    }

    // The longest run of literals, looked for over the raw text by findLiteral.
    std::size_t runStart = 0, runLength = 0, bestStart = 0, bestLength = 0, consuming = 0, bestOffset = 0;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Kind k = elements_[i].kind;
        if (k == Kind::Literal) {
            if (runLength == 0) {
                runStart = i;
                literalOffset_ = consuming;
            }
            if (++runLength > bestLength) {
                bestLength = runLength;
                bestStart = runStart;
                bestOffset = literalOffset_;
            }
        } else {
            runLength = 0;
        }
        if (k != Kind::LineStart && k != Kind::LineEnd) ++consuming;
    }
    if (bestLength >= 2) {
        scan_ = Scan::Literal;
        literalOffset_ = bestOffset;
        for (std::size_t i = 0; i < bestLength; ++i) literal_ += static_cast<char>(elements_[bestStart + i].literal);
        // Horspool shifts over raw bytes: every byte that folds to a pattern
        // character shifts as that character does.
        const std::size_t m = literal_.size();
        skip_.fill(m);
        for (std::size_t j = 0; j + 1 < m; ++j)
            for (int b = 0; b < 256; ++b)
                if (fold(static_cast<unsigned char>(b)) == static_cast<unsigned char>(literal_[j]))
                    skip_[b] = m - 1 - j;
        // The vector scan needs at most two raw forms of the first and last
        // characters (a letter and its capital).
        auto forms = [this](unsigned char folded, std::array<unsigned char, 2>& out) {
            std::size_t count = 0;
            for (int b = 0; b < 256; ++b)
                if (fold(static_cast<unsigned char>(b)) == folded) {
                    if (count < 2) out[count] = static_cast<unsigned char>(b);
                    ++count;
                }
            if (count == 1) out[1] = out[0];
            return count <= 2;
        };
        literalVectors_ = forms(static_cast<unsigned char>(literal_.front()), firstForms_) &&
                          forms(static_cast<unsigned char>(literal_.back()), lastForms_);
        return;
    }

    // Otherwise the element accepting the fewest raw bytes: a line without
    // one of them cannot match.
    std::size_t fewest = 257;
    for (const auto& e : elements_) {
        if (e.kind == Kind::LineStart || e.kind == Kind::LineEnd) continue;
        std::array<bool, 256> raw{};
        std::size_t count = 0;
        for (int b = 0; b < 256; ++b) count += raw[b] = e.accepts[fold(static_cast<unsigned char>(b))];
        if (count < fewest) {
            fewest = count;
            candidateBytes_ = raw;
        }
    }
    if (fewest == 0) {
        neverMatches_ = true;
        scan_ = Scan::Nothing;
        return;
    }
    candidateCount_ = fewest;
    if (fewest == 1)
        for (int b = 0; b < 256; ++b)
            if (candidateBytes_[b]) candidateByte_ = static_cast<unsigned char>(b);
    // A set taking most bytes hits nearly every line: walking lines is as good.
    scan_ = fewest <= 160 ? Scan::ByteSet : Scan::Lines;
}

// ---------------------------------------------------------------------------
// Matching

// The end of the match starting at `start`, or npos.
std::size_t TSearcher::matchAt(std::string_view line, std::size_t start) const {
    const auto* s = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    std::size_t pos = start;
    for (const auto& e : elements_) {
        switch (e.kind) {
            case Kind::LineStart:
                if (pos != 0) return npos;
                break;
            case Kind::LineEnd:
                if (pos != n) return npos;
                break;
            default:
                if (pos >= n || !e.accepts[s[pos]]) return npos;
                ++pos;
        }
    }
    if (pos == start) return npos;  // anchors alone cover nothing
    if (compiledWholeWord_ && !wholeWordAt(line, start, pos)) return npos;
    return pos;
}

bool TSearcher::wholeWordAt(std::string_view line, std::size_t first, std::size_t end) const {
    const auto* s = reinterpret_cast<const unsigned char*>(line.data());
    if (first > 0 && isLetter_[s[first - 1]]) return false;
    if (end < line.size() && isLetter_[s[end]]) return false;
    return true;
}

std::string_view TSearcher::comparedLine(std::size_t lineStart, std::size_t lineEnd) {
    const std::string_view raw = text_.substr(lineStart, lineEnd - lineStart);
    if (compiledCaseSensitive_) return raw;
    foldedLine_.resize(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        foldedLine_[i] = static_cast<char>(fold(static_cast<unsigned char>(raw[i])));
    return foldedLine_;
}

void TSearcher::report(std::string_view line, std::size_t first, std::size_t last) {
    ++reported_;
    if (onFound_) onFound_(*this, cursorLine_ + 1, line, first, last);
}

// Tests every start position of the line at the cursor, reporting each match.
// `hint` is an offset in the line before which the literal does not occur.
void TSearcher::testLine(std::size_t lineStart, std::size_t lineEnd, std::size_t hint) {
    currentLine_ = text_.substr(lineStart, lineEnd - lineStart);
    currentLineOffset_ = lineStart;
    const std::string_view line = comparedLine(lineStart, lineEnd);
    const std::size_t n = line.size();
    if (n == 0) return;

    if (prefilter_ && scan_ == Scan::Literal) {
        // Only where the literal run lies can a match start.
        for (std::size_t at = hint; (at = findIn(line, literal_, at)) != npos; ++at) {
            if (at >= literalOffset_) {
                const std::size_t start = at - literalOffset_;
                const std::size_t end = matchAt(line, start);
                if (end != npos) {
                    report(line, start + 1, end);
                    if (stopRequested_) return;
                }
            }
        }
        return;
    }
    const std::size_t last = anchoredAtStart_ ? 1 : n;
    for (std::size_t start = 0; start < last; ++start) {
        const std::size_t end = matchAt(line, start);
        if (end != npos) {
            report(line, start + 1, end);
            if (stopRequested_) return;
        }
    }
}

// ---------------------------------------------------------------------------
// Scanning the text

std::size_t TSearcher::lineEndFrom(std::size_t from) {
    const std::size_t size = text_.size();
    if (from >= size) return size;
    // The next CR is looked up once and remembered until it is passed, so a
    // text without CRs costs one memchr for them in all.
    if (!nextCRValid_ || nextCR_ < from) {
        const void* cr = std::memchr(text_.data() + from, CR, size - from);
        nextCR_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text_.data()) : size;
        nextCRValid_ = true;
    }
    const std::size_t limit = nextCR_ < size ? nextCR_ : size;
    const void* lf = std::memchr(text_.data() + from, LF, limit - from);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text_.data()) : limit;
}

std::size_t TSearcher::afterLineEnd(std::size_t end) const {
    if (end >= text_.size()) return text_.size();
    if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') return end + 2;
    return end + 1;
}

void TSearcher::advanceCursorTo(std::size_t pos) {
    const auto* base = reinterpret_cast<const unsigned char*>(text_.data());
    while (cursor_ < pos) {
        const std::size_t end = lineEndFrom(cursor_);  // also brings nextCR_ up to date
        if (end >= pos) return;
        if (nextCR_ >= pos) {
            // Only LFs end lines before pos: count them all at once.
            cursorLine_ += countByte(base + cursor_, pos - cursor_, LF);
            const void* lastLF = memrchr(base + cursor_, LF, pos - cursor_);
            cursor_ = static_cast<std::size_t>(static_cast<const unsigned char*>(lastLF) - base) + 1;
            return;
        }
        ++cursorLine_;
        cursor_ = afterLineEnd(end);
    }
}

// The first occurrence at or after `from` of the literal run, compared folded.
std::size_t TSearcher::findLiteral(const unsigned char* base, std::size_t from, std::size_t size) const {
    const auto* lit = reinterpret_cast<const unsigned char*>(literal_.data());
    const std::size_t m = literal_.size();
    auto matchesRest = [&](std::size_t i) {
        if (compiledCaseSensitive_) return std::memcmp(base + i + 1, lit + 1, m - 2) == 0;
        for (std::size_t j = 1; j + 1 < m; ++j)
            if (fold(base[i + j]) != lit[j]) return false;
        return true;
    };
    std::size_t i = from;
#if defined(__SSE2__)
    if (literalVectors_) {
        // Sixteen start positions at a time: a position is worth a closer look
        // when its byte is one of the first character's raw forms and the byte
        // m-1 further on one of the last character's.
        const __m128i f0 = _mm_set1_epi8(static_cast<char>(firstForms_[0]));
        const __m128i f1 = _mm_set1_epi8(static_cast<char>(firstForms_[1]));
        const __m128i l0 = _mm_set1_epi8(static_cast<char>(lastForms_[0]));
        const __m128i l1 = _mm_set1_epi8(static_cast<char>(lastForms_[1]));
        for (; i + m - 1 + 16 <= size; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i + m - 1));
            const __m128i first = _mm_or_si128(_mm_cmpeq_epi8(x, f0), _mm_cmpeq_epi8(x, f1));
            const __m128i last = _mm_or_si128(_mm_cmpeq_epi8(y, l0), _mm_cmpeq_epi8(y, l1));
            auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first, last)));
            while (mask != 0) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
                if (matchesRest(at)) return at;
                mask &= mask - 1;
            }
        }
    } else if (compiledCaseSensitive_) {
        const void* hit = memmem(base + from, size - from, lit, m);
        return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - base) : npos;
    }
#else
    if (compiledCaseSensitive_) {
        const void* hit = memmem(base + from, size - from, lit, m);
        return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - base) : npos;
    }
#endif
    // Horspool over the raw bytes, comparing folded bytes; also the tail the
    // vector loop leaves.
    const unsigned char lastChar = lit[m - 1];
    while (i + m <= size) {
        const unsigned char b = base[i + m - 1];
        if (fold(b) == lastChar && fold(base[i]) == lit[0] && matchesRest(i)) return i;
        i += skip_[b];
    }
    return npos;
}

// The position of the next place at or after `from` where the prefilter's
// part of the pattern occurs, or npos.
std::size_t TSearcher::findCandidate(std::size_t from) const {
    const auto* base = reinterpret_cast<const unsigned char*>(text_.data());
    const std::size_t size = text_.size();
    if (from >= size) return npos;
    if (scan_ == Scan::Literal) return findLiteral(base, from, size);
    // Scan::ByteSet
    if (candidateCount_ == 1) {
        const void* hit = std::memchr(base + from, candidateByte_, size - from);
        return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - base) : npos;
    }
    for (std::size_t i = from; i < size; ++i)
        if (candidateBytes_[base[i]]) return i;
    return npos;
}

void TSearcher::executeLines() {
    const std::size_t size = text_.size();
    while (cursor_ < size) {
        std::size_t end;
        if (prefilter_) {
            end = lineEndFrom(cursor_);
        } else {
            // The plain way, kept as the reference the quick scans are held to.
            end = cursor_;
            while (end < size && text_[end] != '\r' && text_[end] != '\n') ++end;
        }
        testLine(cursor_, end, 0);
        ++cursorLine_;
        cursor_ = afterLineEnd(end);
        if (stopRequested_) break;
    }
    stream_.SetPosition(cursor_);
}

void TSearcher::executeCandidates() {
    const std::size_t size = text_.size();
    std::size_t from = cursor_;
    for (;;) {
        const std::size_t hit = findCandidate(from);
        if (hit == npos) break;
        advanceCursorTo(hit);
        const std::size_t end = lineEndFrom(hit);
        const std::size_t offset = hit - cursor_;
        testLine(cursor_, end, scan_ == Scan::Literal ? offset : 0);
        ++cursorLine_;
        cursor_ = afterLineEnd(end);
        from = cursor_;
        if (stopRequested_) {
            stream_.SetPosition(cursor_);
            return;
        }
    }
    // Lines after the last match are counted only when a later Execute needs
    // their numbers.
    stream_.SetPosition(size);
}

std::size_t TSearcher::Execute() {
    text_ = stream_.Data();
    nextCRValid_ = false;
    stopRequested_ = false;
    reported_ = 0;
    const std::size_t start = stream_.Position();
    if (start >= cursor_) advanceCursorTo(start);
    cursor_ = start;  // a line starts where the scan starts

    if (neverMatches_) {
        stream_.SetPosition(text_.size());
    } else if (!prefilter_ || scan_ == Scan::Lines) {
        executeLines();
    } else {
        executeCandidates();
    }
    currentLine_ = {};
    return reported_;
}

}  // namespace scrivona
