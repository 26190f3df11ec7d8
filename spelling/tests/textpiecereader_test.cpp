#include "spelling/TextPieceReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace scrivona {
namespace {

// The pieces of Input read with pieces of at most MaxPiece bytes, written as
// "[text]" with "^" for a line start, "$" for a line end, "<n skipped>" for a
// run left out, and the line number.
std::vector<std::string> pieces(const std::string& input, std::size_t maxPiece) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    EXPECT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(fds[1]);
    TTextPieceReader reader(fds[0], maxPiece);
    std::vector<std::string> out;
    TTextPiece piece;
    while (reader.Next(piece)) {
        std::string s = std::to_string(piece.Line) + (piece.LineStart ? "^" : "") + "[" + piece.Text + "]";
        if (piece.SkippedChars) s += "<" + std::to_string(piece.SkippedChars) + " skipped>";
        if (piece.LineEnd) s += "$";
        out.push_back(s);
    }
    EXPECT_EQ(reader.Error(), 0);
    ::close(fds[0]);
    return out;
}

using Pieces = std::vector<std::string>;

TEST(TextPieceReader, LinesComeWholeWhenTheyFit) {
    EXPECT_EQ(pieces("one\r\ntwo\n\nlast", 100), (Pieces{"1^[one]$", "2^[two]$", "3^[]$", "4^[last]$"}));
    EXPECT_EQ(pieces("", 100), Pieces{});
    EXPECT_EQ(pieces("\n", 100), Pieces{"1^[]$"});
}

TEST(TextPieceReader, LongLinesAreCutBetweenWords) {
    // At the last blank within the piece, else after ASCII punctuation;
    // "'" "&" "." may be inside words and are no place to cut.
    EXPECT_EQ(pieces("aaaa bbbb cccc\nx", 8), (Pieces{"1^[aaaa ]", "1[bbbb ]", "1[cccc]$", "2^[x]$"}));
    EXPECT_EQ(pieces("ab,cd'ef.gh-ij\n", 10), (Pieces{"1^[ab,]", "1[cd'ef.gh-]", "1[ij]$"}));
    // Multi-byte characters are never split: the cut is at an ASCII byte.
    EXPECT_EQ(pieces("\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9", 8),
              (Pieces{"1^[\xC3\xA9\xC3\xA9\xC3\xA9 ]", "1[\xC3\xA9\xC3\xA9]$"}));
}

TEST(TextPieceReader, RunsWithoutABreakAreLeftOutAndCounted) {
    EXPECT_EQ(pieces("ok " + std::string(20, 'x') + " tail\nnext", 8),
              (Pieces{"1^[ok ]", "1[]<20 skipped>", "1[ tail]$", "2^[next]$"}));
    // Characters, not bytes, are counted; a run up to the end of the input
    // still ends its line.
    std::string accents;
    for (int i = 0; i < 10; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(pieces(accents, 8), (Pieces{"1^[]<10 skipped>", "1[]$"}));
}

}  // namespace
}  // namespace scrivona
