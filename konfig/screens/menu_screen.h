#pragma once
// The menu Form1: the way to the fuel prices and, through the pick list, to
// the vehicle editors. It holds the catalogue mode in its hidden label
// Label10 and is only hidden, never unloaded, while another screen is open.
// It says what the maintainer chose; the coordinator decides what follows.

#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/konfig_window.h"

class QLabel;

namespace konfig {

class MenuScreen : public KonfigWindow {
    Q_OBJECT

  public:
    MenuScreen();

    // Label10's text read as a number.
    Mode mode() const;
    void setMode(Mode mode);

  signals:
    void fuelPricesChosen();
    void catalogueChosen(konfig::Mode mode);
    // "Katalog prüfen".
    void checkChosen();
    // "Beenden" or the close box: the program ends.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* modeLabel_;
};

} // namespace konfig
