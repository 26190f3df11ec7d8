/*
 * Tests TSearcher through a helper that resets the searcher, loads the text, sets the options and
 * fold, compiles the pattern, runs it and collects each report as "line:first-last". The
 * two-argument helper runs each case twice, with the prefilter on and off, and checks that the
 * reports agree, so the parameterized suites also check the quick scans against the element walk.
 * Separate tests cover the folded and written lines, code page folding, long lines, compile
 * errors, Stop, the starting stream position and a randomized comparison of the two scan paths.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/search/SearchFile.h"

using scrivona::ESearchError;
using scrivona::TSearcher;

namespace {

// Fields are in aggregate order (regex, case sensitive, whole word, ANSI fold), which the
// constants below depend on: re{true} sets only regex and word{false, false, true} sets only whole
// word.
struct Flags {
    bool regex = false;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool ansi = false;
};
constexpr Flags plain{};
constexpr Flags re{true};
constexpr Flags reCase{true, true};
constexpr Flags word{false, false, true};

// Every report as "line:first-last", space-separated, in order.
std::string search(TSearcher& s, const std::string& pattern, Flags f, const std::string& text, bool prefilter = true,
                   std::vector<std::string>* lines = nullptr) {
    // Reset restarts line numbering, and Clear is needed because Write appends. The options and
    // the fold must be set before SetPattern, because they only take effect when the pattern
    // compiles. If SetPattern throws, the handler is never installed and the exception reaches the
    // caller.
    s.Reset();
    s.Stream().Clear();
    s.Stream().Write(text);
    s.Options().RegularExpression = f.regex;
    s.Options().CaseSensitive = f.caseSensitive;
    s.Options().WholeWord = f.wholeWord;
    s.SetAnsiCompatible(f.ansi);
    s.SetPrefilter(prefilter);
    s.SetPattern(pattern);
    std::string out;
    s.SetOnFound([&](TSearcher&, std::size_t line, std::string_view text, std::size_t first, std::size_t last) {
        if (!out.empty()) out += ' ';
        out += std::to_string(line) + ":" + std::to_string(first) + "-" + std::to_string(last);
        // The line view is valid only during the call, so it is copied into a string.
        if (lines) lines->emplace_back(text);
    });
    s.Execute();
    return out;
}

// Uses a fresh searcher per case, reused for the second run, which the three-argument helper
// resets.
std::string search(const std::string& pattern, Flags f, const std::string& text) {
    TSearcher s;
    const std::string quick = search(s, pattern, f, text, true);
    // Every case also holds the quick scans to the plain element walk.
    EXPECT_EQ(quick, search(s, pattern, f, text, false)) << "prefilter differs for '" << pattern << "'";
    return quick;
}

struct Case {
    const char* pattern;
    Flags flags;
    std::string text;
    const char* expected;
};

class SearchCases : public ::testing::TestWithParam<Case> {};

TEST_P(SearchCases, ReportsEveryMatch) {
    const Case& c = GetParam();
    EXPECT_EQ(search(c.pattern, c.flags, c.text), c.expected) << "pattern '" << c.pattern << "'";
}

// Overlapping starts are all reported: "aa" in "aaaa" gives 1, 2 and 3. Without the regex flag,
// ".", "[a]" and "^a$" are literal. A trailing ":" in regex mode is a literal colon, and an empty
// pattern reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Literals, SearchCases,
    ::testing::Values(Case{"a", plain, "banana", "1:2-2 1:4-4 1:6-6"}, Case{"aa", plain, "aaaa", "1:1-2 1:2-3 1:3-4"},
                      Case{"ana", plain, "xx\nbanana", "2:2-4 2:4-6"}, Case{"a.c", plain, "abc\na.c", "2:1-3"},
                      Case{"a.c", re, "abc\na.c", "1:1-3 2:1-3"}, Case{"a\\.c", re, "abc\na.c", "2:1-3"},
                      Case{"[a]", plain, "a [a]", "1:3-5"}, Case{"^a$", plain, "^a$ a", "1:1-3"},
                      Case{"ABC", plain, "xabcx ABC", "1:2-4 1:7-9"}, Case{"ABC", reCase, "xabcx ABC", "1:7-9"},
                      Case{"a:", re, "a: b:", "1:1-2"}, Case{"", plain, "anything", ""}));

// "[^a-z]" on "a^B1" skips the "^" at 2, because "^" is a member of the negated class. "[z-a]" has
// its ends out of order and is empty. In "[\\]" the backslash is an ordinary member.
INSTANTIATE_TEST_SUITE_P(
    Classes, SearchCases,
    ::testing::Values(Case{"[a-z]", reCase, "A1b", "1:3-3"}, Case{"[A-Z]", re, "a1B", "1:1-1 1:3-3"},
                      Case{"[-a]", re, "x-a", "1:2-2 1:3-3"}, Case{"[a-]", re, "x-a", "1:2-2 1:3-3"},
                      Case{"[xa-c]", reCase, "xbdcX", "1:1-1 1:2-2 1:4-4"}, Case{"[a-c0-2]", re, "d1c3", "1:2-2 1:3-3"},
                      Case{"[^a-z]", reCase, "a^B1", "1:3-3 1:4-4"}, Case{"[^abc]", re, "abcd^", "1:4-4"},
                      Case{"[^-a]", re, "-ab", "1:3-3"}, Case{"[^]", re, "^a", "1:2-2"}, Case{"[]", re, "[]", ""},
                      Case{"[z-a]", re, "az", ""}, Case{"[\\]", re, "a\\", "1:2-2"},
                      Case{"[\t ]x", re, "a\tx x", "1:2-3 1:4-5"},
                      Case{"b[aeiou]d", re, "bad bed bxd", "1:1-3 1:5-7"}));

// ": " on "a b,1\x01" reports the comma, the digit and the control at 4, 5 and 6 but not the space
// at 2. "x." needs a second character, and "." also matches a NUL byte.
INSTANTIATE_TEST_SUITE_P(Kinds, SearchCases,
                         ::testing::Values(Case{":d:d", re, "x42y", "1:2-3"},
                                           Case{":n", re, "ab!", "1:1-1 1:2-2 1:3-3"}, Case{":N", re, "123", ""},
                                           Case{":a:A", re, "a1bc", "1:3-4"},
                                           Case{":a", re, "\xE9!", "1:1-1"},  // a letter of the code page
                                           Case{": ", re, "a b,1\x01", "1:4-4 1:5-5 1:6-6"}, Case{"x.", re, "x", ""},
                                           Case{".", re, std::string("a\0b", 3), "1:1-1 1:2-2 1:3-3"}));

INSTANTIATE_TEST_SUITE_P(Anchors, SearchCases,
                         ::testing::Values(Case{"abc$", re, "xabc\nabc \nabc\r\nabc", "1:2-4 3:1-3 4:1-3"},
                                           Case{"abc$x", re, "abc\nabcx", ""},
                                           Case{"^ab", re, "ab ab\n ab\nab", "1:1-2 3:1-2"},
                                           Case{"^.", re, "xy\n\nz", "1:1-1 3:1-1"}, Case{"a^b", re, "ab a^b", ""},
                                           Case{"^", re, "abc", ""}, Case{"$", re, "abc", ""},
                                           Case{"^$", re, "\n\n", ""}, Case{"^abc$", re, "abc\nabcd\nxabc", "1:1-3"}));

// "cat5" matches because a digit is not a letter. In "abab ab" both "ab" inside the first word
// have a letter beside them, so only 6-7 is reported.
INSTANTIATE_TEST_SUITE_P(WholeWord, SearchCases,
                         ::testing::Values(Case{"cat", word, "a cat.", "1:3-5"}, Case{"cat", word, "cat5", "1:1-3"},
                                           Case{"cat", word, "cats\nxcat\nCAT", "3:1-3"},
                                           Case{"cat", word,
                                                "\xE9"
                                                "cat",
                                                ""},  // a letter of the code page counts
                                           Case{"ab", word, "abab ab", "1:6-7"}));

// "o\ro\no\r\n\r\no" has lines o, o, o, empty, o: a CR, an LF and a CR LF each end one line. A
// pattern containing a line end can never match, since each line is searched on its own.
INSTANTIATE_TEST_SUITE_P(LineEnds, SearchCases,
                         ::testing::Values(Case{"two", plain, "one\r\ntwo", "2:1-3"},
                                           Case{"o", plain, "o\ro\no\r\n\r\no", "1:1-1 2:1-1 3:1-1 5:1-1"},
                                           Case{"x", plain, "\r\r\nx\n", "3:1-1"}, Case{"x", plain, "", ""},
                                           Case{"x", plain, "\n\n", ""},
                                           Case{"b", plain, std::string("a\0b\nb", 5), "1:3-3 2:1-1"},
                                           Case{"\xC9t\xE9", plain, "\xC9T\xC9 \xC9t\xE9", "1:5-7"},
                                           Case{"a\nb", plain, "a\nb", ""}));

// Default options are case insensitive, so the handler's line is folded while CurrentLine gives
// the text as written.
TEST(Searcher, ReportsTheLineAsComparedAndAsWritten) {
    TSearcher s;
    std::vector<std::string> compared, written;
    s.Stream().Write("x\nHello World");
    s.SetPattern("WORLD");
    s.SetOnFound([&](TSearcher& sender, std::size_t, std::string_view line, std::size_t, std::size_t) {
        compared.emplace_back(line);
        written.emplace_back(sender.CurrentLine());
    });
    EXPECT_EQ(s.Execute(), 1u);
    EXPECT_EQ(compared, std::vector<std::string>{"hello world"});
    EXPECT_EQ(written, std::vector<std::string>{"Hello World"});
}

// ASCII folding leaves capital E acute unchanged, so it does not match small e acute. With the
// ANSI fold both fold alike, and a class of capitals accepts the small letter because the accepted
// characters are folded.
TEST(Searcher, AnsiFoldFindsAccentedCapitals) {
    // e acute against capital E acute in Windows-1252.
    EXPECT_EQ(search("\xE9", plain, "\xC9"), "");
    EXPECT_EQ(search("\xE9", Flags{false, false, false, true}, "\xC9"), "1:1-1");
    EXPECT_EQ(search("[\xC0-\xDE]", Flags{true, false, false, true}, "a\xE9"), "1:2-2");
}

// The long line starts with 100000 "x", so "needle" begins at 100001. "x:ae" matches the last "x"
// at 100000 followed by "ne".
TEST(Searcher, LongLinesAreSearchedWhole) {
    const std::string longLine = std::string(100000, 'x') + "needle" + std::string(5000, 'y');
    const std::string text = "needle\n" + longLine + "\nneedle";
    EXPECT_EQ(search("needle", plain, text), "1:1-6 2:100001-100006 3:1-6");
    EXPECT_EQ(search("n:a:ad", re, text), "1:1-4 2:100001-100004 3:1-4");
    EXPECT_EQ(search("x:ae", re, longLine), "1:100000-100002");
}

// Error positions count from 1. The compiled size depends on the element kinds, not just the
// length: 256 literals overflow, while 255 literals and 500 dots fit.
TEST(Searcher, CompileErrors) {
    struct Err {
        std::string pattern;
        bool regex;
        const char* message;
    };
    const std::vector<Err> cases = {
        {std::string(501, 'a'), false, "Grep pattern too long. (> 500 characters)"},
        {std::string(256, 'a'), false, "Buffer overrun!"},
        {std::string(170, '.') + std::string(171, 'a'), true, "Buffer overrun!"},
        {"ab:x", true, "Character immediately following: at 3 is not a valid grep search criteria"},
        {"a[bc", true, "Class at 2 did not terminate properly"},
        {"ab\\", true, "Escape character (\"\\\") without a following character does not make sense"},
    };
    // Each case gets a fresh searcher, so one case's options or pattern cannot affect the next.
    for (const auto& c : cases) {
        TSearcher s;
        s.Options().RegularExpression = c.regex;
        try {
            s.SetPattern(c.pattern);
            ADD_FAILURE() << "no error for '" << c.pattern << "'";
        } catch (const ESearchError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    TSearcher s;
    EXPECT_NO_THROW(s.SetPattern(std::string(255, 'a')));
    s.Options().RegularExpression = true;
    EXPECT_NO_THROW(s.SetPattern(std::string(500, '.')));
    EXPECT_NO_THROW(s.SetPattern("a:"));
}

TEST(Searcher, FailedCompileKeepsWhatWasReadAndTheSearcherStaysUsable) {
    TSearcher s;
    // The compile fails at ":x", but the "b" read before it stays compiled. The text stays loaded,
    // and the helper's handler was never installed, so one is set here.
    EXPECT_THROW(search(s, "b:x", re, "abc"), ESearchError);
    std::string out;
    s.SetOnFound([&](TSearcher&, std::size_t line, std::string_view, std::size_t first, std::size_t) {
        out += std::to_string(line) + ":" + std::to_string(first);
    });
    s.Reset();
    EXPECT_EQ(s.Execute(), 1u);  // the "b" read before the error
    EXPECT_EQ(out, "1:2");
    EXPECT_EQ(search(s, "c", re, "abc"), "1:3-3");
}

TEST(Searcher, OptionsTakeEffectAtSetPattern) {
    TSearcher s;
    s.Stream().Write("ABC abc");
    s.SetPattern("abc");
    s.Options().CaseSensitive = true;  // too late for this pattern
    // The pattern was compiled case insensitive, so both "ABC" and "abc" are still found.
    EXPECT_EQ(s.Execute(), 2u);
}

TEST(Searcher, StopEndsTheSearchAndExecuteGoesOn) {
    TSearcher s;
    s.Stream().Write("a1\nb\na2 a3\na4");
    s.SetPattern("a");
    std::vector<std::size_t> lines;
    s.SetOnFound([&](TSearcher& sender, std::size_t line, std::string_view, std::size_t, std::size_t) {
        lines.push_back(line);
        sender.Stop();
    });
    EXPECT_EQ(s.Execute(), 1u);
    EXPECT_EQ(s.Stream().Position(), 3u);
    EXPECT_EQ(s.Execute(), 1u);  // stops inside line 3, after its first match
    EXPECT_EQ(s.Execute(), 1u);
    EXPECT_EQ(s.Execute(), 0u);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 3, 4}));
}

TEST(Searcher, ExecuteStartsAtTheStreamPosition) {
    TSearcher s;
    std::string text = "xa\nab\na";
    // Attach borrows the string, which outlives the search.
    s.Stream().Attach(text);
    s.Stream().SetPosition(3);  // the start of line 2
    s.SetPattern("a");
    std::string out;
    s.SetOnFound([&](TSearcher&, std::size_t line, std::string_view, std::size_t first, std::size_t) {
        out += std::to_string(line) + ":" + std::to_string(first) + " ";
    });
    EXPECT_EQ(s.Execute(), 2u);
    EXPECT_EQ(out, "2:1 3:1 ");
    EXPECT_EQ(s.Stream().Position(), text.size());
}

// Random patterns in the grep language over random text from a small
// alphabet: the quick scans must give exactly the reports of the element walk.
TEST(Searcher, QuickScansAgreeWithTheElementWalk) {
    // A fixed seed makes the 4000 rounds repeatable.
    std::mt19937 rng(14);
    const std::string patternChars = "abAB.^$[]-:dna\\ x";
    const std::string textChars = "abAB \r\n-x1";
    auto pick = [&](const std::string& from, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += from[rng() % from.size()];
        return s;
    };
    TSearcher s;
    int compiled = 0;
    for (int round = 0; round < 4000; ++round) {
        // Patterns are 1 to 6 characters and texts 0 to 59, drawn from alphabets rich in grep
        // syntax and line ends.
        const std::string pattern = pick(patternChars, 1 + rng() % 6);
        const std::string text = pick(textChars, rng() % 60);
        // The regex, case and whole-word flags are taken from separate bits of one random draw;
        // the ANSI fold stays off.
        const Flags f{(rng() & 1) != 0, (rng() & 2) != 0, (rng() & 4) != 0, false};
        try {
            const std::string quick = search(s, pattern, f, text, true);
            ASSERT_EQ(quick, search(s, pattern, f, text, false)) << "pattern '" << pattern << "' text '" << text << "'";
            ++compiled;
        } catch (const ESearchError&) {}
    }
    // Patterns that fail to compile are skipped, so this requires most rounds to compile and the
    // comparison to cover real searches.
    EXPECT_GT(compiled, 2000);
}

}  // namespace
