// The recent-files list's rules and the Open command's drop-down of them.
#include "editor/app/PenwickRecentFiles.h"

#include "editor/app/PenwickWindow.h"
#include "shared/ErrorReport.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

namespace scrivona {

// Trimming runs before the duplicate check, so it happens even when `path` is listed already. With
// a limit of 9 and 10 entries, one entry is dropped and the new path brings the count back to 10.
// A negative limit empties the list, leaving only the new path.
void addRecentFile(QStringList& list, const QString& path, int limit) {
    while (!list.isEmpty() && list.size() > limit) list.removeLast();
    if (!list.contains(path)) list.prepend(path);
}

void removeObsoleteRecentFiles(QStringList& list) {
    // Walking backwards means a removal never shifts an entry that is still to be checked.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (!QFileInfo::exists(list[i])) list.removeAt(i);
}

QString shortenedRecentPath(const QString& path, int width, const QFontMetrics& metrics) {
    if (width < 0 || metrics.horizontalAdvance(path) <= width) return path;
    static const QString ellipsis = QStringLiteral("...");
    const QChar slash = QLatin1Char('/');
    // Drop leading folders one at a time: "/home/ann/notes/a.txt" becomes
    // ".../ann/notes/a.txt", then ".../notes/a.txt", then ".../a.txt".
    QString rest = path;
    // The search starts at index 1, so a leading slash is never a cut point. `mid` keeps the slash
    // it cut at, so each `shown` reads ".../" followed by the rest.
    for (qsizetype cut = rest.indexOf(slash, 1); cut > 0; cut = rest.indexOf(slash, 1)) {
        rest = rest.mid(cut);
        const QString shown = ellipsis + rest;
        if (metrics.horizontalAdvance(shown) <= width) return shown;
    }
    // Even ".../name" is too wide: the name loses its start.
    return metrics.elidedText(ellipsis + rest, Qt::ElideLeft, width);
}

// While the AutoSave command-line item is in force, closed files are not recorded.
void TfrmPenwick::AddRecentFile(const QString& path) {
    if (autoSave_) return;
    addRecentFile(recent_, path, recentLimit_);
}

void TfrmPenwick::RebuildRecentMenu() {
    recentMenu_->clear();
    const QFontMetrics metrics(font());
    for (const QString& path : recent_) {
        // The shortened text is only the label; the action keeps the full path for its tip and for
        // opening.
        QAction* a = recentMenu_->addAction(shortenedRecentPath(path, recentWidth_, metrics));
        a->setToolTip(path);
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, Guarded([this, path] {
                    OpenDocument(path, false);
                    RefreshCommands();
                    if (auto* e = ActiveEditor()) e->setFocus();
                }));
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("Clear MRU List"));
    clear->setObjectName(QStringLiteral("dxbbClearMRU"));
    connect(clear, &QAction::triggered, this, [this] {
        recent_.clear();
        RefreshCommands();
    });
    QAction* obsolete = recentMenu_->addAction(tr("&Remove Obsolete"));
    obsolete->setObjectName(QStringLiteral("dxbbRemoveObsolete"));
    connect(obsolete, &QAction::triggered, this, [this] {
        removeObsoleteRecentFiles(recent_);
        RefreshCommands();
    });
}

}  // namespace scrivona
