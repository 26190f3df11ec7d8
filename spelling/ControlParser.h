// The text-source contract of the spelling engine. A control parser adapts one
// text source (a string, an editor widget, a control of another program) to a
// character cursor that the parsing engine walks, plus the operations that
// mark, replace and pass the word the engine found.
//
// The engine sees text as bytes of the ANSI code page (Windows-1252 by
// default). An adapter over a Unicode widget hands out, for each character,
// its code-page byte, and 0x1A (kUnmappableByte) for a character the code
// page cannot hold. The engine never takes 0x1A into a word, so the length of
// every word it returns equals its length in the adapter's own positions, and
// MarkWordBehind/ReplaceMarkedWord touch exactly the word and nothing else.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scrivona {

// A parser coordinate. Each adapter chooses its convention and keeps to it in
// every operation: TStringParser uses X = 1-based byte index and Y = 0; a
// line-based adapter may use X = offset in line Y. The engine only stores
// and hands back the values.
using TParserCoord = std::ptrdiff_t;

// A rectangle in screen coordinates; all four -1 when the source has no
// place on the screen.
struct TParserRect {
    int Left = -1;
    int Top = -1;
    int Right = -1;
    int Bottom = -1;
    friend bool operator==(const TParserRect&, const TParserRect&) = default;
};

// The user's decisions the checking driver records for undo.
enum class TSpellAction : int {
    saIgnore = 0,
    saIgnoreAll = 1,
    saChange = 2,
    saChangeAll = 3,
    saAdd = 4,
    saAutoCorrect = 5,
};

class TControlParser {
public:
    // Modes of PlaceCursor.
    static constexpr int PlaceMove = 0;      // move the position to (X, Y)
    static constexpr int PlaceEndLimit = 1;  // set the end limit to (X, Y)

    virtual ~TControlParser() = default;

    // 1. Attaches to a text source, given as the adapter expects it
    //    (TStringParser: std::string*). The position goes to the start and
    //    the end limit is cleared.
    virtual void BindTarget(std::any Target) = 0;

    // 2. The byte at the position; 0 beyond the end of the text.
    virtual char CharAtCursor() = 0;

    // 3. The text of the line at the position (a string parser: the whole
    //    string). The reference stays valid until the parser or its text
    //    changes.
    virtual const std::string& LineAtCursor() = 0;

    // 4. Moves one character ahead unless the position is already beyond the
    //    text. False when the old position was beyond the text, or when the
    //    new one passes the end limit (the position has moved all the same,
    //    so a following StepBack returns to the old place).
    virtual bool StepForward() = 0;

    // 5. Moves one character back. False at the start of the text, where the
    //    position stays.
    virtual bool StepBack() = 0;

    // 6. PlaceMove: move to (X, Y). PlaceEndLimit: the text ends at (X, Y)
    //    for StepForward. Other modes do nothing.
    virtual void PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) = 0;

    // 7. The position.
    virtual void ReadCursor(TParserCoord& X, TParserCoord& Y) = 0;

    // 8. The Length characters that end at the position become the marked
    //    word, and the position moves to its start. A control selects the
    //    word so that the user sees it; Length 0 collapses the selection at
    //    the position (the driver places the caret so when a check ends).
    virtual void MarkWordBehind(TParserCoord Length) = 0;

    // 9. Replaces the marked word by Text (code-page bytes) and moves the
    //    position behind the inserted text; every other character of the
    //    source stays as it was. An end limit on the same line moves by the
    //    change in length. State names the driver action behind the change
    //    (0 change, 1 change all, 2 auto-correct, 3-5 their undo).
    virtual void ReplaceMarkedWord(std::string_view Text, int State) = 0;

    // 10. Moves the position behind the marked word without changing it
    //     (State 10 ignore, 11 ignore all, 12 add).
    virtual void PassMarkedWord(int State) = 0;

    // 11. Scrolls the control so that the marked word is visible.
    virtual void BringMarkedIntoView() {}

    // 12. The control's caret.
    virtual void ReadCaret(TParserCoord& X, TParserCoord& Y) = 0;

    // 13. Start and end of the control's selection.
    virtual void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) = 0;

    // 14. The control's client area in screen coordinates.
    virtual void ControlScreenRect(TParserRect& R) { R = TParserRect{}; }

    // 15. The marked word's box in screen coordinates, so that a dialog can
    //     keep clear of it.
    virtual void MarkedWordScreenRect(TParserRect& R) { R = TParserRect{}; }

    // 16. Lets a parser take part in the driver's undo: State 0 when a
    //     record is pushed (Data is stored with it), 1 before and 2 after
    //     the record is undone.
    virtual void NotifyUndo(int State, TSpellAction Action, std::int32_t& Data) {
        (void)State;
        (void)Action;
        (void)Data;
    }

    // 17. An optional fast path for the tokenizer: steps forward again and
    //     again, appending to Word each character for which Continue[byte]
    //     is true, exactly as StepForward and CharAtCursor would. Answers 1
    //     when it stopped on a character that does not continue (the
    //     position is on it), 0 when a step failed (the position has moved as
    //     StepForward moves it), -1 when the parser does not offer it
    //     (nothing moved). A parser over text held in one piece offers it.
    virtual int ScanRun(const std::array<bool, 256>& Continue, std::string& Word) {
        (void)Continue;
        (void)Word;
        return -1;
    }
};

}  // namespace scrivona
