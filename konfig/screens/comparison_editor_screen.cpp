#include "konfig/screens/comparison_editor_screen.h"

#include "catalogue/line_writers.h"
#include "catalogue/rulebook.h"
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

namespace konfig {

ComparisonEditorScreen::ComparisonEditorScreen(rewrite::Snapshot snapshot,
                                               const CatalogueMode& mode, int selection,
                                               int gasVehicle)
    : VehicleEditorScreen(std::move(snapshot), selection, QStringLiteral("Form5")),
      comparison_(*mode.comparison), file_(catalogueFile(mode)), presetGasVehicle_(gasVehicle) {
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

    listGasVehicles();
    if (selection() == 0 && presetGasVehicle_ < gasVehicles_->count()) {
        gasVehicles_->setCurrentIndex(presetGasVehicle_);
    }

    if (selection() > 0) {
        const std::string line = selectedLine(file_);
        const auto record = catalogue::parse_comparison_vehicle(line);
        showRecord(record);
        selectReference(catalogue::split_fields(line, catalogue::kVehicleFieldCount).back());
    }
}

void ComparisonEditorScreen::listGasVehicles() {
    gasVehicles_->clear();
    danglingEntry_ = -1;
    gasVehicles_->addItem(QStringLiteral("kein"));
    const auto gasLines = snapshot().lines(catalogue::kGasFile);
    for (const auto& entry : catalogue::vehicle_list(gasLines, catalogue::ListRule::EveryLine)) {
        gasVehicles_->addItem(desktop::fromCatalogue(entry));
    }
    gasVehicles_->setCurrentIndex(0);
}

std::vector<const char*> ComparisonEditorScreen::filesStoringReads() const {
    // The gas_ref was chosen from the lines of "gas.txt".
    return {file_, catalogue::kGasFile};
}

std::vector<const char*> ComparisonEditorScreen::filesDeletingReads() const {
    return {file_};
}

QStringList ComparisonEditorScreen::ownEntries() const {
    return {QString::number(gasVehicles_->currentIndex())};
}

QString ComparisonEditorScreen::refresh() {
    const int chosen = gasVehicles_->currentIndex();
    const QString chosenName = gasVehicles_->currentText();
    const bool dangling = chosen == danglingEntry_;
    listGasVehicles();
    if (dangling) {
        selectReference(danglingText_);
        return {};
    }
    if (chosen == 0) {
        return {};
    }
    // The same gas vehicle: on its line while it is still there, else where
    // it stands now.
    if (chosen < gasVehicles_->count() && gasVehicles_->itemText(chosen) == chosenName) {
        gasVehicles_->setCurrentIndex(chosen);
        return {};
    }
    if (const int now = gasVehicles_->findText(chosenName); now > 0) {
        gasVehicles_->setCurrentIndex(now);
        return QStringLiteral("Das gewählte Erdgasfahrzeug steht jetzt in Zeile %1. ").arg(now);
    }
    return QStringLiteral("Das gewählte Erdgasfahrzeug „%1“ gibt es nicht mehr; bitte unter "
                          "„Vergleichsfahrzeug“ neu wählen. ")
        .arg(chosenName);
}

void ComparisonEditorScreen::selectReference(const std::string& gasRefText) {
    // "abc" or an empty field would read as 0, "kein": only a whole number
    // as the field holds it chooses an entry.
    const catalogue::FieldValue gasRef =
        catalogue::read_stored(catalogue::kGasReferenceRule, gasRefText);
    if (gasRef.ok() && gasRef.value < gasVehicles_->count()) {
        gasVehicles_->setCurrentIndex(static_cast<int>(gasRef.value));
        return;
    }
    danglingText_ = gasRefText;
    danglingEntry_ = gasVehicles_->count();
    // The field as the file holds it, so that the maintainer sees what is stored.
    const QString stored = desktop::fromCatalogue(gasRefText).trimmed();
    const bool number = gasRef.fault != catalogue::FieldFault::NoNumber &&
                        gasRef.fault != catalogue::FieldFault::Empty;
    gasVehicles_->addItem(number ? QStringLiteral("Zeile %1 – nicht vorhanden").arg(stored)
                          : stored.isEmpty()
                              ? QStringLiteral("leer – keine Zeilennummer")
                              : QStringLiteral("„%1“ – keine Zeilennummer").arg(stored));
    gasVehicles_->setCurrentIndex(danglingEntry_);
}

std::optional<QString> ComparisonEditorScreen::storedFaultOf(const catalogue::FieldRule& rule,
                                                             const std::string& text) const {
    std::optional<QString> fault = VehicleEditorScreen::storedFaultOf(rule, text);
    if (fault || rule.field != std::string_view("gas_ref")) {
        return fault;
    }
    if (gasVehicles_->currentIndex() == 0) {
        return QStringLiteral("Fehler im Katalog: Das Fahrzeug ist keinem Erdgasfahrzeug "
                              "zugeordnet; bitte unter „Vergleichsfahrzeug“ eines wählen.");
    }
    if (gasVehicles_->currentIndex() == danglingEntry_) {
        return QStringLiteral("Fehler im Katalog: Das Fahrzeug verweist auf Zeile %1 der gas.txt, "
                              "die es nicht gibt; bitte unter „Vergleichsfahrzeug“ ein "
                              "Erdgasfahrzeug wählen.")
            .arg(desktop::fromCatalogue(text).trimmed());
    }
    return std::nullopt;
}

QWidget* ComparisonEditorScreen::boxOf(const std::string& field) const {
    return field == "gas_ref" ? gasVehicles_ : VehicleEditorScreen::boxOf(field);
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
