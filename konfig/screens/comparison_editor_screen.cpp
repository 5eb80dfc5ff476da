#include "konfig/screens/comparison_editor_screen.h"

#include "catalogue/line_writers.h"
#include "konfig/rewrite/rewrite.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/menu_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace konfig {

void ComparisonEditorScreen::open(MenuScreen& menu, PickListScreen& pickList) {
    openLoaded(new ComparisonEditorScreen(menu, pickList));
}

ComparisonEditorScreen::ComparisonEditorScreen(MenuScreen& menu, PickListScreen& pickList)
    : VehicleEditorScreen(menu, pickList, QStringLiteral("Form5")) {
    title_->setObjectName(QStringLiteral("Label19"));
    liquidLabel_->setObjectName(QStringLiteral("Label15"));

    auto* row = new QHBoxLayout;
    row->addWidget(boldLabel(QStringLiteral("Vergleichsfahrzeug:"), panel()));
    gasVehicles_ = new QComboBox(panel());
    gasVehicles_->setObjectName(QStringLiteral("Combo1"));
    gasVehicles_->setEditable(false); // pick only: a typed text would name no gas line
    gasVehicles_->setMinimumWidth(440);
    gasVehicles_->setMaxVisibleItems(20);
    row->addWidget(gasVehicles_, 1);
    panelLayout_->addSpacing(6);
    panelLayout_->addLayout(row);
}

catalogue::ComparisonFuel ComparisonEditorScreen::fuel() const {
    return menu().mode() == Mode::Diesel ? catalogue::ComparisonFuel::Diesel
                                         : catalogue::ComparisonFuel::Petrol;
}

const char* ComparisonEditorScreen::file() const {
    return catalogue::comparison_file_name(fuel());
}

void ComparisonEditorScreen::load() {
    if (selection() == 0) {
        prepareNew();
    }
    const bool diesel = fuel() == catalogue::ComparisonFuel::Diesel;
    title_->setText(diesel ? QStringLiteral("Erfassen / Ändern Dieselfahrzeuge")
                           : QStringLiteral("Erfassen / Ändern Benzinfahrzeuge"));
    liquidLabel_->setText(diesel ? QStringLiteral("Diesel:") : QStringLiteral("Benzin:"));

    gasVehicles_->clear();
    gasVehicles_->addItem(QStringLiteral("kein"));
    const auto gasLines = catalogue::read_lines(menu().catalogueDir(), catalogue::kGasFile);
    for (const auto& entry : catalogue::vehicle_list(gasLines, catalogue::ListRule::EveryLine)) {
        gasVehicles_->addItem(fromCatalogue(entry));
    }
    gasVehicles_->setCurrentIndex(0);

    if (selection() > 0) {
        const std::string line = selectedLine(file());
        const auto record = catalogue::parse_comparison_vehicle(line);
        showRecord(record);
        selectReference(record.gas_ref,
                        catalogue::split_fields(line, catalogue::kVehicleFieldCount).back());
    }
}

void ComparisonEditorScreen::selectReference(double gasRef, const std::string& gasRefText) {
    if (gasRef >= 0 && gasRef < gasVehicles_->count() && gasRef == std::trunc(gasRef)) {
        gasVehicles_->setCurrentIndex(static_cast<int>(gasRef));
        return;
    }
    danglingText_ = gasRefText;
    danglingEntry_ = gasVehicles_->count();
    // The field as the file holds it, so that the maintainer sees what is stored.
    gasVehicles_->addItem(
        QStringLiteral("Zeile %1 – nicht vorhanden").arg(fromCatalogue(gasRefText).trimmed()));
    gasVehicles_->setCurrentIndex(danglingEntry_);
}

std::string ComparisonEditorScreen::buildLine() const {
    catalogue::ComparisonVehicleEntry entry;
    fillSharedEntries(entry);
    const bool keepsDangling = gasVehicles_->currentIndex() == danglingEntry_;
    entry.gas_ref = keepsDangling ? 0 : gasVehicles_->currentIndex();
    std::string line = catalogue::comparison_vehicle_line(entry, fuel());
    if (keepsDangling) {
        // The writer ends the line with the gas_ref "0"; the stored text takes its place.
        line.pop_back();
        line += danglingText_;
    }
    return line;
}

void ComparisonEditorScreen::storeOver(const std::string& line) {
    rewrite::replace_line(menu().catalogueDir(), file(), selection(), line, rewrite::kTempMain);
}

void ComparisonEditorScreen::storeNew(const std::string& line) {
    rewrite::insert_comparison_vehicle(menu().catalogueDir(), file(), line);
}

void ComparisonEditorScreen::deleteSelected() {
    // Nothing refers to petrol or diesel lines, so no reference needs upkeep.
    rewrite::delete_line(menu().catalogueDir(), file(), selection(), rewrite::kTempDelete);
}

} // namespace konfig
