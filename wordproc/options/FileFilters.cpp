/*
 * Converts between a dialog filter string, where descriptions and patterns alternate between "|"
 * signs, and a list of "Description|pattern" lines, and builds, parses and normalises those lines
 * and extensions.
 */
#include "wordproc/options/FileFilters.h"

namespace scrivona {

QStringList SplitFilterLines(const QString& filter) {
    // Every second "|" ends a line; the first of a pair stays in it.
    QStringList lines;
    QString line;
    bool second = false;
    for (const QChar c : filter) {
        if (c == u'|') {
            // Example: "A (*.a)|*.a|B (*.b)|*.b" gives "A (*.a)|*.a" and "B (*.b)|*.b".
            if (second) {
                lines.append(line);
                line.clear();
                second = false;
                continue;
            }
            second = true;
        }
        line.append(c);
    }
    lines.append(line);
    return lines;
}

QString JoinFilterLines(const QStringList& lines) { return lines.join(u'|'); }

QString FilterLine(const QString& description, const QString& pattern) {
    return description + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
}

TFilterLineParts ParseFilterLine(const QString& line) {
    TFilterLineParts parts;
    const qsizetype open = line.indexOf(u'(');
    // open - 1 drops the blank before "("; the max keeps a "(" at index 0 from giving a negative
    // length.
    parts.Description = open < 0 ? line.section(u'|', 0, 0) : line.left(std::max<qsizetype>(0, open - 1));
    const qsizetype bar = line.indexOf(u'|');
    parts.Pattern = bar < 0 ? QString() : line.mid(bar + 1);
    return parts;
}

QString NormalizeExtension(const QString& text) {
    const QString trimmed = text.trimmed();
    // The search starts at index 1, so a leading dot is kept: "file.txt" gives ".txt", and "txt"
    // gives ".txt".
    const qsizetype dot = trimmed.indexOf(u'.', 1);
    if (dot > 0) return trimmed.mid(dot);
    if (trimmed.startsWith(u'.')) return trimmed;
    return u'.' + trimmed;
}

}  // namespace scrivona
