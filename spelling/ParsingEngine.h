// The tokenizer of the spelling engine: it walks a control parser and cuts
// the text into words by fixed byte classes, asking the ignore rules (through
// two callbacks) to skip text that is not prose.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/CodePage.h"
#include "spelling/ControlParser.h"

namespace scrivona {

// A set of byte values.
using TParserCharSet = std::bitset<256>;

// The set of the given bytes.
TParserCharSet ParserCharSet(std::string_view Bytes);

// The default byte classes (raw byte values, whatever the code page):
// word characters are digits, ASCII letters, C0-FF, "&", "'" and the national
// letters of code pages 1250/1251 in 80-BF; "'" and '"' cannot begin a word;
// "'", '"' and "." are trimmed from a word's end; "&" cannot continue a word.
TParserCharSet DefaultWordCharacters();
TParserCharSet DefaultNoStartCharacters();
TParserCharSet DefaultTrimEndCharacters();
TParserCharSet DefaultNoContinueCharacters();

class TParsingEngine {
public:
    // Modes of BeginParse.
    static constexpr int ParseSelection = 0;  // the selection, from the start of its first word
    static constexpr int ParseFromCaret = 1;  // from the start of the word at the caret to the end
    static constexpr int ParseWholeText = 2;
    static constexpr int ParseContinue = 4;  // any other mode: keep position and end limit

    virtual ~TParsingEngine() = default;

    // 1. Starts walking Parser, which must outlive the walk.
    virtual void BeginParse(TControlParser& Parser, int Mode) = 0;
    // 2. Moves to (X, Y) and back to the start of the word there.
    virtual void BackUpToWordStart(TParserCoord X, TParserCoord Y) = 0;
    // 3. The next word, with the parser standing behind its last character;
    //    empty when the text (or its range) is exhausted.
    virtual std::string NextWord() = 0;

    TControlParser* Parser() const { return FParser; }

    // True when Word, which the parser stands behind, follows the same word
    // (case-sensitive) with exactly one space between them: "the the", not
    // "the  the", "the\nthe" or "the, the". The earlier word must be whole
    // (the character before it does not continue a word), so "xthe the" is
    // no repetition. The position is restored.
    virtual bool ConfirmRepeatedWord(std::string_view Word);

    // Offered the byte at the position before a word starts; answers true
    // after it has moved the parser past text to skip.
    std::function<bool(char C, TControlParser& Parser)> OnInlineSkip;
    // When set, only these characters are offered to OnInlineSkip.
    const std::array<bool, 256>* InlineSkipChars = nullptr;
    // Offered each word found, with the parser behind it; answers true after
    // it has moved the parser past text to skip (the word is dropped).
    std::function<bool(const std::string& Word, TControlParser& Parser)> OnWordSkip;
    // When set, OnWordSkip is offered only words followed by these characters.
    const std::array<bool, 256>* WordSkipChars = nullptr;

protected:
    // Whether C can continue a word; by default ASCII letters and digits,
    // "'" and every byte from 80 on.
    virtual bool ContinuesWord(char C) const;

    TControlParser* FParser = nullptr;
};

class TMainParsingEngine : public TParsingEngine {
public:
    TMainParsingEngine();

    void BeginParse(TControlParser& Parser, int Mode) override;
    void BackUpToWordStart(TParserCoord X, TParserCoord Y) override;
    std::string NextWord() override;

    void SetWordCharacters(const TParserCharSet& Set);
    void SetNoContinueCharacters(const TParserCharSet& Set);
    // The French apostrophe rule: "'" cannot continue a word (l'homme is l
    // and homme), except after "aujourd" and "entr".
    void SetFrenchElision(bool On);
    // The code page of the text, for the case-blind tests of the tokenizer.
    void SetCodePage(CodePage Cp) { FCodePage = Cp; }

    const TParserCharSet& WordCharacters() const { return FWordChars; }
    const TParserCharSet& NoContinueCharacters() const { return FNoContinueChars; }
    const TParserCharSet& NoStartCharacters() const { return FNoStartChars; }
    const TParserCharSet& TrimEndCharacters() const { return FTrimEndChars; }
    bool FrenchElision() const { return FFrenchElision; }
    CodePage TextCodePage() const { return FCodePage; }

    bool IsStartChar(char C) const { return FStart[static_cast<unsigned char>(C)]; }
    bool IsContinueChar(char C) const { return FContinue[static_cast<unsigned char>(C)]; }

    // The last word NextWord returned.
    const std::string& CurrentWord() const { return FCurrentWord; }

    // A period followed by a continue character stays inside the word
    // (e.g., U.S.); a word that already holds a period takes the next one too.
    bool PeriodsInWords = true;
    // A word cut off by the end of the range is still returned.
    bool KeepCutLastWord = false;

protected:
    bool ContinuesWord(char C) const override { return IsContinueChar(C); }

private:
    void RebuildTables();
    bool InlineSkipped(char C);

    TParserCharSet FWordChars;
    TParserCharSet FNoStartChars;
    TParserCharSet FTrimEndChars;
    TParserCharSet FNoContinueChars;
    // Start: word characters that may begin a word. Continue: word characters
    // that may continue one. Trim: removed from a word's end.
    std::array<bool, 256> FStart{};
    std::array<bool, 256> FContinue{};
    std::array<bool, 256> FTrim{};
    bool FFrenchElision = false;
    CodePage FCodePage = CodePage::Windows1252;
    std::string FCurrentWord;
};

// The correction of a word typed with two leading capitals (THe -> The): the
// word with its second character lower-cased, when the word has more than two
// characters, its first two are upper-case letters and the rest is
// lower-case. No value for any other word.
std::optional<std::string> DualCapitalsCorrection(std::string_view Word, CodePage Cp = CodePage::Windows1252);

}  // namespace scrivona
