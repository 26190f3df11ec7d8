// Edits of Penwick's commands on a document's text.
#include "editor/app/TextBlockEdits.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace scrivona {

namespace {

// Moves only a–z and A–Z by 32, the gap between the ASCII cases ('a' is 97, 'A' is 65). Each QChar
// is one UTF-16 unit, so other characters and surrogate halves pass through unchanged.
QString changeAsciiCase(QString text, bool upper) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (upper && u >= u'a' && u <= u'z') c = QChar(char16_t(u - 32));
        if (!upper && u >= u'A' && u <= u'Z') c = QChar(char16_t(u + 32));
    }
    return text;
}

}  // namespace

QString AsciiUpper(QString text) { return changeAsciiCase(std::move(text), true); }
QString AsciiLower(QString text) { return changeAsciiCase(std::move(text), false); }

bool ChangeSelectionCase(QTextCursor& cursor, bool upper) {
    if (!cursor.hasSelection()) return false;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Records which end the caret was on, so the restored selection keeps its direction.
    const bool caretAtEnd = cursor.position() == end;
    QTextDocument* doc = cursor.document();
    // A separate cursor edits the document while the caller's cursor stays untouched, and its edit
    // block makes all the rewrites one undo step.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    // Line by line, so the line breaks (and the formats of untouched text)
    // are never replaced; only a line's part whose case changes is rewritten.
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
        // Clips the selection to this block's text; length minus 1 leaves out the block's
        // separator. A block at 10 with 5 characters (length 6) and a selection from 12 to 30
        // gives 12 to 15.
        const int from = std::max(start, block.position());
        const int to = std::min(end, block.position() + block.length() - 1);
        // An empty piece, such as a selection that ends at a block's start, is skipped.
        if (to <= from) continue;
        const QString part = block.text().mid(from - block.position(), to - from);
        const QString changed = changeAsciiCase(part, upper);
        if (changed == part) continue;
        edit.setPosition(from);
        edit.setPosition(to, QTextCursor::KeepAnchor);
        edit.insertText(changed);
    }
    edit.endEditBlock();
    // ASCII case changes keep every length, so the selection covers the same text.
    cursor.setPosition(caretAtEnd ? start : end);
    cursor.setPosition(caretAtEnd ? end : start, QTextCursor::KeepAnchor);
    return true;
}

std::pair<int, int> SelectedLines(const QTextCursor& cursor, bool countEndAtLineStart) {
    QTextDocument* doc = cursor.document();
    const QTextBlock first = doc->findBlock(cursor.selectionStart());
    QTextBlock last = doc->findBlock(cursor.selectionEnd());
    // The end line is dropped only when the selection is non-empty, ends exactly at that line's
    // start and spans more than one block.
    if (!countEndAtLineStart && cursor.hasSelection() && last.position() == cursor.selectionEnd() &&
        last.blockNumber() > first.blockNumber())
        last = last.previous();
    return {first.blockNumber(), last.blockNumber()};
}

bool QuoteLines(QTextCursor& cursor, const QString& quote) {
    if (quote.isEmpty()) return false;
    const auto [first, last] = SelectedLines(cursor, true);
    QTextDocument* doc = cursor.document();
    cursor.beginEditBlock();
    // Collapsing to the selection start keeps insertText from replacing the selected text.
    cursor.setPosition(cursor.selectionStart());
    for (int line = first; line <= last; ++line) {
        // Each line is looked up by number again, because every insertion shifts the positions of
        // the lines after it.
        cursor.setPosition(doc->findBlockByNumber(line).position());
        cursor.insertText(quote);
    }
    // The caret moves one line down after the last insertion (on the last
    // line it stays after the quote text).
    const QTextBlock after = doc->findBlockByNumber(last + 1);
    // When the last quoted line is the document's last, there is no block after it, and the caret
    // stays just after the inserted quote.
    if (after.isValid()) cursor.setPosition(after.position());
    cursor.endEditBlock();
    return true;
}

void IndentLines(QTextCursor& cursor, int columns, bool unindent) {
    // Zero or a negative count is treated as one column.
    if (columns <= 0) columns = 1;
    const auto [first, last] = SelectedLines(cursor, false);
    QTextDocument* doc = cursor.document();
    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (int line = first; line <= last; ++line) {
        const QTextBlock block = doc->findBlockByNumber(line);
        edit.setPosition(block.position());
        if (!unindent) {
            // A block of length 1 holds only its separator, so empty lines in a selection of
            // several lines get no blanks; a single line is indented even when it is empty.
            if (block.length() > 1 || first == last) edit.insertText(QString(columns, QLatin1Char(' ')));
            continue;
        }
        const QString text = block.text();
        int remove = 0;
        // A leading tab goes as one step whatever `columns` is. Otherwise leading spaces are
        // counted up to `columns`, so 4 columns on "  x" removes 2.
        if (text.startsWith(QLatin1Char('\t')))
            remove = 1;
        else
            while (remove < columns && remove < text.size() && text[remove] == QLatin1Char(' ')) ++remove;
        if (remove == 0) continue;
        // `edit` already sits at the block's start, so KeepAnchor selects the first `remove`
        // characters.
        edit.setPosition(block.position() + remove, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
    const QTextBlock lastBlock = doc->findBlockByNumber(last);
    cursor.setPosition(doc->findBlockByNumber(first).position());
    // The new selection runs from the first line's start to the end of the last line's text,
    // before its separator.
    cursor.setPosition(lastBlock.position() + lastBlock.length() - 1, QTextCursor::KeepAnchor);
}

void InsertAtSelectionStart(QTextCursor& cursor, const QString& text) {
    cursor.setPosition(cursor.selectionStart());
    cursor.insertText(text);
}

QString FormatDateTime(const QString& pattern, const QDateTime& when, const QLocale& locale) {
    const QDate date = when.date();
    const QTime time = when.time();
    static const QRegularExpression ampm(QStringLiteral("am/pm"), QRegularExpression::CaseInsensitiveOption);
    // The 12-hour clock is chosen once for the whole pattern, wherever AM/PM appears in it.
    const bool twelveHours = pattern.contains(ampm);
    // Length of the run of letter `c` at `i`, ignoring case and capped at `most`; with a cap of 4,
    // "ddddd" reads as "dddd" and then "d".
    auto count = [&](int i, QChar c, int most) {
        int n = 0;
        while (i + n < pattern.size() && n < most && pattern[i + n].toLower() == c) ++n;
        return n;
    };
    // Pads to two digits: 7 gives "07".
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString out;
    // Set only by an hour token and cleared by every other token. Literal characters leave it
    // alone, so in "h:mm" the ':' keeps it and "mm" means minutes.
    bool afterHour = false;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        // Text in matching quotes is copied without the quotes; a quote that is never closed runs
        // to the end of the pattern.
        if (pattern[i] == QLatin1Char('"') || pattern[i] == QLatin1Char('\'')) {
            const int close = pattern.indexOf(pattern[i], i + 1);
            const int stop = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (pattern.mid(i, 5).compare(QStringLiteral("am/pm"), Qt::CaseInsensitive) == 0) {
            // The marker follows the case of the first letter: "am/pm" gives "pm", "AM/PM" gives
            // "PM".
            const bool lower = pattern[i].isLower();
            const QString marker = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += lower ? marker.toLower() : marker;
            i += 5;
            continue;
        }
        int n = 0;
        switch (c.unicode()) {
            case 'c': {
                QString timeFormat = locale.timeFormat(QLocale::LongFormat);
                // Qt's long time names the time zone; the date-and-time text does not.
                static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
                // Removes each run of 't' letters and the spaces before it from the long time
                // format, so the time zone name drops out of the output.
                timeFormat.remove(zone);
                out += locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') +
                       locale.toString(time, timeFormat.trimmed());
                n = 1;
                afterHour = false;
                break;
            }
            case 'd':
                n = count(i, c, 4);
                out += n == 1   ? QString::number(date.day())
                       : n == 2 ? two(date.day())
                       : n == 3 ? locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                                : locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
                afterHour = false;
                break;
            case 'm':
                n = count(i, c, 4);
                // Only "m" or "mm" right after an hour is minutes; "mmm" after an hour is still a
                // month name.
                if (afterHour && n <= 2)
                    out += n == 1 ? QString::number(time.minute()) : two(time.minute());
                else
                    out += n == 1   ? QString::number(date.month())
                           : n == 2 ? two(date.month())
                           : n == 3 ? locale.monthName(date.month(), QLocale::ShortFormat)
                                    : locale.monthName(date.month(), QLocale::LongFormat);
                afterHour = false;
                break;
            case 'y':
                n = count(i, c, 4);
                // One or two y's give the last two digits (1999 gives "99"); three or four give
                // the full year.
                out += n <= 2 ? two(date.year() % 100) : QString::number(date.year());
                afterHour = false;
                break;
            case 'h': {
                n = count(i, c, 2);
                int hour = time.hour();
                // Maps hours to the 12-hour clock: 0 gives 12, 12 stays 12, 13 gives 1.
                if (twelveHours) hour = hour % 12 == 0 ? 12 : hour % 12;
                out += n == 1 ? QString::number(hour) : two(hour);
                afterHour = true;
                break;
            }
            case 'n':
                n = count(i, c, 2);
                out += n == 1 ? QString::number(time.minute()) : two(time.minute());
                afterHour = false;
                break;
            case 's':
                n = count(i, c, 2);
                out += n == 1 ? QString::number(time.second()) : two(time.second());
                afterHour = false;
                break;
            // Any other character is appended as written, not lowered, and afterHour is left as it
            // was.
            default: out += pattern[i]; n = 1;
        }
        i += n;
    }
    return out;
}

const std::array<TDateTimeItem, 5> kDateTimeItems = {{
    {"dddd, mmmm d, yyyy, h:mm AM/PM", "dddd, mmmm d, yyyy, h:mm AM/PM",
     "Inserts Date/Time as: Thursday, September 30, 1999, 10:30 AM"},
    {"c", "c", "Inserts Date/Time as: 10/30/1999 10:30:25 AM"},
    {"ddd, mmm d, yyyy, hh:mm AM/PM", "ddd, mmm d, yyyy, hh:mm AM/PM",
     "Inserts Date/Time as: Thu, Sep 30, 1999, 10:30 AM"},
    {"<<c>>", "<<c>>\n", "Inserts Date/Time as: <<10/30/1999 10:30:25 AM>>, plus adds a new blank line"},
    {"mmmm d, yyyy", "mmmm d, yyyy", "Inserts Date as: September 30, 1999"},
}};

// With the editor as parent, the object is destroyed with the editor, and Of can find it as a
// child.
TEditorBookmarks::TEditorBookmarks(QPlainTextEdit* editor) : QObject(editor), editor_(editor) {
    setObjectName(QStringLiteral("Bookmarks"));
}

// Searches direct children only; the first call creates the object, and later calls return the
// same one.
TEditorBookmarks* TEditorBookmarks::Of(QPlainTextEdit* editor) {
    if (auto* b = editor->findChild<TEditorBookmarks*>(QString(), Qt::FindDirectChildrenOnly)) return b;
    return new TEditorBookmarks(editor);
}

// Numbers outside 1 to 9 are ignored. A new cursor on the editor's document is kept at the given
// position, so the mark moves as text around it is edited.
void TEditorBookmarks::Set(int number, const QTextCursor& at) {
    if (number < 1 || number > 9) return;
    QTextCursor mark(editor_->document());
    mark.setPosition(at.position());
    marks_[number - 1] = mark;
}

bool TEditorBookmarks::Go(int number) {
    // A default-constructed cursor is null, which marks a number that was never set.
    if (number < 1 || number > 9 || marks_[number - 1].isNull()) return false;
    QTextCursor c = editor_->textCursor();
    // setPosition without KeepAnchor drops any selection the editor had before the jump.
    c.setPosition(marks_[number - 1].position());
    editor_->setTextCursor(c);
    editor_->centerCursor();
    return true;
}

int TEditorBookmarks::Line(int number) const {
    if (number < 1 || number > 9 || marks_[number - 1].isNull()) return -1;
    // The block number counts from 0, so a mark on the first line gives 0.
    return marks_[number - 1].blockNumber();
}

}  // namespace scrivona
