#include "konfig/screens/comparison_editor_screen.h"

#include "catalogue/line_writers.h"
#include "desktop/catalogue_text.h"
#include "desktop/long_text.h"
#include "desktop/look.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/focus_frame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace konfig {

ComparisonEditorScreen::ComparisonEditorScreen(rewrite::Snapshot snapshot,
                                               const CatalogueMode& mode, int selection)
    : VehicleEditorScreen(std::move(snapshot), selection, QStringLiteral("Form5")),
      comparison_(*mode.comparison), file_(catalogueFile(mode)) {
    title_->setObjectName(QStringLiteral("Label19"));
    title_->setText(QString::fromUtf8(mode.editorTitle));
    liquidLabel_->setObjectName(QStringLiteral("Label15"));
    liquidLabel_->setText(QString::fromUtf8(mode.fuelLabel));

    auto* row = new QHBoxLayout;
    QLabel* prompt = boldLabel(QStringLiteral("Vergleichsfahrzeug:"), panel());
    row->addWidget(prompt);
    // As wide as 50 characters, however long the names are.
    gasVehicles_ = new FocusFramed<desktop::NameList>(panel(), QStringLiteral("Combo1"), 50);
    // A screen reader names a list by its entry unless it has a name of its own.
    prompt->setBuddy(gasVehicles_);
    gasVehicles_->setAccessibleName(prompt->text());
    gasVehicles_->setEditable(false); // pick only: a typed text would name no gas line
    gasVehicles_->setMaxVisibleItems(20);
    // The list chooses the gas vehicle this car is compared with, not a car
    // to compare it with: said under it, and to a screen reader with it.
    const QString explanation =
        QStringLiteral("Das Erdgasfahrzeug, mit dem der Rechner dieses %1fahrzeug vergleicht.")
            .arg(QString::fromUtf8(catalogue::describe(comparison_).fuel));
    auto* hint = new QLabel(explanation, panel());
    hint->setObjectName(QStringLiteral("Label22"));
    desktop::setColours(hint, desktop::kDarkBlue);
    gasVehicles_->setAccessibleDescription(explanation);
    auto* list = new QVBoxLayout;
    list->setSpacing(2);
    list->addWidget(gasVehicles_);
    list->addWidget(hint);
    row->addLayout(list, 1);
    row->setAlignment(prompt, Qt::AlignTop);
    // Tab reaches the list below the consumptions, before the buttons.
    setTabOrder(liquid_, gasVehicles_);
    panelLayout_->addSpacing(6);
    panelLayout_->addLayout(row);
}

void ComparisonEditorScreen::fill() {
    if (selection() == 0) {
        prepareNew();
    }

    gasVehicles_->clear();
    gasVehicles_->addItem(QStringLiteral("kein"));
    const auto gasLines = snapshot().lines(catalogue::kGasFile);
    for (const auto& entry : catalogue::vehicle_list(gasLines, catalogue::ListRule::EveryLine)) {
        gasVehicles_->addItem(desktop::fromCatalogue(entry));
    }
    gasVehicles_->setCurrentIndex(0);

    if (selection() > 0) {
        const std::string line = selectedLine(file_);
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
    gasVehicles_->addItem(QStringLiteral("Zeile %1 – nicht vorhanden")
                              .arg(desktop::fromCatalogue(gasRefText).trimmed()));
    gasVehicles_->setCurrentIndex(danglingEntry_);
}

std::string ComparisonEditorScreen::buildLine() const {
    catalogue::ComparisonVehicleEntry entry;
    fillSharedEntries(entry);
    const bool keepsDangling = gasVehicles_->currentIndex() == danglingEntry_;
    entry.gas_ref = keepsDangling ? 0 : gasVehicles_->currentIndex();
    std::string line = catalogue::comparison_vehicle_line(entry, comparison_);
    if (keepsDangling) {
        // The writer ends the line with the gas_ref "0"; the stored text takes its place.
        line.pop_back();
        line += danglingText_;
    }
    return line;
}

void ComparisonEditorScreen::storeOver(const std::string& line) {
    rewrite::store_comparison_vehicle(catalogueDir(), snapshot(), comparison_, selection(), line);
}

void ComparisonEditorScreen::storeNew(const std::string& line) {
    rewrite::add_comparison_vehicle(catalogueDir(), snapshot(), comparison_, line);
}

void ComparisonEditorScreen::deleteSelected() {
    rewrite::delete_comparison_vehicle(catalogueDir(), snapshot(), comparison_, selection());
}

} // namespace konfig
