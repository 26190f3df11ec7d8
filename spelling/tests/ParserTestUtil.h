// Helpers shared by the tokenizer tests: walk a text the way the checking
// driver does (next word, mark it, pass or replace it) and collect the words.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "spelling/ParsingEngine.h"
#include "spelling/StringParser.h"

namespace scrivona::test {

// A string parser whose control selection is set by the test.
class TSelectionParser : public TStringParser {
public:
    using TStringParser::TStringParser;
    TParserCoord SelStart = 1;
    TParserCoord SelEnd = 1;
    void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) override {
        X1 = SelStart;
        X2 = SelEnd;
        Y1 = Y2 = 0;
    }
};

// Joins words with "|".
inline std::string Join(const std::vector<std::string>& Words) {
    std::string out;
    for (const auto& w : Words) out += (out.empty() ? "" : "|") + w;
    return out;
}

// Walks Parser with Engine from BeginParse(Mode). Each word is marked and
// checked against the text it was marked in; Act then passes or replaces
// it (default: pass). Returns the words.
inline std::vector<std::string> Walk(TMainParsingEngine& Engine, TStringParser& Parser,
                                     int Mode = TParsingEngine::ParseWholeText,
                                     const std::function<void(const std::string&, TStringParser&)>& Act = nullptr) {
    std::vector<std::string> words;
    Engine.BeginParse(Parser, Mode);
    for (int guard = 0; guard < 10000; ++guard) {
        const std::string word = Engine.NextWord();
        if (word.empty()) return words;
        EXPECT_EQ(Engine.CurrentWord(), word);
        Parser.MarkWordBehind(static_cast<TParserCoord>(word.size()));
        TParserCoord x = 0, y = 0;
        Parser.ReadCursor(x, y);
        EXPECT_EQ(Parser.LineAtCursor().substr(static_cast<std::size_t>(x - 1), word.size()), word);
        if (Act)
            Act(word, Parser);
        else
            Parser.PassMarkedWord(10);
        words.push_back(word);
    }
    ADD_FAILURE() << "the tokenizer did not end";
    return words;
}

inline std::string Words(std::string Text, bool French = false, bool Periods = true) {
    TMainParsingEngine engine;
    engine.SetFrenchElision(French);
    engine.PeriodsInWords = Periods;
    TStringParser parser(Text);
    return Join(Walk(engine, parser));
}

}  // namespace scrivona::test
