// The rule patterns, the rule compiler and per-line highlighting with a
// carried state, on small schemes written for each behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/syntax/SyntaxPattern.h"
#include "editor/syntax/SyntaxScheme.h"

using namespace scrivona::syntax;

namespace {

// Compiles the pattern and tries it only at pos, with the remembered text and a budget of 1 << 20
// steps. End is -1 when the pattern does not match there.
int matchEnd(const std::string& pattern, const std::string& text, std::size_t pos = 0, bool fold = false,
             std::string_view remembered = {}) {
    TSyntaxPattern p(pattern, fold);
    TMatchContext ctx{remembered, 1 << 20};
    return p.MatchAt(text, pos, ctx).End;
}

// The classes of a line as "class:text" pieces.
std::string classes(const TSyntaxScheme& s, const std::string& line, int& state) {
    // The returned state is written back, so the next call continues from where this line ended.
    std::vector<TSpan> spans;
    state = s.HighlightLine(line, state, spans);
    std::string out;
    std::size_t pos = 0;
    for (const TSpan& span : spans) {
        // Each span must start where the previous one ended, and the last must end at the line's
        // length, so every byte has exactly one class.
        EXPECT_EQ(span.Start, pos) << "spans must cover the line in order";
        pos = span.Start + span.Length;
        out += (out.empty() ? "" : " ") + s.ClassNames()[span.Class] + ":" + line.substr(span.Start, span.Length);
    }
    EXPECT_EQ(pos, line.size());
    return out;
}

}  // namespace

// A match is tried only at the given position, never searched for, so "abc" on "abcd" ends at 3.
// Alternatives are taken in order, not by length. "^" means the start of the line, not the start
// position, so "^ab" from 1 in "xab" fails. Folding applies inside classes and negated classes
// too.
TEST(SyntaxPattern, MatchesTheLanguage) {
    // end is the expected End or -1; fold turns on case folding, and pos is where the attempt
    // starts.
    struct Case {
        const char* pattern;
        const char* text;
        int end;
        bool fold = false;
        std::size_t pos = 0;
    } cases[] = {
        {"abc", "abcd", 3},
        {"abc", "abd", -1},
        {"a.c",
         "a\xff"
         "c",
         3},
        {"[a-c_]+", "cab_x", 4},
        {"[^\"\\\\]*", "ab\\c", 2},
        {"[]a]+", "]a]b", 3},
        {"\\d+\\.\\d*", "12.5x", 4},
        {"\\w+", "caf\xc3\xa9!", 5},  // UTF-8 bytes are word bytes
        {"\\s*#", "  \t#", 4},
        {"a|ab|abc", "abc", 1},  // the first alternative that matches wins
        {"(a|ab)c", "abc", 3},   // ... unless the rest fails
        {"a*?b", "aaab", 4},
        {"\".*?\"", "\"a\" \"b\"", 3},
        {"\".*\"", "\"a\" \"b\"", 7},
        {"x{2,3}", "xxxx", 3},
        {"x{2}", "x", -1},
        {"(ab){2,}", "ababab", 6},
        {"a{,", "a{,", 3},  // a brace that starts no count is itself
        {"^ab", "xab", -1, false, 1},
        {"ab$", "ab", 2},
        {"ab$", "abc", -1},
        {"\\bif\\b", "if(", 2},
        {"\\bif\\b", "ifx", -1},
        {"if(?=\\()", "if(", 2},
        {"if(?!\\()", "if(", -1},
        {"IF", "if", 2, true},
        {"[A-C]+", "abC", 3, true},
        {"[^a]", "A", -1, true},
        {"\\x41\\t", "A\t", 2},
        {"\\/\\*", "/*", 2},
    };
    // On a failure, the pattern and the text are named.
    for (const Case& c : cases)
        EXPECT_EQ(matchEnd(c.pattern, c.text, c.pos, c.fold), c.end) << c.pattern << " on " << c.text;
}

// "<<-EOF rest": "<<" and the optional "-" take three bytes, and \w+ takes "EOF", so the match
// ends at 6 with the group at 3..6. The unmatched optional (x) does not change the reported group.
TEST(SyntaxPattern, CapturesTheFirstGroupAndMatchesTheRememberedText) {
    TSyntaxPattern p("<<-?(\\w+)(x)?", false);
    TMatchContext ctx{{}, 1000};
    const TMatch m = p.MatchAt("<<-EOF rest", 0, ctx);
    EXPECT_EQ(m.End, 6);
    EXPECT_EQ(m.GroupStart, 3);
    EXPECT_EQ(m.GroupEnd, 6);
    // \= matches the remembered text; together with ^ and $ it must be the whole line, so "EOFX"
    // fails.
    EXPECT_EQ(matchEnd("^\\=$", "EOF", 0, false, "EOF"), 3);
    EXPECT_EQ(matchEnd("^\\=$", "EOFX", 0, false, "EOF"), -1);
    EXPECT_EQ(matchEnd("\\)\\=\"", ")ab\"", 0, false, "ab"), 4);
}

// Each is refused when constructed, with EPatternError. The list covers quantifiers over something
// that can match empty, doubled or leading quantifiers, reversed ranges and counts, unbalanced
// groups and brackets, unknown or short escapes, lookbehind, a large count on a group, and a
// trailing backslash.
TEST(SyntaxPattern, RefusesWhatCouldLoopOrIsMalformed) {
    for (const char* bad : {"(a*)*", "(a|)+", "(^)*", "a**", "*a", "[z-a]", "(ab", "ab)", "[ab", "\\q", "\\x4",
                            "(?<=a)", "(?:abcde){1000}", "a{2,1}", "\\"}) {
        EXPECT_THROW(TSyntaxPattern(bad, false), EPatternError) << "accepted " << bad;
    }
    // Nesting 100 groups deep is refused, though the pattern itself is well formed.
    std::string deep(100, '(');
    deep += "a" + std::string(100, ')');
    EXPECT_THROW(TSyntaxPattern(deep, false), EPatternError);
}

// "(a|a)*b" on 60 "a"s has two choices per "a", so the search runs until the budget is spent; it
// returns -1 with Budget at 0 rather than running on.
TEST(SyntaxPattern, ABacktrackingBlowUpEndsAtTheBudget) {
    TSyntaxPattern p("(a|a)*b", false);
    TMatchContext ctx{{}, 100000};
    EXPECT_EQ(p.MatchAt(std::string(60, 'a'), 0, ctx).End, -1);
    EXPECT_EQ(ctx.Budget, 0);
    // Once spent, nothing matches on that line.
    EXPECT_EQ(TSyntaxPattern("a", false).MatchAt("a", 0, ctx).End, -1);
}

TEST(SyntaxScheme, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"state main\n  tstring ~a~ push nowhere\n", "x.xs:2: unknown state \"nowhere\""},
        {"// c\ntstring ~a~\n", "x.xs:2: a rule before the first \"state\""},
        {"state main\n\n  tstring ~(a~\n", "x.xs:3: missing \")\" at character 3 of the pattern"},
        {"state main\n  tstring ~abc\n", "x.xs:2: the pattern has no closing \"~\""},
        {"state main\n  tstring ~a~ jump x\n", "x.xs:2: unknown option \"jump\""},
        {"state main\n  tstring ~a~ remember\n", "x.xs:2: \"remember\" needs \"push\" or \"goto\""},
        {"state main\n  tident ~a~ words nope\n", "x.xs:2: unknown word set \"nope\""},
        {"state main\nstate Main\n", "x.xs:2: state \"Main\" defined twice"},
        {"state main\n  tstring ~a~ pop 40\n", "x.xs:2: \"pop\" takes a count from 1 to 32"},
        {"state main\n  tstring abc\n", "x.xs:2: a pattern's delimiter must be punctuation"},
        {"// only comments\n", "x.xs:0: no \"state\""},
    };
    for (const Case& c : cases) {
        try {
            TSyntaxScheme s(c.text, "x.xs");
            ADD_FAILURE() << "compiled: " << c.text;
        } catch (const ESchemeError& e) {
            // Only the start of the message is compared, so the text may go on with more detail.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << e.what();
        }
    }
}

TEST(SyntaxScheme, CarriesStatesAcrossLines) {
    TSyntaxScheme s(
        "//Language: Mini\n//Filter: *.m\n//File description: headers are comments\n"
        "case insensitive\n"
        "words kw tresword if While\n"
        "state main\n"
        "  tcomment ~/\\*~ push comment\n"
        "  tstring  ~<<(\\w+)~ push heredoc remember\n"
        "  tident   ~\\w+~ words kw\n"
        "state comment tcomment\n"
        "  tcomment ~/\\*~ push comment\n"
        "  tcomment ~\\*/~ pop\n"
        "state heredoc tstring\n"
        "  tresword ~^\\=$~ pop\n",
        "mini.xs");
    int state = TSyntaxScheme::kInitialState;
    EXPECT_EQ(classes(s, "IF x /* a /* b */", state), "tresword:IF tnone:  tident:x tnone:  tcomment:/* a /* b */");
    EXPECT_EQ(s.StateName(state), "main>comment");
    EXPECT_EQ(classes(s, "still */ while", state), "tcomment:still */ tnone:  tresword:while");
    EXPECT_EQ(state, TSyntaxScheme::kInitialState);
    // "remember" keeps the first group, "END", which the state name shows and "^\=$" later needs.
    EXPECT_EQ(classes(s, "<<END", state), "tstring:<<END");
    EXPECT_EQ(s.StateName(state), "main>heredoc(END)");
    const int inside = state;
    // "END x" is not the whole line, so the pop rule fails and every byte takes heredoc's class,
    // tstring.
    EXPECT_EQ(classes(s, "END x", state), "tstring:END x");
    EXPECT_EQ(state, inside);  // the same stack numbers the same
    EXPECT_EQ(classes(s, "END", state), "tresword:END");
    EXPECT_EQ(state, TSyntaxScheme::kInitialState);
    // Unknown and negative states are the initial one.
    EXPECT_EQ(classes(s, "if", state = -1), "tresword:if");
    EXPECT_EQ(classes(s, "if", state = 99999), "tresword:if");
}

// In "xxyx", state a's lookahead pushes b without taking a byte, and b's lookahead pops straight
// back; the line must still end with all four bytes covered.
TEST(SyntaxScheme, EmptyMatchesCannotLoopAndEveryByteGetsAClass) {
    // Two states that hand the position back and forth without taking a byte.
    TSyntaxScheme s(
        "state a\n  tnone ~(?=x)~ push b\n  tstring ~y~\n"
        "state b tcomment\n  tnone ~(?=x)~ pop\n  tnone ~$~ push a\n",
        "loop.xs");
    int state = 0;
    std::vector<TSpan> spans;
    state = s.HighlightLine("xxyx", state, spans);
    std::size_t covered = 0;
    for (const TSpan& span : spans) covered += span.Length;
    EXPECT_EQ(covered, 4u);
    // An empty match that changes nothing is no match: the byte gets the state's class.
    TSyntaxScheme t("state main tresword\n  tstring ~a*~\n", "t.xs");
    state = 0;
    EXPECT_EQ(classes(t, "baa", state), "tresword:b tstring:aa");
}

// Pushing 100 times and then popping 200 times must end at the initial state, however deep the
// pushes went.
TEST(SyntaxScheme, DeepPushesStopAtTheLimit) {
    TSyntaxScheme s("state main\n  tstring ~\\(~ push main\n  tstring ~\\)~ pop\n", "p.xs");
    int state = 0;
    std::vector<TSpan> spans;
    state = s.HighlightLine(std::string(100, '('), state, spans);
    state = s.HighlightLine(std::string(200, ')'), state, spans);
    EXPECT_EQ(state, TSyntaxScheme::kInitialState);
}

// Each function returns how many lines it highlighted: the changed line, plus each following line
// until a line ends in the state it ended in before.
TEST(HighlightedText, AnEditRehighlightsOnlyTheLinesWhoseStateChanged) {
    TSyntaxScheme s(
        "state main\n  tcomment ~/\\*~ push comment\n  tident ~\\w+~\n"
        "state comment tcomment\n  tcomment ~\\*/~ pop\n",
        "c.xs");
    std::vector<std::string> lines;
    for (int i = 0; i < 100000; ++i) lines.push_back("int x" + std::to_string(i) + " = y;");
    THighlightedText text(s);
    EXPECT_EQ(text.SetLines(lines), 100000u);

    // "iint" ends in main as before, so only the edited line is highlighted.
    EXPECT_EQ(text.ReplaceLine(0, "iint x0 = y;"), 1u);        // one character, no comment opened
    EXPECT_EQ(text.ReplaceLine(0, "/*int x0 = y;"), 100000u);  // a comment opens: every line changes
    EXPECT_EQ(s.ClassNames()[text.Spans(99999)[0].Class], "tcomment");
    EXPECT_EQ(text.ReplaceLine(0, "/*int x0 = y;*/"), 100000u);  // ... and closes again
    EXPECT_EQ(s.ClassNames()[text.Spans(99999)[0].Class], "tident");
    EXPECT_EQ(text.ReplaceLine(5, "/* a"), 100000u - 5u);  // nothing closes it: all to the end
    EXPECT_EQ(text.LineCount(), 100000u);
    EXPECT_EQ(s.ClassNames()[text.Spans(99999)[0].Class], "tcomment");
    EXPECT_EQ(text.InsertLine(6, "*/"), 100001u - 6u);  // closes it: the rest changes back
    EXPECT_EQ(s.ClassNames()[text.Spans(100000)[0].Class], "tident");
    EXPECT_EQ(text.RemoveLine(6), 100000u - 6u);
    // "x" ends in the initial state, so the old first line starts as it did before.
    EXPECT_EQ(text.InsertLine(0, "x"), 1u);  // the lines after start as before
    // The new first line began in the initial state before, so nothing needs highlighting again.
    EXPECT_EQ(text.RemoveLine(0), 0u);
}
