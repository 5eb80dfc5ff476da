#include "konfig/screens/gas_editor_screen.h"

#include "catalogue/line_writers.h"
#include "konfig/rewrite/rewrite.h"
#include "konfig/rewrite/rewrite_together.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/menu_screen.h"

#include <QLabel>
#include <QLineEdit>

namespace konfig {

void GasEditorScreen::open(MenuScreen& menu, PickListScreen& pickList) {
    openLoaded(new GasEditorScreen(menu, pickList));
}

GasEditorScreen::GasEditorScreen(MenuScreen& menu, PickListScreen& pickList)
    : VehicleEditorScreen(menu, pickList, QStringLiteral("Form4")) {
    title_->setText(QStringLiteral("Erfassen / Ändern Gasfahrzeuge"));
    maintenance_ = lineBox(QStringLiteral("Text5"), QString(), panel());
    addLeftRow(QStringLiteral("Mehrkosten Wartung:"), maintenance_, QStringLiteral("€"));
}

void GasEditorScreen::load() {
    if (selection() == 0) {
        prepareNew();
        return;
    }
    const auto record = catalogue::parse_gas_vehicle(selectedLine(catalogue::kGasFile));
    showRecord(record);
    maintenance_->setText(numberText(record.maintenance_extra_eur));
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
    // No line moves, so every reference stays right.
    rewrite::replace_line(menu().catalogueDir(), catalogue::kGasFile, selection(), line,
                          rewrite::kTempMain);
}

void GasEditorScreen::storeNew(const std::string& line) {
    // The new vehicle takes the conversion record's line; its counterpart's
    // reference follows the conversion record to the line below.
    const auto& dir = menu().catalogueDir();
    rewrite::ReferenceMove move;
    const auto follow = [&dir, &move](const char* file, const char* temp) {
        if (move.moved) {
            rewrite::move_reference(dir, file, temp, move.old_line, move.new_line);
        }
    };
    rewrite::rewrite_together(
        dir, {{catalogue::kGasFile, rewrite::kTempMain,
               [&] { move = rewrite::insert_gas_vehicle(dir, line); }},
              {catalogue::kPetrolFile, rewrite::kTempPetrolRefs,
               [&] { follow(catalogue::kPetrolFile, rewrite::kTempPetrolRefs); }},
              {catalogue::kDieselFile, rewrite::kTempDieselRefs,
               [&] { follow(catalogue::kDieselFile, rewrite::kTempDieselRefs); }}});
}

void GasEditorScreen::deleteSelected() {
    const auto& dir = menu().catalogueDir();
    const int k = selection();
    rewrite::rewrite_together(
        dir, {{catalogue::kGasFile, rewrite::kTempMain,
               [&] { rewrite::delete_line(dir, catalogue::kGasFile, k, rewrite::kTempMain); }},
              {catalogue::kPetrolFile, rewrite::kTempPetrolRefs,
               [&] {
                   rewrite::renumber_after_delete(dir, catalogue::kPetrolFile,
                                                  rewrite::kTempPetrolRefs, k);
               }},
              {catalogue::kDieselFile, rewrite::kTempDieselRefs, [&] {
                   rewrite::renumber_after_delete(dir, catalogue::kDieselFile,
                                                  rewrite::kTempDieselRefs, k);
               }}});
}

void GasEditorScreen::cancel() {
    menu().setMode(Mode::None);
    VehicleEditorScreen::cancel();
}

} // namespace konfig
