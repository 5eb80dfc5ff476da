// What the calculation says instead of a result when its inputs hold no
// figures, and the inputs it accepts although they look odd.

#include "support/payback_fixtures.h"

#include "amortisation/payback/input_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace payback::testing {
namespace {

// Checks what calculate returns when inputs or catalogue fields cannot be used: CalculationError
// values for unreadable, empty or out-of-range texts, and a missing comparison record. It also
// covers inputs that look odd but are accepted, the widest figures the ranges allow, and a car
// that never pays off. Input error rows also run read_input on the field the error names, so the
// screens' check and the calculation must produce the same message. Catalogue errors name the
// file, line and field and end with kCheckAdvice. An unreadable engine size on the diesel path
// only replaces the tax saving with tax_error. example_for maps each comparison to the name of its
// fixture example.
const char* example_for(Comparison comparison) {
    switch (comparison) {
    case Comparison::Petrol:
        return "Petrol";
    case Comparison::Diesel:
        return "Diesel";
    case Comparison::Conversion:
        break;
    }
    // Conversion, and any value the switch does not list, falls through to the conversion example.
    return "Conversion";
}

// One refused input: the example it changes, the field, the text typed, and
// what the error says.
struct InputErrorCase {
    const char* name;
    Comparison comparison;
    // Pointer to the InputTexts member that the case overwrites with text.
    std::string InputTexts::*field;
    std::string text;
    CalculationError::Kind kind;
    // The screen control that names the field, such as "Text9" for the mileage. The same name is
    // looked up by input_field.
    const char* object_name;
    const char* message;
};
void PrintTo(const InputErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class InputError : public ::testing::TestWithParam<InputErrorCase> {};

TEST_P(InputError, NamesTheFieldInTheScreensWords) {
    const InputErrorCase& c = GetParam();
    InputTexts inputs = inputs_of(example_for(c.comparison));
    // Only this one field changes and the other inputs keep the example's values, so the error is
    // expected from it.
    inputs.*c.field = c.text;
    const auto error =
        error_of(calculate(c.comparison, inputs, records_of(example_for(c.comparison))));
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_TRUE(error.is_input());
    EXPECT_EQ(error.field, c.object_name);
    EXPECT_EQ(error.message(), c.message);
    // The screens check a field by the same rule before they calculate.
    const auto checked = read_input(input_field(c.object_name), c.text);
    // read_input yields a variant, and ASSERT stops the test before std::get would throw on a
    // non-error.
    ASSERT_TRUE(std::holds_alternative<CalculationError>(checked));
    EXPECT_EQ(std::get<CalculationError>(checked).message(), c.message);
}

using Kind = CalculationError::Kind;
// A 401-digit number, far beyond the largest double, which the message quotes cut short with an
// ellipsis.
const std::string kHuge = "1" + std::string(400, '0');

// A text of spaces counts as empty, as " " for the gas price shows. A single point that cannot
// group thousands gets a mended example with a comma, and "-.5" even gains its leading zero. A
// point behind a comma, or two points, allow more than one mend, so no example is given. "30,1" is
// refused while "30" is accepted in kAccepted.
const InputErrorCase kInputErrors[] = {
    // No number at all.
    {"PetrolMileageNoNumber", Comparison::Petrol, &InputTexts::mileage, "12a", Kind::Input, "Text9",
     "Bitte geben Sie bei „Kilometerleistung“ eine Zahl ein.\n\n„12a“ lässt sich nicht als Zahl "
     "lesen."},
    {"PetrolInsuranceNoNumber", Comparison::Petrol, &InputTexts::insurance, "viel", Kind::Input,
     "Text7",
     "Bitte geben Sie bei „Reduzierung des Versicherungstarifs“ eine Zahl ein.\n\n„viel“ lässt "
     "sich nicht als Zahl lesen."},
    {"ConversionCostNoNumber", Comparison::Conversion, &InputTexts::conversion_cost, "2.500 €",
     Kind::Input, "Text2",
     "Bitte geben Sie bei „Umrüstkosten“ eine Zahl ein.\n\n„2.500 €“ lässt sich nicht als Zahl "
     "lesen."},
    // Empty where zero is nonsense.
    {"PetrolMileageEmpty", Comparison::Petrol, &InputTexts::mileage, "", Kind::EmptyInput, "Text9",
     "Bitte geben Sie die Kilometerleistung ein."},
    {"PetrolGasPriceEmpty", Comparison::Petrol, &InputTexts::gas_price, " ", Kind::EmptyInput,
     "Text10", "Bitte geben Sie den Preis für H-Gas ein."},
    {"PetrolPriceEmpty", Comparison::Petrol, &InputTexts::comparison_price, "", Kind::EmptyInput,
     "Text11", "Bitte geben Sie den Preis für Benzin ein."},
    {"DieselPriceEmpty", Comparison::Diesel, &InputTexts::comparison_price, "", Kind::EmptyInput,
     "Text12", "Bitte geben Sie den Preis für Diesel ein."},
    {"ConversionCostEmpty", Comparison::Conversion, &InputTexts::conversion_cost, "",
     Kind::EmptyInput, "Text2", "Bitte geben Sie die Umrüstkosten ein."},
    {"ConversionPetrolBeforeEmpty", Comparison::Conversion, &InputTexts::petrol_before, "",
     Kind::EmptyInput, "Text20", "Bitte geben Sie den Benzinverbrauch vor der Umrüstung ein."},
    {"ConversionGasAfterEmpty", Comparison::Conversion, &InputTexts::gas_after, "",
     Kind::EmptyInput, "Text22", "Bitte geben Sie den Gasverbrauch nach der Umrüstung ein."},
    {"ConversionMileageEmpty", Comparison::Conversion, &InputTexts::mileage, "", Kind::EmptyInput,
     "Text9", "Bitte geben Sie die Kilometerleistung ein."},
    // A "." meant as a decimal point: 0.79 would be 79 € per kilogram. The
    // message mends the user's own number where one mend is sure.
    {"GasPriceWithDecimalPoint", Comparison::Petrol, &InputTexts::gas_price, "0.79",
     Kind::DecimalPoint, "Text10",
     "Bitte trennen Sie bei „Preis H-Gas“ die Nachkommastellen mit einem Komma ab, also "
     "„0,79“.\n\nIn „0.79“ kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in "
     "„30.000“."},
    {"PetrolPriceWithDecimalPoint", Comparison::Petrol, &InputTexts::comparison_price, "1.15",
     Kind::DecimalPoint, "Text11",
     "Bitte trennen Sie bei „Preis Benzin“ die Nachkommastellen mit einem Komma ab, also "
     "„1,15“.\n\nIn „1.15“ kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in "
     "„30.000“."},
    {"MileageWithDecimalPoint", Comparison::Petrol, &InputTexts::mileage, "1.5", Kind::DecimalPoint,
     "Text9",
     "Bitte trennen Sie bei „Kilometerleistung“ die Nachkommastellen mit einem Komma ab, also "
     "„1,5“.\n\nIn „1.5“ kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in "
     "„30.000“."},
    {"ConsumptionWithDecimalPoint", Comparison::Conversion, &InputTexts::gas_after, "5.5",
     Kind::DecimalPoint, "Text22",
     "Bitte trennen Sie bei „Gasverbrauch nach der Umrüstung“ die Nachkommastellen mit einem "
     "Komma ab, also „5,5“.\n\nIn „5.5“ kann der Punkt nicht stehen: Ein Punkt trennt nur "
     "Tausender, wie in „30.000“."},
    {"PointWithoutDigitInFront", Comparison::Petrol, &InputTexts::maintenance, "-.5",
     Kind::DecimalPoint, "Text8",
     "Bitte trennen Sie bei „Wartungsmehrkosten“ die Nachkommastellen mit einem Komma ab, also "
     "„-0,5“.\n\nIn „-.5“ kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in "
     "„30.000“."},
    // More than one mend is thinkable: no example.
    {"PointBehindTheComma", Comparison::Petrol, &InputTexts::subsidy, "1,000.5", Kind::DecimalPoint,
     "Text6",
     "Bitte trennen Sie bei „Förderung“ die Nachkommastellen mit einem Komma ab.\n\nIn "
     "„1,000.5“ kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in „30.000“."},
    {"TwoPoints", Comparison::Petrol, &InputTexts::subsidy, "1.000.00", Kind::DecimalPoint, "Text6",
     "Bitte trennen Sie bei „Förderung“ die Nachkommastellen mit einem Komma ab.\n\nIn "
     "„1.000.00“ können die Punkte nicht stehen: Punkte trennen nur Tausender, wie in "
     "„1.000.000“."},
    {"ThreeNumbersWithPoints", Comparison::Petrol, &InputTexts::mileage, "1.2.3",
     Kind::DecimalPoint, "Text9",
     "Bitte trennen Sie bei „Kilometerleistung“ die Nachkommastellen mit einem Komma ab.\n\nIn "
     "„1.2.3“ können die Punkte nicht stehen: Punkte trennen nur Tausender, wie in "
     "„1.000.000“."},
    // Outside the range: negative, too large for its cells, beyond a double.
    {"NegativeMileage", Comparison::Petrol, &InputTexts::mileage, "-30.000", Kind::InputRange,
     "Text9",
     "Bitte geben Sie bei „Kilometerleistung“ einen Wert von 0 bis 999.999\u00A0km "
     "ein.\n\n„-30.000“ "
     "liegt außerhalb dieses Bereichs."},
    {"MileageOfAMillion", Comparison::Petrol, &InputTexts::mileage, "1.000.000", Kind::InputRange,
     "Text9",
     "Bitte geben Sie bei „Kilometerleistung“ einen Wert von 0 bis 999.999\u00A0km ein.\n\n"
     "„1.000.000“ liegt außerhalb dieses Bereichs."},
    {"MileageBeyondADouble", Comparison::Petrol, &InputTexts::mileage, kHuge, Kind::InputRange,
     "Text9",
     "Bitte geben Sie bei „Kilometerleistung“ einen Wert von 0 bis 999.999\u00A0km ein.\n\n"
     "„1000000000000000000000000000000000000000…“ liegt außerhalb dieses Bereichs."},
    {"NegativeGasPrice", Comparison::Petrol, &InputTexts::gas_price, "-0,79", Kind::InputRange,
     "Text10",
     "Bitte geben Sie bei „Preis H-Gas“ einen Wert von 0 bis 5\u00A0€\u00A0je\u00A0kg "
     "ein.\n\n„-0,79“ liegt "
     "außerhalb dieses Bereichs."},
    {"DieselPriceAboveFive", Comparison::Diesel, &InputTexts::comparison_price, "5,01",
     Kind::InputRange, "Text12",
     "Bitte geben Sie bei „Preis Diesel“ einen Wert von 0 bis 5\u00A0€\u00A0je\u00A0Liter "
     "ein.\n\n„5,01“ liegt "
     "außerhalb dieses Bereichs."},
    {"NegativeSubsidy", Comparison::Petrol, &InputTexts::subsidy, "-100", Kind::InputRange, "Text6",
     "Bitte geben Sie bei „Förderung“ einen Wert von 0 bis 99.999,99\u00A0€ ein.\n\n„-100“ liegt "
     "außerhalb dieses Bereichs."},
    {"InsuranceAboveItsRange", Comparison::Petrol, &InputTexts::insurance, "10.000",
     Kind::InputRange, "Text7",
     "Bitte geben Sie bei „Reduzierung des Versicherungstarifs“ einen Wert von -9.999,99 bis "
     "9.999,99\u00A0€ ein.\n\n„10.000“ liegt außerhalb dieses Bereichs."},
    {"MaintenanceBelowItsRange", Comparison::Petrol, &InputTexts::maintenance, "-10.000",
     Kind::InputRange, "Text8",
     "Bitte geben Sie bei „Wartungsmehrkosten“ einen Wert von -9.999,99 bis 9.999,99\u00A0€ "
     "ein.\n\n"
     "„-10.000“ liegt außerhalb dieses Bereichs."},
    {"NegativeConversionCost", Comparison::Conversion, &InputTexts::conversion_cost, "-2.500,00",
     Kind::InputRange, "Text2",
     "Bitte geben Sie bei „Umrüstkosten“ einen Wert von 0 bis 99.999,99\u00A0€ ein.\n\n„-2.500,00“ "
     "liegt außerhalb dieses Bereichs."},
    {"NegativeConsumption", Comparison::Conversion, &InputTexts::petrol_before, "-8",
     Kind::InputRange, "Text20",
     "Bitte geben Sie bei „Benzinverbrauch vor der Umrüstung“ einen Wert von 0 bis "
     "30\u00A0l\u00A0/\u00A0100\u00A0km "
     "ein.\n\n„-8“ liegt außerhalb dieses Bereichs."},
    {"ConsumptionAboveThirty", Comparison::Conversion, &InputTexts::gas_after, "30,1",
     Kind::InputRange, "Text22",
     "Bitte geben Sie bei „Gasverbrauch nach der Umrüstung“ einen Wert von 0 bis "
     "30\u00A0kg\u00A0/\u00A0100\u00A0km "
     "ein.\n\n„30,1“ liegt außerhalb dieses Bereichs."},
};

INSTANTIATE_TEST_SUITE_P(Payback, InputError, ::testing::ValuesIn(kInputErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputError, FieldsNotReadAsNumbersAreNotChecked) {
    // The conversion never reads the petrol consumption after it.
    InputTexts conversion = inputs_of("Conversion");
    conversion.petrol_after = "x";
    // A non-number in a field the conversion does not read is no error, unlike every field in
    // kInputErrors.
    EXPECT_TRUE(std::holds_alternative<PaybackResult>(
        calculate(Comparison::Conversion, conversion, records_of("Conversion"))));
}

TEST(InputError, EmptySubsidyInsuranceAndMaintenanceCountAsZero) {
    InputTexts zeros = inputs_of("Petrol");
    zeros.subsidy = "0";
    zeros.insurance = "0,00";
    zeros.maintenance = "0";
    InputTexts empty = inputs_of("Petrol");
    empty.subsidy = "";
    empty.insurance = "   ";
    empty.maintenance = "";
    // Blank texts, including spaces only, give the same shown texts as explicit zeros for these
    // three fields. An empty mileage or price, by contrast, is an EmptyInput.
    EXPECT_EQ(shown_texts(result_of(calculate(Comparison::Petrol, empty, records_of("Petrol")))),
              shown_texts(result_of(calculate(Comparison::Petrol, zeros, records_of("Petrol")))));
}

// The edges of every range are accepted, and a dearer insurance and a cheaper
// maintenance are negative.
struct AcceptedCase {
    const char* name;
    Comparison comparison;
    // The member overwritten with text; all other inputs stay the example's.
    std::string InputTexts::*field;
    const char* text;
};
void PrintTo(const AcceptedCase& c, std::ostream* out) {
    *out << c.name;
}

class InputAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(InputAccepted, Calculates) {
    const AcceptedCase& c = GetParam();
    InputTexts inputs = inputs_of(example_for(c.comparison));
    inputs.*c.field = c.text;
    // This test has no expectation of its own, so only result_of checks that the outcome is a
    // result.
    result_of(calculate(c.comparison, inputs, records_of(example_for(c.comparison))));
}

// Each range edge refused in kInputErrors has its accepted side here: -9.999,99, 99.999,99,
// 999.999 km, 0 km, 5 €, free fuel and 30.
const AcceptedCase kAccepted[] = {
    {"DearerInsurance", Comparison::Petrol, &InputTexts::insurance, "-9.999,99"},
    {"CheaperMaintenance", Comparison::Petrol, &InputTexts::maintenance, "-9.999,99"},
    {"TopMileage", Comparison::Petrol, &InputTexts::mileage, "999.999"},
    {"NoMileage", Comparison::Petrol, &InputTexts::mileage, "0"},
    {"TopGasPrice", Comparison::Petrol, &InputTexts::gas_price, "5"},
    {"FreeDiesel", Comparison::Diesel, &InputTexts::comparison_price, "0"},
    {"TopSubsidy", Comparison::Petrol, &InputTexts::subsidy, "99.999,99"},
    {"TopConversionCost", Comparison::Conversion, &InputTexts::conversion_cost, "99.999,99"},
    {"TopConsumption", Comparison::Conversion, &InputTexts::petrol_before, "30"},
};

INSTANTIATE_TEST_SUITE_P(Payback, InputAccepted, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

// Every figure stays inside what its cell shows whole when all ranges are
// at their worst: no cost or balance reaches ten million euros.
TEST(InputRanges, KeepTheFiguresInsideTheirCells) {
    // There are two extremes per comparison: dear makes the gas car as costly as the ranges allow,
    // and cheap makes the comparison as costly.
    for (const Comparison comparison :
         {Comparison::Petrol, Comparison::Diesel, Comparison::Conversion}) {
        for (const bool dear : {true, false}) {
            InputTexts in = inputs_of(example_for(comparison));
            Records records = records_of(example_for(comparison));
            in.mileage = "999.999";
            in.subsidy = dear ? "0" : "99.999,99";
            in.insurance = dear ? "-9.999,99" : "9.999,99";
            in.maintenance = dear ? "9.999,99" : "-9.999,99";
            // The dear gas car burns 30 kg at 5 €; the cheap one nothing
            // against a comparison that burns 30 litres at 5 €.
            in.gas_price = dear ? "5" : "0";
            in.comparison_price = dear ? "0" : "5";
            in.conversion_cost = dear ? "99.999,99" : "0";
            in.gas_after = dear ? "30" : "0";
            in.petrol_before = dear ? "0" : "30";
            // Records and inputs are both set, so each comparison meets its worst case whichever
            // of them it reads.
            records.gas.consumption_h_gas = dear ? 30 : 0;
            records.comparison->consumption_liquid = dear ? 0 : 30;
            records.gas.price_eur = dear ? "2000000" : "0";
            records.comparison->price_eur = dear ? "0" : "2000000";
            const PaybackResult result = result_of(calculate(comparison, in, records));
            for (const YearRow& row : result.years) {
                for (const std::string* amount : {&row.gas_cost, &row.comparison_cost}) {
                    // An amount may take up to 13 characters, the width of "-9.999.999,99". The
                    // dear gas car's 30 kg per 100 km over 999.999 km at 5 € alone comes to
                    // 1.499.998,50 a year.
                    EXPECT_LE(amount->size(), std::string("-9.999.999,99").size()) << *amount;
                }
                EXPECT_LE(row.balance.size(), std::string("-9.999.999,99").size()) << row.balance;
                // A quantity may take up to 9 characters: 999.999 km at 30 per 100 km is 299.999,7
                // kg or litres a year.
                EXPECT_LE(row.gas_quantity.size(), std::string("299.999,7").size());
                EXPECT_LE(row.comparison_quantity.size(), std::string("299.999,7").size());
            }
        }
    }
}

// A message about a faulty catalogue tells the user how the maintainer finds it.
const char* const kCheckAdvice = "\n\nBitte lassen Sie die Fahrzeugdaten mit dem "
                                 "Konfigurationsprogramm prüfen: Dort zeigt „Katalog prüfen“ "
                                 "jeden Fehler des Katalogs mit Datei und Zeile.";

// A catalogue field that cannot be used, on the path that uses it: named by
// file, line and the field's name on the screens.
struct CatalogueErrorCase {
    const char* name;
    Comparison comparison;
    std::function<void(Records&)> change;
    CalculationError::Kind kind;
    // The record field's own name, such as "price_eur", whereas the message uses the screen's
    // wording.
    const char* field;
    const char* message;
};
void PrintTo(const CatalogueErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueFieldError : public ::testing::TestWithParam<CatalogueErrorCase> {};

TEST_P(CatalogueFieldError, NamesFileLineAndField) {
    const CatalogueErrorCase& c = GetParam();
    Records records = records_of(example_for(c.comparison));
    // The two records get distinct lines, 3 and 2, so each message shows which file's record is at
    // fault.
    records.gas.line = 3;
    records.comparison->line = 2;
    c.change(records);
    const auto error =
        error_of(calculate(c.comparison, inputs_of(example_for(c.comparison)), records));
    EXPECT_EQ(error.kind, c.kind);
    // A catalogue fault must not count as something the user typed.
    EXPECT_FALSE(error.is_input());
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message(), std::string(c.message) + kCheckAdvice);
}

// Unreadable or empty text gives CatalogueField, and a readable value outside 0 to 2.000.000 € or
// 0 to 30 gives CatalogueRange. An infinite consumption, positive or negative, is reported as a
// number too large rather than quoted. A finite one is quoted with a decimal comma, as "-7,3". The
// diesel comparison also checks the gas car's petrol consumption, which it only shows.
const CatalogueErrorCase kCatalogueErrors[] = {
    {"GasPrice", Comparison::Petrol, [](Records& r) { r.gas.price_eur = "ca. 2000"; },
     Kind::CatalogueField, "price_eur",
     "Die Datei „gas.txt“ enthält in Zeile 3 im Feld „Preis“ keine Zahl: „ca. 2000“."},
    {"PetrolPrice", Comparison::Petrol, [](Records& r) { r.comparison->price_eur = ""; },
     Kind::CatalogueField, "price_eur",
     "Die Datei „benzin.txt“ enthält in Zeile 2 im Feld „Preis“ keinen Wert; zulässig sind 0 bis "
     "2.000.000\u00A0€."},
    // A "." that cannot group: 22500.00 would be a price a hundred times too high.
    {"DieselPriceWithDecimalPoint", Comparison::Diesel,
     [](Records& r) { r.comparison->price_eur = "22500.00"; }, Kind::CatalogueField, "price_eur",
     "Die Datei „diesel.txt“ enthält in Zeile 2 im Feld „Preis“ keine Zahl: „22500.00“."},
    {"NegativePrice", Comparison::Petrol, [](Records& r) { r.comparison->price_eur = "-21000"; },
     Kind::CatalogueRange, "price_eur",
     "Die Datei „benzin.txt“ enthält in Zeile 2 im Feld „Preis“ „-21000“; zulässig sind 0 bis "
     "2.000.000\u00A0€."},
    {"PriceAboveTwoMillion", Comparison::Petrol, [](Records& r) { r.gas.price_eur = "2.000.001"; },
     Kind::CatalogueRange, "price_eur",
     "Die Datei „gas.txt“ enthält in Zeile 3 im Feld „Preis“ „2.000.001“; zulässig sind 0 bis "
     "2.000.000\u00A0€."},
    {"GasConsumptionBeyondADouble", Comparison::Petrol,
     [](Records& r) { r.gas.consumption_h_gas = HUGE_VAL; }, Kind::CatalogueRange,
     "consumption_h_gas",
     "Die Datei „gas.txt“ enthält in Zeile 3 im Feld „Verbrauch H-Gas“ eine zu große Zahl; "
     "zulässig sind 0 bis 30\u00A0kg/100\u00A0km."},
    {"PetrolConsumptionNegative", Comparison::Petrol,
     [](Records& r) { r.comparison->consumption_liquid = -7.3; }, Kind::CatalogueRange,
     "consumption_liquid",
     "Die Datei „benzin.txt“ enthält in Zeile 2 im Feld „Verbrauch Benzin“ „-7,3“; zulässig sind "
     "0 bis 30\u00A0l/100\u00A0km."},
    {"DieselConsumptionTooHigh", Comparison::Diesel,
     [](Records& r) { r.comparison->consumption_liquid = 55; }, Kind::CatalogueRange,
     "consumption_liquid",
     "Die Datei „diesel.txt“ enthält in Zeile 2 im Feld „Verbrauch Diesel“ „55“; zulässig sind 0 "
     "bis 30\u00A0l/100\u00A0km."},
    {"ShownPetrolConsumptionOfTheGasCar", Comparison::Diesel,
     [](Records& r) { r.gas.consumption_liquid = -HUGE_VAL; }, Kind::CatalogueRange,
     "consumption_liquid",
     "Die Datei „gas.txt“ enthält in Zeile 3 im Feld „Verbrauch Benzin“ eine zu große Zahl; "
     "zulässig sind 0 bis 30\u00A0l/100\u00A0km."},
};

INSTANTIATE_TEST_SUITE_P(Payback, CatalogueFieldError, ::testing::ValuesIn(kCatalogueErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// The H-gas consumption's row of the rulebook bounds the calculator: its
// edges compute, one hundredth beyond is the catalogue fault naming the row's
// range. (konfig's test of the same row: konfig_screens' field_entries_test.)
TEST(CatalogueFieldError, TheCalculatorKeepsToTheRulebooksRow) {
    // The bounds and the range text both come from the rulebook row, so the test follows any
    // change to that row.
    const catalogue::FieldRule& rule = catalogue::kHGasConsumptionRule;
    // Both edges, then one hundredth below min and one hundredth above max.
    for (const double value : {rule.min, rule.max, rule.min - 0.01, rule.max + 0.01}) {
        Records records = records_of("Petrol");
        records.gas.consumption_h_gas = value;
        const auto outcome = calculate(Comparison::Petrol, inputs_of("Petrol"), records);
        // The range is closed, so min and max themselves must calculate.
        if (value >= rule.min && value <= rule.max) {
            EXPECT_TRUE(std::holds_alternative<PaybackResult>(outcome)) << value;
            continue;
        }
        const CalculationError error = error_of(outcome);
        EXPECT_EQ(error.kind, Kind::CatalogueRange) << value;
        EXPECT_EQ(error.name, rule.name);
        // The message must contain the row's own range text after "zulässig sind ".
        EXPECT_NE(error.message().find(std::string("zulässig sind ") + rule.range),
                  std::string::npos)
            << error.message();
    }
}

TEST(CatalogueFieldError, PetrolShowsTheDisplacementAsStored) {
    Records records = records_of("Petrol");
    // The petrol comparison does not need the engine size as a number, so "1,6 l" is no error and
    // is shown unchanged.
    records.gas.displacement_ccm = "1,6 l";
    const auto result = result_of(calculate(Comparison::Petrol, inputs_of("Petrol"), records));
    EXPECT_EQ(result.gas.displacement, "1,6 l");
}

// Only the tax saving needs the engine sizes: one that cannot be read leaves
// the rest of the diesel result standing and says why there is no tax saving.
TEST(CatalogueFieldError, EngineSizeStopsOnlyTheTaxSaving) {
    // gas chooses which record receives the displacement text, and message is the expected
    // tax_error wording without kCheckAdvice. "1.9" is no number here, while "1.900" in the diesel
    // tests reads as a grouped 1900.
    const struct {
        bool gas;
        const char* displacement;
        const char* message;
    } cases[] = {
        {true, "1,6 l",
         "Die Datei „gas.txt“ enthält in Zeile 3 im Feld „Hubraum“ keine Zahl: „1,6 l“."},
        {false, "1.9",
         "Die Datei „diesel.txt“ enthält in Zeile 2 im Feld „Hubraum“ keine Zahl: "
         "„1.9“."},
        {false, "-1900",
         "Die Datei „diesel.txt“ enthält in Zeile 2 im Feld „Hubraum“ „-1900“; zulässig sind 0 bis "
         "99.999\u00A0ccm."},
    };
    // The unchanged diesel result. Each broken case may differ from it only in one displacement
    // text and the tax saving.
    const auto sound =
        result_of(calculate(Comparison::Diesel, inputs_of("Diesel"), records_of("Diesel")));
    for (const auto& c : cases) {
        Records records = records_of("Diesel");
        records.gas.line = 3;
        records.comparison->line = 2;
        (c.gas ? records.gas.displacement_ccm : records.comparison->displacement_ccm) =
            c.displacement;
        // calculate still returns a result: the unreadable engine size moves into tax_error
        // instead of ending the calculation.
        const auto result = result_of(calculate(Comparison::Diesel, inputs_of("Diesel"), records));
        EXPECT_FALSE(result.tax_saving) << c.displacement;
        ASSERT_TRUE(result.tax_error) << c.displacement;
        EXPECT_EQ(result.tax_error->message(), std::string(c.message) + kCheckAdvice);
        // The caption changes from the lead-in of an amount to a sentence saying the saving cannot
        // be calculated.
        EXPECT_EQ(result.tax_caption, "Ihre Kfz-Steuerersparnis lässt sich nicht berechnen.");
        // Everything else is the sound result's.
        const std::vector<std::string> expected = {
            c.gas ? "gas.displacement" : "comparison.displacement", "tax_saving"};
        EXPECT_EQ(changed_texts(sound, result), expected) << c.displacement;
    }
    EXPECT_EQ(sound.tax_caption, "Ihre Kfz-Steuerersparnis beträgt etwa");
    EXPECT_FALSE(sound.tax_error);
}

TEST(MissingComparison, PetrolAndDieselGiveAnErrorNamingTheFile) {
    for (const auto& [comparison, file] : {std::pair{Comparison::Petrol, "benzin.txt"},
                                           std::pair{Comparison::Diesel, "diesel.txt"}}) {
        Records records = records_of(example_for(comparison));
        // n is the gas record's line that the message names, here 3.
        records.n = 3;
        // An empty comparison record stands for a gas car without a counterpart in the file.
        records.comparison.reset();
        const auto error =
            error_of(calculate(comparison, inputs_of(example_for(comparison)), records));
        EXPECT_EQ(error.kind, CalculationError::Kind::MissingComparison);
        EXPECT_EQ(error.file, file);
        EXPECT_EQ(error.n, 3);
        EXPECT_EQ(error.message(), std::string("Die Datei ") + file +
                                       " enthält kein Vergleichsfahrzeug zum Erdgasfahrzeug in "
                                       "Zeile 3 der Datei gas.txt.");
    }
}

TEST(MissingComparison, ConversionLeavesTheCounterpartEmpty) {
    Records records = records_of("Conversion");
    const auto with =
        result_of(calculate(Comparison::Conversion, inputs_of("Conversion"), records));
    // The conversion needs no stored counterpart. Without one, the comparison's displacement text
    // is the only shown text that changes, and it becomes empty.
    records.comparison.reset();
    const auto without =
        result_of(calculate(Comparison::Conversion, inputs_of("Conversion"), records));
    EXPECT_EQ(without.comparison.manufacturer, "Ihr Fahrzeug");
    EXPECT_EQ(without.comparison.displacement, "");
    EXPECT_EQ(changed_texts(with, without), (std::vector<std::string>{"comparison.displacement"}));
}

// Mended: without a positive balance and with a yearly saving of zero or
// less the car never pays off; the sentence says so and no year is shown.
struct NeverCase {
    const char* name;
    // The gas consumption after the conversion, set against 6 l of petrol at the same price of 1
    // €.
    const char* gas_after;
    const char* balance_after_year_five;
};
void PrintTo(const NeverCase& c, std::ostream* out) {
    *out << c.name;
}

class NeverPaysOff : public ::testing::TestWithParam<NeverCase> {};

TEST_P(NeverPaysOff, SaysSoInsteadOfAYear) {
    InputTexts inputs = inputs_of("Conversion");
    inputs.mileage = "10.000";
    inputs.petrol_before = "6";
    inputs.gas_after = GetParam().gas_after;
    inputs.gas_price = "1";
    inputs.comparison_price = "1";
    inputs.maintenance = "0";
    // With a conversion cost of 100 € and no yearly gain, the balance never rises above -100,00.
    inputs.conversion_cost = "100";
    const auto result =
        result_of(calculate(Comparison::Conversion, inputs, records_of("Conversion")));
    EXPECT_EQ(result.years[4].balance, GetParam().balance_after_year_five);
    // No year is set and the payback text is empty, so only the sentence carries the outcome.
    EXPECT_FALSE(result.payback.year);
    EXPECT_EQ(result.payback.sentence, "Ihr Erdgasfahrzeug amortisiert sich nicht.");
    EXPECT_EQ(result.payback.text, "");
}

// NoSaving: 6 kg and 6 l both cost 600 €, so the balance stays at -100,00. YearlyLoss: 650 €
// against 600 € loses 50 € a year, giving -100 - 5 × 50 = -350,00 after year five.
const NeverCase kNeverCases[] = {
    {"NoSaving", "6", "-100,00"},
    {"YearlyLoss", "6,5", "-350,00"},
};

INSTANTIATE_TEST_SUITE_P(Payback, NeverPaysOff, ::testing::ValuesIn(kNeverCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace payback::testing
