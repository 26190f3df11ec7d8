// Control parsers over the Qt text widgets: QLineEdit, QPlainTextEdit and
// QTextEdit (rich text included), so that the spelling engine checks, marks
// and corrects text in place (SpellCheckSource, CountWordsInSource).
//
// Positions are (X, 0) with X the widget's 0-based UTF-16 offset (a
// document's paragraph break counts one, as in QTextCursor). The engine reads
// one code-page byte per UTF-16 unit: the byte of the character, or 0x1A for
// a character the code page cannot hold, each half of a surrogate pair
// included; a paragraph or line separator reads as LF. So every word the
// engine finds has its length in UTF-16 units, and marking or replacing it
// touches that word only.
//
// Marking selects the word in the widget; BringMarkedIntoView scrolls it
// into view. A replacement is one step of the widget's undo stack (one
// Ctrl+Z takes it back) and, in a QTextEdit, takes the character format of
// the word's first character, so bold, links and colours stay.
//
// The parser follows edits made while it is bound (the user working in the
// text during a modeless check): it reads the widget's text again before its
// next step. A widget destroyed under it reads as an empty text.
#pragma once

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <any>
#include <stdexcept>
#include <string>

#include "platform/core/CodePage.h"
#include "spelling/ControlParser.h"

class QLineEdit;
class QTextDocument;
class QWidget;

namespace scrivona {

// The part every Qt text widget shares: the text as code-page bytes, the
// character cursor, the end limit and the marked word.
class TTextWidgetParser : public TControlParser {
public:
    explicit TTextWidgetParser(CodePage Page = CodePage::Windows1252);
    ~TTextWidgetParser() override;
    TTextWidgetParser(const TTextWidgetParser&) = delete;
    TTextWidgetParser& operator=(const TTextWidgetParser&) = delete;

    // The byte a UTF-16 unit reads as in Page.
    static char UnitByte(char16_t Unit, CodePage Page);

    char CharAtCursor() override;
    const std::string& LineAtCursor() override;
    bool StepForward() override;
    bool StepBack() override;
    void PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) override;
    void ReadCursor(TParserCoord& X, TParserCoord& Y) override;
    void MarkWordBehind(TParserCoord Length) override;
    void ReplaceMarkedWord(std::string_view Text, int State) override;
    void PassMarkedWord(int State) override;
    void BringMarkedIntoView() override;
    void ReadCaret(TParserCoord& X, TParserCoord& Y) override;
    void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) override;
    void ControlScreenRect(TParserRect& R) override;
    void MarkedWordScreenRect(TParserRect& R) override;
    int ScanRun(const std::array<bool, 256>& Continue, std::string& Word) override;

    // The widget's own text of [Start, Start + Length), clipped to the text;
    // a surrogate pair cut at either end is left out.
    QString TextAt(TParserCoord Start, TParserCoord Length);

    CodePage TextCodePage() const { return FCodePage; }
    // The text as the engine reads it (rebuilt when the widget changed).
    const std::string& Bytes();
    bool HasEndLimit() const { return FHasEndLimit; }
    TParserCoord EndLimit() const { return FEndLimit; }

protected:
    // ---- What each widget supplies; offsets are UTF-16 units.
    virtual QWidget* Widget() const = 0;
    // The whole text, one unit per position.
    virtual QString WidgetText() const = 0;
    virtual int WidgetTextLength() const = 0;
    virtual QString WidgetTextRange(int Start, int End) const = 0;
    virtual int WidgetCaret() const = 0;
    // Selects [Start, End) with the cursor at End.
    virtual void SelectRange(int Start, int End) = 0;
    // Replaces [Start, End) by Text in one undo step, the cursor behind it.
    virtual void ReplaceRange(int Start, int End, const QString& Text) = 0;
    virtual void ScrollRangeIntoView(int Start, int End) = 0;
    virtual void WidgetSelection(int& Start, int& End) const = 0;
    // The box of [Start, End) on one line, in global coordinates.
    virtual QRect RangeScreenRect(int Start, int End) const = 0;
    // The text area in global coordinates.
    virtual QRect TextAreaScreenRect() const = 0;

    // Binding: position at the start, no end limit, nothing marked, the text
    // read afresh. Changes signalled by Changed() after this are followed.
    void ResetForBinding();
    // The widget's text changed (not by this parser).
    void TextChanged();
    // Connection to the widget's change signal, dropped on the next binding.
    QMetaObject::Connection FChangeConnection;

private:
    TParserCoord Length();

    CodePage FCodePage;
    std::string FBytes;
    bool FDirty = true;
    bool FSelfEdit = false;
    TParserCoord FX = 0;
    bool FHasEndLimit = false;
    TParserCoord FEndLimit = 0;
    TParserCoord FMarkStart = 0;
    TParserCoord FMarkLength = 0;
    // LineAtCursor's cache: the bytes of [FLineStart, FLineEnd).
    std::string FLine;
    TParserCoord FLineStart = 0, FLineEnd = -1;
};

// Over a QLineEdit.
class TLineEditParser : public TTextWidgetParser {
public:
    explicit TLineEditParser(QLineEdit* Edit = nullptr, CodePage Page = CodePage::Windows1252);
    // Takes a QLineEdit*; any other type throws std::invalid_argument.
    void BindTarget(std::any Target) override;
    void BindTarget(QLineEdit* Edit);

protected:
    QWidget* Widget() const override;
    QString WidgetText() const override;
    int WidgetTextLength() const override;
    QString WidgetTextRange(int Start, int End) const override;
    int WidgetCaret() const override;
    void SelectRange(int Start, int End) override;
    void ReplaceRange(int Start, int End, const QString& Text) override;
    void ScrollRangeIntoView(int Start, int End) override;
    void WidgetSelection(int& Start, int& End) const override;
    QRect RangeScreenRect(int Start, int End) const override;
    QRect TextAreaScreenRect() const override;

private:
    QPointer<QLineEdit> FEdit;
};

// What QPlainTextEdit and QTextEdit share: a QTextDocument in a scroll area.
class TTextDocumentParser : public TTextWidgetParser {
public:
    using TTextWidgetParser::TTextWidgetParser;

protected:
    virtual QTextDocument* Document() const = 0;
    virtual QTextCursor EditCursor() const = 0;
    virtual void SetEditCursor(const QTextCursor& Cursor) = 0;
    // The cursor's box in viewport coordinates.
    virtual QRect EditCursorRect(const QTextCursor& Cursor) const = 0;
    virtual QWidget* Viewport() const = 0;
    // Scrolls so that the line of Cursor is in the middle of the viewport.
    virtual void CenterOn(const QTextCursor& Cursor) = 0;
    virtual void EnsureCursorVisible() = 0;

    void BindDocument();
    QString WidgetText() const override;
    int WidgetTextLength() const override;
    QString WidgetTextRange(int Start, int End) const override;
    int WidgetCaret() const override;
    void SelectRange(int Start, int End) override;
    void ReplaceRange(int Start, int End, const QString& Text) override;
    void ScrollRangeIntoView(int Start, int End) override;
    void WidgetSelection(int& Start, int& End) const override;
    QRect RangeScreenRect(int Start, int End) const override;
    QRect TextAreaScreenRect() const override;

private:
    QTextCursor CursorAt(int Position) const;
};

// Over a text edit widget of type TEdit (QPlainTextEdit or QTextEdit): all
// but the scrolling to a line, which the two do differently.
template <class TEdit>
class TTextEditWidgetParser : public TTextDocumentParser {
public:
    // Takes a TEdit*; any other type throws std::invalid_argument.
    void BindTarget(std::any Target) override {
        auto* edit = std::any_cast<TEdit*>(&Target);
        if (!edit) throw std::invalid_argument(FWrongTarget);
        BindTarget(*edit);
    }
    void BindTarget(TEdit* Edit) {
        ResetForBinding();
        FEdit = Edit;
        BindDocument();
    }

protected:
    // `WrongTarget` is the message of the error for a target of another type.
    TTextEditWidgetParser(CodePage Page, const char* WrongTarget)
        : TTextDocumentParser(Page), FWrongTarget(WrongTarget) {}
    QWidget* Widget() const override { return FEdit.data(); }
    QTextDocument* Document() const override { return FEdit ? FEdit->document() : nullptr; }
    QTextCursor EditCursor() const override { return FEdit->textCursor(); }
    void SetEditCursor(const QTextCursor& Cursor) override { FEdit->setTextCursor(Cursor); }
    QRect EditCursorRect(const QTextCursor& Cursor) const override { return FEdit->cursorRect(Cursor); }
    QWidget* Viewport() const override { return FEdit->viewport(); }
    void EnsureCursorVisible() override { FEdit->ensureCursorVisible(); }

    QPointer<TEdit> FEdit;

private:
    const char* FWrongTarget;
};

// Over a QPlainTextEdit.
class TPlainTextEditParser : public TTextEditWidgetParser<QPlainTextEdit> {
public:
    explicit TPlainTextEditParser(QPlainTextEdit* Edit = nullptr, CodePage Page = CodePage::Windows1252);

protected:
    void CenterOn(const QTextCursor& Cursor) override;
};

// The word the cursor stands in or right behind, within its paragraph, and
// its document bounds [Start, End); empty (Start = End = the cursor's
// position) when there is none. Letters, digits, marks and apostrophes make
// words; apostrophes at either end are quotes and stay outside.
QString wordAtCursor(const QTextCursor& Cursor, int* Start = nullptr, int* End = nullptr);

// What a look-up command acts on: the cursor's selection when it has one,
// else the word at the cursor selected (wordAtCursor), else the cursor as it
// is. Inserting text with the answer replaces exactly that.
QTextCursor lookupRangeAt(const QTextCursor& Cursor);

// Over a QTextEdit, plain or rich.
class TTextEditParser : public TTextEditWidgetParser<QTextEdit> {
public:
    explicit TTextEditParser(QTextEdit* Edit = nullptr, CodePage Page = CodePage::Windows1252);

protected:
    void CenterOn(const QTextCursor& Cursor) override;
};

}  // namespace scrivona
