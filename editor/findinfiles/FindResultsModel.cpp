/*
 * Keeps the found matches as a two-level item model: Append adds a top-level row for each new
 * display name and child rows for its matched lines. index and parent encode the level in the
 * internal id, and data builds the HTML text of a match row only when a view asks for it.
 * matchLineHtml turns one line and its 1-based match range into that HTML.
 */
#include "editor/findinfiles/FindResultsModel.h"

#include <QColor>
#include <QPalette>

namespace scrivona {

namespace {

// Blanks become &nbsp; so that the padding before the line number and any runs of blanks survive
// HTML whitespace collapsing.
void appendEscaped(QString& out, const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            out += QLatin1String("&nbsp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");  // so that text such as "&lt;" shows as written
        else
            out += c;
    }
}

// Decodes the byte range [from, to) as UTF-8; an empty or reversed range adds nothing.
void appendEscaped(QString& out, const std::string& bytes, std::size_t from, std::size_t to) {
    if (to > from) appendEscaped(out, QString::fromUtf8(bytes.data() + from, static_cast<qsizetype>(to - from)));
}

}  // namespace

// first and last are 1-based, inclusive byte positions, and both ends are clamped to the line's
// length. For "x<y> z" with 6..6, start is 5 and end is 6, so only "z" is bold. Line numbers are
// padded to five places but never cut, so 123456 shows in full.
QString matchLineHtml(std::size_t lineNumber, const std::string& line, std::size_t first, std::size_t last) {
    const std::size_t start = std::min(first - 1, line.size());
    const std::size_t end = std::min(last, line.size());
    QString out = QStringLiteral("<html>");
    appendEscaped(out, QString::number(lineNumber).rightJustified(5, QLatin1Char(' ')) + QLatin1String(": "));
    appendEscaped(out, line, 0, start);
    out += QLatin1String("<b>");
    appendEscaped(out, line, start, end);
    out += QLatin1String("</b>");
    appendEscaped(out, line, end, line.size());
    out += QLatin1String("</html>");
    return out;
}

void TFindResultsModel::Clear() {
    beginResetModel();
    targets_.clear();
    rows_.clear();
    matches_ = 0;
    endResetModel();
}

// Targets with no lines are skipped, so a file row never appears without children. All of a
// target's lines go in with one insert, and matches_ counts them.
void TFindResultsModel::Append(const std::vector<TFoundTarget>& batch) {
    for (const TFoundTarget& t : batch) {
        if (t.Lines.empty()) continue;
        auto it = rows_.find(t.Display);
        if (it == rows_.end()) {
            const int row = static_cast<int>(targets_.size());
            beginInsertRows({}, row, row);
            targets_.push_back(TFoundTarget{t.Display, t.Path, t.Id, {}});
            rows_.insert(t.Display, row);
            endInsertRows();
            // it was end() here, so the new row is looked up again.
            it = rows_.find(t.Display);
        }
        // The reference is taken after any push_back, so a growing targets_ cannot leave it
        // dangling.
        TFoundTarget& target = targets_[static_cast<std::size_t>(*it)];
        const int first = static_cast<int>(target.Lines.size());
        beginInsertRows(index(*it, 0), first, first + static_cast<int>(t.Lines.size()) - 1);
        target.Lines.insert(target.Lines.end(), t.Lines.begin(), t.Lines.end());
        endInsertRows();
        matches_ += t.Lines.size();
    }
}

// A top-level row's internal id is 0; a match's is its target's row + 1.
QModelIndex TFindResultsModel::index(int row, int column, const QModelIndex& parent) const {
    // A match row's internal id is its file row plus one: match 4 of file row 2 is createIndex(4,
    // c, 3). Out-of-range rows or columns give an invalid index, and so does a parent that is
    // itself a match row, so matches never have children.
    if (row < 0 || column < 0 || column >= ColumnCount) return {};
    if (!parent.isValid())
        return row < static_cast<int>(targets_.size()) ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0 || parent.row() >= static_cast<int>(targets_.size())) return {};
    if (row >= static_cast<int>(targets_[static_cast<std::size_t>(parent.row())].Lines.size())) return {};
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex TFindResultsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    // Reverses the encoding: internal id 3 gives file row 2 in column 0.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
}

int TFindResultsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(targets_.size());
    // Only column 0 of a file row has children; match rows and other columns report none.
    if (parent.internalId() != 0 || parent.column() != 0) return 0;
    return static_cast<int>(targets_[static_cast<std::size_t>(parent.row())].Lines.size());
}

QVariant TFindResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (index.internalId() == 0) {
        const TFoundTarget& t = targets_[static_cast<std::size_t>(index.row())];
        // File rows get the button colour as background, in the first column only.
        if (role == Qt::BackgroundRole && index.column() == FilenameLine) return QPalette().button();
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            case FilenameLine: return t.Display;
            case Id: return t.Id;
            case Filename: return t.Path;
            default: return {};
        }
    }
    const TFoundTarget& t = targets_[static_cast<std::size_t>(index.internalId() - 1)];
    const TFoundLine& m = t.Lines[static_cast<std::size_t>(index.row())];
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        // The HTML is rebuilt on each request and nothing is cached.
        case FilenameLine: return matchLineHtml(m.Line, m.Text, m.First, m.Last);
        case LineNo: return static_cast<qulonglong>(m.Line);
        case StartPos: return static_cast<qulonglong>(m.First);
        case EndPos: return static_cast<qulonglong>(m.Last);
        case Id: return t.Id;
        case Filename: return t.Path;
        default: return {};
    }
}

QVariant TFindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order of these names must follow the Column enum.
    static const char* const names[] = {"Filename/Line", "LineNo", "StartPos", "EndPos", "ID", "Filename"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

}  // namespace scrivona
