#pragma once
// The menu Form1: the way to the fuel prices and, through the pick list, to the
// vehicle editors. It holds the catalogue mode in its hidden label Label10 and
// is only hidden, never unloaded, while another screen is open.

#include "konfig/screens/konfig_window.h"

#include <filesystem>

class QLabel;

namespace konfig {

// The catalogue mode as Label10 holds it.
enum class Mode { None = 0, Gas = 1, Petrol = 2, Diesel = 3 };

class MenuScreen : public KonfigWindow {
    Q_OBJECT

  public:
    explicit MenuScreen(std::filesystem::path catalogueDir);

    const std::filesystem::path& catalogueDir() const { return catalogueDir_; }

    // Label10's text read as a number.
    Mode mode() const;
    void setMode(Mode mode);

    // Shown again when a screen opened from here closes.
    void comeBack();

  protected:
    // Closing the menu ends the program.
    void closeEvent(QCloseEvent* event) override;

  private:
    void openFuelPrices();
    void openPickList(Mode mode);

    std::filesystem::path catalogueDir_;
    QLabel* modeLabel_;
};

} // namespace konfig
