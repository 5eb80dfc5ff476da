#include "konfig/screens/gas_editor_screen.h"

#include "catalogue/line_writers.h"
#include "catalogue/references.h"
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

const char* GasEditorScreen::file() const {
    return catalogue::kGasFile;
}

QWidget* GasEditorScreen::boxOf(const std::string& field) const {
    return field == "maintenance_extra_eur" ? maintenance_ : VehicleEditorScreen::boxOf(field);
}

QString GasEditorScreen::deleteQuestion() const {
    QStringList losing;
    for (const CatalogueMode& mode : catalogueModes()) {
        if (!mode.comparison) {
            continue;
        }
        const auto lines = snapshot().lines(catalogueFile(mode));
        const auto names = catalogue::vehicle_list(lines, catalogue::ListRule::EveryLine);
        for (const int line : catalogue::lines_referring_to(lines, selection())) {
            losing << QStringLiteral("%1: %2").arg(
                QString::fromUtf8(catalogue::describe(*mode.comparison).fuel),
                desktop::fromCatalogue(names[static_cast<std::size_t>(line - 1)]).trimmed());
        }
    }
    QString question = VehicleEditorScreen::deleteQuestion();
    if (!losing.isEmpty()) {
        question +=
            QStringLiteral("\n\n%1 %2 ihre Zuordnung zu diesem Erdgasfahrzeug.")
                .arg(losing.join(QStringLiteral(", ")),
                     losing.size() == 1 ? QStringLiteral("verliert") : QStringLiteral("verlieren"));
    }
    return question;
}

std::string GasEditorScreen::buildLine() const {
    catalogue::GasVehicleEntry entry;
    fillSharedEntries(entry);
    entry.maintenance_extra_eur = entryText(maintenance_->text(), "maintenance_extra_eur");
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
