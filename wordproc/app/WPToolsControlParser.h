// The spelling engine's text source over a Lexaro editor (a QTextEdit).
// Positions are (X, 0) with X the document position plus one, so that the
// engine's arithmetic is the string parser's. Each character is handed out
// as its Windows-1252 byte, 0x1A when that code page cannot hold it;
// paragraph ends, line breaks and table-cell bounds read as "\n".
#pragma once

#include "spelling/ControlParser.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QTextEdit;

namespace scrivona {

class TWPToolsControlParser : public TControlParser {
public:
    TWPToolsControlParser() = default;
    explicit TWPToolsControlParser(QTextEdit* Editor) { BindTarget(Editor); }

    // Takes a QTextEdit*; any other type throws std::invalid_argument.
    void BindTarget(std::any Target) override;
    void BindTarget(QTextEdit* Editor);
    QTextEdit* Editor() const { return FEditor; }

    char CharAtCursor() override;
    const std::string& LineAtCursor() override;
    bool StepForward() override;
    bool StepBack() override;
    void PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) override;
    void ReadCursor(TParserCoord& X, TParserCoord& Y) override;
    void MarkWordBehind(TParserCoord Length) override;
    void ReplaceMarkedWord(std::string_view Text, int State) override;
    void PassMarkedWord(int State) override;
    void BringMarkedIntoView() override {}
    void ReadCaret(TParserCoord& X, TParserCoord& Y) override;
    void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) override;
    void ControlScreenRect(TParserRect& R) override;
    void MarkedWordScreenRect(TParserRect& R) override;
    void NotifyUndo(int State, TSpellAction Action, std::int32_t& Data) override;

    // Whether the change under way comes from the live-spelling menu.
    bool FromLiveMenu() const { return FFromLiveMenu; }
    void SetFromLiveMenu(bool Value) { FFromLiveMenu = Value; }

    // Called with the document range of text the parser replaced or passed
    // (start, length), so that the live spelling can clear its marks there.
    std::function<void(int Start, int Length)> OnMarksCleared;

    // The word at the caret as the user sees it, and its bounds; empty when
    // the caret is not in or right behind a word.
    static QString WordAtCaret(QTextEdit* Editor, int* Start = nullptr, int* End = nullptr);

private:
    TParserCoord Length() const;
    const QString& Text();

    QPointer<QTextEdit> FEditor;
    QString FText;  // the raw text, read once per binding and after each replacement
    bool FTextValid = false;
    std::string FLine;
    TParserCoord FX = 1;
    TParserCoord FEndLimit = 0;
    bool FHasEndLimit = false;
    TParserCoord FMarkedLength = 0;
    bool FFromLiveMenu = false;
};

}  // namespace scrivona
