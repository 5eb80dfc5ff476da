#pragma once
// konfig's way through its screens. The screens say what the maintainer
// chose; the coordinator decides which screen follows and owns them all:
// the menu for the whole run, and the fuel-price editor, the pick list and
// the vehicle editor while they are open. The menu is only hidden while
// another screen is up; every screen leads back to it.

#include "catalogue/fuel_price_date.h"
#include "desktop/program.h"
#include "konfig/rewrite/catalogue_lock.h"
#include "konfig/rewrite/snapshot.h"
#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/vehicle_editor_screen.h"

#include <QPointer>

#include <filesystem>
#include <memory>

namespace konfig {

class CheckScreen;
class FuelPriceScreen;
class MenuScreen;
class PickListScreen;

class Coordinator : public desktop::Session {
    Q_OBJECT
  public:
    // Holds `lock`, the catalogue folder's, until it is destroyed.
    Coordinator(std::filesystem::path catalogueDir, std::unique_ptr<rewrite::CatalogueLock> lock);
    ~Coordinator() override;

    const std::filesystem::path& catalogueDir() const { return catalogueDir_; }
    MenuScreen& menu() const { return *menu_; }

    // Where the fuel-price editor and the check take "today" from (a fixed
    // day in tests); the computer's calendar by default.
    void setToday(catalogue::Today today) { today_ = std::move(today); }

  private:
    // The screen an editor or the fuel prices lead back to.
    enum class Origin { Menu, PickList, Check, GasEditor };

    void openFuelPrices(Origin origin);
    void openPickList(Mode mode);
    void openEditor(int selection);
    // The editor of `mode` on line `selection` of the files in `snapshot`; a
    // new petrol or diesel vehicle with gas line `gasVehicle` chosen.
    void openEditorOn(rewrite::Snapshot snapshot, Mode mode, int selection, Origin origin,
                      int gasVehicle = 0);
    // The gas editor's button of a comparison vehicle: its editor on `line`
    // (0: a new one for this gas vehicle); the gas editor follows it.
    void openTwin(catalogue::Comparison comparison, int line);
    // "Katalog prüfen": the list of every problem of the catalogue.
    void openCheck();
    // A row of that list: the editor of the vehicle on `line` of `file`, or
    // the fuel prices; a problem of a file as a whole is only explained.
    void openProblem(const QString& file, int line);
    // Back to the list of problems, checked afresh.
    void backToCheck();
    // The pick list's "<<<<<<zurück": back to the menu, no catalogue chosen.
    void leavePickList();
    // The editor stored, deleted or was cancelled: back where it was opened.
    void leaveEditor(bool cancelled);
    // Back to `origin` after an editor: the pick list with the stored vehicle
    // (or line `line`) chosen, the list of problems, or the gas vehicle whose
    // comparison vehicle was edited.
    void leaveEditorFor(Origin origin, const VehicleEditorScreen::Outcome* stored, int line = 0);
    // Shows the menu again after `screen`, which is unloaded.
    template <typename Screen> void unload(QPointer<Screen>& screen);
    void backToMenu();
    // The menu was closed: every other screen closes with it.
    void end();

    std::unique_ptr<rewrite::CatalogueLock> lock_; // released after every screen is gone
    std::filesystem::path catalogueDir_;
    catalogue::Today today_ = catalogue::today_here;
    std::unique_ptr<MenuScreen> menu_;
    QPointer<FuelPriceScreen> fuelPrices_;
    QPointer<PickListScreen> pickList_;
    QPointer<VehicleEditorScreen> editor_;
    QPointer<CheckScreen> check_;
    Origin editorOrigin_ = Origin::PickList;
    // The gas vehicle a comparison vehicle's editor returns to, and where
    // that gas editor was opened from.
    struct TwinOf {
        int gasLine = 0;
        Origin origin = Origin::PickList;
        catalogue::Comparison comparison = catalogue::Comparison::Petrol;
    };
    TwinOf twinOf_;
    Origin pricesOrigin_ = Origin::Menu;
};

} // namespace konfig
