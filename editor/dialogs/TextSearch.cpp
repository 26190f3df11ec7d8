/*
 * Finds and replaces text in a plain-text editor by the shared search settings, and moves the
 * caret to a given line. TTextMatcher turns the settings into a matcher that finds matches inside
 * one line, by direct string search or by a regular expression, with an optional whole-word test,
 * and it builds the replacement text with backslash escapes. SearchText and ReplaceText work out
 * the scope and start position from the cursor, selection, direction and origin, scan block by
 * block through findIn and select each match. Replacing all without prompts goes through
 * replaceRange, which gathers every edit first and applies them as one undo step. Messages and
 * confirmations go through the TSearchPrompts callbacks.
 */
#include "editor/dialogs/TextSearch.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace scrivona {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("TTextSearch", text); }

// Combining marks count as word characters, so an accent does not split a word.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark(); }

// A part of the document: positions [Begin, End).
struct TRange {
    int Begin = 0;
    int End = 0;
};

// characterCount includes the final paragraph separator, which lies outside the searchable text.
int documentEnd(const QTextDocument* doc) { return doc->characterCount() - 1; }

// The selection limits the scope only when the caller asks for it, the settings say Selected and a
// selection exists; otherwise the scope is the whole document.
TRange scopeRange(const QPlainTextEdit* editor, const TEditSearchSettings& s, bool keepToSelection) {
    const QTextCursor c = editor->textCursor();
    if (keepToSelection && s.Scope == TEditSearchSettings::Selected && c.hasSelection())
        return {c.selectionStart(), c.selectionEnd()};
    return {0, documentEnd(editor->document())};
}

// Start -1 means no match; Match carries capture groups only from regular-expression searches.
struct TFound {
    int Start = -1;
    int Length = 0;
    QRegularExpressionMatch Match;
};

// The first match within [a, b) (the last one when `backward`).
TFound findIn(const QTextDocument* doc, const TTextMatcher& m, int a, int b, bool backward) {
    TFound f;
    if (a >= b) return f;
    // Each block is searched only in the part of [a, b) it covers, in positions local to the
    // block, so a match never spans a line break.
    const QTextBlock first = doc->findBlock(a);
    const QTextBlock last = doc->findBlock(b);
    auto scan = [&](const QTextBlock& block) {
        const int pos = block.position();
        const QString line = block.text();
        const qsizetype from = std::max(0, a - pos);
        const qsizetype to = std::min<qsizetype>(line.size(), b - pos);
        if (from > to) return false;
        qsizetype length = 0;
        const qsizetype at =
            backward ? m.Last(line, from, to, &length, &f.Match) : m.Next(line, from, to, &length, &f.Match);
        if (at < 0) return false;
        // The block-local position is turned back into a document position.
        f.Start = pos + static_cast<int>(at);
        f.Length = static_cast<int>(length);
        return true;
    };
    if (!backward) {
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (scan(block)) return f;
            if (block == last) break;
        }
    } else {
        // Backward search starts at the last block and takes the last match in it, so the result
        // is the match nearest before b.
        for (QTextBlock block = last; block.isValid(); block = block.previous()) {
            if (scan(block)) return f;
            if (block == first) break;
        }
    }
    return f;
}

// The anchor goes to the start and the cursor to the end, so the match is selected with the caret
// after it.
void selectMatch(QPlainTextEdit* editor, int start, int length) {
    QTextCursor c = editor->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    editor->ensureCursorVisible();
}

// Silent unless the settings ask for the message and a message callback is set.
void notFound(QPlainTextEdit* editor, const TEditSearchSettings& s, const TSearchPrompts& prompts) {
    if (s.ShowNotFound && prompts.Message)
        prompts.Message(editor, tr("Search string '%1' not found").arg(s.TextToFind));
}

bool checkMatcher(QPlainTextEdit* editor, const TTextMatcher& m, const TEditSearchSettings& s,
                  const TSearchPrompts& prompts) {
    // An empty search text leaves the matcher invalid with no error text, so the search fails
    // without a message.
    if (m.IsValid()) return true;
    if (!m.ErrorText().isEmpty() && prompts.Message) prompts.Message(editor, m.ErrorText());
    (void)s;
    return false;
}

// Replaces every match in [a, b) as one undo step; answers the count, sets
// `caret` behind the last replacement and adds the change in the text's
// length to `growth`. The text is scanned as one string (reading a million
// blocks one by one costs more than the search), and each line with matches
// gets one edit inside the line, so no line is rebuilt: the document keeps
// its blocks and their layouts. Re-inserting the whole span from the first
// to the last match as one edit instead costs more, both to apply and to
// undo, because every line in between becomes a new block (see
// docs/benchmarks.md).
int replaceRange(QTextDocument* doc, const TTextMatcher& m, int a, int b, bool join, int* caret, int* growth) {
    if (a >= b) return 0;
    struct TEdit {
        int Start, Length;
        QString Text;
    };
    const QString all = doc->toPlainText();  // positions as in the document
    b = std::min<int>(b, static_cast<int>(all.size()));
    std::vector<TEdit> edits;
    int count = 0;
    // Each match is counted, but matches on the same line merge into one edit: the text between
    // them is copied into the replacement and the edit grows to cover both. Matches at 2 to 4 and
    // 7 to 9 with no newline between become one edit from 2 to 9 whose text is the first
    // replacement, the characters 4 to 7 and the second replacement.
    auto add = [&](qsizetype start, qsizetype length, const QString& text) {
        ++count;
        if (!edits.empty()) {
            TEdit& last = edits.back();
            const qsizetype lastEnd = last.Start + last.Length;
            const QStringView gap = QStringView(all).mid(lastEnd, start - lastEnd);
            if (!gap.contains(QLatin1Char('\n'))) {
                last.Text += gap;
                last.Text += text;
                last.Length = static_cast<int>(start + length - last.Start);
                return;
            }
        }
        edits.push_back({static_cast<int>(start), static_cast<int>(length), text});
    };
    // Plain text is searched over the whole span at once, and its replacement is the same for
    // every match.
    if (m.IsPlain()) {
        const QString text = m.Replacement(QRegularExpressionMatch());
        for (qsizetype pos = a;;) {
            qsizetype length = 0;
            const qsizetype at = m.Next(all, pos, b, &length);
            if (at < 0) break;
            add(at, length, text);
            pos = at + length;
        }
    } else {
        // Patterns run line by line from the line holding a, so anchors see single lines, as they
        // do in findIn.
        qsizetype lineStart = a == 0 ? 0 : all.lastIndexOf(QLatin1Char('\n'), a - 1) + 1;
        while (lineStart <= b) {
            qsizetype lineEnd = all.indexOf(QLatin1Char('\n'), lineStart);
            if (lineEnd < 0) lineEnd = all.size();
            const QString line = all.mid(lineStart, lineEnd - lineStart);
            const qsizetype to = std::min<qsizetype>(line.size(), b - lineStart);
            for (qsizetype from = std::max<qsizetype>(0, a - lineStart); from <= to;) {
                qsizetype length = 0;
                QRegularExpressionMatch match;
                const qsizetype at = m.Next(line, from, to, &length, &match);
                if (at < 0) break;
                add(lineStart + at, length, m.Replacement(match));
                // Next never returns an empty match, so the scan always moves forward.
                from = at + length;
            }
            lineStart = lineEnd + 1;
        }
    }
    if (edits.empty()) return 0;
    QTextCursor c(doc);
    // join adds these edits to the undo step of replacements made before.
    if (join)
        c.joinPreviousEditBlock();
    else
        c.beginEditBlock();
    // From the last edit to the first, so that the positions still hold.
    for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
        c.setPosition(e->Start);
        c.setPosition(e->Start + e->Length, QTextCursor::KeepAnchor);
        c.insertText(e->Text);
    }
    c.endEditBlock();
    // The total change in length: edits turning 3 characters into 5 and 4 characters into 1 give 2
    // - 3 = -1.
    int shift = 0;
    for (const TEdit& e : edits) shift += static_cast<int>(e.Text.size()) - e.Length;
    // Behind the last replacement: its end moved by every edit but its own.
    if (caret) *caret = edits.back().Start + edits.back().Length + shift;
    // growth is added to, not set, so a caller can sum several calls.
    if (growth) *growth += shift;
    return count;
}

}  // namespace

// Plain text is still compiled as an escaped pattern, though Next searches it directly.
TTextMatcher::TTextMatcher(const TEditSearchSettings& s)
    : replaceWith_(s.ReplaceWith), wholeWords_(s.WholeWords), regex_(s.RegularExpressions) {
    if (s.TextToFind.isEmpty()) return;
    find_ = s.TextToFind;
    caseSensitivity_ = s.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!s.CaseSensitive) options |= QRegularExpression::CaseInsensitiveOption;
    re_ = QRegularExpression(regex_ ? s.TextToFind : QRegularExpression::escape(s.TextToFind), options);
    if (!re_.isValid()) {
        error_ = QCoreApplication::translate("TTextSearch", "Invalid regular expression: %1").arg(re_.errorString());
        return;
    }
    re_.optimize();
    valid_ = true;
}

// A match fails only where a word character outside it touches a word character inside it, so a
// match starting or ending with a non-word character counts as whole. 'cat' in 'concat' fails at
// 3, since 'n' and 'c' are both word characters.
bool TTextMatcher::WholeWordAt(const QString& line, qsizetype start, qsizetype length) const {
    if (start > 0 && isWordChar(line[start - 1]) && isWordChar(line[start])) return false;
    const qsizetype end = start + length;
    if (end < line.size() && isWordChar(line[end]) && isWordChar(line[end - 1])) return false;
    return true;
}

qsizetype TTextMatcher::Next(const QString& line, qsizetype from, qsizetype to, qsizetype* length,
                             QRegularExpressionMatch* match) const {
    if (!valid_) return -1;
    // A negative or too large `to` means the end of the line.
    if (to < 0 || to > line.size()) to = line.size();
    qsizetype pos = from;
    if (!regex_) {
        // Plain text: a direct search, many times faster than the pattern engine.
        const qsizetype l = find_.size();
        while (pos < to) {
            const qsizetype s = line.indexOf(find_, pos, caseSensitivity_);
            // A first match that runs past `to` ends the search, since every later match starts
            // even further on.
            if (s < 0 || s + l > to) return -1;
            if (wholeWords_ && !WholeWordAt(line, s, l)) {
                // Moving on by one character finds overlapping candidates, such as the second 'aa'
                // in 'aaa'.
                pos = s + 1;
                continue;
            }
            *length = l;
            return s;
        }
        return -1;
    }
    while (pos < to) {
        // Matching on the whole line from pos lets anchors and lookbehind see the characters
        // before pos.
        QRegularExpressionMatch m = re_.match(line, pos);
        if (!m.hasMatch()) return -1;
        const qsizetype s = m.capturedStart();
        const qsizetype l = m.capturedLength();
        if (s >= to) return -1;
        // Empty matches, matches crossing `to` and failed whole-word tests are all retried one
        // character later.
        if (l == 0 || s + l > to || (wholeWords_ && !WholeWordAt(line, s, l))) {
            pos = s + 1;
            continue;
        }
        *length = l;
        if (match) *match = std::move(m);
        return s;
    }
    return -1;
}

// Runs Next forward again and again, one character past each match, and keeps the last, so
// overlapping matches count: the last 'aa' in 'aaa' starts at 1. With no match, *length is left as
// it was.
qsizetype TTextMatcher::Last(const QString& line, qsizetype from, qsizetype to, qsizetype* length,
                             QRegularExpressionMatch* match) const {
    qsizetype found = -1;
    qsizetype l = 0;
    QRegularExpressionMatch m;
    for (qsizetype pos = from;;) {
        const qsizetype at = Next(line, pos, to, &l, match ? &m : nullptr);
        if (at < 0) break;
        found = at;
        *length = l;
        if (match) *match = m;
        pos = at + 1;
    }
    return found;
}

// Plain searches use the replacement text as it is. With patterns, a backslash and a digit insert
// that capture group (one digit only, so \12 is group 1 followed by '2'), \n and \t insert a
// newline and a tab, any other escaped character stands for itself, and a trailing backslash is
// kept.
QString TTextMatcher::Replacement(const QRegularExpressionMatch& match) const {
    if (!regex_) return replaceWith_;
    QString out;
    out.reserve(replaceWith_.size());
    for (qsizetype i = 0; i < replaceWith_.size(); ++i) {
        const QChar c = replaceWith_[i];
        if (c != QLatin1Char('\\') || i + 1 == replaceWith_.size()) {
            out += c;
            continue;
        }
        const QChar n = replaceWith_[++i];
        if (n.isDigit())
            out += match.captured(n.digitValue());
        else if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else
            out += n;
    }
    return out;
}

// The confirmation offers Yes, No, Yes to all and Cancel, with Yes as the default button.
TSearchPrompts TSearchPrompts::Default() {
    TSearchPrompts p;
    p.ConfirmReplace = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, tr("Confirm"), text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::Cancel,
                                     QMessageBox::Yes);
    };
    p.Message = [](QWidget* parent, const QString& text) { QMessageBox::information(parent, tr("Information"), text); };
    return p;
}

// A dialog search with origin EntireText, or inside a selection, starts at the scope's edge and
// does not wrap. Otherwise it starts at the side of the selection that faces the search direction,
// so the match already selected is skipped, and it wraps to the whole scope when nothing lies
// ahead.
bool SearchText(QPlainTextEdit* editor, const TEditSearchSettings& s, bool fromDialog, const TSearchPrompts& prompts) {
    const TTextMatcher m(s);
    if (!checkMatcher(editor, m, s, prompts)) return false;
    const bool backward = s.Direction == TEditSearchSettings::Backward;
    const TRange range = scopeRange(editor, s, fromDialog);
    const QTextCursor c = editor->textCursor();
    const bool fromEdge = fromDialog && (s.Origin == TEditSearchSettings::EntireText ||
                                         (s.Scope == TEditSearchSettings::Selected && c.hasSelection()));
    int start = backward ? range.End : range.Begin;
    if (!fromEdge) start = std::clamp(backward ? c.selectionStart() : c.selectionEnd(), range.Begin, range.End);
    QTextDocument* doc = editor->document();
    TFound f = backward ? findIn(doc, m, range.Begin, start, true) : findIn(doc, m, start, range.End, false);
    if (f.Start < 0 && !fromEdge) f = findIn(doc, m, range.Begin, range.End, backward);  // wrap around
    if (f.Start < 0) {
        notFound(editor, s, prompts);
        return false;
    }
    selectMatch(editor, f.Start, f.Length);
    return true;
}

// Replaces one match, or every match with ReplaceAll, and answers the count. Without prompts,
// ReplaceAll goes straight to replaceRange; otherwise each match is selected, confirmed through
// ConfirmReplace and replaced as an edit joined to one undo step.
int ReplaceText(QPlainTextEdit* editor, const TEditSearchSettings& s, const TSearchPrompts& prompts) {
    const TTextMatcher m(s);
    if (!checkMatcher(editor, m, s, prompts)) return 0;
    QTextDocument* doc = editor->document();
    const bool backward = s.Direction == TEditSearchSettings::Backward;
    TRange range = scopeRange(editor, s, true);
    const QTextCursor c = editor->textCursor();
    const bool inSelection = s.Scope == TEditSearchSettings::Selected && c.hasSelection();
    const int inSelectionStart = c.selectionStart(), inSelectionEnd = c.selectionEnd();
    // From the cursor without a selection scope, the scope is cut at the caret: forward from the
    // selection's start, backward up to its end.
    if (s.Origin == TEditSearchSettings::FromCursor && !inSelection) {
        if (backward)
            range.End = c.selectionEnd();
        else
            range.Begin = c.selectionStart();
    }
    int count = 0;
    bool joined = false;
    int caret = -1;
    int growth = 0;  // the change in the scope's length
    if (s.ReplaceAll && !s.PromptOnReplace) {
        count = replaceRange(doc, m, range.Begin, range.End, false, &caret, &growth);
    } else {
        int pos = backward ? range.End : range.Begin;
        bool all = false;
        bool any = false;
        for (;;) {
            const TFound f = backward ? findIn(doc, m, range.Begin, pos, true) : findIn(doc, m, pos, range.End, false);
            if (f.Start < 0) break;
            any = true;
            selectMatch(editor, f.Start, f.Length);
            if (s.PromptOnReplace && !all && prompts.ConfirmReplace) {
                const auto answer = prompts.ConfirmReplace(
                    editor, tr("Replace this occurrence of '%1'?").arg(editor->textCursor().selectedText()));
                // Cancel stops; No skips this match when replacing all and otherwise ends the
                // single replacement.
                if (answer == QMessageBox::Cancel) break;
                if (answer == QMessageBox::No) {
                    if (!s.ReplaceAll) break;
                    pos = backward ? f.Start : f.Start + f.Length;
                    continue;
                }
                if (answer == QMessageBox::YesToAll) all = true;
            }
            // After Yes to all, a forward replacement hands the rest to replaceRange.
            if (all && !backward) {
                // The rest at once, joined to the replacements made so far.
                const int n = replaceRange(doc, m, f.Start, range.End, joined, &caret, &growth);
                count += n;
                break;
            }
            const QString replacement = m.Replacement(f.Match);
            QTextCursor edit(doc);
            edit.setPosition(f.Start);
            edit.setPosition(f.Start + f.Length, QTextCursor::KeepAnchor);
            // The first replacement opens an undo step and each later one joins it, so they all
            // undo together.
            if (joined)
                edit.joinPreviousEditBlock();
            else
                edit.beginEditBlock();
            edit.insertText(replacement);
            edit.endEditBlock();
            joined = true;
            ++count;
            caret = edit.position();
            // The scope's end follows the change in length, so later searches still reach the same
            // text: replacing 3 characters with 5 moves it by 2.
            range.End += static_cast<int>(replacement.size()) - f.Length;
            growth += static_cast<int>(replacement.size()) - f.Length;
            // Forward search goes on after the inserted text, so a replacement holding the search
            // text is not matched again.
            pos = backward ? f.Start : f.Start + static_cast<int>(replacement.size());
            if (!s.ReplaceAll && !all) break;
        }
        // Matches were found but all were declined: no not-found message, and the last match shown
        // stays selected.
        if (any && count == 0) return 0;
    }
    if (count == 0) {
        notFound(editor, s, prompts);
    } else if (inSelection && s.ReplaceAll) {
        // The selection still covers the text replaced in, so that the same
        // scope can be searched again.
        QTextCursor after = editor->textCursor();
        // The original selection end moves by the total growth: a selection 10 to 40 after two
        // replacements that each add 2 becomes 10 to 44.
        const int end = inSelectionEnd + growth;
        after.setPosition(inSelectionStart);
        after.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(after);
        editor->ensureCursorVisible();
    } else if (caret >= 0) {
        QTextCursor after = editor->textCursor();
        after.setPosition(caret);
        editor->setTextCursor(after);
        editor->ensureCursorVisible();
    }
    return count;
}

int GoToLine(QPlainTextEdit* editor, int line) {
    QTextDocument* doc = editor->document();
    line = std::clamp(line, 1, std::max(1, doc->blockCount()));
    QTextCursor c(doc->findBlockByNumber(line - 1));
    editor->setTextCursor(c);
    editor->centerCursor();
    return line;
}

}  // namespace scrivona
