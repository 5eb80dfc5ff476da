#pragma once
// Form1, the start screen: the list of gas vehicles, the choice of the
// comparison fuel and the way on. Loaded once per run, hidden while a later
// screen is up, never rebuilt.

#include "amortisation/screens/wizard_screen.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace amortisation {

class Wizard;

class Form1 : public WizardScreen {
    Q_OBJECT
  public:
    Form1(Wizard& wizard, const QStringList& vehicleList);

    QComboBox* vehicleList() const { return combo1_; }
    QRadioButton* petrolOption() const { return option1_; }
    QRadioButton* dieselOption() const { return option2_; }

  private:
    QComboBox* combo1_;
    QRadioButton* option1_;
    QRadioButton* option2_;
};

} // namespace amortisation
