/*
 * Turns RTF bytes into tokens one at a time. The reader pulls them through Next() and, after
 * \binN, takes raw bytes with TakeBinary(). Line breaks between tokens are dropped, each run of
 * other bytes becomes one Text token, and a backslash starts a control word, a hex byte or a
 * control symbol. Malformed input never stops it: broken escapes are skipped and an End token
 * marks the end of the bytes.
 */
#include "wordproc/rtf/RtfTokenizer.h"

namespace scrivona::rtf {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for a byte that is not a hex digit, which lets \' spot a broken escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

TToken TRtfTokenizer::Next() {
    // The loop only repeats after a broken \' escape, which yields no token.
    for (;;) {
        TToken t;
        // Bare CR and LF carry no meaning in RTF text, so they are skipped between tokens.
        const std::size_t n = input_.size();
        while (pos_ < n && (input_[pos_] == '\r' || input_[pos_] == '\n')) ++pos_;
        // The default token is End. Callers see it once the input is used up.
        if (pos_ >= n) return t;
        const char c = input_[pos_];
        if (c == '{') {
            ++pos_;
            t.Kind = TToken::TKind::GroupStart;
            return t;
        }
        if (c == '}') {
            ++pos_;
            t.Kind = TToken::TKind::GroupEnd;
            return t;
        }
        if (c != '\\') {
            const std::size_t start = pos_;
            while (pos_ < n) {
                const char d = input_[pos_];
                // Text stops at any byte that may start another token, so Text never holds CR or
                // LF.
                if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n') break;
                ++pos_;
            }
            t.Kind = TToken::TKind::Text;
            t.Text = input_.substr(start, pos_ - start);
            return t;
        }
        // A backslash.
        ++pos_;
        // The token is still End, so the backslash is simply dropped.
        if (pos_ >= n) {  // a lone backslash at the end: nothing
            return t;
        }
        const char d = input_[pos_];
        if (isLetter(d)) {
            const std::size_t start = pos_;
            while (pos_ < n && isLetter(input_[pos_])) ++pos_;
            std::size_t len = pos_ - start;
            // The name is cut, but pos_ is already past all the letters, so the rest of an
            // over-long word cannot turn into text.
            if (len > kMaxWordLength) len = kMaxWordLength;
            t.Kind = TToken::TKind::ControlWord;
            t.Name = input_.substr(start, len);
            bool negative = false;
            // A '-' counts as a sign only when a digit follows. Otherwise it stays for the text
            // that follows.
            if (pos_ + 1 < n && input_[pos_] == '-' && isDigit(input_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
            if (pos_ < n && isDigit(input_[pos_])) {
                std::int64_t value = 0;
                while (pos_ < n && isDigit(input_[pos_])) {
                    // Digits stop adding once the value passes the limit, so the int64 never
                    // overflows however long the number is.
                    if (value <= kMaxParam) value = value * 10 + (input_[pos_] - '0');
                    ++pos_;
                }
                // Clamped to the limit. Example: \fs99999999999 gives 1000000000.
                if (value > kMaxParam) value = kMaxParam;
                t.HasParam = true;
                t.Param = static_cast<std::int32_t>(negative ? -value : value);
            }
            // Only one space is the delimiter. A second space is text.
            if (pos_ < n && input_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
            return t;
        }
        if (d == '\'') {
            ++pos_;
            const int hi = pos_ < n ? hexValue(input_[pos_]) : -1;
            const int lo = pos_ + 1 < n ? hexValue(input_[pos_ + 1]) : -1;
            // Both digits must be hex. Example: \'4g yields no byte, skips the 4 and goes on
            // reading at g.
            if (hi >= 0 && lo >= 0) {
                pos_ += 2;
                t.Kind = TToken::TKind::HexByte;
                t.Byte = static_cast<unsigned char>(hi * 16 + lo);
                return t;
            }
            // A broken escape: skip the hex digits there are and read on.
            if (hi >= 0) ++pos_;
            continue;
        }
        ++pos_;
        t.Kind = TToken::TKind::ControlSymbol;
        // A CR after the backslash becomes '\n'. For "\<CR><LF>", the LF is then skipped as a line
        // break before the next token.
        t.Symbol = (d == '\r') ? '\n' : d;  // "\<CR>" and "\<LF>" both mean \par
        return t;
    }
}

std::string_view TRtfTokenizer::TakeBinary(std::size_t count) {
    // The count is cut to what remains, so a \bin number larger than the input reads only to the
    // end.
    const std::size_t available = input_.size() - pos_;
    if (count > available) count = available;
    std::string_view data = input_.substr(pos_, count);
    pos_ += count;
    return data;
}

}  // namespace scrivona::rtf
