/*
 * Lets the spelling engine walk and edit a QTextEdit's text through its parser interface. The
 * engine moves a one-based position FX through a cached copy of the document's raw text, reading
 * each character as one byte through ByteOf and stopping at an optional end limit. It marks the
 * word just behind FX, then either replaces it, which edits the document and shifts FX and the
 * limit by the change in length, or passes it, which only moves FX past it. The cache is filled on
 * first use and dropped on each rebind and each replacement. Caret, selection and screen-rectangle
 * queries go straight to the editor.
 */
#include "wordproc/app/WPToolsControlParser.h"

#include "platform/core/CodePage.h"
#include "spelling/ui/TextWidgetParsers.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <stdexcept>

namespace scrivona {

namespace {

// The bytes are those of the Qt text widgets' parsers; table-cell bounds of
// the raw text end words as paragraph ends do.
char ByteOf(QChar c) {
    switch (c.unicode()) {
        case 0xFDD0:
        case 0xFDD1: return '\n';
        // A NUL keeps its value instead of going through the code page.
        case 0: return '\0';
        default: return TTextWidgetParser::UnitByte(c.unicode(), CodePage::Windows1252);
    }
}

}  // namespace

void TWPToolsControlParser::BindTarget(std::any Target) {
    // The pointer form of any_cast yields null for any other held type, which turns into the
    // exception.
    auto* editor = std::any_cast<QTextEdit*>(&Target);
    if (!editor) throw std::invalid_argument("TWPToolsControlParser binds to a QTextEdit*");
    BindTarget(*editor);
}

// Rebinding starts over: position 1, no end limit, no marked word, and the text read again on next
// use.
void TWPToolsControlParser::BindTarget(QTextEdit* Editor) {
    FEditor = Editor;
    FTextValid = false;
    FX = 1;
    FHasEndLimit = false;
    FEndLimit = 0;
    FMarkedLength = 0;
}

const QString& TWPToolsControlParser::Text() {
    if (!FTextValid) {
        // Unlike toPlainText, toRawText keeps paragraph separators and other special characters,
        // which ByteOf maps.
        FText = FEditor ? FEditor->document()->toRawText() : QString();
        // The document's last paragraph end is not part of the text.
        if (FEditor && FText.size() >= FEditor->document()->characterCount())
            FText.truncate(FEditor->document()->characterCount() - 1);
        FTextValid = true;
    }
    return FText;
}

// The const_cast lets a const query fill the cache on demand.
TParserCoord TWPToolsControlParser::Length() const { return const_cast<TWPToolsControlParser*>(this)->Text().size(); }

char TWPToolsControlParser::CharAtCursor() {
    const QString& text = Text();
    // Position 1 reads text[0]; any position outside the text reads as '\0'.
    return FX >= 1 && FX <= text.size() ? ByteOf(text[FX - 1]) : '\0';
}

const std::string& TWPToolsControlParser::LineAtCursor() {
    FLine.clear();
    if (!FEditor) return FLine;
    // The paragraph holding position FX, with FX counted from 1; the clamp keeps a position below
    // 1 on the first paragraph.
    const QTextBlock block = FEditor->document()->findBlock(int(std::max<TParserCoord>(0, FX - 1)));
    for (QChar c : block.text()) FLine += ByteOf(c);
    return FLine;
}

bool TWPToolsControlParser::StepForward() {
    // FX advances even when the result is false: with a length of 5, a step from 5 gives true and
    // FX 6, and a step from 6 gives false and FX 7.
    const bool within = FX <= Length();
    ++FX;
    return within && (!FHasEndLimit || FX <= FEndLimit);
}

bool TWPToolsControlParser::StepBack() {
    // The position never goes below 1.
    if (FX <= 1) return false;
    --FX;
    return true;
}

void TWPToolsControlParser::PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) {
    (void)Y;
    // Y is ignored, and modes other than a move or an end limit change nothing; a move below 1
    // lands on 1.
    if (Mode == PlaceMove) {
        FX = std::max<TParserCoord>(1, X);
    } else if (Mode == PlaceEndLimit) {
        FEndLimit = X;
        FHasEndLimit = true;
    }
}

void TWPToolsControlParser::ReadCursor(TParserCoord& X, TParserCoord& Y) {
    X = FX;
    Y = 0;
}

void TWPToolsControlParser::MarkWordBehind(TParserCoord Length) {
    // The mark never reaches before position 1; FX moves back to the word's start. From FX 11 with
    // length 4, FX becomes 7 and document positions 6 to 10 are selected.
    FMarkedLength = std::clamp<TParserCoord>(Length, 0, FX - 1);
    FX -= FMarkedLength;
    if (!FEditor) return;
    QTextCursor cursor(FEditor->document());
    // Both ends are clamped to the text, so a stale position cannot select past the end.
    const int start = int(std::min(FX - 1, this->Length()));
    cursor.setPosition(start);
    cursor.setPosition(int(std::min<TParserCoord>(start + FMarkedLength, this->Length())), QTextCursor::KeepAnchor);
    FEditor->setTextCursor(cursor);
    FEditor->ensureCursorVisible();
}

void TWPToolsControlParser::ReplaceMarkedWord(std::string_view Text, int State) {
    (void)State;
    if (!FEditor) return;
    const TParserCoord len = Length();
    // The marked word's start as a document position, and below, its length cut to what the text
    // still holds.
    const TParserCoord at = std::min(FX - 1, len);
    const TParserCoord removed = std::min(FMarkedLength, len - at);
    const QString replacement = QString::fromStdString(toUtf8(Text));
    QTextCursor cursor(FEditor->document());
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + removed), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    FEditor->setTextCursor(cursor);
    // The document changed, so the cached text must be read again.
    FTextValid = false;
    // Positions count UTF-16 units; the engine's bytes map one to one, and
    // the inserted text may hold characters outside the code page.
    const TParserCoord inserted = replacement.size();
    if (FHasEndLimit) FEndLimit += inserted - removed;
    // FX lands just after the inserted text: from start 6, replacing 4 units with 3 gives FX 10,
    // and an end limit moves back by 1.
    FX = at + 1 + inserted;
    FMarkedLength = 0;
    if (OnMarksCleared) OnMarksCleared(int(at), int(inserted));
}

void TWPToolsControlParser::PassMarkedWord(int State) {
    (void)State;
    // Passing leaves the text alone; FX simply moves past the marked word.
    const TParserCoord start = FX - 1;
    FX += FMarkedLength;
    if (OnMarksCleared) OnMarksCleared(int(start), int(FMarkedLength));
}

void TWPToolsControlParser::ReadCaret(TParserCoord& X, TParserCoord& Y) {
    // The document position plus one, in the parser's coordinates.
    X = FEditor ? FEditor->textCursor().position() + 1 : 1;
    Y = 0;
}

void TWPToolsControlParser::ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) {
    Y1 = Y2 = 0;
    if (!FEditor) {
        X1 = X2 = 1;
        return;
    }
    const QTextCursor cursor = FEditor->textCursor();
    X1 = cursor.selectionStart() + 1;
    X2 = cursor.selectionEnd() + 1;
}

void TWPToolsControlParser::ControlScreenRect(TParserRect& R) {
    R = TParserRect{};
    if (!FEditor) return;
    const QRect rect(FEditor->mapToGlobal(QPoint(0, 0)), FEditor->size());
    // QRect's right and bottom are inclusive, so one is added to give exclusive edges.
    R = {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

void TWPToolsControlParser::MarkedWordScreenRect(TParserRect& R) {
    R = TParserRect{};
    // A hidden editor has no place on screen, so the rectangle stays empty.
    if (!FEditor || !FEditor->isVisible()) return;
    QTextCursor cursor = FEditor->textCursor();
    QTextCursor start(FEditor->document());
    start.setPosition(cursor.selectionStart());
    QTextCursor end(FEditor->document());
    end.setPosition(cursor.selectionEnd());
    // The box spans the caret rectangles at both ends of the editor's selection (set by
    // MarkWordBehind), so a word that wraps gets a box covering both lines.
    const QRect a = FEditor->cursorRect(start);
    const QRect b = FEditor->cursorRect(end);
    const QRect box = a.united(b).translated(FEditor->viewport()->mapToGlobal(QPoint(0, 0)));
    R = {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

void TWPToolsControlParser::NotifyUndo(int State, TSpellAction Action, std::int32_t& Data) {
    (void)Action;
    // Only state 0 writes Data, recording whether the change came from the live-spelling menu.
    if (State == 0) Data = FFromLiveMenu ? 1 : 0;
}

QString TWPToolsControlParser::WordAtCaret(QTextEdit* Editor, int* Start, int* End) {
    return wordAtCursor(Editor->textCursor(), Start, End);
}

}  // namespace scrivona
