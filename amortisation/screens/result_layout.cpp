/*
 * Builds the three result screens' layouts (Form3, Form33, Form333) as plain data, and
 * `resultLayout` hands out the one that a comparison's `result_screen` names. Each layout gathers
 * value rows (a prompt label plus a field, with a width, an optional unit and an accessible name),
 * headings, the red result box, an optional link, the yearly table, icons and the foot position.
 * Rows do not hold texts: they hold `ShownText` function pointers that pick a string out of a
 * `PaybackResult` when it is shown. Form3 and Form33 share vehicle-row positions and a table top,
 * while Form333 places its rows itself.
 */
#include "amortisation/screens/result_layout.h"

#include "desktop/name_fields.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace amortisation {

namespace {

using payback::PaybackResult;
using payback::ShownInputs;
using payback::VehicleColumn;
using payback::YearRow;

// The result's texts, by the members that hold them.
template <auto Part, auto Member> const std::string& partText(const PaybackResult& result) {
    // Follows two member pointers in turn. For example, `partText<&PaybackResult::gas,
    // &VehicleColumn::model>` returns `result.gas.model`, and the reference stays valid only while
    // `result` lives.
    return (result.*Part).*Member;
}
// Each instantiation is a separate function, so its address can be stored as a `ShownText` in a
// row; `otherText` and `inputText` below do the same for the comparison column and the shown
// inputs.
template <auto Member> constexpr ShownText gasText = &partText<&PaybackResult::gas, Member>;
template <auto Member>
constexpr ShownText otherText = &partText<&PaybackResult::comparison, Member>;
template <auto Member> constexpr ShownText inputText = &partText<&PaybackResult::inputs, Member>;

// These results are not plain column members, so they get hand-written accessors with the same
// signature as the templated ones.
const std::string& paybackYear(const PaybackResult& result) {
    return result.payback.text;
}
const std::string& fuelSaving(const PaybackResult& result) {
    return result.fuel_saving;
}
const std::string& co2Reduction(const PaybackResult& result) {
    return result.co2.text;
}
const std::string& taxSaving(const PaybackResult& result) {
    // The accessor returns a reference, so an absent tax saving needs a string that outlives the
    // call; a local or temporary empty string would dangle.
    static const std::string none;
    return result.tax_saving ? *result.tax_saving : none;
}

// A prompt and its value lie 2040 units apart in both columns (480 → 2520 and 5160 → 7200). That
// leaves 40 units after a prompt of `kPromptWidth` 2000.
constexpr int kGasPromptX = 480;
constexpr int kGasValueX = 2520;
constexpr int kOtherPromptX = 5160;
constexpr int kOtherValueX = 7200;
constexpr int kPromptWidth = 2000;
// The name fields, where konfig measures a new vehicle's name.
constexpr int kNameWidth = desktop::kResultNameWidth;
constexpr int kModelLines = desktop::kResultModelLines;
constexpr int kEngineWidth = 1500;
constexpr int kNumberWidth = 600;
constexpr int kPriceWidth = 1140;
// An input prompt starting at 480 and 2200 wide ends at 2680, so the input values start 80 units
// after it.
constexpr int kInputValueX = 2760;
constexpr int kInputPromptWidth = 2200;
constexpr int kInputValueWidth = 1000;
// The conversion's gas column: its consumption units stand at x = 3120.
constexpr int kConversionNumberWidth = 555;

// The heights of the rows of the two vehicle columns.
struct VehicleRows {
    // These are y positions in the form's units, not row sizes. The two prices have separate
    // members so that a form could place them apart, though `kVehicleRows` gives both 2850.
    int manufacturer, model, engine, displacement, gasPrice, otherPrice, hGas, liquid;
    // The comparison's consumption prompt has its own y position; its value still stands on
    // `liquid`, so in `kVehicleRows` the prompt is at 3270 and its value at 3510.
    int otherConsumptionPrompt;
};

// The vehicle columns of Form3 and Form33: manufacturer, model, engine,
// displacement, price and consumptions of both vehicles.
std::vector<ValueRow> comparisonRows(const VehicleRows& y, const char* consumptionPrompt,
                                     int gasNameWidth) {
    // Puts a prompt and its value on the same y in the gas column; `other` does the same for the
    // comparison column.
    const auto gas = [](const char* prompt, const char* text, int row) {
        return ValueRow{.prompt = prompt,
                        .promptText = text,
                        .promptX = kGasPromptX,
                        .promptY = row,
                        .promptWidth = kPromptWidth,
                        .x = kGasValueX,
                        .y = row};
    };
    const auto other = [](const char* prompt, const char* text, int row) {
        return ValueRow{.prompt = prompt,
                        .promptText = text,
                        .promptX = kOtherPromptX,
                        .promptY = row,
                        .promptWidth = kPromptWidth,
                        .x = kOtherValueX,
                        .y = row};
    };
    std::vector<ValueRow> rows;
    // Fills in the per-row parts that the position helpers leave open. A row without a unit passes
    // nothing, which leaves `unit` null, and `lines` stays 1 except for the two model rows.
    const auto add = [&rows](ValueRow row, const char* field, ShownText text, int width,
                             const char* accessibleName, const char* unit = nullptr,
                             int lines = 1) {
        row.field = field;
        row.text = text;
        row.width = width;
        row.accessibleName = accessibleName;
        row.unit = unit;
        row.lines = lines;
        rows.push_back(row);
    };
    // Adds the gas column's seven rows (Text1–Text7) and then the comparison's six (Text8–Text13).
    // Only the gas maker's width comes from the caller, because Form33 passes its own width for
    // it.
    add(gas("Label2(7)", "Hersteller:", y.manufacturer), "Text1",
        gasText<&VehicleColumn::manufacturer>, gasNameWidth, "Hersteller des Erdgasfahrzeugs");
    add(gas("Label2(2)", "Modell:", y.model), "Text2", gasText<&VehicleColumn::model>, kNameWidth,
        "Modell des Erdgasfahrzeugs", nullptr, kModelLines);
    add(gas("Label2(3)", "Motor:", y.engine), "Text3", gasText<&VehicleColumn::engine>,
        kEngineWidth, "Motor des Erdgasfahrzeugs");
    add(gas("Label2(4)", "Hubraum:", y.displacement), "Text4",
        gasText<&VehicleColumn::displacement>, kNumberWidth, "Hubraum des Erdgasfahrzeugs in ccm",
        "ccm");
    add(gas("Label2(24)", "Preis:", y.gasPrice), "Text5", gasText<&VehicleColumn::price>,
        kPriceWidth, "Preis des Erdgasfahrzeugs in Euro", "€");
    add(gas("Label2(5)", "Verbrauch H-Gas:", y.hGas), "Text6",
        gasText<&VehicleColumn::gas_consumption>, kNumberWidth,
        "Verbrauch H-Gas des Erdgasfahrzeugs in kg je 100 km", "kg/100 km");
    add(gas("Labe1", "Verbrauch Benzin:", y.liquid), "Text7",
        gasText<&VehicleColumn::liquid_consumption>, kNumberWidth,
        "Verbrauch Benzin des Erdgasfahrzeugs in Liter je 100 km", "l/100 km");
    add(other("Label2(6)", "Hersteller:", y.manufacturer), "Text8",
        otherText<&VehicleColumn::manufacturer>, kNameWidth, "Hersteller des Vergleichsfahrzeugs");
    add(other("Label2(8)", "Modell:", y.model), "Text9", otherText<&VehicleColumn::model>,
        kNameWidth, "Modell des Vergleichsfahrzeugs", nullptr, kModelLines);
    add(other("Label2(9)", "Motor:", y.engine), "Text10", otherText<&VehicleColumn::engine>,
        kEngineWidth, "Motor des Vergleichsfahrzeugs");
    add(other("Label2(10)", "Hubraum:", y.displacement), "Text11",
        otherText<&VehicleColumn::displacement>, kNumberWidth,
        "Hubraum des Vergleichsfahrzeugs in ccm", "ccm");
    add(other("Label2(27)", "Preis:", y.otherPrice), "Text12", otherText<&VehicleColumn::price>,
        kPriceWidth, "Preis des Vergleichsfahrzeugs in Euro", "€");
    // The prompt text differs between Form3 ("Benzin") and Form33 ("Diesel"), but the value always
    // reads the comparison's `liquid_consumption`. Moving `y` after building the row splits the
    // prompt from its value.
    ValueRow consumption = other("Label3", consumptionPrompt, y.otherConsumptionPrompt);
    consumption.y = y.liquid;
    add(consumption, "Text13", otherText<&VehicleColumn::liquid_consumption>, kNumberWidth,
        "Verbrauch des Vergleichsfahrzeugs in Liter je 100 km", "l/100 km");
    return rows;
}

// "Ihre Eingaben:": mileage, fuel and the two fuel prices, each price's value
// on the second line of its two-line prompt.
std::vector<ValueRow> inputRows(int mileage, int fuel, int gasPrompt, int gasValue, int otherPrompt,
                                int otherValue) {
    // Every input row uses the gas column's prompt x and the same value x; only the y positions
    // vary, and they are given separately for prompt and value.
    const auto row = [](const char* prompt, const char* text, int promptY, const char* field,
                        ShownText shown, int y, const char* unit, const char* accessibleName) {
        return ValueRow{.prompt = prompt,
                        .promptText = text,
                        .promptX = kGasPromptX,
                        .promptY = promptY,
                        .promptWidth = kInputPromptWidth,
                        .field = field,
                        .text = shown,
                        .x = kInputValueX,
                        .y = y,
                        .width = kInputValueWidth,
                        .unit = unit,
                        .accessibleName = accessibleName};
    };
    // In Form3, for example, the gas price prompt is at 5070 and its value at 5190, 120 lower,
    // which puts the value on the prompt's second line. Mileage and fuel pass the same y for both.
    return {
        row("Label2(12)", "Kilometerleistung:", mileage, "Text14", inputText<&ShownInputs::mileage>,
            mileage, "km / Jahr", "Kilometerleistung in km je Jahr"),
        row("Label2(13)", "Kraftstoff:", fuel, "Text15", inputText<&ShownInputs::fuel>, fuel,
            nullptr, "Kraftstoff des Erdgasfahrzeugs"),
        row("Label2(14)", "Kraftstoffpreis Erdgasfahrzeug:", gasPrompt, "Text16",
            inputText<&ShownInputs::gas_price>, gasValue, "€",
            "Kraftstoffpreis Erdgasfahrzeug in Euro"),
        row("Label2(15)", "Kraftstoffpreis Vergleichsfahrzeug:", otherPrompt, "Text17",
            inputText<&ShownInputs::comparison_price>, otherValue, "€",
            "Kraftstoffpreis Vergleichsfahrzeug in Euro"),
    };
}

// Appends the rows of `b` after those of `a`, keeping their order, so that a layout can write
// `comparisonRows(...) + inputRows(...)`. It is declared in the unnamed namespace, so it applies
// only in this file.
std::vector<ValueRow> operator+(std::vector<ValueRow> a, const std::vector<ValueRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both vehicle headings share one y and stand over their columns' prompts; the inputs heading
// stands over the gas column.
std::vector<HeadingPlace> headingsAt(int vehiclesY, int inputsY) {
    return {{"Label2(1)", "Das ausgewählte Erdgasfahrzeug:", kGasPromptX, vehiclesY},
            {"Label2(0)", "Das Vergleichsfahrzeug:", kOtherPromptX, vehiclesY},
            {"Label2(11)", "Ihre Eingaben:", kGasPromptX, inputsY}};
}

// The five columns of the table; `other` names the comparison's fuel.
TableLayout tableAt(int top, const char* otherQuantity, const char* otherCost) {
    // The columns stand at x 1800, 3240, 5160, 6720 and 8280, numbered 1 to 5. Only the comparison
    // columns' head texts change between petrol and diesel, and only the balance column sets the
    // final flag.
    return {
        .top = top,
        .columns =
            {
                {"Label4", "Verbrauch Erdgas", 1, &YearRow::gas_quantity, 1800, 1020, "kg",
                 "Verbrauch Erdgas"},
                {"Label5", "Kosten Erdgasfahrzeug", 2, &YearRow::gas_cost, 3240, 1245, "€",
                 "Kosten Erdgasfahrzeug"},
                {"Label6", otherQuantity, 3, &YearRow::comparison_quantity, 5160, 1020, "l",
                 otherQuantity},
                {"Label8", otherCost, 4, &YearRow::comparison_cost, 6720, 1245, "€", otherCost},
                // One word, broken over the head's two lines at its soft hyphen.
                {"Label9", "Gesamtkosten\u00ADbilanz", 5, &YearRow::balance, 8280, 1215, "€",
                 "Gesamtkostenbilanz", true},
            },
    };
}

// The red results of the box: the payback year, the fuel saving with its
// "€" and the CO2 figure with its "kg".
RedResult paybackYearAt(int x, int y) {
    // The payback year is the one red result with no unit label.
    return {.field = "Text81",
            .text = paybackYear,
            .x = x,
            .y = y,
            .width = 1200,
            .accessibleName = "Amortisationsjahr"};
}
RedResult savingAt(int x, int y) {
    return {.field = "Text82",
            .text = fuelSaving,
            .x = x,
            .y = y,
            .width = 840,
            .unitName = "Label21",
            .unit = "€",
            .unitX = 7080,
            .accessibleName = "Kraftstoff-Ersparnis pro Jahr"};
}
// The unit's x is a parameter here, while the saving's is fixed at 7080, because the CO2 value
// moves between forms: its unit stands at 7440 in Form3 and Form333 but at 8520 in Form33.
RedResult co2At(int x, int y, int unitX) {
    return {.field = "Text83",
            .text = co2Reduction,
            .x = x,
            .y = y,
            .width = 720,
            .unitName = "Label20",
            .unit = "kg",
            .unitX = unitX,
            .accessibleName = "CO2-Reduzierung"};
}

// Form3 and Form33 share the rows of the vehicle columns, 330 units apart
// (the model's two lines 570): a little tighter than first drawn, as are the
// table's rows, so that the screen, title bar included, fits a 768-pixel-high
// screen.
constexpr VehicleRows kVehicleRows{1290, 1620, 2190, 2520, 2850, 2850, 3180, 3510, 3270};
// Form3 and Form33 share this table top, so they share the same foot and total height as well.
constexpr int kComparisonTableTop = 6750;
constexpr int kComparisonFoot = kComparisonTableTop + kTableHeight + kTableToFoot;

// Form3 compares with the petrol model. The box spans x 5160 to 9495 and y 3870 to 6645, so it
// ends above the table at 6750 and inside the width of 9975. It sets no tax caption or tax field.
ResultLayout form3() {
    return {
        .name = "Form3",
        .width = 9975,
        .height = kComparisonFoot + kFootHeight,
        .frameHeight = 5925,
        .headings = headingsAt(960, 3990),
        .rows = comparisonRows(kVehicleRows, "Verbrauch Benzin:", kNameWidth) +
                inputRows(4350, 4710, 5070, 5190, 5670, 5910),
        .box = {.box = {5160, 3870, 4335, 2775},
                .paybackSentence = {5400, 3990, 3900, 480},
                .paybackYear = paybackYearAt(7320, 4230),
                .savingCaptionY = 4830,
                .saving = savingAt(6240, 5310),
                .co2Caption = {5400, 5670, 3900, 480},
                .co2 = co2At(6720, 6150, 7440),
                .rightAligned = false},
        .link = LinkLayout{"Jetzt mit einem Diesel vergleichen", 480, 6390, "Image4", 4200, 6390},
        .table = tableAt(kComparisonTableTop, "Verbrauch Benzin", "Kosten Benzinmodell"),
        .icons = {{"Image1(0)", "Vergleichsfahrzeug", 8880, 3510, 60, "Text13"},
                  {"Image2(1)", "CO2-Reduzierung", 8880, 6150, 61, "Text83"},
                  {"Image3(2)", "Amortisationsrechnung", 7440, kComparisonTableTop + 75, 62,
                   "Label2(17)"}},
        .footY = kComparisonFoot,
    };
}

// Form33 compares with the diesel model and lifts the inputs 120 units against Form3. The CO2
// caption is narrowed to 3015 and heightened to 855, its value moves to x 7800, and that frees
// 6030 to 6270 for the yearly tax saving in the same box.
ResultLayout form33() {
    ResultLayout layout{
        .name = "Form33",
        .width = 9975,
        .height = kComparisonFoot + kFootHeight,
        .frameHeight = 5925,
        .headings = headingsAt(960, 3870),
        .rows =
            comparisonRows(kVehicleRows, "Verbrauch Diesel:", desktop::kDieselResultGasMakerWidth) +
            inputRows(4230, 4590, 4950, 5070, 5550, 5790),
        .box = {.box = {5160, 3870, 4335, 2775},
                .paybackSentence = {5400, 3990, 3900, 480},
                .paybackYear = paybackYearAt(7320, 4230),
                .savingCaptionY = 4710,
                .saving = savingAt(6240, 5190),
                .co2Caption = {5400, 5430, 3015, 855},
                .co2 = co2At(7800, 5670, 8520),
                .rightAligned = false,
                .taxCaptionY = 6030,
                .tax = RedResult{.field = "Text84",
                                 .text = taxSaving,
                                 .x = 6720,
                                 .y = 6270,
                                 .width = 960,
                                 .unitName = "Label2(56)",
                                 .unit = "€/Jahr",
                                 .unitX = 7680,
                                 .accessibleName = "Kfz-Steuerersparnis pro Jahr"}},
        .link = LinkLayout{"Jetzt mit einem Benziner vergleichen", 480, 6270, "Image5", 4320, 6270},
        .table = tableAt(kComparisonTableTop, "Verbrauch Diesel", "Kosten Dieselmodell"),
        .icons = {{"Image1(0)", "Vergleichsfahrzeug", 8880, 3270, 60, "Text13"},
                  {"Image4", "", 8880, 5550, 61, "Text83"},
                  {"Image3(0)", "Amortisationsrechnung", 7320, kComparisonTableTop + 75, 62,
                   "Label2(17)"},
                  {"Image2(0)", "", 8880, 6270, 63, "Text84"}},
        .footY = kComparisonFoot,
    };
    return layout;
}

ResultLayout form333() {
    // Form333 places each prompt and value itself, since its rows do not follow the shared vehicle
    // grid.
    const auto row = [](const char* prompt, const char* text, int promptX, int promptY,
                        const char* field, ShownText shown, int x, int y, int width,
                        const char* unit, const char* accessibleName) {
        return ValueRow{.prompt = prompt,
                        .promptText = text,
                        .promptX = promptX,
                        .promptY = promptY,
                        .promptWidth = kPromptWidth,
                        .field = field,
                        .text = shown,
                        .x = x,
                        .y = y,
                        .width = width,
                        .unit = unit,
                        .accessibleName = accessibleName};
    };
    // The table starts 630 units higher than in the comparison forms, and the foot is derived from
    // it in the same way.
    constexpr int tableTop = 6120;
    constexpr int foot = tableTop + kTableHeight + kTableToFoot;
    // The comparison column is labelled as before and after the conversion, and its price row
    // holds the conversion costs. The gas column shows only maker, engine and the two
    // consumptions, and Text13's value sits 240 units below its prompt.
    return {
        .name = "Form333",
        .width = 9990,
        .height = foot + kFootHeight,
        .frameHeight = 5295,
        .headings = headingsAt(1080, 3360),
        .rows =
            std::vector<ValueRow>{
                row("Label2(7)", "Fahrzeug:", kGasPromptX, 1440, "Text1",
                    gasText<&VehicleColumn::manufacturer>, kGasValueX, 1440, kNameWidth, nullptr,
                    "Fahrzeug nach der Umrüstung"),
                row("Label2(3)", "Motor:", kGasPromptX, 1800, "Text3",
                    gasText<&VehicleColumn::engine>, kGasValueX, 1800, kEngineWidth, nullptr,
                    "Motor nach der Umrüstung"),
                row("Label2(5)", "Verbrauch H-Gas:", kGasPromptX, 2160, "Text6",
                    gasText<&VehicleColumn::gas_consumption>, kGasValueX, 2160,
                    kConversionNumberWidth, "kg/100 km",
                    "Verbrauch H-Gas nach der Umrüstung in kg je 100 km"),
                row("Labe1", "Verbrauch Benzin:", kGasPromptX, 2520, "Text7",
                    gasText<&VehicleColumn::liquid_consumption>, kGasValueX, 2520,
                    kConversionNumberWidth, "l/100 km",
                    "Verbrauch Benzin nach der Umrüstung in Liter je 100 km"),
                row("Label2(6)", "Fahrzeug:", kOtherPromptX, 1440, "Text8",
                    otherText<&VehicleColumn::manufacturer>, kOtherValueX, 1440, kNameWidth,
                    nullptr, "Fahrzeug vor der Umrüstung"),
                row("Label2(9)", "Motor:", kOtherPromptX, 1800, "Text10",
                    otherText<&VehicleColumn::engine>, kOtherValueX, 1800, kEngineWidth, nullptr,
                    "Motor des Vergleichsfahrzeugs"),
                row("Label2(10)", "Hubraum:", kOtherPromptX, 2160, "Text11",
                    otherText<&VehicleColumn::displacement>, kOtherValueX, 2160, kNumberWidth,
                    "ccm", "Hubraum des Vergleichsfahrzeugs in ccm"),
                row("Label2(27)", "Umrüstkosten:", kOtherPromptX, 2475, "Text12",
                    otherText<&VehicleColumn::price>, kOtherValueX, 2475, kPriceWidth, "€",
                    "Umrüstkosten in Euro"),
                row("Label3", "Verbrauch Benzin:", kOtherPromptX, 2760, "Text13",
                    otherText<&VehicleColumn::liquid_consumption>, kOtherValueX, 3000, kNumberWidth,
                    "l/100 km", "Verbrauch Benzin vor der Umrüstung in Liter je 100 km"),
            } +
            inputRows(3720, 4080, 4440, 4680, 5040, 5280),
        .box = {.box = {5160, 3360, 4335, 2535},
                .paybackSentence = {5400, 3480, 3900, 480},
                .paybackYear = paybackYearAt(7320, 3720),
                .savingCaptionY = 4080,
                .saving = savingAt(6240, 4560),
                .co2Caption = {5400, 4920, 3900, 480},
                .co2 = co2At(6720, 5400, 7440),
                .rightAligned = true},
        .link = std::nullopt,
        .table = tableAt(tableTop, "Verbrauch Benzin", "Kosten Benzinmodell"),
        .icons = {{"Image2(1)", "CO2-Reduzierung", 8640, 5280, 61, "Text83"},
                  {"Image3(2)", "Amortisationsrechnung", 7440, tableTop + 75, 62, "Label2(17)"}},
        .footY = foot,
    };
}

} // namespace

// Returns a reference into a static array that is built once, on the first call, so callers may
// keep it for the program's lifetime.
const ResultLayout& resultLayout(catalogue::Comparison comparison) {
    static const std::array<ResultLayout, 3> layouts{form3(), form33(), form333()};
    // The names are compared exactly, so "Form3" does not match a screen called "Form33".
    const std::string_view screen = catalogue::describe(comparison).result_screen;
    for (const ResultLayout& layout : layouts) {
        if (screen == layout.name) {
            return layout;
        }
    }
    // If a comparison names a screen that none of the three layouts carries, the call throws
    // instead of returning a layout.
    throw std::out_of_range("no layout for the result screen " + std::string(screen));
}

} // namespace amortisation
