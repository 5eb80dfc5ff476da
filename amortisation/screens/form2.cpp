/*
 * Builds the input screen for a new gas vehicle and decides where it leads. The constructor places
 * the vehicle name and three read-only looked-up amounts: the price and the extra costs against a
 * petrol and a diesel comparison vehicle. It then adds seven editable rows through addInput, the
 * fuel-price date and the buttons. refresh applies the differences between the stored and the
 * newly loaded defaults and keeps the new ones. next reads the two extra-cost fields to see which
 * comparison vehicles exist, then opens the result for one that does.
 */
#include "amortisation/screens/form2.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard_port.h"
#include "catalogue/number_text.h"
#include "desktop/message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace amortisation {

namespace {

// Horizontal positions shared by the rows; each prompt runs from kPromptX to 240 units short of
// its looked-up box.
constexpr int kPromptX = 840;
constexpr int kWideFieldX = 5100; // the looked-up amounts, wide enough for the missing texts
constexpr int kUnitX = 8400;
constexpr int kIconX = 9480;

} // namespace

Form2::Form2(WizardPort& wizard, const payback::NewVehicleDefaults& defaults)
    : InputScreen(QStringLiteral("Form2"), 9120, wizard), defaults_(defaults) {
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
        // The help icon that follows the figure in the Tab order, if any.
        const char* icon = nullptr;
        const char* tooltip = nullptr;
        int iconTop = 0;
        int window = 0;
    };
    const LookedUp lookedUp[] = {
        {"Text2", "Label2(1)", "Anschaffungspreis Erdgasfahrzeug:", defaults.price, 1920, 285,
         "Image1(0)", "Anschaffungspreis", 1920, 54},
        {"Text3", "Label2(2)",
         "Mehrkosten für das Erdgasfahrzeug gegenüber einem vergleichbaren Benziner:",
         defaults.petrolExtraCost, 2400, 600, "Image2(1)", "Mehrkosten", 3000, 55},
        {"Text5", "Label2(3)",
         "Mehrkosten für das Erdgasfahrzeug gegenüber einem vergleichbaren Diesel:",
         defaults.dieselExtraCost, 3240, 600},
    };
    // Numbers the € labels Label3(1) to Label3(3) across the three looked-up rows; the editable
    // rows go on at Label3(4).
    int unit = 1;
    for (const LookedUp& item : lookedUp) {
        QTextEdit* box =
            look::displayBox(this, QString::fromUtf8(item.field),
                             look::rect(kWideFieldX, item.top, 3075, item.height), Qt::AlignRight);
        look::setBoxText(box, QString::fromStdString(item.text));
        // The prompt width is kWideFieldX - kPromptX - 240, here 5100 - 840 - 240 = 4020, which
        // leaves a 240-unit gap before the box.
        look::prompt(this, QString::fromUtf8(item.prompt), QString::fromUtf8(item.promptText),
                     look::rect(kPromptX, item.top, kWideFieldX - kPromptX - 240, 720), box);
        // The accessible name carries the unit itself, since the € label is a separate widget that
        // may be hidden.
        box->setAccessibleName(look::withUnit(QString::fromUtf8(item.promptText), QStringLiteral("€")));
        QLabel* euro = look::label(this, QStringLiteral("Label3(%1)").arg(unit++),
                                   QStringLiteral("€"), kUnitX, item.top + 30);
        // "€" belongs to an amount, not to the note that there is no comparison
        // vehicle, also when the figure is looked up afresh.
        const auto showEuro = [euro, box] {
            euro->setVisible(catalogue::LocaleNumber(box->toPlainText().toStdString()).has_value());
        };
        // The lambda runs once for the initial text and then on each textChanged. A refresh that
        // swaps an amount for the missing note, or back, therefore hides or shows the €. With euro
        // as the context object, the connection ends when the label is destroyed.
        showEuro();
        connect(box, &QTextEdit::textChanged, euro, showEuro);
        addShown(box);
        // Only the price and the petrol extra cost have a help icon; the diesel row keeps the
        // nullptr default and gets none.
        if (item.icon != nullptr) {
            addToTabOrder(helpIcon(this, QString::fromUtf8(item.icon),
                                   QString::fromUtf8(item.tooltip), kIconX, item.iconTop,
                                   item.window, windows));
        }
    }

    look::amberLine(this, QStringLiteral("Line1"), 720, 9840, 4080);

    // The inputs the user may change, one every 480 units, each with its help
    // icon where it has one.
    const InputRow rows[] = {
        {.input = payback::kSubsidyField,
         .promptName = "Label2(4)",
         .unitName = "Label3(4)",
         .unit = "€",
         .text = payback::kZeroAmount,
         .top = 4320,
         .icon = "Image3(2)",
         .tooltip = "Förderung",
         .window = 56},
        {.input = payback::kInsuranceField,
         .promptName = "Label2(5)",
         .unitName = "Label3(5)",
         .unit = "€",
         .text = payback::kZeroAmount,
         .top = 4800,
         .icon = "Image4(3)",
         .tooltip = "Versicherung",
         .window = 57},
        {.input = payback::kMaintenanceField,
         .promptName = "Label2(6)",
         .unitName = "Label3(6)",
         .unit = "€",
         .text = defaults.maintenance,
         .top = 5280,
         .icon = "Image7(4)",
         .tooltip = "Wartungsmehrkosten",
         .window = 58},
        {.input = payback::kMileageField,
         .promptName = "Label2(7)",
         .unitName = "Label3(7)",
         .unit = "km/Jahr",
         .text = payback::kDefaultMileage,
         .top = 5760,
         .icon = "Image9(5)",
         .tooltip = "Kilometerleistung",
         .window = 59},
        {.input = payback::kGasPriceField,
         .promptName = "Label2(8)",
         .unitName = "Label3(8)",
         .unit = "€",
         .text = defaults.gasPrice,
         .top = 6240},
        {.input = payback::kPetrolPriceField,
         .promptName = "Label2(9)",
         .unitName = "Label3(9)",
         .unit = "€",
         .text = defaults.petrolPrice,
         .top = 6720},
        {.input = payback::kDieselPriceField,
         .promptName = "Label2(10)",
         .unitName = "Label3(10)",
         .unit = "€",
         .text = defaults.dieselPrice,
         .top = 7200},
    };
    for (const InputRow& row : rows) {
        addInput(row);
    }
    addFuelPriceDate(7530, 720, defaults.fuelPricesStoredOn);

    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 8520, 4200);
    addButtons(7800);
}

// figure_changes compares the defaults last applied with the new ones, so defaults_ is replaced
// only at the end; assigning it first would compare now with itself.
std::vector<payback::FigureChange> Form2::refresh(const payback::NewVehicleDefaults& now) {
    auto changes = payback::figure_changes(defaults_, now);
    applyFigureChanges(changes);
    setFuelPriceDate(now.fuelPricesStoredOn);
    defaults_ = now;
    return changes;
}

void Form2::next() {
    using catalogue::Comparison;
    // A comparison vehicle exists unless its extra-cost field shows the note that it does not.
    const auto present = [this](Comparison comparison) {
        const catalogue::ComparisonDescription& described = catalogue::describe(comparison);
        return fieldText(QString::fromUtf8(described.extra_cost_field)) !=
               QString::fromUtf8(described.missing_note);
    };
    const Comparison chosen = wizard_.comparison();
    // The comparison that was not chosen, taken from the chosen one's description.
    const Comparison other = *catalogue::describe(chosen).switch_to;
    // With both notes shown, the message explains that no comparison is possible and nothing is
    // opened, so the screen stays.
    if (!present(chosen) && !present(other)) {
        desktop::MessageBox::information(
            this, QStringLiteral("Für dieses Erdgasfahrzeug ist weder ein vergleichbares "
                                 "Benzinfahrzeug noch ein vergleichbares Dieselfahrzeug "
                                 "vorhanden. Ein Vergleich ist daher nicht möglich.\n\n"
                                 "Bitte gehen Sie zurück und wählen Sie ein anderes "
                                 "Erdgasfahrzeug."));
        return;
    }
    // When the chosen comparison is missing, the other one is taken and the
    // option on the start screen is switched to it.
    if (!present(chosen)) {
        wizard_.setComparison(other);
    }
    // The wizard is asked again rather than using chosen, so after a switch the result that opens
    // is the one present. Example: the chosen field shows its note and the other shows an amount;
    // setComparison(other) runs, and the other's result opens.
    wizard_.openResult(wizard_.comparison());
}

} // namespace amortisation
