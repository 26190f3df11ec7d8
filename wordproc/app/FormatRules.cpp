/*
 * Holds the rules behind typed font sizes and zooms, the zoom steps, the paragraph presets,
 * settings colours, date and time items, suggested names and file-dialog filters. Every function
 * is a pure conversion from its arguments, the current locale or its own constant tables. No state
 * is shared between calls.
 */
#include "wordproc/app/FormatRules.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace scrivona {

// Any character other than a digit, a sign or a point included, gives kInvalidFontSize. For
// example "12.5" gives 10, " 300 " gives 250 and "0" gives 1.
int ParseFontSize(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return kInvalidFontSize;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return kInvalidFontSize;
    // Many digits are simply a large size.
    if (t.size() > 6) return kMaxFontSize;
    return std::clamp(t.toInt(), kMinFontSize, kMaxFontSize);
}

// One trailing percent sign is dropped and the rest trimmed, so "150 %" gives 150, "5%" is raised
// to 10, an empty text gives -1, and a text toInt cannot read, such as "abc", also gives -1.
int ParseZoom(const QString& text) {
    QString t = text.trimmed();
    if (t.endsWith(u'%')) t.chop(1);
    t = t.trimmed();
    // More than nine characters give 500 without parsing.
    if (t.isEmpty() || t.size() > 9) return t.isEmpty() ? -1 : kMaxZoom;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok) return -1;
    return std::clamp(value, kMinZoom, kMaxZoom);
}

// Rounding before clamping: 100 gives 110, and 455 gives 500.5, rounded to 501 and clamped to 500.
// Zoom Out from 10 gives 9, which the clamp holds at 10.
int ZoomInStep(int percent) { return std::clamp(int(std::lround(percent * 1.1)), kMinZoom, kMaxZoom); }

int ZoomOutStep(int percent) { return std::clamp(int(std::lround(percent * 0.9)), kMinZoom, kMaxZoom); }

QStringList ZoomChoices() {
    return {QStringLiteral("500%"), QStringLiteral("200%"),       QStringLiteral("150%"),     QStringLiteral("125%"),
            QStringLiteral("100%"), QStringLiteral("75%"),        QStringLiteral("50%"),      QStringLiteral("25%"),
            QStringLiteral("10%"),  QStringLiteral("Page Width"), QStringLiteral("Full Page")};
}

TParagraphPreset ParagraphPreset(int index) {
    // Preset 1 is bold with no indents. Presets 2 to 6 step both indents by 360 twips.
    static constexpr TParagraphPreset kPresets[] = {{0, 0, false},      {0, 0, true},        {360, 720, false},
                                                    {720, 1080, false}, {1080, 1440, false}, {1440, 1800, false},
                                                    {1800, 2160, false}};
    // Out-of-range indexes take the nearest end: -1 gives preset 0, and 9 gives preset 6.
    return kPresets[std::clamp(index, 0, 6)];
}

// Red is in the low byte: 0x0000FF is pure red, and 0xFF0000 is pure blue.
QColor ColorFromRef(long long ref) { return QColor(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff)); }

long long ColorToRef(const QColor& color) {
    return (long long)color.red() | ((long long)color.green() << 8) | ((long long)color.blue() << 16);
}

long long HighlightRefOf(const QColor& color) {
    const long long ref = ColorToRef(color);
    return ref == 0 ? 0x010101 : ref;
}

namespace {

// The locale's long time without a time-zone field.
QString LongTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drops each run of 't' (the time-zone field) together with the whitespace before it.
    format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return format.trimmed();
}

}  // namespace

QString DateTimeItemText(int item, const QDateTime& when, bool forCaption) {
    const QLocale locale;
    // Items 2 and 4 use this short date with the long time. The other items format `when` on their
    // own, and an unknown item gives an empty string.
    const QString c = locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
                      locale.toString(when.time(), LongTimeFormat(locale));
    switch (item) {
        case 1: return locale.toString(when, QStringLiteral("dddd, MMMM d, yyyy, h:mm AP"));
        case 2: return c;
        case 3: return locale.toString(when, QStringLiteral("ddd, MMM d, yyyy, hh:mm AP"));
        case 4:
            return QStringLiteral("<<") + c + QStringLiteral(">>") + (forCaption ? QString() : QStringLiteral("\n"));
        case 5: return locale.toString(when.date(), QStringLiteral("MMMM d, yyyy"));
        default: return {};
    }
}

QString SuggestedNameFromText(const QString& text) {
    static const QString kStops = QStringLiteral("\"./:<>?\\|");
    // Splits on CR LF, CR and LF alone, and the Unicode paragraph and line separators, so text
    // from the editor splits too.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n|\u2029|\u2028")));
    for (int i = 0; i < std::min<qsizetype>(51, lines.size()); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        // For example, "Notes: draft" is cut at ':' to "Notes". A line of only stop characters,
        // such as "...", returns an empty name; the search does not go on to later lines.
        QString name = lines[i].left(60);
        for (int k = 0; k < name.size(); ++k)
            if (kStops.contains(name[k])) {
                name.truncate(k);
                break;
            }
        return name.trimmed();
    }
    return {};
}

QList<TFilterEntry> SplitFilter(const QString& filter) {
    QList<TFilterEntry> entries;
    const QStringList parts = filter.split(u'|');
    // Parts are taken in pairs, and a trailing unpaired part is dropped. An empty filter splits
    // into one part and so yields no entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) entries.append({parts[i], parts[i + 1]});
    return entries;
}

QStringList QtFilters(const QString& filter) {
    QStringList result;
    for (const TFilterEntry& entry : SplitFilter(filter)) {
        QString description = entry.Description;
        const qsizetype open = description.lastIndexOf(u'(');
        // A trailing "(...)" is replaced by the real patterns, so "HTML (*.htm)" with
        // "*.htm;*.html" becomes "HTML (*.htm *.html)". A '(' at position 0 leaves the description
        // whole.
        if (open > 0 && description.endsWith(u')')) description = description.left(open).trimmed();
        QString patterns = entry.Patterns;
        patterns.replace(u';', u' ');
        result.append(description + QStringLiteral(" (") + patterns + u')');
    }
    return result;
}

QString FilterExtension(const QString& filter, int index) {
    const QList<TFilterEntry> entries = SplitFilter(filter);
    if (index < 0 || index >= entries.size()) return {};
    const QString first = entries[index].Patterns.section(u';', 0, 0).trimmed();
    if (!first.startsWith(QStringLiteral("*."))) return {};
    // At most three characters are taken: "*.html" gives "htm", and "*.*" gives "*", which the
    // next line rejects.
    const QString extension = first.mid(2, 3);
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?')) return {};
    return extension;
}

}  // namespace scrivona
