#pragma once
// Form2, the cost inputs for a new gas vehicle. Its load step fills the
// vehicle, its price, the extra costs against the petrol and the diesel model,
// the maintenance and the fuel prices; the user may change the inputs below the
// line. It stays loaded, hidden, while a result screen reads its fields.

#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/input_screen.h"

#include <memory>

namespace amortisation {

class Form2 : public InputScreen {
    Q_OBJECT
  public:
    // Runs the load step for the gas record chosen on Form1. Throws
    // catalogue::FileError when the catalogue cannot be used.
    static std::unique_ptr<Form2> load(Wizard& wizard);

    Form2(Wizard& wizard, const payback::NewVehicleDefaults& defaults);

  private:
    void next() override;
};

} // namespace amortisation
