/*
 * The gas vehicle editor, built on VehicleEditorScreen, adds a maintenance extra-cost box and a
 * panel naming the petrol and diesel comparison vehicles. fill() loads the selected "gas.txt"
 * line, or prepares a new one, and then calls showTwins(), which searches snapshot() for lines of
 * each comparison file that refer to the selection; refresh() repeats that search. A comparison
 * button first stores what was typed, then emits comparisonChosen with the line found.
 * buildLine(), storeOver(), storeNew() and deleteSelected() pass the line and snapshot to the
 * rewrite functions, and filesStoringReads()/filesDeletingReads() name the files those rewrites
 * depend on.
 */
#include "konfig/screens/gas_editor_screen.h"

#include "catalogue/line_writers.h"
#include "catalogue/references.h"
#include "desktop/catalogue_text.h"
#include "desktop/long_text.h"
#include "desktop/look.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/catalogue_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace konfig {

// The base class builds the shared boxes and price_; this adds the maintenance row to the left
// column and links it into the tab chain right after price_.
GasEditorScreen::GasEditorScreen(rewrite::Snapshot snapshot, int selection)
    : VehicleEditorScreen(std::move(snapshot), selection, QStringLiteral("Form4")) {
    title_->setText(QString::fromUtf8(describe(Mode::Gas).editorTitle));
    maintenance_ = lineBox(QStringLiteral("Text5"), QString(), panel());
    addLeftRow(QStringLiteral("Wartungsmehrkosten:"), maintenance_, QStringLiteral("€"));
    // Tab reaches it below "Preis", before the right column and the buttons.
    setTabOrder(price_, maintenance_);

    // The comparison vehicles, under the two columns.
    twinPanel_ = new QWidget(panel());
    auto* grid = new QGridLayout(twinPanel_);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->addWidget(underlined(boldLabel(QStringLiteral("Vergleichsfahrzeuge"), twinPanel_)), 0, 0,
                    1, 3);
    // Each row gives the comparison it shows, its prompt, and the object names for its name label
    // and its button.
    const struct {
        catalogue::Comparison comparison;
        const char* prompt;
        const char* label;
        const char* button;
    } rows[] = {{catalogue::Comparison::Petrol, "Benzin:", "Label20", "Command4"},
                {catalogue::Comparison::Diesel, "Diesel:", "Label21", "Command5"}};
    // The tab chain goes on from liquid_ through the buttons in row order, so Tab visits Petrol
    // and then Diesel.
    QWidget* previous = liquid_;
    for (const auto& row : rows) {
        // Row 0 holds the heading, so Petrol lands in row 1 and Diesel in row 2; the note then
        // takes row 3.
        const int at = grid->rowCount();
        // A long name ends in "…" rather than widening the window.
        auto* name = new desktop::FittedLabel(twinPanel_, QString::fromUtf8(row.label), 60);
        auto* button = commandButton(QString::fromUtf8(row.button), QString(), twinPanel_);
        grid->addWidget(boldLabel(QString::fromUtf8(row.prompt), twinPanel_), at, 0);
        grid->addWidget(name, at, 1);
        grid->addWidget(button, at, 2);
        twins_.push_back({row.comparison, name, button});
        // The lambda keeps an index, not a reference, because a later push_back may reallocate
        // twins_; the index still reaches the right entry.
        connect(button, &QPushButton::clicked, this,
                [this, at = twins_.size() - 1] { openTwin(twins_[at]); });
        setTabOrder(previous, button);
        previous = button;
    }
    auto* note =
        new QLabel(QStringLiteral("Noch nicht Gespeichertes wird vorher gespeichert."), twinPanel_);
    note->setObjectName(QStringLiteral("Label23"));
    desktop::setColours(note, desktop::kDarkBlue);
    grid->addWidget(note, grid->rowCount(), 1, 1, 2);
    grid->setColumnStretch(1, 1);
    panelLayout_->addWidget(twinPanel_);
}

void GasEditorScreen::showTwins() {
    // The conversion record is compared with its counterpart only, which
    // konfig neither creates nor renames.
    const bool conversion =
        manufacturer_->text() == desktop::fromCatalogue(catalogue::kConversionMarker);
    // The loop still runs while the panel is hidden, so line and button text stay current.
    twinPanel_->setVisible(!conversion);
    for (Twin& twin : twins_) {
        const char* fuel = catalogue::describe(twin.comparison).fuel;
        const char* file = catalogue::describe(twin.comparison).file;
        twin.line = 0;
        QString name = QStringLiteral("keines");
        if (selection() > 0 && snapshot().bytes(file)) {
            const auto lines = snapshot().lines(file);
            const auto referring = catalogue::lines_referring_to(lines, selection());
            if (!referring.empty()) {
                twin.line = referring.front();
                const auto names = catalogue::vehicle_list(lines, catalogue::ListRule::EveryLine);
                name =
                    QStringLiteral("%1 (Zeile %2)")
                        .arg(desktop::fromCatalogue(names[static_cast<std::size_t>(twin.line - 1)])
                                 .trimmed())
                        .arg(twin.line);
                if (referring.size() > 1) {
                    name += QStringLiteral(", dazu %1 weitere").arg(referring.size() - 1);
                }
            }
        }
        twin.name->setFittedText(name);
        const QString action = twin.line > 0 ? QStringLiteral("öffnen") : QStringLiteral("anlegen");
        // The button reads as the fuel name joined to "fahrzeug" plus the action; the accessible
        // name adds the vehicle shown.
        twin.button->setText(QStringLiteral("%1fahrzeug %2").arg(QString::fromUtf8(fuel), action));
        twin.button->setAccessibleName(twin.button->text() + QStringLiteral(": ") + name);
    }
}

// With two twins, returning from Petrol moves focus to the Diesel button, and returning from
// Diesel keeps focus on Diesel.
void GasEditorScreen::focusAfter(catalogue::Comparison comparison) {
    for (std::size_t i = 0; i < twins_.size(); ++i) {
        if (twins_[i].comparison == comparison) {
            const std::size_t next = i + 1 < twins_.size() ? i + 1 : i;
            twins_[next].button->setFocus(Qt::OtherFocusReason);
        }
    }
}

// A new vehicle is always stored first, since it has no line yet for a comparison vehicle to refer
// to. If store() fails, no signal is sent.
void GasEditorScreen::openTwin(const Twin& twin) {
    // The comparison vehicle is chosen by this vehicle's line, so what was
    // typed here is stored first.
    if ((line() == 0 || hasChanges()) && !store()) {
        return;
    }
    emit comparisonChosen(twin.comparison, twin.line);
}

std::vector<const char*> GasEditorScreen::filesStoringReads() const {
    // A new vehicle moves the references of both comparison files.
    if (line() == 0) {
        return {catalogue::kGasFile, catalogue::kPetrolFile, catalogue::kDieselFile};
    }
    return {catalogue::kGasFile};
}

std::vector<const char*> GasEditorScreen::filesDeletingReads() const {
    // Deleting always reads both comparison files, because their references to this line and to
    // later lines change.
    return {catalogue::kGasFile, catalogue::kPetrolFile, catalogue::kDieselFile};
}

QStringList GasEditorScreen::ownEntries() const {
    return {maintenance_->text()};
}

// An empty string means refresh has nothing to report.
QString GasEditorScreen::refresh() {
    showTwins();
    return {};
}

void GasEditorScreen::fill() {
    if (selection() == 0) {
        prepareNew();
    } else {
        const auto record = catalogue::parse_gas_vehicle(selectedLine(catalogue::kGasFile));
        showRecord(record);
        maintenance_->setText(desktop::numberText(record.maintenance_extra_eur));
    }
    showTwins();
}

const char* GasEditorScreen::file() const {
    return catalogue::kGasFile;
}

// This maps the field name of a refused entry to its box; every other field is handled by the base
// class.
QWidget* GasEditorScreen::boxOf(const std::string& field) const {
    return field == "maintenance_extra_eur" ? maintenance_ : VehicleEditorScreen::boxOf(field);
}

// It gathers, for each catalogue mode that has a comparison, the vehicles whose lines refer to the
// selection.
QString GasEditorScreen::deleteQuestion() const {
    QStringList losing;
    for (const CatalogueMode& mode : catalogueModes()) {
        if (!mode.comparison) {
            continue;
        }
        const auto lines = snapshot().lines(catalogueFile(mode));
        for (const int line : catalogue::lines_referring_to(lines, selection())) {
            losing << vehicleNamed(catalogueFile(mode), line);
        }
    }
    QString question = VehicleEditorScreen::deleteQuestion();
    if (!losing.isEmpty()) {
        // "Das Benzinfahrzeug „…“ und das Dieselfahrzeug „…“ verlieren …"
        const bool one = losing.size() == 1;
        QString who = losing.takeLast();
        if (!losing.isEmpty()) {
            who = losing.join(QStringLiteral(", ")) + QStringLiteral(" und ") + who;
        }
        // This capitalises the first letter, so the sentence can start with the lowercase article
        // of a name.
        who[0] = who[0].toUpper();
        question += QStringLiteral("\n\n%1 %2 ihre Zuordnung zu diesem Erdgasfahrzeug.")
                        .arg(who, one ? QStringLiteral("verliert") : QStringLiteral("verlieren"));
    }
    return question;
}

std::string GasEditorScreen::buildLine() const {
    catalogue::GasVehicleEntry entry;
    // The shared boxes are filled by the base class; only the maintenance figure is added here,
    // under the field name used for refusals.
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
