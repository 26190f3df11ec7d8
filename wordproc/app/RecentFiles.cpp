/*
 * Keeps the recent-file list, newest first. Add and Remove compare names without regard to case.
 * RemoveObsolete keeps only the entries its check accepts, and DisplayName shortens a path in the
 * middle for display.
 */
#include "wordproc/app/RecentFiles.h"

#include <QFileInfo>
#include <QFontMetrics>

namespace scrivona {

void TRecentFiles::Add(const QString& path) {
    while (items_.size() > Limit && !items_.isEmpty()) items_.removeLast();
    if (items_.contains(path, Qt::CaseInsensitive)) return;
    items_.prepend(path);
}

void TRecentFiles::Remove(const QString& path) {
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (items_[i].compare(path, Qt::CaseInsensitive) == 0) {
            items_.removeAt(i);
            return;
        }
}

void TRecentFiles::RemoveObsolete(const std::function<bool(const QString&)>& exists) {
    items_.removeIf([&](const QString& path) { return exists ? !exists(path) : !QFileInfo::exists(path); });
}

QString TRecentFiles::DisplayName(const QString& path, int width, const QFontMetrics& metrics) {
    if (width < 0) return path;
    return metrics.elidedText(path, Qt::ElideMiddle, width);
}

}  // namespace scrivona
