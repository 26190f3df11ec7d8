// TSearcher: searches a text for a pattern line by line and reports every
// match through its on-found event. The pattern is a plain string or, with the
// regular-expression option, a small grep-like language:
//
//   c        a literal character            \c     the character c itself
//   .        any character                  ^      the start of the line
//   $        the end of the line            :a :A  a letter of the code page
//   :d :D    a digit "0"-"9"                :n :N  anything but a digit
//   ": "     a symbol: a code 1-64 other than the space (controls, punctuation, digits)
//   [abc]    one of the members; "x-y" between members is a range ("[xa-z0-9]")
//   [^abc]   none of the members; "^" is itself a member, so it never matches "^"
//
// There is no repetition and no alternation: every element but the anchors
// covers exactly one character. "^" matches only at the start of the line (a
// "^" anywhere else in the pattern can never be satisfied), "$" only at its
// end. A match always covers at least one character, so a pattern made only of
// anchors, like an empty one, matches nothing. Inside a class every character
// up to the next "]" is a member ("\" included); a "-" first after "[" or
// "[^", or last before "]", is a member; "[]" is an empty class that matches
// nothing and "[^]" matches anything but "^". A range whose ends are out of
// order is empty.
//
// Matching is byte-wise on single-byte text. Unless the search is case
// sensitive, text and pattern are both folded (ASCII lower case, or the code
// page's lower case with SetAnsiCompatible(true)). Every start position of a
// line that matches is reported, so overlapping matches are all reported.
// Lines end at CR, LF or CR LF; lines of any length are searched whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"

namespace scrivona {

// A pattern that does not compile. Carries only its message.
class ESearchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The searcher's text: bytes the stream owns (Write) or bytes the caller keeps
// alive while the search runs (Attach, used to search a mapped file without a
// copy), with a read position.
class TSearchStream {
public:
    void Clear();
    void Write(std::string_view bytes);   // appends a copy; an attached text is copied first
    void Attach(std::string_view bytes);  // borrows the bytes, position 0
    std::string_view Data() const { return attached_ ? view_ : std::string_view(owned_); }
    std::size_t Size() const { return Data().size(); }
    std::size_t Position() const { return position_; }
    void SetPosition(std::size_t position) { position_ = position < Size() ? position : Size(); }

private:
    std::string owned_;
    std::string_view view_;
    bool attached_ = false;
    std::size_t position_ = 0;
};

struct TSearchOptions {
    bool CaseSensitive = false;      // compare text and pattern as they are
    bool WholeWord = false;          // no letter right before or after the match
    bool RegularExpression = false;  // read the pattern in the grep language
};

class TSearcher;

// One match: the searcher, the line number (from 1), the line as compared
// (folded unless the search is case sensitive), and the positions of the
// match's first and last characters in the line, counted from 1. The line view
// is valid only during the call; Sender.CurrentLine() gives the line as it
// stands in the text.
using TSearchFoundEvent = std::function<void(TSearcher& Sender, std::size_t LineNumber, std::string_view Line,
                                             std::size_t First, std::size_t Last)>;

class TSearcher {
public:
    static constexpr std::size_t kMaxPatternLength = 500;  // characters of a pattern
    static constexpr std::size_t kMaxCompiledSize = 512;   // bytes of a compiled pattern

    TSearcher();

    // Back to the start of the stream: line number 0, position 0.
    void Reset();
    // true: fold with the code page's lower case (accented letters too);
    // false: ASCII lower case. Takes effect at the next SetPattern.
    void SetAnsiCompatible(bool ansi);
    // The code page of the text (letters, folding). Windows-1252 by default.
    void SetCodePage(CodePage cp) { codePage_ = cp; }
    // Compiles the pattern with the options and fold in force now. Raises
    // ESearchError; a failed compile keeps the elements read before the error.
    void SetPattern(std::string_view pattern);
    // Scans the stream from its position to its end, reporting every match in
    // order. Returns the number of matches reported.
    std::size_t Execute();
    // From inside the on-found handler: end Execute after this report. The
    // stream position is left at the end of the reported line.
    void Stop() { stopRequested_ = true; }

    TSearchOptions& Options() { return options_; }
    const TSearchOptions& Options() const { return options_; }
    TSearchStream& Stream() { return stream_; }
    void SetOnFound(TSearchFoundEvent handler) { onFound_ = std::move(handler); }

    // During a report: the line as it stands in the text (not folded) and the
    // offset of its first byte in the stream.
    std::string_view CurrentLine() const { return currentLine_; }
    std::size_t CurrentLineOffset() const { return currentLineOffset_; }

    // Whether a line can be found by a quick scan for a part of the pattern
    // (memchr, memmem or a skip table) before the elements are walked. On by
    // default; off walks the elements at every position of every line, which
    // gives the same reports more slowly (tests compare the two).
    void SetPrefilter(bool on) { prefilter_ = on; }

private:
    enum class Kind : std::uint8_t {
        Literal = 1,
        LineStart = 2,
        LineEnd = 3,
        Any = 4,
        Class = 5,
        NegatedClass = 6,
        Letter = 10,
        Digit = 11,
        NonDigit = 12,
        Symbol = 13,
        Range = 14,
    };
    struct Element {
        Kind kind;
        unsigned char literal = 0;        // the folded character of a literal
        std::array<bool, 256> accepts{};  // folded characters this element accepts
    };
    enum class Scan : std::uint8_t { Nothing, Lines, Literal, ByteSet };

    unsigned char fold(unsigned char c) const { return foldTable_[c]; }
    void compile(std::string_view pattern);
    void addElement(Element element, std::size_t cost);
    void planScan();
    // The shared end of the scanners: tests one line and reports its matches.
    void testLine(std::size_t lineStart, std::size_t lineEnd, std::size_t hint);
    void report(std::string_view line, std::size_t first, std::size_t last);
    std::size_t matchAt(std::string_view line, std::size_t start) const;
    bool wholeWordAt(std::string_view line, std::size_t first, std::size_t end) const;
    std::string_view comparedLine(std::size_t lineStart, std::size_t lineEnd);
    // Line ends: the first CR or LF at or after `from` (the text's end if none).
    std::size_t lineEndFrom(std::size_t from);
    std::size_t afterLineEnd(std::size_t end) const;
    // Counts the line ends between the line cursor and `pos` and moves the
    // cursor to the start of the line holding `pos`.
    void advanceCursorTo(std::size_t pos);
    std::size_t findCandidate(std::size_t from) const;
    std::size_t findLiteral(const unsigned char* base, std::size_t from, std::size_t size) const;
    void executeLines();
    void executeCandidates();

    TSearchStream stream_;
    TSearchOptions options_;
    TSearchFoundEvent onFound_;
    CodePage codePage_ = CodePage::Windows1252;
    bool ansiCompatible_ = false;
    bool prefilter_ = true;

    // The compiled pattern.
    std::array<unsigned char, 256> foldTable_{};  // identity when case sensitive
    std::array<bool, 256> isLetter_{};
    bool compiledCaseSensitive_ = true;
    bool compiledWholeWord_ = false;
    std::vector<Element> elements_;
    std::size_t compiledSize_ = 0;
    bool anchoredAtStart_ = false;  // the first element is "^"
    bool neverMatches_ = true;
    Scan scan_ = Scan::Nothing;
    std::string literal_;                  // the longest run of literals (folded)
    std::size_t literalOffset_ = 0;        // characters of the pattern before that run
    std::array<std::size_t, 256> skip_{};  // Horspool shifts over raw bytes
    bool literalVectors_ = false;          // SSE2 scan over the raw forms below
    std::array<unsigned char, 2> firstForms_{}, lastForms_{};
    std::array<bool, 256> candidateBytes_{};  // raw bytes one element needs (ByteSet)
    std::size_t candidateCount_ = 0;
    unsigned char candidateByte_ = 0;  // the one byte when there is only one

    // Progress through the text.
    std::string_view text_;
    std::size_t cursor_ = 0;      // start of the line with number cursorLine_ + 1
    std::size_t cursorLine_ = 0;  // lines ended before cursor_
    std::size_t nextCR_ = 0;      // the next CR not yet passed (text size if none)
    bool nextCRValid_ = false;
    std::size_t reported_ = 0;
    bool stopRequested_ = false;
    std::string foldedLine_;
    std::string_view currentLine_;
    std::size_t currentLineOffset_ = 0;
};

}  // namespace scrivona
