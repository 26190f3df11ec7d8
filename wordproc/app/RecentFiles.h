// Lexaro's recent-file list: full paths, newest first.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFontMetrics;

namespace scrivona {

class TRecentFiles {
public:
    // "MRU Limit": the list holds up to this number plus one.
    int Limit = 9;

    const QStringList& Items() const { return items_; }
    bool IsEmpty() const { return items_.isEmpty(); }
    void SetItems(const QStringList& items) { items_ = items; }

    // Drops entries from the end while more than Limit are listed, then puts
    // `path` on top unless it is listed already (without regard to case; a
    // listed name keeps its place).
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear() { items_.clear(); }
    // Removes the entries whose file `exists` denies (the file system's by default).
    void RemoveObsolete(const std::function<bool(const QString&)>& exists = {});

    // `path` shortened in the middle to `width` pixels; -1 keeps it whole.
    static QString DisplayName(const QString& path, int width, const QFontMetrics& metrics);

private:
    QStringList items_;
};

}  // namespace scrivona
