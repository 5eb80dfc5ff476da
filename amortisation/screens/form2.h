#pragma once
// Form2, the cost inputs for a new gas vehicle. Its load step fills the
// vehicle, its price, the extra costs against the petrol and the diesel model,
// the maintenance and the fuel prices; the user may change the inputs below the
// line. It stays loaded, hidden, while a result screen reads its fields.

#include "amortisation/payback/figure_changes.h"
#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/input_screen.h"

#include <vector>

namespace amortisation {

class Form2 : public InputScreen {
    Q_OBJECT
  public:
    // The screen as its load step fills it from the catalogue.
    Form2(WizardPort& wizard, const payback::NewVehicleDefaults& defaults);

    // The catalogue changed: the figures it gives now take the place of
    // those shown, except where the user typed over one. The changes, with
    // the entries that stay.
    std::vector<payback::FigureChange> refresh(const payback::NewVehicleDefaults& now);

  private:
    void next() override;

    payback::NewVehicleDefaults defaults_;
};

} // namespace amortisation
