// TSyntaxPattern: the regular expressions of the highlighting rules, matched
// byte-wise at one position of one line. A small backtracking machine:
//
//   c  \c        a character; \ before any punctuation is the character itself
//   .            any byte
//   [a-z_] [^"]  a class of bytes, with ranges and the escapes below
//   \d \w \s     digit, word byte (letters, digits, "_", and every byte from
//   \D \W \S     0x80 up, so UTF-8 letters are word bytes), blank; upper case negates
//   \n \t \r \f \v \e \xHH   control characters
//   ^ $          start and end of the line
//   \b \B        word boundary, no word boundary
//   (x) (?:x)    groups; the first "(" group is captured (for `remember`)
//   (?=x) (?!x)  look-ahead
//   x|y          alternation
//   * + ? {n} {n,} {n,m}  repetition, greedy; a following "?" makes it lazy
//   \=           the text the current state remembered when it was entered
//
// A repeated part that can match nothing is refused (it could loop without
// end), and so are patterns nested deeper than 64 or larger than 4096
// instructions. Every match runs against a step budget shared by the line,
// so no pattern can take more than a bounded time per character.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona::syntax {

class EPatternError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

using ByteSet = std::bitset<256>;

// What a match needs besides the line: the remembered text and the budget.
struct TMatchContext {
    std::string_view Remembered;
    long long Budget = 0;  // steps left for the whole line; at 0 nothing matches
};

struct TMatch {
    int End = -1;                        // one past the match, -1 when there is none
    int GroupStart = -1, GroupEnd = -1;  // the first captured group, if it took part
};

class TSyntaxPattern {
public:
    // Throws EPatternError naming what is wrong and where.
    TSyntaxPattern(std::string_view Pattern, bool IgnoreCase);

    TMatch MatchAt(std::string_view Line, std::size_t Pos, TMatchContext& Context) const;

    // Bytes a non-empty match may start with.
    const ByteSet& FirstBytes() const { return FFirst; }
    // True when the pattern can match without taking a byte (anchors,
    // look-ahead, "x*"); such rules are tried at every position and at the
    // end of the line.
    bool CanMatchEmpty() const { return FNullable; }
    // True when the pattern begins with "^": it can match only at the
    // start of the line.
    bool AnchoredAtLineStart() const { return FAnchored; }

private:
    enum class Op : std::uint8_t {
        Set,
        Split,
        Jmp,
        Match,
        Bol,
        Eol,
        WordB,
        NotWordB,
        Look,
        NotLook,
        SetRepeat,
        Save,
        Remembered
    };
    struct Inst {
        Op op;
        bool greedy = true;
        std::uint16_t set = 0;  // Set, SetRepeat
        int x = 0, y = 0;       // jump targets; SetRepeat min/max (-1 none); Look program; Save slot
    };
    struct Program {
        std::vector<Inst> code;
    };
    struct Node;
    class Parser;

    int Run(int Prog, std::string_view Line, std::size_t Pos, TMatchContext& Context, int* Slots) const;
    int Emit(Program& P, const Node& N);

    std::vector<ByteSet> FSets;
    std::vector<Program> FPrograms;  // 0 is the pattern; the others are look-aheads
    ByteSet FFirst;
    bool FNullable = false;
    bool FAnchored = false;
};

// Word bytes as \w and \b see them.
bool IsWordByte(unsigned char C);

}  // namespace scrivona::syntax
