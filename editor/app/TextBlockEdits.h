// Edits of Penwick's commands on a document's text, apart from the window so
// tests can drive them on a bare QTextDocument: ASCII case change, block
// indent and quoting, insertion at the selection, bookmarks, and the
// date-and-time texts of the Insert menu.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTextCursor>

#include <array>

class QPlainTextEdit;

namespace scrivona {

// Only the letters a to z and A to Z change; every other character (ß, é,
// digits) stays as it is.
QString AsciiUpper(QString text);
QString AsciiLower(QString text);

// Changes the case of the selected text in place, line breaks and all, as
// one undo step; the selection stays over the same text. False when there
// is no selection.
bool ChangeSelectionCase(QTextCursor& cursor, bool upper);

// The first and last line (block numbers) the selection touches. With
// `countEndAtLineStart` false, a selection that ends at the very start of a
// line leaves that line out (unless the selection is empty).
std::pair<int, int> SelectedLines(const QTextCursor& cursor, bool countEndAtLineStart);

// Inserts `quote` at the start of every line from the one holding the
// selection's start to the one holding its end (both included, even when the
// selection ends at a line's start), as one undo step. The caret ends on the
// line after the last one quoted, as if moved down after each insertion.
// False (nothing changes) when `quote` is empty.
bool QuoteLines(QTextCursor& cursor, const QString& quote);

// Indents the selected lines (the caret's line without a selection) by
// `columns` blanks, or removes up to that many leading blanks (a leading tab
// counts as one step) when `unindent`; one undo step. The selection then
// covers the whole lines changed.
void IndentLines(QTextCursor& cursor, int columns, bool unindent);

// Collapses the selection to its start, inserts `text` there and puts the
// caret after it.
void InsertAtSelectionStart(QTextCursor& cursor, const QString& text);

// Formats `when` with a date-and-time pattern: "dddd"/"ddd" the day name in
// full and short, "mmmm"/"mmm" the month name, "mm"/"m" the month number
// (minutes right after an hour), "dd"/"d" the day, "yyyy"/"yy" the year,
// "hh"/"h" the hour (on a 12-hour clock when "AM/PM" or "am/pm" follows),
// "nn" and "ss" minutes and seconds, "c" the locale's short date and long
// time; every other character stands as it is.
QString FormatDateTime(const QString& pattern, const QDateTime& when, const QLocale& locale);

// The five forms of the Insert menu's Date/Time items.
struct TDateTimeItem {
    const char* DisplayFormat;
    const char* InsertFormat;  // "\n" ends item 4 with a line break
    const char* Description;
};
extern const std::array<TDateTimeItem, 5> kDateTimeItems;

// Bookmarks 1 to 9 of one editor; they move with the text as it is edited.
// Kept as a child of the editor, created on first use.
class TEditorBookmarks : public QObject {
    Q_OBJECT
public:
    static TEditorBookmarks* Of(QPlainTextEdit* editor);
    void Set(int number, const QTextCursor& at);
    // False when bookmark `number` was never set.
    bool Go(int number);
    // The line of bookmark `number`, or -1.
    int Line(int number) const;

private:
    explicit TEditorBookmarks(QPlainTextEdit* editor);
    QPlainTextEdit* editor_;
    std::array<QTextCursor, 9> marks_;
};

}  // namespace scrivona
