#pragma once
// The window "Katalog prüfen" (Form6): every problem of the catalogue in one
// list, one row each with file, line, vehicle and the German reason.
// Choosing a row says which file and line the maintainer wants to correct;
// the coordinator opens its editor and brings the maintainer back here,
// checked afresh.

#include "catalogue/catalogue_check.h"
#include "konfig/screens/konfig_window.h"

#include <filesystem>
#include <vector>

class QLabel;
class QTableWidget;

namespace konfig {

class CheckScreen : public KonfigWindow {
    Q_OBJECT

  public:
    // `today` decides whether the fuel prices' day lies in the future.
    CheckScreen(std::filesystem::path catalogueDir, catalogue::Today today);

    // Reads and checks the catalogue afresh; the list shows what it found,
    // with the first row chosen.
    void load();

    const std::vector<catalogue::CatalogueProblem>& problems() const { return problems_; }

  signals:
    void backChosen();
    // "Öffnen", a double click or Enter on a row: the problem's file and line
    // (0 for a problem of the file as a whole).
    void problemChosen(const QString& file, int line);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void openChosen();

    std::filesystem::path catalogueDir_;
    catalogue::Today today_;
    QLabel* summary_;
    QTableWidget* list_;
    std::vector<catalogue::CatalogueProblem> problems_;
};

} // namespace konfig
