#include "konfig/screens/comparison_editor_screen.h"

#include "catalogue/line_writers.h"
#include "konfig/rewrite/rewrite.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/menu_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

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
        const auto record = catalogue::parse_comparison_vehicle(selectedLine(file()));
        showRecord(record);
        // Taken as a whole number. A reference has two digits at most; one that
        // would not even fit an int is shown as -1.
        const double ref = record.gas_ref;
        const bool fits =
            ref > std::numeric_limits<int>::min() && ref < std::numeric_limits<int>::max();
        selectReference(fits ? static_cast<int>(ref) : -1);
    }
}

void ComparisonEditorScreen::selectReference(int gasRef) {
    if (gasRef >= 0 && gasRef < gasVehicles_->count()) {
        gasVehicles_->setCurrentIndex(gasRef);
        return;
    }
    danglingRef_ = gasRef;
    danglingEntry_ = gasVehicles_->count();
    gasVehicles_->addItem(QStringLiteral("Zeile %1 – nicht vorhanden").arg(gasRef));
    gasVehicles_->setCurrentIndex(danglingEntry_);
}

std::string ComparisonEditorScreen::buildLine() const {
    catalogue::ComparisonVehicleEntry entry;
    fillSharedEntries(entry);
    const int chosen = gasVehicles_->currentIndex();
    entry.gas_ref = chosen == danglingEntry_ ? danglingRef_ : chosen;
    return catalogue::comparison_vehicle_line(entry, fuel());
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
