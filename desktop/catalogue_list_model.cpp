/*
 * Keeps all entries back to back in one byte block, with a running end offset for each entry.
 * setEntries rebuilds both inside a model reset, and entry cuts one row back out. data converts a
 * row to screen text only when a view asks for the display, edit or tooltip role.
 */
#include "desktop/catalogue_list_model.h"

#include "desktop/catalogue_text.h"

namespace desktop {

CatalogueListModel::CatalogueListModel(QObject* parent) : QAbstractListModel(parent) {}

void CatalogueListModel::setEntries(const std::vector<std::string>& entries) {
    beginResetModel();
    std::size_t size = 0;
    for (const std::string& entry : entries) {
        size += entry.size();
    }
    bytes_.clear();
    bytes_.reserve(size);
    ends_.clear();
    ends_.reserve(entries.size());
    for (const std::string& entry : entries) {
        bytes_ += entry;
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
    endResetModel();
}

std::string_view CatalogueListModel::entry(int row) const {
    const std::size_t at = static_cast<std::size_t>(row);
    // Row 0 starts at 0. For entries "ab", "c" and "def" the ends are 2, 3 and 6, so row 2 runs
    // from byte 3 to byte 6.
    const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(bytes_).substr(begin, ends_[at] - begin);
}

int CatalogueListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ends_.size());
}

QVariant CatalogueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return fromCatalogue(entry(index.row()));
    default:
        return {};
    }
}

} // namespace desktop
