#pragma once
// The pick list Form2: "NEU erfassen" and one entry per line of the catalogue
// that the menu's mode names. Position 0 means a new vehicle, position k
// line k. It stays loaded, hidden, while an editor works on its selection.

#include "konfig/rewrite/snapshot.h"
#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/konfig_window.h"

#include <filesystem>

class QComboBox;

namespace konfig {

class PickListScreen : public KonfigWindow {
    Q_OBJECT

  public:
    PickListScreen(std::filesystem::path catalogueDir, Mode mode);

    // Load step: reads the vehicle catalogues and builds the list afresh from
    // the mode's file. False after a message when the file cannot be read.
    bool load();

    // The vehicle catalogues as the list was built from them; the editor of
    // the chosen line works on them.
    const rewrite::Snapshot& snapshot() const { return snapshot_; }

    // The chosen position of Combo1.
    int selection() const;

  signals:
    void backChosen();
    // ">>>>>weiter" with the chosen position.
    void vehicleChosen(int selection);

  private:
    std::filesystem::path catalogueDir_;
    const CatalogueMode& mode_;
    QComboBox* list_;
    rewrite::Snapshot snapshot_;
};

} // namespace konfig
