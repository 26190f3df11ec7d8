// Reads text from a file descriptor in pieces of bounded size, so that a
// line of any length is checked in bounded memory. A piece ends at a line end
// or, inside a line longer than kMaxPiece bytes, just after a blank or an
// ASCII punctuation character, so that no word is cut. A run longer than
// kMaxPiece with no place to cut is no word: it is left out and reported as
// a skipped piece. A line that is not cut returns as one piece, as soon as
// its line end has arrived (a pipe is never read further than needed).
#pragma once

#include <cstddef>
#include <string>

namespace scrivona {

struct TTextPiece {
    std::string Text;        // bytes of the line (UTF-8 for the command), without the line end
    bool LineStart = false;  // the first piece of its line
    bool LineEnd = false;    // the last piece of its line
    std::size_t Line = 0;    // 1-based line number
    // A run too long to be a word was left out here (Text is empty); the
    // number of characters it held (bytes that do not continue a UTF-8
    // sequence), so that later offsets stay right.
    std::size_t SkippedChars = 0;
};

class TTextPieceReader {
public:
    static constexpr std::size_t kMaxPiece = std::size_t(1) << 20;

    // Reads Fd, which stays the caller's. MaxPiece may be made smaller (tests).
    explicit TTextPieceReader(int Fd, std::size_t MaxPiece = kMaxPiece);

    // The next piece; false at the end of the input or after a read error.
    bool Next(TTextPiece& Piece);
    // The errno of a failed read, else 0.
    int Error() const { return FError; }

private:
    // Reads more input after the unread bytes; false at the end or on error.
    bool Fill();
    // Where a piece may end inside [FPos, FPos + FMaxPiece): just after the
    // last blank, else after the last ASCII non-word character; 0 for none.
    std::size_t CutPoint() const;

    int FFd;
    std::size_t FMaxPiece;
    std::string FBuf;
    std::size_t FPos = 0;
    bool FEof = false;
    int FError = 0;
    bool FAtLineStart = true;
    std::size_t FLine = 1;
};

}  // namespace scrivona
