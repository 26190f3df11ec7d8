/*
 * Turns the text of a Qt text widget into one code-page byte per UTF-16 unit, so the spelling
 * engine's byte offsets are the widget's own offsets. TTextWidgetParser keeps that byte string as
 * a cache, rebuilt after the widget's change signal, together with the engine's cursor, end limit
 * and marked word. The widget subclasses supply only selection, replacement, scrolling and
 * geometry over a QLineEdit or a QTextDocument. Replacements patch the cache directly and mute the
 * change signal while they edit. Two free helpers find the word at a QTextCursor for look-up
 * commands.
 */
#include "spelling/ui/TextWidgetParsers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace scrivona {

namespace {

using Table = std::array<char, 0x10000>;

// Maps every BMP unit through encodeChar, where a negative result means the page has no byte for
// it; the 64K table makes converting a text a plain lookup per unit.
Table makeTable(CodePage page) {
    Table t{};
    for (char32_t c = 0; c < 0x10000; ++c) {
        const int b = encodeChar(c, page);
        t[c] = b < 0 ? kUnmappableByte : static_cast<char>(b);
    }
    // Surrogate halves are no characters of any code page; a NUL would read
    // as the end of the text.
    for (char32_t c = 0xD800; c < 0xE000; ++c) t[c] = kUnmappableByte;
    t[0] = kUnmappableByte;
    // Paragraph and line breaks of a document end words as a line end does.
    t[0x2029] = '\n';
    t[0x2028] = '\n';
    return t;
}

// Each table is a function-local static, built once on first use. Pages other than 1250 and 1251
// read as 1252, and the 1252 table is built on any call, whichever page is asked for.
const Table& tableOf(CodePage page) {
    static const Table w1252 = makeTable(CodePage::Windows1252);
    switch (page) {
        case CodePage::Windows1250: {
            static const Table t = makeTable(CodePage::Windows1250);
            return t;
        }
        case CodePage::Windows1251: {
            static const Table t = makeTable(CodePage::Windows1251);
            return t;
        }
        default: return w1252;
    }
}

// Writes exactly text.size() bytes, one per UTF-16 unit, so a surrogate pair gives two bytes and
// positions stay aligned with the widget.
void appendBytes(std::string& out, const QString& text, CodePage page) {
    const Table& t = tableOf(page);
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(text.size()));
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    char* dst = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i) dst[i] = t[units[i]];
}

// An invalid QRect gives the default rectangle. For example, QRect(10, 20, 5, 8) becomes {10, 20,
// 15, 28}.
TParserRect toParserRect(const QRect& r) {
    // Parser rectangles are right and bottom exclusive.
    return r.isValid() ? TParserRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()} : TParserRect{};
}

}  // namespace

// ---------------------------------------------------------------------------
// TTextWidgetParser

TTextWidgetParser::TTextWidgetParser(CodePage Page) : FCodePage(Page) {}

// The change connection's lambda captures this, so it must not outlive the parser.
TTextWidgetParser::~TTextWidgetParser() { QObject::disconnect(FChangeConnection); }

char TTextWidgetParser::UnitByte(char16_t Unit, CodePage Page) { return tableOf(Page)[Unit]; }

// FDirty forces the next Bytes() to read the new widget. FLineEnd = -1 empties LineAtCursor's
// cache.
void TTextWidgetParser::ResetForBinding() {
    QObject::disconnect(FChangeConnection);
    FChangeConnection = {};
    FDirty = true;
    FX = 0;
    FHasEndLimit = false;
    FEndLimit = 0;
    FMarkStart = 0;
    FMarkLength = 0;
    FLineEnd = -1;
}

// ReplaceMarkedWord edits the widget itself and patches FBytes to match, so its own change signal
// must not throw that work away.
void TTextWidgetParser::TextChanged() {
    if (FSelfEdit) return;
    FDirty = true;
    FLineEnd = -1;
}

// Rebuilt lazily on first use after a change. With no widget, or one destroyed under the QPointer,
// the text is empty. Any rebuild also empties the line cache.
const std::string& TTextWidgetParser::Bytes() {
    if (FDirty) {
        FBytes.clear();
        if (Widget()) appendBytes(FBytes, WidgetText(), FCodePage);
        FDirty = false;
        FLineEnd = -1;
    }
    return FBytes;
}

TParserCoord TTextWidgetParser::Length() { return static_cast<TParserCoord>(Bytes().size()); }

// Off either end of the text this reads as '\0'. The table never yields '\0' for a real character,
// so the two cannot be confused.
char TTextWidgetParser::CharAtCursor() {
    const std::string& b = Bytes();
    return FX >= 0 && FX < static_cast<TParserCoord>(b.size()) ? b[static_cast<std::size_t>(FX)] : '\0';
}

// A line runs from just after the previous '\n' to the next '\n', which is excluded. A cursor on a
// '\n' gets the line that ends there. For "ab\ncd" with x = 4, start is 3, end is 5 and the line
// is "cd". The cached line is reused while x stays inside it.
const std::string& TTextWidgetParser::LineAtCursor() {
    const std::string& b = Bytes();
    const TParserCoord len = static_cast<TParserCoord>(b.size());
    const TParserCoord x = std::clamp<TParserCoord>(FX, 0, len);
    if (FLineEnd >= 0 && x >= FLineStart && x <= FLineEnd && (x < FLineEnd || x == len)) return FLine;
    TParserCoord start = x;
    while (start > 0 && b[static_cast<std::size_t>(start - 1)] != '\n') --start;
    TParserCoord end = x;
    while (end < len && b[static_cast<std::size_t>(end)] != '\n') ++end;
    FLineStart = start;
    FLineEnd = end;
    FLine.assign(b, static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    return FLine;
}

// The cursor always advances, even when false is returned. For a length of 3, FX = 2 steps onto
// the end and returns true; FX = 3 goes to 4 and returns false. Passing the end limit also returns
// false.
bool TTextWidgetParser::StepForward() {
    const bool within = FX < Length();
    ++FX;
    return within && (!FHasEndLimit || FX <= FEndLimit);
}

bool TTextWidgetParser::StepBack() {
    if (FX <= 0) return false;
    --FX;
    return true;
}

// Y is ignored because positions are one-dimensional. A move clamps negative X to 0. Modes other
// than move and end limit do nothing.
void TTextWidgetParser::PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) {
    (void)Y;
    if (Mode == PlaceMove) {
        FX = std::max<TParserCoord>(0, X);
    } else if (Mode == PlaceEndLimit) {
        FEndLimit = X;
        FHasEndLimit = true;
    }
}

void TTextWidgetParser::ReadCursor(TParserCoord& X, TParserCoord& Y) {
    X = FX;
    Y = 0;
}

// The mark is clamped to [0, FX], so it never starts before the text. For FX = 7 and Length = 10,
// 7 units are marked from 0. The widget's selection is additionally clipped to the text.
void TTextWidgetParser::MarkWordBehind(TParserCoord Length) {
    const TParserCoord len = this->Length();
    FMarkLength = std::clamp<TParserCoord>(Length, 0, std::max<TParserCoord>(0, FX));
    FX -= FMarkLength;
    FMarkStart = FX;
    if (!Widget()) return;
    const int start = static_cast<int>(std::min(FMarkStart, len));
    const int end = static_cast<int>(std::min(FMarkStart + FMarkLength, len));
    SelectRange(start, end);
}

// Text is code-page bytes, turned back into Unicode through UTF-8. FSelfEdit mutes TextChanged
// during the edit. For a mark of 3 at 4 replaced by "their", 3 cache bytes at 4 become 5, FX
// becomes 9, and an end limit grows by 2.
void TTextWidgetParser::ReplaceMarkedWord(std::string_view Text, int State) {
    (void)State;
    if (!Widget()) return;
    const TParserCoord len = Length();
    const TParserCoord at = std::clamp<TParserCoord>(FMarkStart, 0, len);
    const TParserCoord removed = std::min(FMarkLength, len - at);
    const QString text = QString::fromStdString(toUtf8(Text, FCodePage));
    FSelfEdit = true;
    ReplaceRange(static_cast<int>(at), static_cast<int>(at + removed), text);
    FSelfEdit = false;
    std::string bytes;
    appendBytes(bytes, text, FCodePage);
    FBytes.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), bytes);
    // A widget that made more (or less) of the text than was asked is read
    // again rather than trusted.
    if (WidgetTextLength() != static_cast<int>(FBytes.size())) FDirty = true;
    FLineEnd = -1;
    const TParserCoord inserted = static_cast<TParserCoord>(text.size());
    if (FHasEndLimit) FEndLimit += inserted - removed;
    FX = at + inserted;
    FMarkStart = FX;
    FMarkLength = 0;  // the selection collapsed behind the insertion
}

// Clipped to the text and then cut to whole surrogate pairs. The result can therefore be shorter
// than Length.
QString TTextWidgetParser::TextAt(TParserCoord Start, TParserCoord Length) {
    if (!Widget()) return {};
    const TParserCoord len = this->Length();
    const TParserCoord from = std::clamp<TParserCoord>(Start, 0, len);
    const TParserCoord to = std::clamp<TParserCoord>(Start + Length, from, len);
    QString text = WidgetTextRange(static_cast<int>(from), static_cast<int>(to));
    if (!text.isEmpty() && text.front().isLowSurrogate()) text.remove(0, 1);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    return text;
}

// Relies on FX standing at the mark's start, where MarkWordBehind leaves it.
void TTextWidgetParser::PassMarkedWord(int State) {
    (void)State;
    FX += FMarkLength;
}

void TTextWidgetParser::BringMarkedIntoView() {
    if (!Widget()) return;
    const TParserCoord len = Length();
    ScrollRangeIntoView(static_cast<int>(std::min(FMarkStart, len)),
                        static_cast<int>(std::min(FMarkStart + FMarkLength, len)));
}

// Both of these read as 0 when no widget is bound.
void TTextWidgetParser::ReadCaret(TParserCoord& X, TParserCoord& Y) {
    X = Widget() ? WidgetCaret() : 0;
    Y = 0;
}

void TTextWidgetParser::ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) {
    int start = 0, end = 0;
    if (Widget()) WidgetSelection(start, end);
    X1 = start;
    X2 = end;
    Y1 = Y2 = 0;
}

void TTextWidgetParser::ControlScreenRect(TParserRect& R) {
    R = Widget() ? toParserRect(TextAreaScreenRect()) : TParserRect{};
}

void TTextWidgetParser::MarkedWordScreenRect(TParserRect& R) {
    if (!Widget()) {
        R = TParserRect{};
        return;
    }
    const TParserCoord len = Length();
    R = toParserRect(RangeScreenRect(static_cast<int>(std::min(FMarkStart, len)),
                                     static_cast<int>(std::min(FMarkStart + FMarkLength, len))));
}

// The run starts at the character after FX, and FX ends on the character that stopped it. For "a
// cat." with FX = 1 and letters continuing, Word gains "cat", FX becomes 5 and the result is 1.
// The result is 0 only when no step remains before the end or the limit.
int TTextWidgetParser::ScanRun(const std::array<bool, 256>& Continue, std::string& Word) {
    const std::string& b = Bytes();
    const TParserCoord len = static_cast<TParserCoord>(b.size());
    // The farthest position a step may reach, and the farthest one with a
    // character on it.
    const TParserCoord last = FHasEndLimit ? std::min(len, FEndLimit) : len;
    const TParserCoord stop = std::min(last, len - 1);
    const TParserCoord from = FX;
    TParserCoord x = FX;
    while (x < stop && Continue[static_cast<unsigned char>(b[static_cast<std::size_t>(x + 1)])]) ++x;
    // One more step: onto the character that ends the run, onto the end of
    // the text (no character there), or past the limit.
    const int result = x + 1 <= last ? 1 : 0;
    const TParserCoord count = x - from;
    if (count > 0) Word.append(b, static_cast<std::size_t>(from + 1), static_cast<std::size_t>(count));
    FX = x + 1;
    return result;
}

// ---------------------------------------------------------------------------
// TLineEditParser

TLineEditParser::TLineEditParser(QLineEdit* Edit, CodePage Page) : TTextWidgetParser(Page) { BindTarget(Edit); }

// The pointer form of any_cast returns null on a type mismatch instead of throwing bad_any_cast.
void TLineEditParser::BindTarget(std::any Target) {
    auto* edit = std::any_cast<QLineEdit*>(&Target);
    if (!edit) throw std::invalid_argument("TLineEditParser binds to a QLineEdit*");
    BindTarget(*edit);
}

void TLineEditParser::BindTarget(QLineEdit* Edit) {
    ResetForBinding();
    FEdit = Edit;
    // With Edit as the context object, the connection also ends when the edit is destroyed.
    if (Edit) FChangeConnection = QObject::connect(Edit, &QLineEdit::textChanged, Edit, [this] { TextChanged(); });
}

QWidget* TLineEditParser::Widget() const { return FEdit.data(); }
QString TLineEditParser::WidgetText() const { return FEdit->text(); }
int TLineEditParser::WidgetTextLength() const { return FEdit ? static_cast<int>(FEdit->text().size()) : 0; }
QString TLineEditParser::WidgetTextRange(int Start, int End) const { return FEdit->text().mid(Start, End - Start); }
int TLineEditParser::WidgetCaret() const { return FEdit->cursorPosition(); }

// Skipped when the edit already shows exactly this selection with the cursor at End. For a
// non-empty range, setSelection leaves the cursor at Start + length, which is End.
void TLineEditParser::SelectRange(int Start, int End) {
    if (FEdit->cursorPosition() == End &&
        (End > Start ? FEdit->selectionStart() == Start && FEdit->selectionEnd() == End : !FEdit->hasSelectedText()))
        return;
    if (End > Start)
        FEdit->setSelection(Start, End - Start);
    else
        FEdit->setCursorPosition(Start);
}

// Selecting first makes insert() replace just [Start, End), leaving the cursor behind the new
// text.
void TLineEditParser::ReplaceRange(int Start, int End, const QString& Text) {
    // insert() replaces the selection as one step of the edit's undo.
    FEdit->setSelection(Start, End - Start);
    FEdit->insert(Text);
}

void TLineEditParser::ScrollRangeIntoView(int Start, int End) {
    // The edit scrolls to its cursor: show the word's end, then its start,
    // and leave it selected with the cursor at the end.
    FEdit->setCursorPosition(End);
    FEdit->setCursorPosition(Start);
    SelectRange(Start, End);
}

// Without a selection, both ends are the cursor.
void TLineEditParser::WidgetSelection(int& Start, int& End) const {
    if (FEdit->hasSelectedText()) {
        Start = FEdit->selectionStart();
        End = FEdit->selectionEnd();
    } else {
        Start = End = FEdit->cursorPosition();
    }
}

// Each cursor rectangle marks one end of the range. The box spans from Start's left edge to End's
// left edge, with the height of the first line, and is mapped to screen coordinates.
QRect TLineEditParser::RangeScreenRect(int Start, int End) const {
    // The edit tells where its selection's ends lie; select the range for the
    // question, then put the user's selection back.
    int oldStart = 0, oldEnd = 0;
    WidgetSelection(oldStart, oldEnd);
    const int oldCaret = FEdit->cursorPosition();
    FEdit->setCursorPosition(Start);
    const QRect first = FEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    FEdit->setCursorPosition(End);
    const QRect last = FEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // A selection made backwards is restored with a negative length from its end, so the cursor
    // returns to the start it was on.
    if (oldEnd > oldStart)
        FEdit->setSelection(oldCaret == oldStart ? oldEnd : oldStart,
                            oldCaret == oldStart ? oldStart - oldEnd : oldEnd - oldStart);
    else
        FEdit->setCursorPosition(oldCaret);
    const QRect box(QPoint(first.left(), first.top()), QPoint(std::max(first.left(), last.left()), first.bottom()));
    return QRect(FEdit->mapToGlobal(box.topLeft()), box.size());
}

// The contents rectangle leaves out the frame, so the area covers only where text is drawn.
QRect TLineEditParser::TextAreaScreenRect() const {
    const QRect r = FEdit->contentsRect();
    return QRect(FEdit->mapToGlobal(r.topLeft()), r.size());
}

// ---------------------------------------------------------------------------
// TTextDocumentParser

void TTextDocumentParser::BindDocument() {
    // With doc as the context, the connection ends with the document. Every contentsChange,
    // whatever its range, just marks the cache dirty.
    if (QTextDocument* doc = Document())
        FChangeConnection =
            QObject::connect(doc, &QTextDocument::contentsChange, doc, [this](int, int, int) { TextChanged(); });
}

QString TTextDocumentParser::WidgetText() const { return Document()->toRawText(); }

// characterCount includes the document's final paragraph separator, which no cursor can pass, so
// it is not counted.
int TTextDocumentParser::WidgetTextLength() const {
    return Document() ? std::max(0, Document()->characterCount() - 1) : 0;
}

// selectedText gives paragraph breaks as U+2029, which the table reads as '\n', matching
// toRawText.
QString TTextDocumentParser::WidgetTextRange(int Start, int End) const {
    QTextCursor c = CursorAt(Start);
    c.setPosition(std::clamp(End, 0, WidgetTextLength()), QTextCursor::KeepAnchor);
    return c.selectedText();
}

int TTextDocumentParser::WidgetCaret() const { return EditCursor().position(); }

// Every document position goes through here, clamped to [0, WidgetTextLength()].
QTextCursor TTextDocumentParser::CursorAt(int Position) const {
    QTextCursor c(Document());
    c.setPosition(std::clamp(Position, 0, WidgetTextLength()));
    return c;
}

void TTextDocumentParser::SelectRange(int Start, int End) {
    // Selecting costs a relayout of the lines in view: not when the widget
    // already shows that very selection.
    const QTextCursor current = EditCursor();
    if (current.anchor() == Start && current.position() == End) return;
    QTextCursor c = CursorAt(Start);
    c.setPosition(std::clamp(End, 0, WidgetTextLength()), QTextCursor::KeepAnchor);
    SetEditCursor(c);
}

void TTextDocumentParser::ReplaceRange(int Start, int End, const QString& Text) {
    QTextCursor c = CursorAt(Start);
    // The format of the word's first character (charFormat is that of the
    // character before the position), so the replacement looks as the word
    // did: bold stays bold, a link stays the same link.
    if (End > Start) c.setPosition(Start + 1);
    const QTextCharFormat format = c.charFormat();
    c.setPosition(Start);
    c.setPosition(End, QTextCursor::KeepAnchor);
    // The edit block makes the whole replacement one undo step. insertText leaves the cursor
    // behind the new text, and SetEditCursor shows it there.
    c.beginEditBlock();
    c.insertText(Text, format);
    c.endEditBlock();
    SetEditCursor(c);
}

// Scrolls only when either end of the range lies outside the viewport. The start is made visible
// last, so on a narrow view the word's start wins. The widget's text cursor moves during this, and
// SelectRange then sets it on the range.
void TTextDocumentParser::ScrollRangeIntoView(int Start, int End) {
    const QTextCursor start = CursorAt(Start);
    const QTextCursor end = CursorAt(End);
    const QRect view = Viewport()->rect();
    if (!view.contains(EditCursorRect(start)) || !view.contains(EditCursorRect(end))) {
        // The word's line in the middle, then both of its ends shown.
        CenterOn(start);
        SetEditCursor(end);
        EnsureCursorVisible();
        SetEditCursor(start);
        EnsureCursorVisible();
    }
    SelectRange(Start, End);
}

void TTextDocumentParser::WidgetSelection(int& Start, int& End) const {
    const QTextCursor c = EditCursor();
    Start = c.selectionStart();
    End = c.selectionEnd();
}

QRect TTextDocumentParser::RangeScreenRect(int Start, int End) const {
    const QRect first = EditCursorRect(CursorAt(Start));
    const QRect last = EditCursorRect(CursorAt(End));
    // A word that wraps is boxed to the end of its first line.
    const int right = last.top() == first.top() ? std::max(first.left(), last.left()) : Viewport()->width();
    // The box takes its height from the line holding the word's start.
    const QRect box(QPoint(first.left(), first.top()), QPoint(right, first.bottom()));
    return QRect(Viewport()->mapToGlobal(box.topLeft()), box.size());
}

QRect TTextDocumentParser::TextAreaScreenRect() const {
    QWidget* v = Viewport();
    return QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
}

// ---------------------------------------------------------------------------
// TPlainTextEditParser

TPlainTextEditParser::TPlainTextEditParser(QPlainTextEdit* Edit, CodePage Page)
    : TTextEditWidgetParser(Page, "TPlainTextEditParser binds to a QPlainTextEdit*") {
    BindTarget(Edit);
}

// Moves the widget's own text cursor, because centerCursor centres only that cursor.
// ScrollRangeIntoView sets the cursor afterwards.
void TPlainTextEditParser::CenterOn(const QTextCursor& Cursor) {
    FEdit->setTextCursor(Cursor);
    FEdit->centerCursor();
}

// ---------------------------------------------------------------------------
// TTextEditParser

TTextEditParser::TTextEditParser(QTextEdit* Edit, CodePage Page)
    : TTextEditWidgetParser(Page, "TTextEditParser binds to a QTextEdit*") {
    BindTarget(Edit);
}

// Scrolls by the distance from the cursor's centre to the viewport's middle. With a value of 100,
// a centre y of 400 and a viewport height of 300, the new value is 350. QScrollBar clamps the
// value to its range.
void TTextEditParser::CenterOn(const QTextCursor& Cursor) {
    QScrollBar* bar = FEdit->verticalScrollBar();
    const QRect r = FEdit->cursorRect(Cursor);
    bar->setValue(bar->value() + r.center().y() - FEdit->viewport()->height() / 2);
}

// ---- words at the cursor ------------------------------------------------

namespace {

// Marks count so that combining accents stay inside their word. Both the straight and the curly
// apostrophe join words.
bool isWordUnit(QChar c) { return c.isLetterOrNumber() || c == u'\'' || c == u'\u2019' || c.isMark(); }
bool isQuote(QChar c) { return c == u'\'' || c == u'\u2019'; }

}  // namespace

// The search stays inside the cursor's block, using block-relative offsets until the end. For
// "'don't'" with the cursor inside, the walk spans all 7 units, and stripping the quotes leaves
// "don't".
QString wordAtCursor(const QTextCursor& Cursor, int* Start, int* End) {
    const QTextBlock block = Cursor.block();
    const QString text = block.text();
    const int at = std::clamp(Cursor.position() - block.position(), 0, static_cast<int>(text.size()));
    int from = at;
    while (from > 0 && isWordUnit(text[from - 1])) --from;
    int to = at;
    while (to < text.size() && isWordUnit(text[to])) ++to;
    while (from < to && isQuote(text[from])) ++from;
    while (to > from && isQuote(text[to - 1])) --to;
    // No word, or only apostrophes: both bounds collapse to the cursor's place.
    if (from == to) from = to = at;
    if (Start) *Start = block.position() + from;
    if (End) *End = block.position() + to;
    return text.mid(from, to - from);
}

// A range with no word falls back to the unchanged cursor, so an insertion there adds text without
// removing any.
QTextCursor lookupRangeAt(const QTextCursor& Cursor) {
    QTextCursor range = Cursor;
    if (range.hasSelection()) return range;
    int start = 0, end = 0;
    if (wordAtCursor(range, &start, &end).isEmpty()) return range;
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    return range;
}

}  // namespace scrivona
