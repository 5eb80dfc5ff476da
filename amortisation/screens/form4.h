#pragma once
// Form4, the notice shown when the conversion is chosen together with
// "Diesel": a conversion is possible for petrol cars only.

#include "amortisation/screens/wizard_screen.h"

namespace amortisation {

class WizardPort;

class Form4 : public WizardScreen {
    Q_OBJECT
  public:
    explicit Form4(WizardPort& wizard);
};

} // namespace amortisation
