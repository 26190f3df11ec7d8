// Walks random bytes through the tokenizer with every ignore rule, the
// French apostrophe rule and periods in words on, the way the checking driver
// does: next word, mark it, then pass it or replace it. Checks that nothing
// crashes, that every word is the text it was marked in, that the position
// only ever moves forward, and that a replacement keeps every other byte.
//
// The same walk without the fast paths (the parser's run scan, the rules'
// character tables) must find the same words at the same places.
//
// Input: byte 0 chooses the mode (bits 1-2), KeepCutLastWord (bit 0) and
// whether words are replaced (bit 3); bytes 1 and 2 place the selection; the
// rest is the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "spelling/IgnoreRules.h"
#include "spelling/ParsingEngine.h"
#include "spelling/StringParser.h"

using namespace scrivona;

namespace {

class TFuzzParser : public TStringParser {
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

// The same parser without its fast run scan: the tokenizer steps.
class TStepParser : public TFuzzParser {
public:
    using TFuzzParser::TFuzzParser;
    int ScanRun(const std::array<bool, 256>&, std::string&) override { return -1; }
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

TParserCoord position(TControlParser& p) {
    TParserCoord x = 0, y = 0;
    p.ReadCursor(x, y);
    return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t flags = data[0];
    std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    const auto length = static_cast<TParserCoord>(text.size());

    TIgnoreRules rules;
    rules.AddBuiltInRules({true, true, true, true, true, true}, ">|");
    TMainParsingEngine engine;
    engine.SetFrenchElision(true);
    engine.PeriodsInWords = true;
    engine.KeepCutLastWord = flags & 1;
    rules.HookEngine(engine);

    TFuzzParser parser(text);
    parser.SelStart = 1 + data[1] * (length + 1) / 256;
    parser.SelEnd = parser.SelStart + data[2] * (length + 1) / 256;
    static constexpr int kModes[] = {TParsingEngine::ParseSelection, TParsingEngine::ParseFromCaret,
                                     TParsingEngine::ParseWholeText, TParsingEngine::ParseContinue};
    const bool replace = flags & 8;
    const int mode = kModes[(flags >> 1) & 3];

    {
        std::string copy = text, stepCopy = text;
        TFuzzParser fast(copy);
        TStepParser slow(stepCopy);
        for (TFuzzParser* p : {&fast, static_cast<TFuzzParser*>(&slow)}) {
            p->SelStart = parser.SelStart;
            p->SelEnd = parser.SelEnd;
        }
        TMainParsingEngine slowEngine;
        slowEngine.SetFrenchElision(true);
        slowEngine.KeepCutLastWord = engine.KeepCutLastWord;
        rules.HookEngine(slowEngine);
        slowEngine.InlineSkipChars = nullptr;
        slowEngine.WordSkipChars = nullptr;
        engine.BeginParse(fast, mode);
        slowEngine.BeginParse(slow, mode);
        for (;;) {
            const std::string a = engine.NextWord(), b = slowEngine.NextWord();
            check(a == b && position(fast) == position(slow));
            if (a.empty()) break;
        }
    }

    engine.BeginParse(parser, mode);
    rules.SkipsLine(parser.LineAtCursor());

    TParserCoord behindLast = 1;  // no word may begin before this position
    std::size_t words = 0;
    for (bool grow = true;; grow = !grow) {
        const std::string word = engine.NextWord();
        if (word.empty()) break;
        check(++words <= text.size() + 1);
        check(word.find('\0') == std::string::npos && word.find(kUnmappableByte) == std::string::npos);
        const auto wordLength = static_cast<TParserCoord>(word.size());

        const TParserCoord end = position(parser);
        engine.ConfirmRepeatedWord(word);
        check(position(parser) == end);
        DualCapitalsCorrection(word);
        rules.AcceptsWord(word, &parser);

        parser.MarkWordBehind(wordLength);
        const TParserCoord start = position(parser);
        check(start == end - wordLength && start >= behindLast);
        check(text.compare(static_cast<std::size_t>(start - 1), word.size(), word) == 0);

        if (replace) {
            const std::string before = text;
            const std::string replacement = grow ? word + "x" : word.substr(0, 1);
            parser.ReplaceMarkedWord(replacement, 0);
            check(text == before.substr(0, static_cast<std::size_t>(start - 1)) + replacement +
                              before.substr(static_cast<std::size_t>(start - 1) + word.size()));
            check(position(parser) == start + static_cast<TParserCoord>(replacement.size()));
        } else {
            parser.PassMarkedWord(10);
            check(position(parser) == end);
        }
        behindLast = position(parser);
    }
    return 0;
}
