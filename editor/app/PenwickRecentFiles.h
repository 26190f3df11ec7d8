// Penwick's recent-files list: full paths of closed files, newest first.
// A limit L lets the list reach L + 1 entries; the menu shows each entry
// shortened to a width in pixels.
#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace scrivona {

// A closed file joins the list: while it holds more than `limit` entries its
// last one goes; then `path` goes to the top unless it is listed already, in
// which case it keeps its place.
void addRecentFile(QStringList& list, const QString& path, int limit);

// Removes, from the last entry to the first, every entry whose file no
// longer exists.
void removeObsoleteRecentFiles(QStringList& list);

// An entry as the menu shows it: the whole path for a width of -1 (or less);
// else the path with its leading folders replaced by "..." until it fits
// `width` pixels, and the file name itself shortened at its start when even
// ".../name" is too wide.
QString shortenedRecentPath(const QString& path, int width, const QFontMetrics& metrics);

}  // namespace scrivona
