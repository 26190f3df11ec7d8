#include "spelling/ParsingEngine.h"

namespace scrivona {

namespace {

inline unsigned char uc(char c) { return static_cast<unsigned char>(c); }

// 0 is what a parser answers beyond the text, and 0x1A stands for a character
// the code page cannot hold: neither is ever part of a word, whatever the
// sets say, so a word's byte length is its length in the source's positions.
bool neverInWord(unsigned b) { return b == 0 || b == static_cast<unsigned char>(kUnmappableByte); }

}  // namespace

TParserCharSet ParserCharSet(std::string_view Bytes) {
    TParserCharSet set;
    for (char c : Bytes) set.set(uc(c));
    return set;
}

TParserCharSet DefaultWordCharacters() {
    TParserCharSet set;
    for (unsigned b = 0x30; b <= 0x39; ++b) set.set(b);
    for (unsigned b = 0x41; b <= 0x5A; ++b) set.set(b);
    for (unsigned b = 0x61; b <= 0x7A; ++b) set.set(b);
    for (unsigned b = 0xC0; b <= 0xFF; ++b) set.set(b);
    for (unsigned b :
         {0x26u, 0x27u, 0x8Au, 0x8Cu, 0x8Du, 0x8Eu, 0x8Fu, 0x92u, 0x9Au, 0x9Cu, 0x9Du, 0x9Eu, 0x9Fu, 0xA1u, 0xA2u,
          0xA3u, 0xA5u, 0xA6u, 0xA8u, 0xACu, 0xAFu, 0xB1u, 0xB2u, 0xB3u, 0xB6u, 0xB8u, 0xB9u, 0xBCu, 0xBFu})
        set.set(b);
    return set;
}

TParserCharSet DefaultNoStartCharacters() { return ParserCharSet("'\""); }
TParserCharSet DefaultTrimEndCharacters() { return ParserCharSet("'\"."); }
TParserCharSet DefaultNoContinueCharacters() { return ParserCharSet("&"); }

TMainParsingEngine::TMainParsingEngine()
    : FWordChars(DefaultWordCharacters()),
      FNoStartChars(DefaultNoStartCharacters()),
      FTrimEndChars(DefaultTrimEndCharacters()),
      FNoContinueChars(DefaultNoContinueCharacters()) {
    RebuildTables();
}

void TMainParsingEngine::RebuildTables() {
    for (unsigned b = 0; b < 256; ++b) {
        const bool word = FWordChars.test(b) && !neverInWord(b);
        FStart[b] = word && !FNoStartChars.test(b);
        FContinue[b] = word && !FNoContinueChars.test(b);
        FTrim[b] = FTrimEndChars.test(b);
    }
}

void TMainParsingEngine::SetWordCharacters(const TParserCharSet& Set) {
    FWordChars = Set;
    RebuildTables();
}

void TMainParsingEngine::SetNoContinueCharacters(const TParserCharSet& Set) {
    FNoContinueChars = Set;
    RebuildTables();
}

void TMainParsingEngine::SetFrenchElision(bool On) {
    FFrenchElision = On;
    FNoContinueChars.set(uc('\''), On);
    RebuildTables();
}

void TMainParsingEngine::BeginParse(TControlParser& Parser, int Mode) {
    FParser = &Parser;
    TParserCoord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Parser.ReadSelection(x1, y1, x2, y2);
    switch (Mode) {
        case ParseSelection:
            BackUpToWordStart(x1, y1);
            Parser.PlaceCursor(x2, y2, TControlParser::PlaceEndLimit);
            break;
        case ParseFromCaret: BackUpToWordStart(x1, y1); break;
        case ParseWholeText: Parser.PlaceCursor(0, 0, TControlParser::PlaceMove); break;
        default: break;
    }
}

void TMainParsingEngine::BackUpToWordStart(TParserCoord X, TParserCoord Y) {
    if (!FParser) return;
    FParser->PlaceCursor(X, Y, TControlParser::PlaceMove);
    while (IsContinueChar(FParser->CharAtCursor()))
        if (!FParser->StepBack()) break;
}

bool TMainParsingEngine::InlineSkipped(char C) {
    // A rule that claims a skip without moving would hold the tokenizer on
    // the same character for ever; such a claim counts as no skip.
    TParserCoord x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    FParser->ReadCursor(x0, y0);
    if (!OnInlineSkip(C, *FParser)) return false;
    FParser->ReadCursor(x1, y1);
    return x1 != x0 || y1 != y0;
}

std::string TMainParsingEngine::NextWord() {
    FCurrentWord.clear();
    if (!FParser) return {};
    TControlParser& p = *FParser;

    for (;;) {
        // 1. Find a word start.
        char c = p.CharAtCursor();
        for (;;) {
            if (OnInlineSkip && (!InlineSkipChars || (*InlineSkipChars)[uc(c)]) && InlineSkipped(c)) {
                c = p.CharAtCursor();
                continue;
            }
            if (IsStartChar(c)) break;
            if (!p.StepForward()) return {};
            c = p.CharAtCursor();
        }

        // 2. Take the word. A word whose first step already fails begins at
        //    or behind the end of the range: it lies outside the range and is
        //    never returned, so a kept cut word is always the last one.
        // Characters are gathered in a small buffer and added to the word in
        // runs: appending them one by one costs more than the rest of the scan.
        std::string word;
        char run[64];
        std::size_t runLength = 0;
        const auto flush = [&] {
            word.append(run, runLength);
            runLength = 0;
        };
        run[runLength++] = c;
        bool hasPeriod = false;
        bool innerPeriod = false;
        bool cut = false;
        bool first = true;  // nothing taken after the first character yet
        for (;;) {
            // Over the run of continue characters: in one call when the
            // parser offers it, else step by step.
            flush();
            const std::size_t before = word.size();
            // 1: at a character that ends the run, 0: a step failed, -1: not offered.
            int stopped = p.ScanRun(FContinue, word);
            if (word.size() != before) first = false;
            while (stopped < 0) {
                if (!p.StepForward()) {
                    stopped = 0;
                    break;
                }
                c = p.CharAtCursor();
                if (!IsContinueChar(c)) {
                    stopped = 1;
                    break;
                }
                if (runLength == sizeof run) flush();
                run[runLength++] = c;
                first = false;
            }
            flush();
            if (stopped == 0) {
                cut = true;
                if (first || !KeepCutLastWord) word.clear();
                break;
            }
            c = p.CharAtCursor();
            if (PeriodsInWords && c == '.') {
                bool take = hasPeriod;
                if (take) {
                    innerPeriod = true;
                } else {
                    p.StepForward();
                    take = IsContinueChar(p.CharAtCursor());
                    p.StepBack();
                }
                if (take) {
                    word += c;
                    hasPeriod = true;
                    first = false;
                    continue;
                }
            }
            if (FFrenchElision && c == '\'') {
                const std::string lower = cpLower(word, FCodePage);
                if (lower == "aujourd" || lower == "entr") {
                    word += c;
                    first = false;
                    continue;
                }
            }
            break;
        }

        // 3. Trim the end; the closing period of U.S. and e.g. stays.
        std::size_t trimmed = 0;
        while (!word.empty() && FTrim[uc(word.back())] && !(innerPeriod && word.back() == '.')) {
            word.pop_back();
            p.StepBack();
            ++trimmed;
        }
        if (cut && word.empty()) return {};
        if (word.empty()) {
            // Only sets where a trimmed character can begin a word get here:
            // go back behind the characters and look further.
            for (; trimmed > 0; --trimmed) p.StepForward();
            continue;
        }

        // 4. Let the rules drop the word and the text behind it.
        if (OnWordSkip && (!WordSkipChars || (*WordSkipChars)[uc(p.CharAtCursor())]) && OnWordSkip(word, p)) {
            if (cut) return {};
            continue;
        }

        // 5.
        FCurrentWord = word;
        return word;
    }
}

bool TParsingEngine::ContinuesWord(char C) const {
    const auto b = static_cast<unsigned char>(C);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '\'' || b >= 0x80;
}

bool TParsingEngine::ConfirmRepeatedWord(std::string_view Word) {
    if (!FParser || Word.empty()) return false;
    TControlParser& p = *FParser;
    TParserCoord x = 0, y = 0;
    p.ReadCursor(x, y);
    bool repeated = true;
    for (std::size_t i = 0; i <= Word.size() && repeated; ++i) repeated = p.StepBack();
    repeated = repeated && p.CharAtCursor() == ' ';
    for (std::size_t i = Word.size(); i > 0 && repeated; --i)
        repeated = p.StepBack() && p.CharAtCursor() == Word[i - 1];
    // The earlier occurrence must not be the tail of a longer word.
    if (repeated && p.StepBack()) repeated = !ContinuesWord(p.CharAtCursor());
    p.PlaceCursor(x, y, TControlParser::PlaceMove);
    return repeated;
}

std::optional<std::string> DualCapitalsCorrection(std::string_view Word, CodePage Cp) {
    if (Word.size() <= 2) return std::nullopt;
    const auto first = static_cast<unsigned char>(Word[0]);
    const auto second = static_cast<unsigned char>(Word[1]);
    const std::string_view rest = Word.substr(2);
    const bool isLetter1 = cpLower(first, Cp) != cpUpper(first, Cp);
    const bool isLetter2 = cpLower(second, Cp) != cpUpper(second, Cp);
    if (!isLetter1 || !isLetter2) return std::nullopt;
    if (cpUpper(first, Cp) != first || cpUpper(second, Cp) != second) return std::nullopt;
    if (cpLower(second, Cp) == second) return std::nullopt;
    if (cpLower(rest, Cp) != rest) return std::nullopt;
    std::string candidate(Word);
    candidate[1] = static_cast<char>(cpLower(second, Cp));
    return candidate;
}

}  // namespace scrivona
