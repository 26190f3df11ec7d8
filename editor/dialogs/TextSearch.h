// Find, Find Next and Replace on a QPlainTextEdit with the shared search
// settings. Plain text and regular expressions (QRegularExpression, i.e.
// PCRE2 syntax) are matched one line at a time, so a match never spans a line
// break; zero-length matches are never found.
#pragma once

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QString>

#include <functional>

#include "editor/dialogs/SearchSettings.h"

namespace scrivona {

// Matches the settings' text in one line.
class TTextMatcher {
public:
    explicit TTextMatcher(const TEditSearchSettings& settings);

    // False for an empty text to find or a regular expression that does not compile.
    bool IsValid() const { return valid_; }
    QString ErrorText() const { return error_; }
    // Plain text (not a regular expression): a match never holds a line break.
    bool IsPlain() const { return !regex_; }

    // The first match in `line` that starts at or after `from` and ends at or
    // before `to` (-1: the line's end). Answers its start, or -1.
    qsizetype Next(const QString& line, qsizetype from, qsizetype to, qsizetype* length,
                   QRegularExpressionMatch* match = nullptr) const;
    // The last such match.
    qsizetype Last(const QString& line, qsizetype from, qsizetype to, qsizetype* length,
                   QRegularExpressionMatch* match = nullptr) const;

    // The text that replaces `match`: the replacement as it stands, or for
    // regular expressions with \0..\9 as the captured groups, \n, \t and \\.
    QString Replacement(const QRegularExpressionMatch& match) const;

private:
    bool WholeWordAt(const QString& line, qsizetype start, qsizetype length) const;

    QRegularExpression re_;
    QString find_;
    Qt::CaseSensitivity caseSensitivity_ = Qt::CaseInsensitive;
    QString replaceWith_;
    bool wholeWords_;
    bool regex_;
    bool valid_ = false;
    QString error_;
};

struct TSearchPrompts {
    // Asked before each replacement when prompting: Yes, No, YesToAll or Cancel.
    std::function<QMessageBox::StandardButton(QWidget*, const QString& text)> ConfirmReplace;
    // Shown when nothing is found (while the settings' ShowNotFound is on) and
    // for a regular expression that does not compile.
    std::function<void(QWidget*, const QString& text)> Message;
    static TSearchPrompts Default();
};

// One search with the settings: selects the match and answers true, or
// reports that nothing was found. `fromDialog`: the first search after the
// Find dialog, where "Entire text" starts at the scope's edge and "Selected
// text" keeps to the selection; Find Next searches the whole text onwards.
// A search from the cursor wraps around the end (or start) once.
bool SearchText(QPlainTextEdit* editor, const TEditSearchSettings& settings, bool fromDialog,
                const TSearchPrompts& prompts = TSearchPrompts::Default());

// Replaces with the settings: the next match only, or with ReplaceAll set
// every match of the scope ("From cursor": from the caret to the end, or to
// the start when searching up). Prompts before each replacement when
// PromptOnReplace is on. All replacements of one call are one undo step.
// Answers the number of replacements.
int ReplaceText(QPlainTextEdit* editor, const TEditSearchSettings& settings,
                const TSearchPrompts& prompts = TSearchPrompts::Default());

// Moves the caret to the start of `line` (counted from 1), kept within the
// document's lines, and centres it. Answers the line it went to.
int GoToLine(QPlainTextEdit* editor, int line);

}  // namespace scrivona
