#include "amortisation/screens/input_screen.h"

#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace amortisation {

namespace {

constexpr int kPromptX = 840;
constexpr int kFieldX = 7080;
constexpr int kFieldWidth = 1095;
constexpr int kUnitX = 8400;

} // namespace

InputScreen::InputScreen(const QString& name, int heightUnits, Wizard& wizard)
    : WizardScreen(name, 10530, heightUnits, CloseBox::No), wizard_(wizard) {
    addHead(QStringLiteral("Label1(0)"), 480, 3000);
}

QString InputScreen::fieldText(const QString& name) const {
    return look::boxText(findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
}

void InputScreen::addVehicle(const QString& promptText, const QString& vehicle) {
    QTextEdit* box =
        look::displayBox(this, QStringLiteral("Text1"), look::rect(4200, 1200, 3975, 615));
    look::setBoxText(box, vehicle);
    look::prompt(this, QStringLiteral("Label2(0)"), promptText,
                 look::rect(kPromptX, 1200, 3240, 615), box);
}

QLineEdit* InputScreen::addInput(const QString& field, const QString& promptName,
                                 const QString& promptText, const QString& unitName,
                                 const QString& unit, const QString& text, int top, int height,
                                 Qt::Alignment alignment) {
    QLineEdit* box =
        look::inputBox(this, field, look::rect(kFieldX, top, kFieldWidth, height), alignment);
    box->setText(text);
    QLabel* prompt =
        look::prompt(this, promptName, promptText,
                     look::rect(kPromptX, top + 15, kFieldX - kPromptX - 240, 300), box);
    look::label(this, unitName, unit, kUnitX, top + 30);
    inputs_.append({box, prompt});
    return box;
}

void InputScreen::addButtons(int top) {
    QPushButton* back =
        look::button(this, QStringLiteral("Command2(1)"), QStringLiteral("<<<<<< zurück"),
                     look::rect(6000, top, 1695, 375));
    QPushButton* next =
        look::button(this, QStringLiteral("Command1(0)"), QStringLiteral(">>>>>>> weiter"),
                     look::rect(8280, top, 1695, 375));
    setDefaultButton(next);
    setCancelButton(back);
    connect(next, &QPushButton::clicked, this, [this] {
        if (checkNumberFields(this, inputs_)) {
            this->next();
        }
    });
    connect(back, &QPushButton::clicked, &wizard_, &Wizard::returnToStart);
}

QLineEdit* InputScreen::firstInput() const {
    return inputs_.isEmpty() ? nullptr : inputs_.first().field;
}

} // namespace amortisation
