// The rules behind Lexaro's formatting and view commands: font size and zoom
// entries, the paragraph presets, colours as the settings store them, the
// date and time items, and the name suggested when a new document is saved.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace scrivona {

// Font sizes, points.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 250;
inline constexpr int kInvalidFontSize = 10;
// A typed font size: digits only, else 10; held within 1 to 250.
int ParseFontSize(const QString& text);

// Zoom, percent.
inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 500;
// A typed zoom ("150", "150%"): held within 10 to 500; -1 for text that is
// no number.
int ParseZoom(const QString& text);
// Zoom In and Zoom Out: times 1.1 and 0.9, rounded, within the bounds.
int ZoomInStep(int percent);
int ZoomOutStep(int percent);
// The zoom combo's entries.
QStringList ZoomChoices();

// A paragraph preset: left and right indents (twips), bold or not.
struct TParagraphPreset {
    int Left;
    int Right;
    bool Bold;
};
// 0 is the default style, 1-6 the format styles.
TParagraphPreset ParagraphPreset(int index);

// Colours as the settings store them: 0x00BBGGRR.
QColor ColorFromRef(long long ref);
long long ColorToRef(const QColor& color);
// The highlight colour of a chosen colour: black becomes (1, 1, 1), since
// highlight 0 means none.
long long HighlightRefOf(const QColor& color);

// The text of date/time item 1-5 at `when` (item 4 ends with a line break,
// which `forCaption` leaves out).
QString DateTimeItemText(int item, const QDateTime& when, bool forCaption = false);

// The name suggested for saving an untitled document: the first non-empty
// line among the first 51, at most 60 characters, cut before the first
// character a file name cannot hold or that ends a phrase, trimmed.
QString SuggestedNameFromText(const QString& text);

// A file-dialog filter as the settings hold it ("Rich Text (*.rtf)|*.rtf|...")
// split into (description, patterns) pairs.
struct TFilterEntry {
    QString Description;
    QString Patterns;  // "*.htm;*.html"
};
QList<TFilterEntry> SplitFilter(const QString& filter);
// Qt's form of the filter: "Rich Text (*.rtf)", "HTML (*.htm *.html)".
QStringList QtFilters(const QString& filter);
// The extension a name without one gets for filter entry `index` (0-based):
// the three characters after "*." of its first pattern, empty for "*.*".
QString FilterExtension(const QString& filter, int index);

inline constexpr const char* kDefaultFileFilter =
    "Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML (*.htm)|*.htm;*.html|All Files (*.*)|*.*";

}  // namespace scrivona
