#include "amortisation/screens/form2.h"

#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/messages.h"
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
constexpr int kWideFieldX = 5100; // the looked-up amounts, wide enough for the missing texts
constexpr int kUnitX = 8400;
constexpr int kIconX = 9480;

struct InputRow {
    const char* field;
    const char* prompt;
    const char* promptText;
    const char* unit;
    int top;
};

// The inputs below the line, top to bottom.
const InputRow kInputRows[] = {
    {"Text6", "Label2(4)", "Förderung durch Ihren Energieversorger:", "€", 4320},
    {"Text7", "Label2(5)", "Reduzierung Ihres Versicherungstarifs:", "€", 4800},
    {"Text8", "Label2(6)", "Wartungsmehrkosten Erdgasfahrzeug:", "€", 5280},
    {"Text9", "Label2(7)", "Kilometerleistung:", "km/Jahr", 5760},
    {"Text10", "Label2(8)", "Preis pro Kilogramm Kraftstoff / Erdgas-H:", "€", 6240},
    {"Text11", "Label2(9)", "Preis pro Liter Kraftstoff / Benzin:", "€", 6720},
    {"Text12", "Label2(10)", "Preis pro Liter Kraftstoff / Diesel:", "€", 7200},
};

void unitLabel(QWidget* parent, int row, const QString& text, int top) {
    look::label(parent, QStringLiteral("Label3(%1)").arg(row), text, kUnitX, top + 30);
}

} // namespace

std::unique_ptr<Form2> Form2::load(Wizard& wizard) {
    return std::make_unique<Form2>(
        wizard, loadNewVehicleDefaults(wizard.catalogueDir(), wizard.gasRecordNumber()));
}

Form2::Form2(Wizard& wizard, const NewVehicleDefaults& defaults)
    : WizardScreen(QStringLiteral("Form2"), 10530, 9120, CloseBox::No), wizard_(wizard) {
    addHead(QStringLiteral("Label1(0)"), 480, 3000);
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 7320));
    ExplanationWindows& windows = wizard.explanations();

    // The looked-up part: vehicle, price and the two extra costs, not editable.
    QTextEdit* vehicle =
        look::displayBox(this, QStringLiteral("Text1"), look::rect(4200, 1200, 3975, 615));
    look::setBoxText(vehicle, defaults.vehicle);
    look::prompt(this, QStringLiteral("Label2(0)"),
                 QStringLiteral("Sie haben folgendes Erdgasfahrzeug gewählt:"),
                 look::rect(kPromptX, 1200, 3240, 615), vehicle);

    struct LookedUp {
        const char* field;
        const char* prompt;
        const char* promptText;
        QString text;
        int top;
        int height;
    };
    const LookedUp lookedUp[] = {
        {"Text2", "Label2(1)", "Anschaffungspreis Erdgasfahrzeug:", defaults.price, 1920, 285},
        {"Text3", "Label2(2)",
         "Mehrkosten für das Erdgasfahrzeug gegenüber einem vergleichbaren Benziner:",
         defaults.petrolExtraCost, 2400, 600},
        {"Text5", "Label2(3)",
         "Mehrkosten für das Erdgasfahrzeug gegenüber einem vergleichbaren Diesel:",
         defaults.dieselExtraCost, 3240, 600},
    };
    int row = 1;
    for (const LookedUp& item : lookedUp) {
        QTextEdit* box =
            look::displayBox(this, QString::fromUtf8(item.field),
                             look::rect(kWideFieldX, item.top, 3075, item.height), Qt::AlignRight);
        look::setBoxText(box, item.text);
        look::prompt(this, QString::fromUtf8(item.prompt), QString::fromUtf8(item.promptText),
                     look::rect(kPromptX, item.top, kWideFieldX - kPromptX - 240, 720), box);
        unitLabel(this, row++, QStringLiteral("€"), item.top);
    }
    auto* priceHelp = helpIcon(this, QStringLiteral("Image1(0)"),
                               QStringLiteral("Anschaffungspreis"), kIconX, 1920, 54, windows);
    auto* extraHelp = helpIcon(this, QStringLiteral("Image2(1)"), QStringLiteral("Mehrkosten"),
                               kIconX, 3000, 55, windows);

    look::amberLine(this, QStringLiteral("Line1"), 720, 9840, 4080);

    // The inputs the user may change.
    const QString initial[] = {kZeroAmount,         kZeroAmount,       defaults.maintenance,
                               kDefaultMileage,     defaults.gasPrice, defaults.petrolPrice,
                               defaults.dieselPrice};
    int index = 0;
    for (const InputRow& input : kInputRows) {
        QLineEdit* field = look::inputBox(this, QString::fromUtf8(input.field),
                                          look::rect(kFieldX, input.top, kFieldWidth, 285));
        field->setText(initial[index++]);
        QLabel* prompt =
            look::prompt(this, QString::fromUtf8(input.prompt), QString::fromUtf8(input.promptText),
                         look::rect(kPromptX, input.top + 15, 6000, 300), field);
        unitLabel(this, row++, QString::fromUtf8(input.unit), input.top);
        inputs_.append({field, prompt});
    }
    struct IconPlace {
        const char* name;
        const char* tooltip;
        int window;
        int top;
    };
    const IconPlace inputIcons[] = {
        {"Image3(2)", "Förderung", 56, 4320},
        {"Image4(3)", "Versicherung", 57, 4800},
        {"Image7(4)", "Wartungsmehrkosten", 58, 5280},
        {"Image9(5)", "Kilometerleistung", 59, 5760},
    };
    QList<HelpIcon*> icons;
    for (const IconPlace& place : inputIcons) {
        icons.append(helpIcon(this, QString::fromUtf8(place.name), QString::fromUtf8(place.tooltip),
                              kIconX, place.top, place.window, windows));
    }

    QPushButton* back =
        look::button(this, QStringLiteral("Command2(1)"), QStringLiteral("<<<<<< zurück"),
                     look::rect(6000, 7800, 1695, 375));
    QPushButton* next =
        look::button(this, QStringLiteral("Command1(0)"), QStringLiteral(">>>>>>> weiter"),
                     look::rect(8280, 7800, 1695, 375));
    setDefaultButton(next);
    setCancelButton(back);
    connect(next, &QPushButton::clicked, this, &Form2::next);
    connect(back, &QPushButton::clicked, &wizard, &Wizard::returnToStart);
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 8520, 4200);

    // Tab order: the help icons of the looked-up part, then each input with its
    // help icon, then the buttons.
    chainTabOrder({priceHelp, extraHelp, inputs_[0].field, icons[0], inputs_[1].field, icons[1],
                   inputs_[2].field, icons[2], inputs_[3].field, icons[3], inputs_[4].field,
                   inputs_[5].field, inputs_[6].field, back, next});
    inputs_[0].field->setFocus();
}

QString Form2::fieldText(const QString& name) const {
    return look::boxText(findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
}

void Form2::next() {
    if (!checkNumberFields(this, inputs_)) {
        return;
    }
    const bool petrolMissing = fieldText(QStringLiteral("Text3")) == kNoPetrolVehicle;
    const bool dieselMissing = fieldText(QStringLiteral("Text5")) == kNoDieselVehicle;
    if (petrolMissing && dieselMissing) {
        Messages::information(
            this, QStringLiteral("Für dieses Erdgasfahrzeug ist weder ein vergleichbares "
                                 "Benzinfahrzeug noch ein vergleichbares Dieselfahrzeug "
                                 "vorhanden. Ein Vergleich ist daher nicht möglich.\n\n"
                                 "Bitte gehen Sie zurück und wählen Sie ein anderes "
                                 "Erdgasfahrzeug."));
        return;
    }
    using catalogue::ComparisonFuel;
    // When the chosen comparison is missing, the other one is taken and the
    // option on the start screen is switched to it.
    if (wizard_.comparison() == ComparisonFuel::Petrol && petrolMissing) {
        wizard_.setComparison(ComparisonFuel::Diesel);
    } else if (wizard_.comparison() == ComparisonFuel::Diesel && dieselMissing) {
        wizard_.setComparison(ComparisonFuel::Petrol);
    }
    wizard_.openResult(wizard_.comparison() == ComparisonFuel::Petrol ? ResultKind::Petrol
                                                                      : ResultKind::Diesel);
}

} // namespace amortisation
