#pragma once
// What the two input screens Form2 and Form5 share: the chosen vehicle at the
// top, rows of prompt, editable field and unit, the buttons "<<<<<< zurück"
// and ">>>>>>> weiter", and the number check before a result screen opens.

#include "amortisation/screens/input_check.h"
#include "amortisation/screens/wizard_screen.h"

class QLineEdit;
class QPushButton;

namespace amortisation {

class Wizard;

class InputScreen : public WizardScreen {
    Q_OBJECT
  public:
    // The text of field `name` ("Text9"), empty when the screen has no such field.
    QString fieldText(const QString& name) const;

  protected:
    InputScreen(const QString& name, int heightUnits, Wizard& wizard);

    // `Text1` with the vehicle's name beside its prompt `Label2(0)`.
    void addVehicle(const QString& promptText, const QString& vehicle);

    // An editable row at `top`: prompt at the left, field at x 7080, unit at
    // x 8400 (units of 1/1440 inch). The field joins the number check.
    QLineEdit* addInput(const QString& field, const QString& promptName, const QString& promptText,
                        const QString& unitName, const QString& unit, const QString& text, int top,
                        int height = 285, Qt::Alignment alignment = Qt::AlignLeft);

    // "<<<<<< zurück" `Command2(1)` and ">>>>>>> weiter" `Command1(0)` at `top`.
    // Back returns to the start screen; weiter runs next() once every field
    // holds a number.
    void addButtons(int top);
    QPushButton* backButton() const { return cancelButton(); }
    QPushButton* nextButton() const { return defaultButton(); }
    QLineEdit* firstInput() const;

    // Opens the result screen; the fields have been checked.
    virtual void next() = 0;

    Wizard& wizard_;

  private:
    QList<CheckedField> inputs_;
};

} // namespace amortisation
