#pragma once
// Form1, the start screen: the list of gas vehicles, the choice of the
// comparison fuel and the way on. Loaded once per run, hidden while a later
// screen is up, never rebuilt; its list is refilled when "gas.txt" changes.

#include "amortisation/screens/wizard_screen.h"

#include "catalogue/comparison.h"
#include "desktop/long_text.h"

#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QRadioButton;

namespace desktop {
class CatalogueListModel;
}

namespace amortisation {

class WizardPort;

class Form1 : public WizardScreen {
    Q_OBJECT
  public:
    // `entries`: the list entries of "gas.txt" (catalogue bytes).
    Form1(WizardPort& wizard, const std::vector<std::string>& entries);

    desktop::NameList* vehicleList() const { return combo1_; }
    // Refills the list and selects entry `current`.
    void setVehicleList(const std::vector<std::string>& entries, int current);
    // The option button of a comparison fuel: Option1 "Benzin", Option2
    // "Diesel"; nullptr for the conversion, which is chosen in the list.
    QRadioButton* option(catalogue::Comparison comparison) const;

  private:
    desktop::NameList* combo1_;
    desktop::CatalogueListModel* vehicles_;
    // The comparison fuels the user can choose, each with its option button.
    std::vector<std::pair<catalogue::Comparison, QRadioButton*>> options_;
};

} // namespace amortisation
