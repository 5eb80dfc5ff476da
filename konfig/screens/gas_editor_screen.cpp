#include "konfig/screens/gas_editor_screen.h"

#include "catalogue/line_writers.h"
#include "desktop/catalogue_text.h"
#include "konfig/rewrite/rewrite.h"
#include "konfig/rewrite/rewrite_together.h"
#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/catalogue_text.h"

#include <QLabel>
#include <QLineEdit>

namespace konfig {

GasEditorScreen::GasEditorScreen(std::filesystem::path catalogueDir, int selection)
    : VehicleEditorScreen(std::move(catalogueDir), selection, QStringLiteral("Form4")) {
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
    // No line moves, so every reference stays right.
    rewrite::replace_line(catalogueDir(), catalogue::kGasFile, selection(), line,
                          rewrite::kTempMain);
}

void GasEditorScreen::storeNew(const std::string& line) {
    // The new vehicle takes the conversion record's line; its counterpart's
    // reference follows the conversion record to the line below.
    const auto& dir = catalogueDir();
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
    const auto& dir = catalogueDir();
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

} // namespace konfig
