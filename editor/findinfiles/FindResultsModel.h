// The results tree of Find in Files as a model: one top-level row per target
// with matches (its display name), one child row per match. Matches are kept
// as found and their texts made only when a view asks, so a hundred thousand
// of them cost no widgets.
#pragma once

#include <QAbstractItemModel>
#include <QHash>

#include <vector>

#include "editor/findinfiles/FindInFilesSearch.h"

namespace scrivona {

// The match line as the tree shows it: the line number padded with blanks to
// five places, ": ", then the line with the match in bold, blanks as
// "&nbsp;" and angle brackets escaped, all inside "<html>".
QString matchLineHtml(std::size_t lineNumber, const std::string& line, std::size_t first, std::size_t last);

class TFindResultsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { FilenameLine, LineNo, StartPos, EndPos, Id, Filename, ColumnCount };

    using QAbstractItemModel::QAbstractItemModel;

    void Clear();
    // Adds matches; a target whose display name is listed already gets them
    // under its row.
    void Append(const std::vector<TFoundTarget>& batch);
    std::size_t MatchCount() const { return matches_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return ColumnCount; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TFoundTarget> targets_;
    QHash<QString, int> rows_;  // display name -> row
    std::size_t matches_ = 0;
};

}  // namespace scrivona
