#pragma once
// A list of catalogue texts (Windows-1252 bytes) for a drop-down list or a
// list view. The entries are kept as the bytes they are, one after the other
// in one block; a text for the screen is made only for the rows a view asks
// for, when it asks. A catalogue of 20,000 vehicles so costs about its own
// size instead of a string, a screen text and an item object for each line.
// Each entry shows its whole text as its tooltip, so that a list that cuts
// long names (long_text.h) still tells them whole.

#include <QAbstractListModel>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

class CatalogueListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit CatalogueListModel(QObject* parent = nullptr);

    // Replaces every entry; views that show the list start afresh.
    void setEntries(const std::vector<std::string>& entries);

    // Entry `row` as the catalogue has it.
    std::string_view entry(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_; // where each entry ends in bytes_
};

} // namespace desktop
