/*
 * Presents one vehicle ranking to Qt item views and keeps a search and a sort on top of it.
 * RankingModel holds the rows and columns that setRanking swaps in as a whole and answers each
 * role from the payback library's cell text and cell value for one row and column. RankingProxy
 * wraps exactly one RankingModel, narrows its rows by a Windows-1252 search text and orders them
 * by the cells' numeric values. It reads the source's vectors directly, so its answers are valid
 * only as long as the model's rows are not replaced during a call.
 */
#include "amortisation/screens/ranking_model.h"

#include "amortisation/screens/look.h"

#include "catalogue/cp1252.h"
#include "catalogue/name_search.h"

#include <QFont>

namespace amortisation {

namespace {

using payback::RankingColumn;

// The two vehicle columns hold names; every other column holds a figure, which decides alignment
// in data().
bool isName(RankingColumn column) {
    return column == RankingColumn::GasVehicle || column == RankingColumn::ComparisonVehicle;
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// What a screen reader and the tooltip add to a row: the conversion's
// figures are the catalogue's guide values, a row without figures says why.
QString rowNote(const payback::RankingRow& row) {
    // A conversion row gets the fixed catalogue hint; any other row gets its own note, which may
    // be empty.
    if (row.conversion) {
        return QStringLiteral("Richtwerte aus dem Katalog (Umrüstkosten und Verbrauch); mit Enter "
                              "oder Doppelklick rechnen Sie mit den Werten Ihres Fahrzeugs.");
    }
    return text(row.note);
}

// A column title in short lines, broken at blanks, so that the figures'
// columns stay narrow enough for the whole table to show.
QString shortLines(const QString& title) {
    // Worked example with a limit of 10: "Ersparnis nach 8 Jahren" becomes "Ersparnis", then "nach
    // 8" (6 characters), then "Jahren", because adding " nach" to the first line would make 14. A
    // single word longer than 10 is kept whole on its own line.
    constexpr qsizetype kLineLength = 10;
    QString lines;
    qsizetype lineStart = 0;
    for (const QString& word : title.split(QLatin1Char(' '))) {
        if (lines.isEmpty()) {
            lines = word;
        } else if (lines.size() - lineStart + 1 + word.size() <= kLineLength) {
            lines += QLatin1Char(' ') + word;
        } else {
            lines += QLatin1Char('\n');
            lineStart = lines.size();
            lines += word;
        }
    }
    return lines;
}

} // namespace

RankingModel::RankingModel(QObject* parent) : QAbstractTableModel(parent) {}

void RankingModel::setRanking(std::vector<payback::RankingRow> rows,
                              std::vector<payback::RankingColumn> columns, int years) {
    // The reset brackets all three members so that a view never sees rows of one ranking with the
    // columns or years of another.
    beginResetModel();
    rows_ = std::move(rows);
    columns_ = std::move(columns);
    years_ = years;
    endResetModel();
}

int RankingModel::columnOf(payback::RankingColumn column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == column) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    // The calls without a parent give the table's own counts, which guards against an index from
    // an older ranking.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const payback::RankingRow& row = rows_[static_cast<std::size_t>(index.row())];
    const RankingColumn column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return text(payback::ranking_cell_text(row, column));
    // The sort role returns the raw double, or an invalid QVariant where the cell has no value.
    case kSortValueRole:
        if (const auto value = payback::ranking_cell_value(row, column)) {
            return *value;
        }
        return {};
    case Qt::TextAlignmentRole:
        // A row without figures shows text across its cells, so it stays left-aligned like the
        // names.
        return QVariant::fromValue(isName(column) || !row.figures
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (row.conversion) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole: {
        const auto value = payback::ranking_cell_value(row, column);
        // Only the Balance column turns red, and only for a value below zero; zero and missing
        // values keep the default colour.
        if (column == RankingColumn::Balance && value && *value < 0) {
            return look::kRed;
        }
        return {};
    }
    case Qt::ToolTipRole: {
        const QString shown = text(payback::ranking_cell_text(row, column));
        const QString note = rowNote(row);
        // The note is added on a second line unless it is empty or would repeat the cell's own
        // text.
        return note.isEmpty() || note == shown ? shown : shown + QStringLiteral("\n") + note;
    }
    case Qt::AccessibleDescriptionRole:
        return rowNote(row);
    default:
        return {};
    }
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const QString title =
        text(payback::ranking_column_title(columns_[static_cast<std::size_t>(section)], years_));
    if (role == Qt::DisplayRole) {
        // The header shows the title broken by shortLines, while the tooltip and a screen reader
        // get it on one line.
        return shortLines(title);
    }
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        return title;
    }
    return {};
}

RankingProxy::RankingProxy(RankingModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
    setSortRole(kSortValueRole);
}

void RankingProxy::setSearchText(const QString& searched) {
    // A character Windows-1252 cannot write stands in no catalogue name.
    query_ = catalogue::utf8_to_cp1252_replacing(searched.toStdString(), '?');
    invalidateRowsFilter();
}

const payback::RankingRow& RankingProxy::row(int proxyRow) const {
    // The view row is mapped through sort and filter to the source row; proxyRow must be a row the
    // proxy currently shows.
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    return source_->rows()[static_cast<std::size_t>(source.row())];
}

bool RankingProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return catalogue::name_matches(source_->rows()[static_cast<std::size_t>(sourceRow)].entry,
                                   query_);
}

bool RankingProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Straight from the rows, without a QVariant for each comparison: a
    // large table is sorted that many times faster.
    const auto& rows = source_->rows();
    const payback::RankingColumn column =
        source_->columns()[static_cast<std::size_t>(left.column())];
    const auto a = payback::ranking_cell_value(rows[static_cast<std::size_t>(left.row())], column);
    const auto b = payback::ranking_cell_value(rows[static_cast<std::size_t>(right.row())], column);
    if (a && b) {
        return *a < *b;
    }
    if (a.has_value() != b.has_value()) {
        // Qt sorts the descending order by the same comparison turned round:
        // a row without the figure is "greater" ascending, "smaller" descending,
        // so that it stays at the end either way.
        return a.has_value() == (sortOrder() == Qt::AscendingOrder);
    }
    // Reached only when neither row has a value for the column; such rows are then ordered by
    // their shown text in the locale's collation. Equal values return false above and keep no set
    // order.
    return QString::localeAwareCompare(left.data().toString(), right.data().toString()) < 0;
}

} // namespace amortisation
