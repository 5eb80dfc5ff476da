#pragma once
// The pick list Form2: "NEU erfassen" and one entry per line of the catalogue
// that the menu's mode names, each with its line number and, for petrol and
// diesel vehicles, the gas vehicle it belongs to. A search box above the
// list keeps the entries whose maker or model holds what is typed. The chosen
// entry says the line: 0 for a new vehicle, k for line k. The list stays
// loaded, hidden, while an editor works on its selection.

#include "konfig/rewrite/snapshot.h"
#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/konfig_window.h"

#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace konfig {

class PickListScreen : public KonfigWindow {
    Q_OBJECT

  public:
    PickListScreen(std::filesystem::path catalogueDir, Mode mode);

    // Load step: reads the vehicle catalogues and builds the list afresh from
    // the mode's file, with "NEU erfassen" chosen and the search box empty.
    // False after a message when the file cannot be read.
    bool load();

    // The vehicle catalogues as the list was built from them; the editor of
    // the chosen line works on them.
    const rewrite::Snapshot& snapshot() const { return snapshot_; }

    // The line of the chosen entry: 0 for "NEU erfassen".
    int selection() const;
    // Chooses line `line` (the last one when there are fewer), with the
    // search box emptied so that every entry is listed.
    void selectLine(int line);

  signals:
    void backChosen();
    // ">>>>>weiter" (or Enter) with the chosen line.
    void vehicleChosen(int selection);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        int line;
        std::string name; // maker and model, Windows-1252
        QString shown;
    };

    // Lists the entries the search box finds, keeping the chosen line when
    // it is among them, else choosing the first found.
    void filter();

    std::filesystem::path catalogueDir_;
    const CatalogueMode& mode_;
    QLineEdit* search_;
    QComboBox* list_;
    QLabel* found_;
    QLabel* place_;
    rewrite::Snapshot snapshot_;
    std::vector<Entry> entries_;
};

} // namespace konfig
