// TSyntaxScheme: the compiled rules of one highlighting scheme (a "*.xs"
// file), highlighting one line at a time from the state the previous line
// ended in. An editor keeps each line's end state and, after an edit,
// highlights again only from the changed line until a line ends in the state
// it ended in before (THighlightedText does this for a list of lines).
//
// The rule language, one statement per line (blanks at the start are free):
//
//   // text              a comment (so the three header lines are comments too)
//   case insensitive     keywords and patterns ignore ASCII case ("case sensitive" is the default)
//   words SET CLASS w... adds words to the word set SET, each classed CLASS
//   state NAME [CLASS]   starts a state; bytes no rule takes get CLASS (default tnone).
//                        The first state is where every file starts.
//   CLASS /pattern/ [options]
//                        a rule of the current state: where the pattern matches
//                        (TSyntaxPattern), its bytes get CLASS. The first
//                        character after CLASS delimits the pattern, like sed's
//                        s/// ("~", "|", "\"" ... as convenient); "\" before it
//                        makes it an ordinary character of the pattern.
//
//   Options: words SET...  the match is looked up in these word sets; a word
//                          found takes the set's class instead of CLASS
//            push STATE    enter STATE; the state left is resumed at its "pop"
//            goto STATE    replace the current state by STATE
//            pop [N]       leave the current state (N states); the first is never left
//            remember      the state entered keeps the text of the pattern's first
//                          group (or the whole match), which its patterns match as "\="
//                          (here-documents, raw-string delimiters)
//
// Rules of a state are tried in order at each position; the first that
// matches wins. A byte no rule takes gets the state's class. A rule may match
// nothing only when it changes the state (an empty match otherwise counts as
// no match), and at most 16 such changes happen at one position, so no
// scheme can make a line take endless time. At the end of a line the rules
// that can match nothing are tried too ("$" ends a line comment state).
//
// The class names are the style table's names (tstring, tcomment, tresword,
// ...). Errors in the rule text are ESchemeError "NAME:LINE: reason".
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/syntax/SyntaxPattern.h"

namespace scrivona::syntax {

class ESchemeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run of bytes of one line with one token class.
struct TSpan {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    std::uint16_t Class = 0;  // index into TSyntaxScheme::ClassNames()
    bool operator==(const TSpan&) const = default;
};

class TSyntaxScheme {
public:
    static constexpr int kInitialState = 0;
    static constexpr int kMaxDepth = 32;

    // Compiles a scheme's text. SourceName names it in error messages.
    explicit TSyntaxScheme(std::string_view Text, std::string SourceName = "scheme");
    ~TSyntaxScheme();
    TSyntaxScheme(const TSyntaxScheme&) = delete;
    TSyntaxScheme& operator=(const TSyntaxScheme&) = delete;

    // Highlights `Line` (without its line end) starting in `State` (any value
    // below 0 is the initial state, as is an unknown one). Spans cover every
    // byte exactly once, in order. Returns the state the line ends in.
    int HighlightLine(std::string_view Line, int State, std::vector<TSpan>& Spans) const;

    // Token class names; index 0 is "tnone".
    const std::vector<std::string>& ClassNames() const { return FClassNames; }
    // The index of a class, or -1.
    int ClassIndex(std::string_view Name) const;
    // The state as text, innermost last ("main>comment"), for tests and tools.
    std::string StateName(int State) const;
    bool IgnoreCase() const { return FIgnoreCase; }

private:
    // Plain data: a line's stack is set up without constructing anything.
    struct Frame {
        std::uint16_t state;
        std::uint8_t rememberedLength;
        const char* rememberedText;
        std::string_view remembered() const { return {rememberedText, rememberedLength}; }
    };
    struct WordTable;
    struct Rule;
    struct State;

    int ClassFor(std::string_view Name);
    int Intern(const Frame* Frames, int Depth) const;
    int Decode(int Id, Frame* Frames) const;

    std::string FSourceName;
    bool FIgnoreCase = false;
    std::vector<std::string> FClassNames;
    std::vector<std::unique_ptr<Rule>> FRules;
    std::vector<State> FStates;
    std::vector<std::unique_ptr<WordTable>> FWordTables;

    // Stacks of states deeper than one frame (or remembering text) are
    // numbered on first sight; the numbers stay valid for the scheme's life.
    mutable std::mutex FInternLock;
    mutable std::deque<std::string> FInternKeys;
    mutable std::unordered_map<std::string_view, int> FInternIds;
};

// The lines of a text with their spans and end states, highlighted again
// from an edited line only as far as the states change.
class THighlightedText {
public:
    explicit THighlightedText(const TSyntaxScheme& Scheme) : FScheme(Scheme) {}

    // Replaces all lines and highlights them; returns the number highlighted.
    std::size_t SetLines(std::vector<std::string> Lines);
    // Each returns the number of lines highlighted again.
    std::size_t ReplaceLine(std::size_t Index, std::string Text);
    std::size_t InsertLine(std::size_t Index, std::string Text);
    std::size_t RemoveLine(std::size_t Index);

    std::size_t LineCount() const { return FLines.size(); }
    const std::string& Line(std::size_t Index) const { return FLines[Index].text; }
    const std::vector<TSpan>& Spans(std::size_t Index) const { return FLines[Index].spans; }
    int EndState(std::size_t Index) const { return FLines[Index].endState; }

private:
    struct LineData {
        std::string text;
        std::vector<TSpan> spans;
        int startState = -1;
        int endState = -1;
        bool fresh = true;  // edited or new: highlighted whatever its start
    };
    std::size_t HighlightFrom(std::size_t Index);

    const TSyntaxScheme& FScheme;
    std::vector<LineData> FLines;
};

}  // namespace scrivona::syntax
