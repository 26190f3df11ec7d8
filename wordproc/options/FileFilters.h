// The file-type filter of the Open and Save As dialogs ("Rich Text
// (*.rtf)|*.rtf|..."), as the lines of the options' filter list, and the
// extensions typed for a file association.
#pragma once

#include <QString>
#include <QStringList>

namespace scrivona {

// One line per description and pattern, each line "Description|pattern".
// An empty filter gives one empty line.
QStringList SplitFilterLines(const QString& filter);
// The lines joined by "|" (the inverse of SplitFilterLines); no lines give "".
QString JoinFilterLines(const QStringList& lines);

// The line for a description and a pattern: "Plain Text (*.txt)|*.txt".
QString FilterLine(const QString& description, const QString& pattern);
// A line taken apart for editing: the description is the text before the
// first "(" less the blank before it, the pattern the text after the first "|".
struct TFilterLineParts {
    QString Description;
    QString Pattern;
};
TFilterLineParts ParseFilterLine(const QString& line);

// ".txt" from "txt", ".txt" or "file.txt" (a "." after the first character
// starts the extension).
QString NormalizeExtension(const QString& text);

}  // namespace scrivona
