#pragma once
// The vehicle ranking for a table view: RankingModel holds the rows of one
// ranking and shows the payback library's cell texts; RankingProxy filters
// them by any part of the gas vehicle's maker and model (as konfig's pick
// list finds a vehicle) and sorts them by the figures' values, rows without
// a figure last in either order.

#include "amortisation/payback/ranking_table.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <string>
#include <vector>

namespace amortisation {

// The value a figure sorts by (a double), invalid where the row has none.
inline constexpr int kSortValueRole = Qt::UserRole + 1;

class RankingModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RankingModel(QObject* parent = nullptr);

    // Replaces the rows and the columns; views start afresh.
    void setRanking(std::vector<payback::RankingRow> rows,
                    std::vector<payback::RankingColumn> columns, int years);

    const std::vector<payback::RankingRow>& rows() const { return rows_; }
    const std::vector<payback::RankingColumn>& columns() const { return columns_; }
    int years() const { return years_; }
    // The column showing `column`, -1 where it is not shown.
    int columnOf(payback::RankingColumn column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<payback::RankingRow> rows_;
    std::vector<payback::RankingColumn> columns_;
    int years_ = 0;
};

class RankingProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit RankingProxy(RankingModel* source, QObject* parent = nullptr);

    // Shows only the rows whose gas vehicle holds `text`; all for an empty one.
    void setSearchText(const QString& text);

    // The row of the source behind a row of this view.
    const payback::RankingRow& row(int proxyRow) const;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    RankingModel* source_;
    std::string query_; // Windows-1252, as the catalogue's names are
};

} // namespace amortisation
