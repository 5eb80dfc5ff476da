#include "konfig/screens/coordinator.h"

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
    connect(menu_.get(), &MenuScreen::fuelPricesChosen, this, &Coordinator::openFuelPrices);
    connect(menu_.get(), &MenuScreen::catalogueChosen, this, &Coordinator::openPickList);
    connect(menu_.get(), &MenuScreen::closed, this, &Coordinator::end);
}

Coordinator::~Coordinator() {
    delete editor_.data();
    delete pickList_.data();
    delete fuelPrices_.data();
}

void Coordinator::openFuelPrices() {
    fuelPrices_ = new FuelPriceScreen(catalogueDir_);
    connect(fuelPrices_, &FuelPriceScreen::done, this, [this] {
        unload(fuelPrices_);
        backToMenu();
    });
    menu_->hide();
    fuelPrices_->showCentred();
    fuelPrices_->load();
}

void Coordinator::openPickList(Mode mode) {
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
    const CatalogueMode& mode = describe(menu_->mode());
    if (mode.comparison) {
        editor_ = new ComparisonEditorScreen(pickList_->snapshot(), mode, selection);
    } else {
        editor_ = new GasEditorScreen(pickList_->snapshot(), selection);
    }
    if (!editor_->load()) {
        delete editor_.data();
        unload(pickList_);
        backToMenu();
        return;
    }
    connect(editor_, &VehicleEditorScreen::done, this, &Coordinator::leaveEditor);
    connect(editor_, &VehicleEditorScreen::catalogueChanged, this, &Coordinator::pickAgain);
    editor_->showCentred();
}

void Coordinator::leaveEditor(bool cancelled) {
    if (cancelled && menu_->mode() == Mode::Gas) {
        menu_->setMode(Mode::None);
    }
    unload(editor_);
    unload(pickList_);
    backToMenu();
}

void Coordinator::pickAgain() {
    unload(editor_);
    if (!pickList_->load()) {
        unload(pickList_);
        menu_->setMode(Mode::None);
        backToMenu();
        return;
    }
    pickList_->showCentred();
}

template <typename Screen> void Coordinator::unload(QPointer<Screen>& screen) {
    if (screen) {
        screen->hide();
        // It may be the sender of the click being handled.
        screen->deleteLater();
        screen.clear();
    }
}

void Coordinator::backToMenu() {
    menu_->showCentred();
}

void Coordinator::end() {
    unload(editor_);
    unload(pickList_);
    unload(fuelPrices_);
    emit finished();
}

} // namespace konfig
