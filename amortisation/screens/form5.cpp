/*
 * Builds the conversion input screen: the vehicle name, a line, ten editable rows through
 * addInput, the fuel-price date and the buttons. Two rows, the conversion cost and the petrol
 * consumption before, carry a note from the defaults. refresh applies the differences between the
 * stored and the new defaults, renews both notes and the fuel-price date, then keeps the new
 * defaults. next always opens the conversion result.
 */
#include "amortisation/screens/form5.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard_port.h"

#include <QLineEdit>
#include <QPushButton>

namespace amortisation {

Form5::Form5(WizardPort& wizard, const payback::ConversionDefaults& defaults)
    : InputScreen(QStringLiteral("Form5"), 10320, wizard), defaults_(defaults) {
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 8655));
    addVehicle(QStringLiteral("Sie wollen Ihren Benziner umrüsten lassen:"),
               QString::fromStdString(defaults.vehicle));
    look::amberLine(this, QStringLiteral("Line1"), 720, 9840, 2640);

    // The rows top to bottom, below the line each 60 units closer than first
    // drawn, so that the screen, title bar included, fits a 768-pixel-high
    // screen. The conversion cost is right-aligned and
    // taller; the consumptions after the conversion share one help icon,
    // which stands between their rows.
    const InputRow rows[] = {
        {.input = payback::kConversionCostField,
         .promptName = "Label2(1)",
         .unitName = "Label3(1)",
         .unit = "€",
         .text = defaults.conversionCost,
         .top = 2160,
         .height = 345,
         .alignment = Qt::AlignRight,
         .icon = "Image1(0)",
         .tooltip = "Umrüstkosten",
         .window = 66,
         .note = defaults.conversionCostNote},
        {.input = payback::kSubsidyField,
         .promptName = "Label2(2)",
         .unitName = "Label3(2)",
         .unit = "€",
         .text = payback::kZeroAmount,
         .top = 3060,
         .icon = "Image3(2)",
         .tooltip = "Förderung",
         .window = 56},
        {.input = payback::kInsuranceField,
         .promptName = "Label2(3)",
         .unitName = "Label3(3)",
         .unit = "€",
         .text = payback::kZeroAmount,
         .top = 3720,
         .icon = "Image4(3)",
         .tooltip = "Versicherung",
         .window = 57},
        {.input = payback::kMaintenanceField,
         .promptName = "Label2(4)",
         .unitName = "Label3(4)",
         .unit = "€",
         .text = defaults.maintenance,
         .top = 4380,
         .icon = "Image7(4)",
         .tooltip = "Wartungsmehrkosten",
         .window = 58},
        {.input = payback::kMileageField,
         .promptName = "Label2(5)",
         .unitName = "Label3(5)",
         .unit = "km/Jahr",
         .text = payback::kDefaultMileage,
         .top = 4980,
         .icon = "Image9(5)",
         .tooltip = "Kilometerleistung",
         .window = 59},
        {.input = payback::kPetrolBeforeField,
         .promptName = "Label2(6)",
         .unitName = "Label3(6)",
         .unit = "l / 100 km",
         .text = defaults.petrolBefore,
         .top = 5640,
         .note = defaults.petrolBeforeNote},
        {.input = payback::kPetrolAfterField,
         .promptName = "Label2(7)",
         .unitName = "Label3(7)",
         .unit = "l / 100 km",
         .text = defaults.petrolAfter,
         .top = 6300,
         .icon = "Image2",
         .tooltip = "",
         .window = 65,
         .iconTop = 6630},
        {.input = payback::kGasAfterField,
         .promptName = "Label2(8)",
         .unitName = "Label3(8)",
         .unit = "kg / 100 km",
         .text = defaults.gasAfter,
         .top = 6960},
        {.input = payback::kGasPriceField,
         .promptName = "Label2(9)",
         .unitName = "Label3(9)",
         .unit = "€",
         .text = defaults.gasPrice,
         .top = 7620},
        {.input = payback::kPetrolPriceField,
         .promptName = "Label2(10)",
         .unitName = "Label3(10)",
         .unit = "€",
         .text = defaults.petrolPrice,
         .top = 8280},
    };
    // The conversion cost row at 2160, 345 high, ends above the line drawn at 2640. The rows below
    // it mostly step by 660 units (3060, 3720, 4380) and by 600 from maintenance to mileage. The
    // petrol-after icon sits at 6630, halfway between its own row at 6300 and the gas-after row at
    // 6960, hence its explicit iconTop. Its empty tooltip leaves the heading-based accessible name
    // to identify it.
    for (const InputRow& row : rows) {
        addInput(row);
    }
    addFuelPriceDate(8610, 960, defaults.fuelPricesStoredOn);

    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 9720, 4200);
    addButtons(9000);
}

// As in Form2, the changes are taken against defaults_ before it is replaced.
std::vector<payback::FigureChange> Form5::refresh(const payback::ConversionDefaults& now) {
    auto changes = payback::figure_changes(defaults_, now);
    applyFigureChanges(changes);
    // Both notes are replaced from now on every refresh, independent of which figures changed.
    setNote(QString::fromUtf8(payback::kConversionCostField.name),
            QString::fromStdString(now.conversionCostNote));
    setNote(QString::fromUtf8(payback::kPetrolBeforeField.name),
            QString::fromStdString(now.petrolBeforeNote));
    setFuelPriceDate(now.fuelPricesStoredOn);
    defaults_ = now;
    return changes;
}

void Form5::next() {
    // Unlike Form2::next, there is no check for a comparison vehicle here; the conversion result
    // opens directly.
    wizard_.openResult(catalogue::Comparison::Conversion);
}

} // namespace amortisation
