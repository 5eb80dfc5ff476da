#pragma once
// What the wizard's screens ask of the wizard that owns them: their way to
// the next screen, back to the start and out, the figures carried between
// them, the explanation windows and the day taken for today. The screens
// know the wizard only by this, so that they do not depend on what owns them.

#include "amortisation/screens/explanation_windows.h"

#include "catalogue/comparison.h"
#include "catalogue/fuel_price_date.h"

#include <QString>

class QWidget;

namespace amortisation {

class Form2;
class Form5;

class WizardPort {
  public:
    // The loaded input screens, nullptr when not loaded.
    virtual Form2* form2() const = 0;
    virtual Form5* form5() const = 0;
    // The one wizard window the user sees now.
    virtual QWidget* currentScreen() const = 0;

    // The comparison option of the start screen: Petrol or Diesel.
    virtual catalogue::Comparison comparison() const = 0;
    virtual void setComparison(catalogue::Comparison comparison) = 0;
    // The text of a field of the loaded input screen ("Text9").
    virtual QString inputText(const QString& field) const = 0;

    virtual ExplanationWindows& explanations() = 0;
    // The day by which the screens tell how old the fuel prices are.
    virtual catalogue::Date today() const = 0;

    // The start screen's ">>>>>>> weiter".
    virtual void route() = 0;
    // The result screen of `comparison` in place of what is shown now.
    virtual void openResult(catalogue::Comparison comparison) = 0;
    // Back to the start screen with the first entry and "Benzin".
    virtual void returnToStart() = 0;
    // "Alle Fahrzeuge vergleichen …".
    virtual void openRanking() = 0;
    // "Beenden".
    virtual void quit() = 0;

  protected:
    // The wizard is never deleted through its port.
    ~WizardPort() = default;
};

} // namespace amortisation
