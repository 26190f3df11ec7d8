// The ispell pipe protocol over the spell-check driver, as editors speak it
// to an ispell-compatible checker: after a version banner, each input line
// is either a command or text to check, and each checked line is answered by
// one line per word and an empty line.
//
// Answers: "*" (correct), "+ ROOT" (correct as a possessive of ROOT),
// "& WORD COUNT OFFSET: S1, S2, ..." (misspelled, with suggestions),
// "# WORD OFFSET" (misspelled, none). OFFSET counts characters from the
// start of the input line, the leading "^" included. Terse mode answers only
// misspelled words.
//
// Commands, by the line's first character: "*word" adds the word to the
// active custom dictionary, "&word" adds it in lower case, "@word" accepts it
// for this session, "#" saves the custom dictionaries, "!" and "%" turn terse
// mode on and off, "^" checks the rest of the line (so a text line may begin
// with any character); "+", "-" and "~" (ispell's switches between TeX,
// nroff and other input formats) are accepted and ignored: text is checked
// as plain text. Of the "$$" commands some checkers add, "$$ra MISS,RIGHT"
// remembers RIGHT as the first suggestion for MISS for this session, and
// "$$cr NAME" answers one line with the value of the setting NAME ("lang",
// "encoding", "master"; an unknown name gets an "Error: ..." line); other
// "$$" lines are ignored without an answer. Any other line is checked whole.
//
// Text is UTF-8; the engine sees it in its code page. A character the code
// page cannot hold is no letter, and counts as one character for offsets.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "spelling/TextPieceReader.h"

namespace scrivona {

class TOrthexSpell3Base;

class TIspellPipe {
public:
    using TWriter = std::function<void(std::string_view Text)>;

    // The longest word a command adds; longer ones are ignored.
    static constexpr std::size_t kMaxCommandWord = 1000;

    TIspellPipe(TOrthexSpell3Base& Engine, TWriter Write);

    // The first line of the conversation, with its line end; also what
    // `-v` prints, in the form ispell clients parse.
    static std::string Banner();

    // One piece of an input line (TTextPieceReader), in order.
    void Feed(const TTextPiece& Piece);
    // A whole input line, without its line end.
    void ProcessLine(std::string_view Line);

    bool Terse() const { return FTerse; }
    // Suggestions per answer.
    std::size_t MaxSuggestions = 15;
    // Run by "#" in place of saving every custom dictionary of the engine.
    std::function<void()> OnSave;
    // Values "$$cr" answers with, by setting name.
    std::function<bool(const std::string& Name, std::string& Value)> OnReadSetting;

private:
    enum class LineKind { Check, AddWord, AddLower, Accept, Save, TerseOn, TerseOff, Ignore, Dollar };
    void CheckText(const std::string& Utf8);
    void RunCommand();
    void RunDollarCommand();
    void Answer(const std::string& Word, int Verdict, std::size_t Offset);

    TOrthexSpell3Base& FEngine;
    TWriter FWrite;
    bool FTerse = false;
    // The line being read.
    LineKind FKind = LineKind::Check;
    std::size_t FOffset = 0;  // characters of the line before the current piece
    std::string FArgument;    // a command's word
    bool FArgumentTooLong = false;
    std::string FOut;
    // "$$ra" pairs of this session: misspelling, replacement (engine code page).
    std::vector<std::pair<std::string, std::string>> FSessionPairs;
};

}  // namespace scrivona
