/*
 * Tests the built-in ignore rules of TIgnoreRules by tokenizing strings through a
 * TMainParsingEngine the rules are hooked into, then comparing the "|"-joined words. Rules that
 * skip text while tokenizing (HTML, Internet addresses) make words vanish. Word-judging rules
 * (capitals, numbers, abbreviations, www hosts, quoted lines) only prefix a word with "+". Other
 * tests call single rules' AcceptsWord and SkipsLine directly and check the order in which
 * AddBuiltInRules registers the six rules. The last test shows that a hooked custom rule, and a
 * later clearing of the list, change what the engine yields.
 */
#include <gtest/gtest.h>

#include "spelling/IgnoreRules.h"
#include "spelling/ParsingEngine.h"
#include "spelling/StringParser.h"
#include "spelling/tests/ParserTestUtil.h"

using namespace scrivona;
using namespace scrivona::test;

namespace {

// Every option set, so AddBuiltInRules adds all six built-in rules.
TBuiltInIgnoreOptions AllRules() { return {true, true, true, true, true, true}; }

// The words of Text under the rules of Options, "|"-joined; a word that a
// rule accepts is prefixed with "+".
std::string RuleWords(std::string Text, const TBuiltInIgnoreOptions& Options) {
    TIgnoreRules rules;
    rules.AddBuiltInRules(Options);
    TMainParsingEngine engine;
    // Hooking before the walk lets the skipping rules act during tokenizing; AcceptsWord gets the
    // parser so a rule can look at the current line.
    rules.HookEngine(engine);
    TStringParser parser(Text);
    std::string out;
    Walk(engine, parser, TParsingEngine::ParseWholeText, [&](const std::string& w, TStringParser& p) {
        out += (out.empty() ? "" : "|") + std::string(rules.AcceptsWord(w, &p) ? "+" : "") + w;
        // Every word is passed rather than replaced, so Text is left as given.
        p.PassMarkedWord(10);
    });
    return out;
}

struct TRuleCase {
    std::string Text;
    std::string Expected;
};

}  // namespace

TEST(IgnoreRules, HTML) {
    TBuiltInIgnoreOptions html;
    html.HTML = true;
    // Tags, comments, processing and server blocks vanish with their contents even when a ">"
    // appears inside them; entities such as "&nbsp" stay as words and are accepted.
    const TRuleCase cases[] = {
        {"<b>bold</b> text", "bold|text"},
        {"<a href=\"x.html\" title='t'>link</a>", "link"},
        {"a < b > c", "a|c"},  // a comparison sign skips up to the next ">" too
        {"<!-- a > b -- c --> shown", "shown"},
        {"<!-- x --->after", "after"},
        {"<?php if (a > b) echo 1; ?>after", "after"},
        {"<% if x > y %>after", "after"},
        {"<?>after", "after"},
        {"<!doctype html>after", "after"},
        {"&nbsp;and&amp;", "+&nbsp|and|+&amp"},
        {"word <unclosed tag", "word"},
        {"<!-- unclosed comment", ""},
        {"end <", "end"},
        {"<<b>>x", "x"},
    };
    // Streaming the text names the failing case.
    for (const auto& c : cases) EXPECT_EQ(RuleWords(c.Text, html), c.Expected) << c.Text;
    // Without the rule the tag names are words.
    EXPECT_EQ(RuleWords("<b>bold</b>", {}), "b|bold|b");
}

TEST(IgnoreRules, InternetAddresses) {
    TBuiltInIgnoreOptions internet;
    internet.Internet = true;
    // Scheme prefixes and mail addresses are skipped with their text; "gopher" is not among the
    // skipped schemes here. A bare www host stays a word and is accepted, while one followed by a
    // path is skipped.
    const TRuleCase cases[] = {
        {"see http://example.com/path?q=1&r=two now", "see|now"},
        {"HTTPS://Example.ORG/a, then", "then"},
        {"(mailto:someone@example.com) ok", "ok"},
        {"ftp:x news:y nntp:z file:/etc telnet:h wais:w gopher:g", "gopher|g"},
        {"mail john.smith@example.com today", "mail|today"},
        {"visit www.example.com/index.html now", "visit|now"},
        {"visit www.example.com\\index now", "visit|now"},
        {"visit www.example.com today", "visit|+www.example.com|today"},
        {"note: this", "note|this"},
        {"see [http://x.org] and \"http://y.org\" and <http://z.org>", "see|and|and"},
        {"http://end", ""},
        {"a/b", "a|b"},
    };
    for (const auto& c : cases) EXPECT_EQ(RuleWords(c.Text, internet), c.Expected) << c.Text;
}

TEST(IgnoreRules, AcceptedWords) {
    struct Case {
        std::unique_ptr<TParserIgnore> Rule;
        std::vector<std::pair<std::string, bool>> Words;
    };
    // A null parser is enough for these four rules, which judge the word alone.
    Case cases[4];
    cases[0] = {std::make_unique<TUppercaseWordIgnore>(),
                {{"NASA", true}, {"Nasa", false}, {"\xC9T\xC9", true}, {"\xE9t\xE9", false}, {"A1", true}}};
    cases[1] = {std::make_unique<TNumbersIgnore>(), {{"abc1", true}, {"1st", true}, {"abc", false}}};
    // Only single letters joined by periods count as abbreviations, so "Ph.D.", "etc." and a
    // dotted host are rejected.
    cases[2] = {std::make_unique<TAbbreviationsIgnore>(),
                {{"U.S.", true},
                 {"e.g.", true},
                 {"U.S.A.", true},
                 {"a.b", true},
                 {"etc.", false},
                 {"Ph.D.", false},
                 {"USA", false},
                 {"www.example.com", false}}};
    cases[3] = {std::make_unique<TURLIgnore>(),
                {{"www.example.com", true}, {"WWW.Example.COM", true}, {"www", false}, {"wwwx.com", false}}};
    for (auto& c : cases)
        for (const auto& [word, accepted] : c.Words) EXPECT_EQ(c.Rule->AcceptsWord(word, nullptr), accepted) << word;

    // Capitals are judged in the text's code page.
    TUppercaseWordIgnore cyrillic(CodePage::Windows1251);
    // The same rule judges bytes by the code page given at construction.
    EXPECT_TRUE(cyrillic.AcceptsWord("\xCC\xC8\xD0", nullptr));
    EXPECT_FALSE(cyrillic.AcceptsWord("\xEC\xE8\xF0", nullptr));

    // Capitals, digits and abbreviations together, through the tokenizer.
    TBuiltInIgnoreOptions options;
    options.Upcase = options.Numbers = options.Abbreviations = true;
    // "Ph.D." stays a word but is not accepted, and the tokenizer drops the period after "etc".
    EXPECT_EQ(RuleWords("NATO and U.S. troops, 3rd of Ph.D. etc.", options),
              "+NATO|and|+U.S.|troops|+3rd|of|Ph.D.|etc");
}

TEST(IgnoreRules, QuotedLines) {
    // A line is skipped only when its first byte is one of the quote characters; leading spaces,
    // an empty line or an empty set skip nothing.
    TQuotedLineIgnore rule(">|");
    EXPECT_TRUE(rule.SkipsLine("> quoted"));
    EXPECT_TRUE(rule.SkipsLine("| quoted"));
    EXPECT_FALSE(rule.SkipsLine(" > indented"));
    EXPECT_FALSE(rule.SkipsLine(""));
    EXPECT_FALSE(TQuotedLineIgnore("").SkipsLine("> x"));
    EXPECT_FALSE(rule.AcceptsWord("word", nullptr));  // no check running

    // A string parser's line is the whole string.
    TBuiltInIgnoreOptions quoted;
    quoted.Quoted = true;
    // A string parser's whole string is one line, so every word behind a leading ">" is accepted.
    EXPECT_EQ(RuleWords("> wrote this", quoted), "+wrote|+this");
    EXPECT_EQ(RuleWords("wrote > this", quoted), "wrote|this");
}

TEST(IgnoreRules, ListsAndDispatch) {
    TIgnoreRules rules;
    // "#" becomes the quote characters of the quoted-line rule, so ">" no longer marks a quote.
    rules.AddBuiltInRules(AllRules(), "#");
    ASSERT_EQ(rules.Count(), 6u);
    EXPECT_NE(dynamic_cast<TURLIgnore*>(&rules.Rule(0)), nullptr);
    EXPECT_NE(dynamic_cast<TUppercaseWordIgnore*>(&rules.Rule(1)), nullptr);
    EXPECT_NE(dynamic_cast<TNumbersIgnore*>(&rules.Rule(2)), nullptr);
    EXPECT_NE(dynamic_cast<THTMLIgnore*>(&rules.Rule(3)), nullptr);
    auto* quoted = dynamic_cast<TQuotedLineIgnore*>(&rules.Rule(4));
    ASSERT_NE(quoted, nullptr);
    EXPECT_EQ(quoted->QuoteChars(), "#");
    EXPECT_NE(dynamic_cast<TAbbreviationsIgnore*>(&rules.Rule(5)), nullptr);
    EXPECT_TRUE(rules.SkipsLine("# quoted"));
    EXPECT_FALSE(rules.SkipsLine("> quoted"));

    // A host rule takes part in tokenizing when it says so.
    struct TSkipZ : TParserIgnoreBase {
        bool TakesPartInParsing() override { return true; }
        // Each call consumes one 'z', so "zap" yields "ap" and "zz" yields nothing.
        bool SkipInline(char C, TControlParser& P) override { return C == 'z' && P.StepForward(); }
    };
    rules.AddIgnoreRule(std::make_unique<TSkipZ>());
    TMainParsingEngine engine;
    rules.HookEngine(engine);
    std::string text = "zap <i>it</i> http://x.y ok zz";
    TStringParser p(text);
    EXPECT_EQ(Join(Walk(engine, p)), "ap|it|ok");

    // The engine is not hooked again, yet the tag names come back as words: clearing the list also
    // stops the skipping.
    rules.ClearIgnoreRules();
    EXPECT_EQ(rules.Count(), 0u);
    EXPECT_FALSE(rules.SkipsLine("# quoted"));
    text = "<i>it</i>";
    p.BindTarget(text);
    EXPECT_EQ(Join(Walk(engine, p)), "i|it|i");
}

TEST(IgnoreRules, AllOptionsTogether) {
    // "l'avion" stays whole because French elision is off by default.
    EXPECT_EQ(RuleWords("Hi <b>THE</b> www.x.org, mail a@b.c re: 2nd U.S. e.g. &nbsp; l'avion done.", AllRules()),
              "Hi|+THE|+www.x.org|mail|re|+2nd|+U.S.|+e.g.|+&nbsp|l'avion|done");
}
