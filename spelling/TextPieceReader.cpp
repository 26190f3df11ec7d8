#include "spelling/TextPieceReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace scrivona {

namespace {

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// ASCII characters that never belong to a word (letters, digits, "'", "&"
// and "." may).
bool isAsciiSeparator(unsigned char c) {
    if (c >= 0x80) return false;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
    return c != '\'' && c != '&' && c != '.';
}

std::size_t charCount(const char* p, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

TTextPieceReader::TTextPieceReader(int Fd, std::size_t MaxPiece)
    : FFd(Fd), FMaxPiece(std::max<std::size_t>(MaxPiece, 2)) {}

bool TTextPieceReader::Fill() {
    if (FEof) return false;
    if (FPos > 0) {
        FBuf.erase(0, FPos);
        FPos = 0;
    }
    // Small reads keep the buffer small for ordinary text; a long line grows
    // it up to one piece.
    const std::size_t want = 16384;
    const std::size_t old = FBuf.size();
    FBuf.resize(old + want);
    for (;;) {
        const ssize_t n = ::read(FFd, FBuf.data() + old, want);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) FError = errno;
            FEof = true;
            FBuf.resize(old);
            return false;
        }
        FBuf.resize(old + static_cast<std::size_t>(n));
        return true;
    }
}

std::size_t TTextPieceReader::CutPoint() const {
    const std::size_t end = FPos + FMaxPiece;
    for (std::size_t i = end; i > FPos; --i)
        if (isBlank(static_cast<unsigned char>(FBuf[i - 1]))) return i;
    for (std::size_t i = end; i > FPos; --i)
        if (isAsciiSeparator(static_cast<unsigned char>(FBuf[i - 1]))) return i;
    return 0;
}

bool TTextPieceReader::Next(TTextPiece& Piece) {
    Piece.Text.clear();
    Piece.SkippedChars = 0;
    Piece.LineStart = FAtLineStart;
    Piece.Line = FLine;
    std::size_t searched = 0;  // bytes after FPos known to hold no line feed
    for (;;) {
        const std::size_t avail = FBuf.size() - FPos;
        const std::size_t scan = std::min(avail, FMaxPiece);
        if (scan > searched) {
            const void* nl = std::memchr(FBuf.data() + FPos + searched, '\n', scan - searched);
            if (nl) {
                const std::size_t at = static_cast<const char*>(nl) - FBuf.data();
                std::size_t end = at;
                if (end > FPos && FBuf[end - 1] == '\r') --end;
                Piece.Text.assign(FBuf, FPos, end - FPos);
                Piece.LineEnd = true;
                FPos = at + 1;
                FAtLineStart = true;
                ++FLine;
                return true;
            }
            searched = scan;
        }
        if (avail >= FMaxPiece) break;  // a long line: cut it
        if (!Fill()) {
            // The end of the input: a last line without a line end, or the
            // end of a line that was cut into pieces.
            if (FBuf.size() == FPos && FAtLineStart) return false;
            std::size_t end = FBuf.size();
            if (end > FPos && FBuf[end - 1] == '\r') --end;
            Piece.Text.assign(FBuf, FPos, end - FPos);
            Piece.LineEnd = true;
            FPos = FBuf.size();
            FAtLineStart = true;
            ++FLine;
            return true;
        }
    }

    Piece.LineEnd = false;
    FAtLineStart = false;
    if (const std::size_t cut = CutPoint()) {
        Piece.Text.assign(FBuf, FPos, cut - FPos);
        FPos = cut;
        return true;
    }
    // No place to cut: leave the run out up to the next separator or line end.
    for (;;) {
        std::size_t i = FPos;
        while (i < FBuf.size() && FBuf[i] != '\n' && !isBlank(static_cast<unsigned char>(FBuf[i])) &&
               !isAsciiSeparator(static_cast<unsigned char>(FBuf[i])))
            ++i;
        Piece.SkippedChars += charCount(FBuf.data() + FPos, i - FPos);
        FPos = i;
        if (i < FBuf.size() || !Fill()) return true;
    }
}

}  // namespace scrivona
