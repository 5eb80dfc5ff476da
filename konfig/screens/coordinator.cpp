/*
 * Moves konfig from screen to screen. The menu's signals open the fuel prices, a pick list or the
 * check, and each opened screen's signals lead on to the next screen or back. Screens other than
 * the menu live in QPointer fields, are created when needed and leave through unload, which hides
 * them and defers their deletion. editorOrigin_ records where an editor came from, and twinOf_
 * records the gas line to reopen after a comparison editor that a gas editor opened. Every editor
 * opened outside the pick list works on a freshly read snapshot of the vehicle files.
 */
#include "konfig/screens/coordinator.h"

#include "catalogue/records.h"
#include "catalogue/references.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "konfig/screens/check_screen.h"
#include "konfig/screens/comparison_editor_screen.h"
#include "konfig/screens/fuel_price_screen.h"
#include "konfig/screens/gas_editor_screen.h"
#include "konfig/screens/menu_screen.h"
#include "konfig/screens/pick_list_screen.h"

namespace konfig {

Coordinator::Coordinator(std::filesystem::path catalogueDir,
                         std::unique_ptr<rewrite::CatalogueLock> lock)
    : lock_(std::move(lock)), catalogueDir_(std::move(catalogueDir)),
      menu_(std::make_unique<MenuScreen>()) {
    // The lambda fixes the origin, so finishing the fuel prices from here always leads back to the
    // menu.
    connect(menu_.get(), &MenuScreen::fuelPricesChosen, this,
            [this] { openFuelPrices(Origin::Menu); });
    connect(menu_.get(), &MenuScreen::catalogueChosen, this, &Coordinator::openPickList);
    connect(menu_.get(), &MenuScreen::checkChosen, this, &Coordinator::openCheck);
    connect(menu_.get(), &MenuScreen::closed, this, &Coordinator::end);
}

// These screens are deleted at once, not through deleteLater. data() is null for any that are
// already gone, and deleting null does nothing. lock_ is the first member, so it is destroyed
// after menu_ and is released last.
Coordinator::~Coordinator() {
    delete check_.data();
    delete editor_.data();
    delete pickList_.data();
    delete fuelPrices_.data();
}

void Coordinator::openFuelPrices(Origin origin) {
    // Recorded before the screen opens, because the done handler reads it to choose between the
    // check and the menu.
    pricesOrigin_ = origin;
    fuelPrices_ = new FuelPriceScreen(catalogueDir_, today_);
    connect(fuelPrices_, &FuelPriceScreen::done, this, [this] {
        unload(fuelPrices_);
        if (pricesOrigin_ == Origin::Check) {
            backToCheck();
        } else {
            backToMenu();
        }
    });
    menu_->hide();
    // Coming from the check, its window is only hidden so that backToCheck can reload it and show
    // it again.
    if (check_) {
        check_->hide();
    }
    fuelPrices_->showCentred();
    // Loading after showing means a file-error warning from load appears over a window that is
    // already visible.
    fuelPrices_->load();
}

void Coordinator::openPickList(Mode mode) {
    // Set first because openEditor later takes the catalogue from menu_->mode(). A failed load
    // puts it back to None.
    menu_->setMode(mode);
    pickList_ = new PickListScreen(catalogueDir_, mode);
    if (!pickList_->load()) {
        // The message is shown; the maintainer stays on the menu.
        delete pickList_.data();
        menu_->setMode(Mode::None);
        return;
    }
    connect(pickList_, &PickListScreen::backChosen, this, &Coordinator::leavePickList);
    connect(pickList_, &PickListScreen::vehicleChosen, this, &Coordinator::openEditor);
    menu_->hide();
    pickList_->showCentred();
}

void Coordinator::leavePickList() {
    unload(pickList_);
    menu_->setMode(Mode::None);
    backToMenu();
}

void Coordinator::openEditor(int selection) {
    // The pick list stays loaded, hidden, while the editor works on its selection.
    pickList_->hide();
    // The editor gets the pick list's own snapshot, so it works on the same file contents the list
    // showed.
    openEditorOn(pickList_->snapshot(), menu_->mode(), selection, Origin::PickList);
}

void Coordinator::openEditorOn(rewrite::Snapshot snapshot, Mode mode, int selection, Origin origin,
                               int gasVehicle) {
    // leaveEditor routes back by this value when the editor emits done.
    editorOrigin_ = origin;
    const CatalogueMode& described = describe(mode);
    // Modes with a comparison (petrol, diesel) get the comparison editor. The others get the gas
    // editor, whose comparison button leads to openTwin.
    if (described.comparison) {
        editor_ = new ComparisonEditorScreen(std::move(snapshot), described, selection, gasVehicle);
    } else {
        auto* gasEditor = new GasEditorScreen(std::move(snapshot), selection);
        connect(gasEditor, &GasEditorScreen::comparisonChosen, this, &Coordinator::openTwin);
        editor_ = gasEditor;
    }
    // A failed load leaves the editor unconnected. It is deleted at once, and the maintainer goes
    // back to the origin as after a cancel.
    if (!editor_->load()) {
        delete editor_.data();
        leaveEditorFor(origin, nullptr);
        return;
    }
    connect(editor_, &VehicleEditorScreen::done, this, &Coordinator::leaveEditor);
    editor_->showCentred();
}

void Coordinator::openTwin(catalogue::Comparison comparison, int line) {
    // The gas vehicle's line: where it was stored, or found by its name when
    // it was just added.
    const VehicleEditorScreen::Outcome stored = editor_->outcome();
    // The outcome and the line are copied before unload, because after that editor_ is cleared.
    int gasLine = editor_->line();
    unload(editor_);
    rewrite::Snapshot snapshot;
    try {
        // Read afresh because the gas editor may just have written the files. A read failure
        // returns to where the gas editor was opened from.
        snapshot = rewrite::Snapshot::read_vehicle_files(catalogueDir_);
        if (gasLine == 0) {
            gasLine = catalogue::last_line_named(snapshot.lines(catalogue::kGasFile),
                                                 stored.manufacturer, stored.model);
        }
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            nullptr, desktop::fileErrorText(error, QStringLiteral("Das Vergleichsfahrzeug kann "
                                                                  "nicht geöffnet werden.")));
        leaveEditorFor(editorOrigin_, nullptr);
        return;
    }
    // Keeps the gas editor's own origin, not GasEditor. This way, leaving the reopened gas editor
    // still leads to the pick list or the check.
    twinOf_ = {gasLine, editorOrigin_, comparison};
    for (const CatalogueMode& described : catalogueModes()) {
        if (described.comparison == comparison) {
            menu_->setMode(described.mode);
            openEditorOn(std::move(snapshot), described.mode, line, Origin::GasEditor, gasLine);
        }
    }
}

void Coordinator::openCheck() {
    check_ = new CheckScreen(catalogueDir_, today_);
    connect(check_, &CheckScreen::backChosen, this, [this] {
        unload(check_);
        backToMenu();
    });
    connect(check_, &CheckScreen::problemChosen, this, &Coordinator::openProblem);
    menu_->hide();
    // Loaded before showing, so the window appears with the first row already chosen.
    check_->load();
    check_->showCentred();
}

void Coordinator::openProblem(const QString& file, int line) {
    const std::string name = file.toStdString();
    // The fuel-price file has no vehicle editor. Its problems open the fuel prices, which come
    // back here through Origin::Check.
    if (name == catalogue::kFuelPricesFile) {
        openFuelPrices(Origin::Check);
        return;
    }
    const CatalogueMode* mode = nullptr;
    for (const CatalogueMode& described : catalogueModes()) {
        if (name == catalogueFile(described)) {
            mode = &described;
        }
    }
    // An unknown file, or a line below 1 (a problem of the whole file), can only be explained, not
    // opened in an editor.
    if (mode == nullptr || line < 1) {
        desktop::MessageBox::information(
            check_, QStringLiteral("Dieses Problem betrifft die Datei „%1“ als Ganzes; es lässt "
                                   "sich nicht in einem Fahrzeug korrigieren. Bitte prüfen Sie die "
                                   "Datei im Katalogordner mit einem Texteditor.")
                        .arg(file));
        return;
    }
    rewrite::Snapshot snapshot;
    try {
        snapshot = rewrite::Snapshot::read_vehicle_files(catalogueDir_);
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            check_, desktop::fileErrorText(error, QStringLiteral("Das Fahrzeug kann nicht geöffnet "
                                                                 "werden.")));
        return;
    }
    // The check is hidden, not unloaded. The editor's Origin::Check leads to backToCheck, which
    // reloads it.
    menu_->setMode(mode->mode);
    check_->hide();
    openEditorOn(std::move(snapshot), mode->mode, line, Origin::Check);
}

void Coordinator::backToCheck() {
    // Clears the mode that openProblem set. Reloading checks the files again, so problems
    // corrected in the editor drop out of the list.
    menu_->setMode(Mode::None);
    check_->load();
    check_->showCentred();
}

void Coordinator::leaveEditor(bool cancelled) {
    // A cancel passes no outcome, so the pick list selects `line` rather than searching for the
    // vehicle by name.
    const VehicleEditorScreen::Outcome stored = editor_->outcome();
    const int line = editor_->line();
    unload(editor_);
    leaveEditorFor(editorOrigin_, cancelled ? nullptr : &stored, line);
}

void Coordinator::leaveEditorFor(Origin origin, const VehicleEditorScreen::Outcome* stored,
                                 int line) {
    switch (origin) {
    case Origin::Check:
        backToCheck();
        return;
    case Origin::GasEditor: {
        // Back to the gas vehicle, which now shows its comparison vehicle.
        const TwinOf twin = twinOf_;
        menu_->setMode(Mode::Gas);
        try {
            // The gas editor is reopened on a fresh snapshot, because the comparison editor may
            // have written the files.
            openEditorOn(rewrite::Snapshot::read_vehicle_files(catalogueDir_), Mode::Gas,
                         twin.gasLine, twin.origin);
            // The cast is null when openEditorOn's load failed and the editor was deleted.
            if (auto* gasEditor = qobject_cast<GasEditorScreen*>(editor_.data())) {
                gasEditor->focusAfter(twin.comparison);
            }
        } catch (const catalogue::FileError& error) {
            desktop::MessageBox::warning(
                nullptr, desktop::fileErrorText(error, QStringLiteral("Zurück zur Liste.")));
            // On a read failure, control goes to the gas editor's own origin, with its line as the
            // selection if that origin is the pick list.
            leaveEditorFor(twin.origin, nullptr, twin.gasLine);
        }
        return;
    }
    case Origin::PickList:
    case Origin::Menu:
        break;
    }
    // Back to the list, read afresh, with the vehicle just stored chosen (a
    // new one by its name), after a delete the line that took its place.
    if (!pickList_ || !pickList_->load()) {
        // When there is no pick list, or reloading it fails, the menu is shown instead.
        unload(pickList_);
        menu_->setMode(Mode::None);
        backToMenu();
        return;
    }
    if (stored != nullptr && stored->line == 0 && !stored->deleted) {
        line = catalogue::last_line_named(
            pickList_->snapshot().lines(catalogueFile(describe(menu_->mode()))),
            stored->manufacturer, stored->model);
    }
    pickList_->selectLine(line);
    pickList_->showCentred();
}

template <typename Screen> void Coordinator::unload(QPointer<Screen>& screen) {
    if (screen) {
        screen->hide();
        // It may be the sender of the click being handled.
        screen->deleteLater();
        // Clearing the pointer frees the field for the next screen of this kind, and later checks
        // of it read as empty.
        screen.clear();
    }
}

void Coordinator::backToMenu() {
    menu_->showCentred();
}

void Coordinator::end() {
    unload(check_);
    unload(editor_);
    unload(pickList_);
    unload(fuelPrices_);
    // The menu itself is not unloaded; menu_ owns it until the coordinator is destroyed.
    emit finished();
}

} // namespace konfig
