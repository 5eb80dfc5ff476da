#include "amortisation/screens/form2.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/messages.h"
#include "amortisation/screens/wizard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace amortisation {

namespace {

constexpr int kPromptX = 840;
constexpr int kWideFieldX = 5100; // the looked-up amounts, wide enough for the missing texts
constexpr int kUnitX = 8400;
constexpr int kIconX = 9480;

} // namespace

std::unique_ptr<Form2> Form2::load(Wizard& wizard) {
    return std::make_unique<Form2>(
        wizard, payback::new_vehicle_defaults(wizard.catalogueDir(), wizard.gasRecordNumber()));
}

Form2::Form2(Wizard& wizard, const payback::NewVehicleDefaults& defaults)
    : InputScreen(QStringLiteral("Form2"), 9120, wizard) {
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 7320));
    ExplanationWindows& windows = wizard.explanations();
    addVehicle(QStringLiteral("Sie haben folgendes Erdgasfahrzeug gewählt:"),
               QString::fromStdString(defaults.vehicle));

    // The looked-up part: price and the two extra costs, not editable.
    struct LookedUp {
        const char* field;
        const char* prompt;
        const char* promptText;
        std::string text;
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
    int unit = 1;
    for (const LookedUp& item : lookedUp) {
        QTextEdit* box =
            look::displayBox(this, QString::fromUtf8(item.field),
                             look::rect(kWideFieldX, item.top, 3075, item.height), Qt::AlignRight);
        look::setBoxText(box, QString::fromStdString(item.text));
        look::prompt(this, QString::fromUtf8(item.prompt), QString::fromUtf8(item.promptText),
                     look::rect(kPromptX, item.top, kWideFieldX - kPromptX - 240, 720), box);
        look::label(this, QStringLiteral("Label3(%1)").arg(unit++), QStringLiteral("€"), kUnitX,
                    item.top + 30);
    }
    auto* priceHelp = helpIcon(this, QStringLiteral("Image1(0)"),
                               QStringLiteral("Anschaffungspreis"), kIconX, 1920, 54, windows);
    auto* extraHelp = helpIcon(this, QStringLiteral("Image2(1)"), QStringLiteral("Mehrkosten"),
                               kIconX, 3000, 55, windows);

    look::amberLine(this, QStringLiteral("Line1"), 720, 9840, 4080);

    // The inputs the user may change, each with its help icon where it has one.
    struct Row {
        payback::InputField input;
        const char* prompt;
        const char* unit;
        std::string text;
        const char* icon;
        const char* tooltip;
        int window;
    };
    const Row rows[] = {
        {payback::kSubsidyField, "Label2(4)", "€", payback::kZeroAmount, "Image3(2)", "Förderung",
         56},
        {payback::kInsuranceField, "Label2(5)", "€", payback::kZeroAmount, "Image4(3)",
         "Versicherung", 57},
        {payback::kMaintenanceField, "Label2(6)", "€", defaults.maintenance, "Image7(4)",
         "Wartungsmehrkosten", 58},
        {payback::kMileageField, "Label2(7)", "km/Jahr", payback::kDefaultMileage, "Image9(5)",
         "Kilometerleistung", 59},
        {payback::kGasPriceField, "Label2(8)", "€", defaults.gasPrice, nullptr, nullptr, 0},
        {payback::kPetrolPriceField, "Label2(9)", "€", defaults.petrolPrice, nullptr, nullptr, 0},
        {payback::kDieselPriceField, "Label2(10)", "€", defaults.dieselPrice, nullptr, nullptr, 0},
    };
    QList<QWidget*> tabOrder{priceHelp, extraHelp};
    int top = 4320;
    for (const Row& row : rows) {
        tabOrder.append(
            addInput(QString::fromUtf8(row.input.name), QString::fromUtf8(row.prompt),
                     QString::fromUtf8(row.input.prompt), QStringLiteral("Label3(%1)").arg(unit++),
                     QString::fromUtf8(row.unit), QString::fromStdString(row.text), top));
        if (row.icon != nullptr) {
            tabOrder.append(helpIcon(this, QString::fromUtf8(row.icon),
                                     QString::fromUtf8(row.tooltip), kIconX, top, row.window,
                                     windows));
        }
        top += 480;
    }

    addButtons(7800);
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 8520, 4200);
    tabOrder.append({backButton(), nextButton()});
    chainTabOrder(tabOrder);
    firstInput()->setFocus();
}

void Form2::next() {
    const bool petrolMissing =
        fieldText(QStringLiteral("Text3")) == QString::fromUtf8(payback::kNoPetrolModel);
    const bool dieselMissing =
        fieldText(QStringLiteral("Text5")) == QString::fromUtf8(payback::kNoDieselModel);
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
