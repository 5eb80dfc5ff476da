#pragma once
// What the two input screens Form2 and Form5 share: the chosen vehicle at the
// top, rows of prompt, editable field, unit and help icon, the buttons
// "<<<<<< zurück" and ">>>>>>> weiter", and the number check before a result
// screen opens.

#include "amortisation/screens/input_check.h"
#include "amortisation/screens/wizard_screen.h"

#include "amortisation/payback/figure_changes.h"
#include "amortisation/payback/input_fields.h"

#include "catalogue/fuel_price_date.h"

#include <QHash>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;

namespace amortisation {

class WizardPort;

// An editable row: prompt at the left, field at x 7080, unit at x 8400 and,
// where it has one, a help icon at x 9480 (units of 1/1440 inch).
struct InputRow {
    payback::InputField input; // the field's name and prompt
    const char* promptName;    // "Label2(4)"
    const char* unitName;      // "Label3(4)"
    const char* unit;          // "€"
    std::string text;          // what the load step puts in
    int top = 0;
    int height = 285;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The help icon; none without a name. It stands beside the field unless
    // a height of its own is given.
    const char* icon = nullptr;
    const char* tooltip = "";
    int window = 0;
    int iconTop = -1;
    // Under the prompt while the field is empty: that it must be filled in
    // (the catalogue had nothing to preset). None when empty.
    std::string note;
};

class InputScreen : public WizardScreen {
    Q_OBJECT
  public:
    // The text of field `name` ("Text9"), empty when the screen has no such field.
    QString fieldText(const QString& name) const;

    // Puts new figures from the catalogue in place. An editable field whose
    // text is no longer the old figure was typed over by the user: it keeps
    // the entry, which the change then names.
    void applyFigureChanges(std::vector<payback::FigureChange>& changes);

    // What a printed result says about the fuel prices: the catalogue's day,
    // or that the user typed prices of their own (payback/fuel_price_line.h).
    QString printedFuelPriceLine() const;

  protected:
    InputScreen(const QString& name, int heightUnits, WizardPort& wizard);

    // `Text1` with the vehicle's name beside its prompt `Label2(0)`.
    void addVehicle(const QString& promptText, const QString& vehicle);
    // A looked-up figure the user cannot change, which later screens read
    // like the inputs; it joins the Tab order, so that the keyboard and a
    // screen reader reach it.
    void addShown(QTextEdit* box);

    // The row's field joins the number check, the row's field and icon the
    // Tab order.
    void addInput(const InputRow& row);
    // The row's note under its prompt, shown while the field is empty.
    void addNote(QLineEdit* field, const QString& note);
    // The note of field `name` replaced (added, or removed with an empty text).
    void setNote(const QString& name, const QString& note);
    // The day of the fuel prices and, when they are old or their day is
    // unknown, the request to compare them with today's: under the price
    // rows from `top`, left of the buttons, in `height` units.
    void addFuelPriceDate(int top, int height, std::optional<catalogue::Date> storedOn);
    // The same for the day of a catalogue read afresh.
    void setFuelPriceDate(std::optional<catalogue::Date> storedOn);

    // Help icons beside looked-up figures also join the Tab order.
    void addToTabOrder(QWidget* widget);

    // "<<<<<< zurück" `Command2(1)` and ">>>>>>> weiter" `Command1(0)` at `top`,
    // the last in the Tab order. Back returns to the start screen; weiter
    // runs next() once every field holds a number. The first Tab stop, at
    // the top, gets the focus.
    void addButtons(int top);

    // Opens the result screen; the fields have been checked.
    virtual void next() = 0;

    WizardPort& wizard_;

  private:
    QList<CheckedField> inputs_;
    QList<QTextEdit*> shown_;
    QList<QWidget*> tabOrder_;
    QLabel* fuelPriceDate_ = nullptr;
    std::optional<catalogue::Date> fuelPricesStoredOn_;
    // The text each input field got from the catalogue (or its default), by name.
    QHash<QString, QString> presets_;
};

} // namespace amortisation
