#include "amortisation/screens/form5.h"

#include "amortisation/screens/help_icon.h"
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
constexpr int kIconX = 9480;

struct Row {
    const char* field;
    const char* prompt;
    const char* unit;
    int top;
    int height;
    const char* icon; // nullptr: no help icon in this row
    const char* tooltip;
    int window;
};

const Row kRows[] = {
    {"Text2", "Bitte geben Sie hier die Umrüstkosten ein:", "€", 2160, 345, "Image1(0)",
     "Anschaffungspreis", 54},
    {"Text6", "Förderung durch Ihren Energieversorger:", "€", 3120, 285, "Image3(2)", "Förderung",
     56},
    {"Text7", "Reduzierung Ihres Versicherungstarifs:", "€", 3840, 285, "Image4(3)", "Versicherung",
     57},
    {"Text8", "Wartungsmehrkosten Erdgasfahrzeug:", "€", 4560, 285, "Image7(4)",
     "Wartungsmehrkosten", 58},
    {"Text9", "Kilometerleistung:", "km/Jahr", 5160, 285, "Image9(5)", "Kilometerleistung", 59},
    {"Text20", "Benzinverbrauch vor der Umrüstung:", "l / 100 km", 5880, 285, nullptr, nullptr, 0},
    {"Text21", "Benzinverbrauch nach der Umrüstung:", "l / 100 km", 6600, 285, nullptr, nullptr, 0},
    {"Text22", "Gasverbrauch nach der Umrüstung:", "kg / 100 km", 7320, 285, nullptr, nullptr, 0},
    {"Text10", "Preis pro Kilogramm Kraftstoff / Erdgas-H:", "€", 8040, 285, nullptr, nullptr, 0},
    {"Text11", "Preis pro Liter Kraftstoff / Benzin:", "€", 8760, 285, nullptr, nullptr, 0},
};

} // namespace

std::unique_ptr<Form5> Form5::load(Wizard& wizard) {
    return std::make_unique<Form5>(
        wizard, loadConversionDefaults(wizard.catalogueDir(), wizard.gasRecordNumber()));
}

Form5::Form5(Wizard& wizard, const ConversionDefaults& defaults)
    : WizardScreen(QStringLiteral("Form5"), 10530, 10800, CloseBox::No), wizard_(wizard) {
    addHead(QStringLiteral("Label1(0)"), 480, 3000);
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 9135));
    ExplanationWindows& windows = wizard.explanations();

    QTextEdit* vehicle =
        look::displayBox(this, QStringLiteral("Text1"), look::rect(4200, 1200, 3975, 615));
    look::setBoxText(vehicle, defaults.vehicle);
    look::prompt(this, QStringLiteral("Label2(0)"),
                 QStringLiteral("Sie wollen Ihren Benziner umrüsten lassen:"),
                 look::rect(kPromptX, 1200, 3240, 615), vehicle);
    look::amberLine(this, QStringLiteral("Line1"), 720, 9840, 2640);

    const QString initial[] = {defaults.conversionCost, kZeroAmount,       kZeroAmount,
                               defaults.maintenance,    kDefaultMileage,   defaults.petrolBefore,
                               defaults.petrolAfter,    defaults.gasAfter, defaults.gasPrice,
                               defaults.petrolPrice};
    QList<QWidget*> tabOrder;
    int index = 0;
    for (const Row& row : kRows) {
        const Qt::Alignment alignment = index == 0 ? Qt::AlignRight : Qt::AlignLeft;
        QLineEdit* field =
            look::inputBox(this, QString::fromUtf8(row.field),
                           look::rect(kFieldX, row.top, kFieldWidth, row.height), alignment);
        field->setText(initial[index]);
        QLabel* prompt = look::prompt(this, QStringLiteral("Label2(%1)").arg(index + 1),
                                      QString::fromUtf8(row.prompt),
                                      look::rect(kPromptX, row.top + 15, 6000, 300), field);
        look::label(this, QStringLiteral("Label3(%1)").arg(index + 1), QString::fromUtf8(row.unit),
                    kUnitX, row.top + 30);
        inputs_.append({field, prompt});
        tabOrder.append(field);
        if (row.icon != nullptr) {
            tabOrder.append(helpIcon(this, QString::fromUtf8(row.icon),
                                     QString::fromUtf8(row.tooltip), kIconX, row.top, row.window,
                                     windows));
        }
        if (QString::fromUtf8(row.field) == QStringLiteral("Text21")) {
            // The consumptions after the conversion share one icon between their rows.
            tabOrder.append(
                helpIcon(this, QStringLiteral("Image2"), QString(), kIconX, 6960, 65, windows));
        }
        ++index;
    }

    QPushButton* back =
        look::button(this, QStringLiteral("Command2(1)"), QStringLiteral("<<<<<< zurück"),
                     look::rect(6000, 9480, 1695, 375));
    QPushButton* next =
        look::button(this, QStringLiteral("Command1(0)"), QStringLiteral(">>>>>>> weiter"),
                     look::rect(8280, 9480, 1695, 375));
    setDefaultButton(next);
    setCancelButton(back);
    connect(next, &QPushButton::clicked, this, &Form5::next);
    connect(back, &QPushButton::clicked, &wizard, &Wizard::returnToStart);
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 10200, 4200);

    tabOrder.append(back);
    tabOrder.append(next);
    chainTabOrder(tabOrder);
    inputs_[0].field->setFocus();
}

QString Form5::fieldText(const QString& name) const {
    return look::boxText(findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
}

void Form5::next() {
    if (checkNumberFields(this, inputs_)) {
        wizard_.openResult(ResultKind::Conversion);
    }
}

} // namespace amortisation
