#include <gtest/gtest.h>

#include "spelling/IgnoreRules.h"
#include "spelling/ParsingEngine.h"
#include "spelling/StringParser.h"
#include "spelling/tests/ParserTestUtil.h"

using namespace scrivona;
using namespace scrivona::test;
using namespace std::string_literals;

namespace {

struct TTextCase {
    std::string Text;
    std::string Expected;
};

}  // namespace

TEST(StringParser, CursorStepsAndEndLimit) {
    std::string text = "abc";
    TStringParser p(text);
    TParserCoord x = -1, y = -1;
    p.ReadCursor(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(p.CharAtCursor(), 'a');
    EXPECT_FALSE(p.StepBack());  // the start: the position stays
    EXPECT_EQ(p.CharAtCursor(), 'a');

    EXPECT_TRUE(p.StepForward());
    EXPECT_TRUE(p.StepForward());
    EXPECT_TRUE(p.StepForward());  // onto the end, from within the text
    EXPECT_EQ(p.CharAtCursor(), '\0');
    EXPECT_FALSE(p.StepForward());  // from beyond the text
    EXPECT_EQ(p.LineAtCursor(), "abc");

    p.PlaceCursor(-5, 0, TControlParser::PlaceMove);
    p.ReadCursor(x, y);
    EXPECT_EQ(x, 1);

    // The limit is the last position a step may reach; a failing step moves
    // all the same, so one step back returns.
    p.PlaceCursor(2, 0, TControlParser::PlaceEndLimit);
    EXPECT_TRUE(p.StepForward());
    EXPECT_FALSE(p.StepForward());
    EXPECT_EQ(p.CharAtCursor(), 'c');
    EXPECT_TRUE(p.StepBack());
    EXPECT_EQ(p.CharAtCursor(), 'b');

    p.PlaceCursor(3, 0, 7);  // unknown mode: nothing
    p.ReadCursor(x, y);
    EXPECT_EQ(x, 2);

    // Binding again clears the limit and starts over.
    std::string other = "xyz";
    p.BindTarget(other);
    EXPECT_FALSE(p.HasEndLimit());
    EXPECT_EQ(p.CharAtCursor(), 'x');

    TParserRect r{1, 2, 3, 4};
    p.MarkedWordScreenRect(r);
    EXPECT_EQ(r, TParserRect{});
    EXPECT_EQ(r.Left, -1);
    r = {1, 2, 3, 4};
    p.ControlScreenRect(r);
    EXPECT_EQ(r, TParserRect{});

    EXPECT_THROW(p.BindTarget(std::any(42)), std::invalid_argument);
    TStringParser unbound;
    EXPECT_EQ(unbound.CharAtCursor(), '\0');
    EXPECT_FALSE(unbound.StepForward());
    EXPECT_EQ(unbound.LineAtCursor(), "");
}

TEST(StringParser, MarkReplaceAndPass) {
    std::string text = "The qick brown fox.";
    TStringParser p(text);
    p.PlaceCursor(9, 0, TControlParser::PlaceMove);  // behind "qick"
    p.PlaceCursor(16, 0, TControlParser::PlaceEndLimit);
    p.MarkWordBehind(4);
    TParserCoord x = 0, y = 0;
    p.ReadCursor(x, y);
    EXPECT_EQ(x, 5);
    p.ReplaceMarkedWord("quick", 0);
    EXPECT_EQ(text, "The quick brown fox.");
    p.ReadCursor(x, y);
    EXPECT_EQ(x, 10);             // behind the insertion
    EXPECT_EQ(p.EndLimit(), 17);  // moved by the change in length

    p.PlaceCursor(16, 0, TControlParser::PlaceMove);  // behind "brown"
    p.MarkWordBehind(5);
    p.PassMarkedWord(10);
    p.ReadCursor(x, y);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(text, "The quick brown fox.");

    // A marked length reaching before the text is cut at its start.
    p.PlaceCursor(3, 0, TControlParser::PlaceMove);
    p.MarkWordBehind(10);
    p.ReplaceMarkedWord("A", 0);
    EXPECT_EQ(text, "Ae quick brown fox.");
}

TEST(Tokenizer, DefaultByteClasses) {
    const TTextCase cases[] = {
        {"well-known", "well|known"},
        {"The end.", "The|end"},
        {"U.S. and e.g. here", "U.S.|and|e.g.|here"},
        {"U.S.A., Ph.D. and etc.", "U.S.A.|Ph.D.|and|etc"},
        {"e.g., U.S.\"", "e.g.|U.S."},
        {"'word' dog's don't", "word|dog's|don't"},
        {"\"quoted.\"", "quoted"},
        {"AT&T", "AT|&T"},
        {"&nbsp;", "&nbsp"},
        {"3.5 and 12", "3.5|and|12"},
        {"end... next", "end|next"},
        {"www.example.com/x", "www.example.com|x"},
        {"slash/and_under(score)", "slash|and|under|score"},
        {"l'avion", "l'avion"},
        {"", ""},
        {"  ,;  !?", ""},
        // National letters of 1252, 1251 and 1250 are word bytes; the euro
        // sign (0x80) is not.
        {"caf\xE9 \xEC\xE8\xF0 \xB3\xF3"
         "d\x9F x\x80y",
         "caf\xE9|\xEC\xE8\xF0|\xB3\xF3"
         "d\x9F|x|y"},
        // A character the code page cannot hold, and a NUL, break words.
        {"na\x1Ave a\0b"s, "na|ve|a|b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Words(c.Text), c.Expected) << c.Text;
}

TEST(Tokenizer, FrenchElisionAndPeriods) {
    const TTextCase french[] = {
        {"l'avion", "l|avion"},
        {"aujourd'hui", "aujourd'hui"},
        {"Entr'acte", "Entr'acte"},
        {"qu'il s'en l'aujourd'hui", "qu|il|s|en|l|aujourd'hui"},
    };
    for (const auto& c : french) EXPECT_EQ(Words(c.Text, true), c.Expected) << c.Text;
    EXPECT_EQ(Words("U.S. e.g", false, false), "U|S|e|g");

    TMainParsingEngine engine;
    engine.SetFrenchElision(true);
    EXPECT_TRUE(engine.NoContinueCharacters().test('\''));
    engine.SetFrenchElision(false);
    EXPECT_FALSE(engine.NoContinueCharacters().test('\''));
    EXPECT_TRUE(engine.NoContinueCharacters().test('&'));
    std::string text = "l'avion";
    TStringParser p(text);
    EXPECT_EQ(Join(Walk(engine, p)), "l'avion");
}

TEST(Tokenizer, CharacterSets) {
    TMainParsingEngine engine;
    EXPECT_EQ(engine.WordCharacters().count(), 155u);
    EXPECT_EQ(engine.WordCharacters(), DefaultWordCharacters());
    EXPECT_TRUE(engine.IsStartChar('\x92'));  // the typographic apostrophe of 1252
    EXPECT_FALSE(engine.IsStartChar('\''));
    EXPECT_TRUE(engine.IsContinueChar('\''));
    EXPECT_TRUE(engine.IsStartChar('&'));
    EXPECT_FALSE(engine.IsContinueChar('&'));
    EXPECT_FALSE(engine.IsStartChar('-'));

    // A hyphen made a word character keeps compounds whole; 0x1A and NUL
    // never join a word whatever the set says.
    engine.SetWordCharacters(DefaultWordCharacters() | ParserCharSet("-\x1A"s + '\0'));
    EXPECT_FALSE(engine.IsStartChar('\x1A'));
    EXPECT_FALSE(engine.IsContinueChar('\0'));
    std::string text =
        "well-known a\x1A"
        "b";
    TStringParser p(text);
    EXPECT_EQ(Join(Walk(engine, p)), "well-known|a|b");

    engine.SetNoContinueCharacters(ParserCharSet("&-"));
    text = "well-known";
    p.BindTarget(text);
    EXPECT_EQ(Join(Walk(engine, p)), "well|-known");

    // A set where a trimmed character can begin a word: a word trimmed away
    // entirely is passed over, not taken for the end of the text.
    engine.SetWordCharacters(DefaultWordCharacters() | ParserCharSet("."));
    text = "... word ..";
    p.BindTarget(text);
    EXPECT_EQ(Join(Walk(engine, p)), "word");
}

TEST(Tokenizer, ModesAndRanges) {
    // alpha = 1..5, beta = 7..10, gamma = 12..16. The selection end is the
    // last position a step may reach: the character there ends or cuts the
    // last word.
    struct Case {
        int Mode;
        TParserCoord Start, End;
        bool KeepCut;
        std::string Expected;
    };
    const Case cases[] = {
        {TParsingEngine::ParseSelection, 3, 11, false, "alpha|beta"},
        {TParsingEngine::ParseSelection, 3, 17, false, "alpha|beta|gamma"},
        {TParsingEngine::ParseSelection, 8, 14, false, "beta"},     // gamma cut off
        {TParsingEngine::ParseSelection, 8, 14, true, "beta|gam"},  // kept, and the last
        {TParsingEngine::ParseSelection, 1, 9, true, "alpha|bet"},
        {TParsingEngine::ParseSelection, 12, 12, true, ""},  // begins at the end
        {TParsingEngine::ParseFromCaret, 9, 9, false, "beta|gamma"},
        {TParsingEngine::ParseFromCaret, 6, 6, false, "beta|gamma"},
        {TParsingEngine::ParseWholeText, 9, 9, false, "alpha|beta|gamma"},
    };
    for (const auto& c : cases) {
        std::string text = "alpha beta gamma";
        TSelectionParser p(text);
        p.SelStart = c.Start;
        p.SelEnd = c.End;
        TMainParsingEngine engine;
        engine.KeepCutLastWord = c.KeepCut;
        EXPECT_EQ(Join(Walk(engine, p, c.Mode)), c.Expected) << c.Mode << " " << c.Start << "-" << c.End;
    }

    // Continue: position and end limit stay as they are.
    std::string text = "alpha beta gamma";
    TStringParser p(text);
    p.PlaceCursor(7, 0, TControlParser::PlaceMove);
    p.PlaceCursor(11, 0, TControlParser::PlaceEndLimit);
    TMainParsingEngine engine;
    EXPECT_EQ(Join(Walk(engine, p, TParsingEngine::ParseContinue)), "beta");

    engine.BeginParse(p, TParsingEngine::ParseWholeText);
    engine.BackUpToWordStart(15, 0);
    EXPECT_EQ(engine.NextWord(), "");  // the limit from before still holds
    TStringParser fresh(text);
    engine.BeginParse(fresh, TParsingEngine::ParseWholeText);
    engine.BackUpToWordStart(15, 0);
    EXPECT_EQ(engine.NextWord(), "gamma");
    engine.BackUpToWordStart(1, 0);
    EXPECT_EQ(engine.NextWord(), "alpha");
}

TEST(Tokenizer, ReplacingWordsKeepsEveryOtherByte) {
    std::string text = "<p>H\xE9llo,\x1A w\xF6rld\0 e.g. l'\xE9t\xE9</p>\r\n> end\x92s"s;
    TMainParsingEngine engine;
    TStringParser p(text);
    Walk(engine, p, TParsingEngine::ParseWholeText,
         [](const std::string& w, TStringParser& parser) { parser.ReplaceMarkedWord("[" + w + "]", 0); });
    EXPECT_EQ(text, "<[p]>[H\xE9llo],\x1A [w\xF6rld]\0 [e.g.] [l'\xE9t\xE9]</[p]>\r\n> [end\x92s]"s);

    // Within a selection the end limit follows the text as words grow or
    // shrink, so the word behind the selection is never reached.
    for (const bool grow : {true, false}) {
        std::string line = "one two three four";
        TSelectionParser sel(line);
        sel.SelStart = 1;
        sel.SelEnd = 14;
        const auto words =
            Walk(engine, sel, TParsingEngine::ParseSelection, [grow](const std::string& w, TStringParser& parser) {
                parser.ReplaceMarkedWord(grow ? w + w : w.substr(0, 1), 0);
            });
        EXPECT_EQ(Join(words), "one|two|three");
        EXPECT_EQ(line, grow ? "oneone twotwo threethree four" : "o t t four");
    }
}

TEST(Tokenizer, SkipCallbacks) {
    std::string text = "a <tag> skip b";
    TStringParser p(text);
    TMainParsingEngine engine;
    // A callback that claims a skip without moving must not stall the walk.
    engine.OnInlineSkip = [](char c, TControlParser&) { return c == '<'; };
    engine.OnWordSkip = [](const std::string& w, TControlParser& parser) {
        if (w != "skip") return false;
        parser.StepForward();
        return true;
    };
    EXPECT_EQ(Join(Walk(engine, p)), "a|tag|b");
}

TEST(WordChecks, RepeatedWords) {
    // A driver-like walk: a word equal to the one before it is marked "*"
    // when the parser confirms the repetition.
    const TTextCase cases[] = {
        {"the the", "the|the*"},     {"Say the the the end", "Say|the|the*|the*|end"},
        {"the  the", "the|the"},     {"the\nthe", "the|the"},
        {"the\r\nthe", "the|the"},   {"the, the", "the|the"},
        {"The the", "The|the"},      {"co-op op", "co|op|op*"},
        {"it's it's", "it's|it's*"},
    };
    for (const auto& c : cases) {
        std::string text = c.Text;
        TStringParser p(text);
        TMainParsingEngine engine;
        engine.BeginParse(p, TParsingEngine::ParseWholeText);
        std::string previous, got;
        for (std::string w = engine.NextWord(); !w.empty(); w = engine.NextWord()) {
            TParserCoord x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            p.ReadCursor(x0, y0);
            const bool repeated = w == previous && engine.ConfirmRepeatedWord(w);
            p.ReadCursor(x1, y1);
            EXPECT_EQ(x1, x0) << "position restored";
            got += (got.empty() ? "" : "|") + w + (repeated ? "*" : "");
            previous = w;
        }
        EXPECT_EQ(got, c.Expected) << c.Text;
    }

    // The earlier occurrence must be a whole word, and must be there at all.
    for (const auto& [text0, expected] : {std::pair{"xthe the", false}, std::pair{"the", false},
                                          std::pair{" the", false}, std::pair{"&the the", true}}) {
        std::string text = text0;
        TStringParser p(text);
        TMainParsingEngine engine;
        engine.BeginParse(p, TParsingEngine::ParseWholeText);
        p.PlaceCursor(static_cast<TParserCoord>(text.size()) + 1, 0, TControlParser::PlaceMove);
        EXPECT_EQ(engine.ConfirmRepeatedWord("the"), expected) << text;
    }
}

TEST(WordChecks, DualCapitals) {
    struct Case {
        std::string Word;
        std::optional<std::string> Expected;
        CodePage Cp = CodePage::Windows1252;
    };
    const Case cases[] = {
        {"THe", "The"},
        {"WOrld", "World"},
        {"CDs", "Cds"},
        {"TV", std::nullopt},   // two characters only
        {"THE", std::nullopt},  // rest not lower-case
        {"The", std::nullopt},
        {"tHe", std::nullopt},
        {"2Nd", std::nullopt},  // a digit is no letter
        {"A.b", std::nullopt},
        {"\xC9T\xE9", "\xC9t\xE9"},  // ÉTé
        {"\xCC\xC8\xF0", "\xCC\xE8\xF0", CodePage::Windows1251},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DualCapitalsCorrection(c.Word, c.Cp), c.Expected) << c.Word;
}

TEST(Tokenizer, FastPathsFindWhatSteppingFinds) {
    // A parser that does not offer the run scan makes the tokenizer step.
    struct TStepParser : TSelectionParser {
        using TSelectionParser::TSelectionParser;
        int ScanRun(const std::array<bool, 256>&, std::string&) override { return -1; }
    };
    const std::string texts[] = {
        "U.S. e.g. end.",
        "cut at the lim",
        "a  b\tc",
        "aujourd'hui l'homme",
        "x@y.com http://a.b/c <b>bold</b>",
        "trailing'",
        "'quoted' words.",
        "",
        "word",
        "&amp; &x",
    };
    for (const std::string& original : texts) {
        for (int mode : {TParsingEngine::ParseSelection, TParsingEngine::ParseWholeText}) {
            for (bool keepCut : {false, true}) {
                std::string a = original, b = original;
                TSelectionParser fast(a);
                TStepParser slow(b);
                fast.SelStart = slow.SelStart = 2;
                fast.SelEnd = slow.SelEnd = static_cast<TParserCoord>(original.size()) - 1;
                TIgnoreRules rules;
                rules.AddBuiltInRules({true, false, false, true, false, false});
                TMainParsingEngine e1, e2;
                for (TMainParsingEngine* e : {&e1, &e2}) {
                    e->SetFrenchElision(true);
                    e->KeepCutLastWord = keepCut;
                    rules.HookEngine(*e);
                }
                e2.InlineSkipChars = nullptr;
                e2.WordSkipChars = nullptr;
                e1.BeginParse(fast, mode);
                e2.BeginParse(slow, mode);
                for (int n = 0; n < 50; ++n) {
                    const std::string w1 = e1.NextWord(), w2 = e2.NextWord();
                    TParserCoord x1 = 0, x2 = 0, y = 0;
                    fast.ReadCursor(x1, y);
                    slow.ReadCursor(x2, y);
                    ASSERT_EQ(w1, w2) << original << " mode " << mode;
                    ASSERT_EQ(x1, x2) << original << " mode " << mode;
                    if (w1.empty()) break;
                }
            }
        }
    }
}
