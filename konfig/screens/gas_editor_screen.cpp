#include "konfig/screens/gas_editor_screen.h"

#include "catalogue/line_writers.h"
#include "desktop/catalogue_text.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/catalogue_text.h"

#include <QLabel>
#include <QLineEdit>

namespace konfig {

GasEditorScreen::GasEditorScreen(rewrite::Snapshot snapshot, int selection)
    : VehicleEditorScreen(std::move(snapshot), selection, QStringLiteral("Form4")) {
    title_->setText(QString::fromUtf8(describe(Mode::Gas).editorTitle));
    maintenance_ = lineBox(QStringLiteral("Text5"), QString(), panel());
    addLeftRow(QStringLiteral("Mehrkosten Wartung:"), maintenance_, QStringLiteral("€"));
    // Tab reaches it below "Preis", before the right column and the buttons.
    setTabOrder(price_, maintenance_);
}

void GasEditorScreen::fill() {
    if (selection() == 0) {
        prepareNew();
        return;
    }
    const auto record = catalogue::parse_gas_vehicle(selectedLine(catalogue::kGasFile));
    showRecord(record);
    maintenance_->setText(desktop::numberText(record.maintenance_extra_eur));
}

QString GasEditorScreen::labelOf(const std::string& field) const {
    if (field == "maintenance_extra_eur") {
        return QStringLiteral("Mehrkosten Wartung");
    }
    return VehicleEditorScreen::labelOf(field);
}

std::string GasEditorScreen::buildLine() const {
    catalogue::GasVehicleEntry entry;
    fillSharedEntries(entry);
    entry.maintenance_extra_eur =
        toCatalogue(maintenance_->text(), labelOf("maintenance_extra_eur"));
    return catalogue::gas_vehicle_line(entry);
}

void GasEditorScreen::storeOver(const std::string& line) {
    rewrite::store_gas_vehicle(catalogueDir(), snapshot(), selection(), line);
}

void GasEditorScreen::storeNew(const std::string& line) {
    rewrite::add_gas_vehicle(catalogueDir(), snapshot(), line);
}

void GasEditorScreen::deleteSelected() {
    rewrite::delete_gas_vehicle(catalogueDir(), snapshot(), selection());
}

} // namespace konfig
