/*
 * Builds the parts the input screens share and keeps the lists later calls read: inputs_ holds the
 * editable fields for the number check, shown_ the read-only looked-up boxes, tabOrder_ every
 * keyboard stop in the order added, and presets_ the text each field was last given by the
 * program. A screen adds its vehicle, shown boxes and rows first and calls addButtons last, since
 * that appends the buttons, chains the Tab order and focuses its first stop. fieldText and
 * applyFigureChanges find fields by object name.
 */
#include "amortisation/screens/input_screen.h"

#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard_port.h"

#include "amortisation/payback/fuel_price_line.h"
#include "desktop/long_text.h"
#include "desktop/message_box.h"
#include "desktop/name_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace amortisation {

namespace {

// Columns in units of 1/1440 inch, turned into pixels by look::rect; a prompt runs from kPromptX
// to 240 units before the field, so it is 7080 - 840 - 240 = 6000 units wide.
constexpr int kPromptX = 840;
constexpr int kFieldX = 7080;
constexpr int kFieldWidth = 1095;
constexpr int kUnitX = 8400;
constexpr int kIconX = 9480;

// True for the names of the gas, petrol and diesel price fields; setFuelPriceDate and
// printedFuelPriceLine pick out the price rows this way.
bool isFuelPrice(const QString& fieldName) {
    for (const payback::InputField& price :
         {payback::kGasPriceField, payback::kPetrolPriceField, payback::kDieselPriceField}) {
        if (fieldName == QString::fromUtf8(price.name)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Every input screen is 10530 units wide and has no close box; only its height differs.
InputScreen::InputScreen(const QString& name, int heightUnits, WizardPort& wizard)
    : WizardScreen(name, 10530, heightUnits, CloseBox::No), wizard_(wizard) {
    addHead(QStringLiteral("Label1(0)"), 480, 3000);
}

// Editable fields are searched before shown boxes and the first match wins; a name found in
// neither gives an empty string.
QString InputScreen::fieldText(const QString& name) const {
    for (const CheckedField& input : inputs_) {
        if (input.field->objectName() == name) {
            return look::boxText(input.field);
        }
    }
    for (const QTextEdit* box : shown_) {
        if (box->objectName() == name) {
            return look::boxText(box);
        }
    }
    return {};
}

// A field still showing change.before gets change.now; one showing anything else was typed over,
// keeps its text and reports it in change.kept. Either way presets_ takes change.now, so the price
// check compares with the new figure. Example: before "1,10", now "1,20": a field showing "1,10"
// becomes "1,20", one showing "1,35" stays and sets kept to "1,35". Shown boxes are always
// overwritten; a change naming no field is left as it came.
void InputScreen::applyFigureChanges(std::vector<payback::FigureChange>& changes) {
    for (payback::FigureChange& change : changes) {
        const QString name = QString::fromUtf8(change.field);
        for (const CheckedField& input : inputs_) {
            if (input.field->objectName() != name) {
                continue;
            }
            const QString typed = look::boxText(input.field);
            if (typed != QString::fromStdString(change.before)) {
                change.kept = typed.toStdString();
            } else {
                input.field->setText(QString::fromStdString(change.now));
            }
            presets_[name] = QString::fromStdString(change.now);
        }
        for (QTextEdit* box : shown_) {
            if (box->objectName() == name) {
                look::setBoxText(box, QString::fromStdString(change.now));
            }
        }
    }
}

// The vehicle box is the first Tab stop, and so gets the first focus, only if this runs before any
// addShown or addInput.
void InputScreen::addVehicle(const QString& promptText, const QString& vehicle) {
    // Its size is where konfig measures a new gas vehicle's name.
    QTextEdit* box = look::displayBox(
        this, QStringLiteral("Text1"),
        look::rect(4200, 1200, desktop::kChosenVehicleWidth, desktop::kChosenVehicleHeight));
    desktop::setFittedText(box, vehicle);
    look::prompt(this, QStringLiteral("Label2(0)"), promptText,
                 look::rect(kPromptX, 1200, 3240, 615), box);
    addShown(box);
}

void InputScreen::addShown(QTextEdit* box) {
    shown_.append(box);
    // Looked-up figures are read like results: the Tab order reaches them.
    look::makeTabStop(box);
    tabOrder_.append(box);
}

void InputScreen::addInput(const InputRow& row) {
    QLineEdit* box =
        look::inputBox(this, QString::fromUtf8(row.input.name),
                       look::rect(kFieldX, row.top, kFieldWidth, row.height), row.alignment);
    // QLineEdit::setText clears the modified flag, so the loaded text does not count as typed when
    // the back button asks; presets_ records it as the catalogue's figure.
    box->setText(QString::fromStdString(row.text));
    presets_[box->objectName()] = box->text();
    look::prompt(this, QString::fromUtf8(row.promptName), QString::fromUtf8(row.input.prompt),
                 look::rect(kPromptX, row.top + 15, kFieldX - kPromptX - 240, 300), box);
    // Must follow look::prompt, which sets the prompt alone as the accessible name; this replaces
    // it with the prompt and its spoken unit.
    box->setAccessibleName(
        look::withUnit(QString::fromUtf8(row.input.prompt), QString::fromUtf8(row.unit)));
    look::label(this, QString::fromUtf8(row.unitName), QString::fromUtf8(row.unit), kUnitX,
                row.top + 30);
    inputs_.append({box, row.input});
    if (!row.note.empty()) {
        addNote(box, QString::fromStdString(row.note));
    }
    tabOrder_.append(box);
    // A negative iconTop puts the icon level with the field; the icon's Tab stop follows the
    // field's.
    if (row.icon != nullptr) {
        addToTabOrder(helpIcon(this, QString::fromUtf8(row.icon), QString::fromUtf8(row.tooltip),
                               kIconX, row.iconTop < 0 ? row.top : row.iconTop, row.window,
                               wizard_.explanations()));
    }
}

void InputScreen::addNote(QLineEdit* field, const QString& note) {
    // Under the prompt's text, reaching to the field's right edge; it goes
    // once the field holds a text.
    const QRect fieldArea = field->geometry();
    QLabel* label = look::label(this, QStringLiteral("Note(%1)").arg(field->objectName()), note,
                                QRect(look::px(kPromptX), fieldArea.top() + look::px(240),
                                      fieldArea.right() - look::px(kPromptX), look::px(195)),
                                look::disclaimerFont(), look::kRed);
    // A screen reader hears the note with the field even while the label is hidden.
    field->setAccessibleDescription(note);
    label->setVisible(field->text().isEmpty());
    // The label is the connection's context object, so deleting it in setNote also ends the
    // connection; until then the note shows exactly while the field is empty.
    connect(field, &QLineEdit::textChanged, label,
            [label](const QString& text) { label->setVisible(text.isEmpty()); });
}

void InputScreen::setNote(const QString& name, const QString& note) {
    // Removes the field's current note label by its name; when there is none, findChild gives null
    // and the delete does nothing.
    delete findChild<QLabel*>(QStringLiteral("Note(%1)").arg(name));
    for (const CheckedField& input : inputs_) {
        if (input.field->objectName() == name) {
            // Set here as well, so that an empty note also clears the old description.
            input.field->setAccessibleDescription(note);
            if (!note.isEmpty()) {
                addNote(input.field, note);
            }
        }
    }
}

// Must run before setFuelPriceDate, which writes into the label made here; the label is 6000 - 120
// - 840 = 5040 units wide.
void InputScreen::addFuelPriceDate(int top, int height, std::optional<catalogue::Date> storedOn) {
    // As wide as the space left of "<<<<<< zurück", which starts at x 6000.
    fuelPriceDate_ = look::label(this, QStringLiteral("FuelPriceDate"), QString(),
                                 look::rect(kPromptX, top, 6000 - 120 - kPromptX, height),
                                 look::disclaimerFont(), Qt::black);
    setFuelPriceDate(storedOn);
}

void InputScreen::setFuelPriceDate(std::optional<catalogue::Date> storedOn) {
    fuelPricesStoredOn_ = storedOn;
    const catalogue::FuelPriceDateText text =
        catalogue::fuel_price_date_text(storedOn, wizard_.today());
    fuelPriceDate_->setText(QString::fromStdString(text.text()));
    // Prices to be checked stand out like the notes of fields to be filled in.
    look::setColours(fuelPriceDate_, text.advice.empty() ? QColor(Qt::black) : look::kRed);
    // A screen reader says it with each price, as the keyboard never reaches the line.
    for (const CheckedField& input : inputs_) {
        if (isFuelPrice(input.field->objectName())) {
            // This replaces any note that addNote or setNote left as a price field's description.
            input.field->setAccessibleDescription(fuelPriceDate_->text());
        }
    }
}

QString InputScreen::printedFuelPriceLine() const {
    // kept stays true only while every price field still shows its preset; one price typed over
    // makes it false, and a screen without price fields passes true.
    bool kept = true;
    for (const CheckedField& input : inputs_) {
        const QString name = input.field->objectName();
        if (isFuelPrice(name)) {
            kept = kept && look::boxText(input.field) == presets_.value(name);
        }
    }
    return QString::fromStdString(
        payback::printed_fuel_price_line(fuelPricesStoredOn_, wizard_.today(), kept));
}

void InputScreen::addToTabOrder(QWidget* widget) {
    tabOrder_.append(widget);
}

void InputScreen::addButtons(int top) {
    QPushButton* back =
        look::button(this, QStringLiteral("Command2(1)"), QStringLiteral("<<<<<< zurück"),
                     look::rect(6000, top, 1695, 375));
    QPushButton* next =
        look::button(this, QStringLiteral("Command1(0)"), QStringLiteral(">>>>>>> weiter"),
                     look::rect(8280, top, 1695, 375));
    // Read without the arrows, which only draw the way back and on.
    back->setAccessibleName(QStringLiteral("zurück"));
    next->setAccessibleName(QStringLiteral("weiter"));
    setDefaultButton(next);
    setCancelButton(back);
    // next() runs only when checkNumberFields accepts the inputs; otherwise the screen stays as it
    // is.
    connect(next, &QPushButton::clicked, this, [this] {
        if (checkNumberFields(this, inputs_)) {
            this->next();
        }
    });
    connect(back, &QPushButton::clicked, this, [this] {
        // Typed entries are not thrown away unasked (Escape is near).
        const bool typed =
            std::any_of(inputs_.begin(), inputs_.end(),
                        [](const CheckedField& input) { return input.field->isModified(); });
        // Any answer but Yes keeps the screen; with nothing typed the start screen returns without
        // a question.
        if (typed && desktop::MessageBox::question(
                         this, QStringLiteral("Zurück"),
                         QStringLiteral("Eingaben verwerfen?\n\nIhre Eingaben auf diesem "
                                        "Bildschirm gehen verloren, wenn Sie zur Fahrzeugauswahl "
                                        "zurückgehen.")) != desktop::MessageBox::Answer::Yes) {
            return;
        }
        wizard_.returnToStart();
    });
    // The buttons come last, so the Tab order runs down to weiter, and tabOrder_ is never empty
    // when its first stop gets the focus.
    tabOrder_.append({back, next});
    chainTabOrder(tabOrder_);
    // The keyboard starts where the screen starts, with the chosen vehicle,
    // and runs down to "weiter"; Enter goes on from anywhere.
    tabOrder_.first()->setFocus();
}

} // namespace amortisation
