#include "amortisation/screens/form5.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"

#include <QLineEdit>
#include <QPushButton>

namespace amortisation {

namespace {

constexpr int kIconX = 9480;

} // namespace

std::unique_ptr<Form5> Form5::load(Wizard& wizard) {
    return std::make_unique<Form5>(
        wizard, payback::conversion_defaults(wizard.catalogueDir(), wizard.gasRecordNumber()));
}

Form5::Form5(Wizard& wizard, const payback::ConversionDefaults& defaults)
    : InputScreen(QStringLiteral("Form5"), 10800, wizard) {
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 9135));
    ExplanationWindows& windows = wizard.explanations();
    addVehicle(QStringLiteral("Sie wollen Ihren Benziner umrüsten lassen:"),
               QString::fromStdString(defaults.vehicle));
    look::amberLine(this, QStringLiteral("Line1"), 720, 9840, 2640);

    struct Row {
        payback::InputField input;
        const char* unit;
        std::string text;
        int top;
        const char* icon; // nullptr: no help icon in this row
        const char* tooltip;
        int window;
    };
    const Row rows[] = {
        {payback::kConversionCostField, "€", defaults.conversionCost, 2160, "Image1(0)",
         "Anschaffungspreis", 54},
        {payback::kSubsidyField, "€", payback::kZeroAmount, 3120, "Image3(2)", "Förderung", 56},
        {payback::kInsuranceField, "€", payback::kZeroAmount, 3840, "Image4(3)", "Versicherung",
         57},
        {payback::kMaintenanceField, "€", defaults.maintenance, 4560, "Image7(4)",
         "Wartungsmehrkosten", 58},
        {payback::kMileageField, "km/Jahr", payback::kDefaultMileage, 5160, "Image9(5)",
         "Kilometerleistung", 59},
        {payback::kPetrolBeforeField, "l / 100 km", defaults.petrolBefore, 5880, nullptr, nullptr,
         0},
        // The consumptions after the conversion share one icon between their rows.
        {payback::kPetrolAfterField, "l / 100 km", defaults.petrolAfter, 6600, "Image2", "", 65},
        {payback::kGasAfterField, "kg / 100 km", defaults.gasAfter, 7320, nullptr, nullptr, 0},
        {payback::kGasPriceField, "€", defaults.gasPrice, 8040, nullptr, nullptr, 0},
        {payback::kPetrolPriceField, "€", defaults.petrolPrice, 8760, nullptr, nullptr, 0},
    };
    QList<QWidget*> tabOrder;
    int index = 1;
    for (const Row& row : rows) {
        const bool cost = index == 1; // the conversion cost is right-aligned and taller
        tabOrder.append(
            addInput(QString::fromUtf8(row.input.name), QStringLiteral("Label2(%1)").arg(index),
                     QString::fromUtf8(row.input.prompt), QStringLiteral("Label3(%1)").arg(index),
                     QString::fromUtf8(row.unit), QString::fromStdString(row.text), row.top,
                     cost ? 345 : 285, cost ? Qt::AlignRight : Qt::AlignLeft));
        if (row.icon != nullptr) {
            const bool between = row.window == 65;
            tabOrder.append(helpIcon(this, QString::fromUtf8(row.icon),
                                     QString::fromUtf8(row.tooltip), kIconX,
                                     between ? 6960 : row.top, row.window, windows));
        }
        ++index;
    }

    addButtons(9480);
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 10200, 4200);
    tabOrder.append({backButton(), nextButton()});
    chainTabOrder(tabOrder);
    firstInput()->setFocus();
}

void Form5::next() {
    wizard_.openResult(ResultKind::Conversion);
}

} // namespace amortisation
