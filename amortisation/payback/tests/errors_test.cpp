// What the calculation says instead of a result when its inputs hold no
// figures, and the inputs it accepts although they look odd.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

const char* example_for(Comparison comparison) {
    switch (comparison) {
    case Comparison::Petrol:
        return "Petrol";
    case Comparison::Diesel:
        return "Diesel";
    case Comparison::Conversion:
        break;
    }
    return "Conversion";
}

struct InputErrorCase {
    const char* name;
    Comparison comparison;
    std::string InputTexts::*field;
    const char* object_name;
    const char* prompt;
};
void PrintTo(const InputErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class InputError : public ::testing::TestWithParam<InputErrorCase> {};

TEST_P(InputError, NamesTheFieldAndItsPrompt) {
    const InputErrorCase& c = GetParam();
    InputTexts inputs = inputs_of(example_for(c.comparison));
    inputs.*c.field = "12a";
    const auto error =
        error_of(calculate(c.comparison, inputs, records_of(example_for(c.comparison))));
    EXPECT_EQ(error.kind, CalculationError::Kind::Input);
    EXPECT_EQ(error.field, c.object_name);
    EXPECT_EQ(error.prompt, c.prompt);
    EXPECT_EQ(error.message(),
              std::string("Bitte geben Sie bei \"") + c.prompt + "\" eine Zahl ein.");
}

const InputErrorCase kInputErrors[] = {
    {"PetrolMileage", Comparison::Petrol, &InputTexts::mileage, "Text9", "Kilometerleistung:"},
    {"PetrolGasPrice", Comparison::Petrol, &InputTexts::gas_price, "Text10",
     "Preis pro Kilogramm Kraftstoff / Erdgas-H:"},
    {"PetrolPrice", Comparison::Petrol, &InputTexts::comparison_price, "Text11",
     "Preis pro Liter Kraftstoff / Benzin:"},
    {"PetrolSubsidy", Comparison::Petrol, &InputTexts::subsidy, "Text6",
     "Förderung durch Ihren Energieversorger:"},
    {"PetrolInsurance", Comparison::Petrol, &InputTexts::insurance, "Text7",
     "Reduzierung Ihres Versicherungstarifs:"},
    {"PetrolMaintenance", Comparison::Petrol, &InputTexts::maintenance, "Text8",
     "Wartungsmehrkosten Erdgasfahrzeug:"},
    {"DieselPrice", Comparison::Diesel, &InputTexts::comparison_price, "Text12",
     "Preis pro Liter Kraftstoff / Diesel:"},
    {"ConversionCost", Comparison::Conversion, &InputTexts::conversion_cost, "Text2",
     "Bitte geben Sie hier die Umrüstkosten ein:"},
    {"ConversionPetrolBefore", Comparison::Conversion, &InputTexts::petrol_before, "Text20",
     "Benzinverbrauch vor der Umrüstung:"},
    {"ConversionGasAfter", Comparison::Conversion, &InputTexts::gas_after, "Text22",
     "Gasverbrauch nach der Umrüstung:"},
    {"ConversionMileage", Comparison::Conversion, &InputTexts::mileage, "Text9",
     "Kilometerleistung:"},
    {"ConversionPetrolPrice", Comparison::Conversion, &InputTexts::comparison_price, "Text11",
     "Preis pro Liter Kraftstoff / Benzin:"},
};

INSTANTIATE_TEST_SUITE_P(Payback, InputError, ::testing::ValuesIn(kInputErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputError, FieldsNotReadAsNumbersAreNotChecked) {
    // The conversion never reads the petrol consumption after it.
    InputTexts conversion = inputs_of("Conversion");
    conversion.petrol_after = "x";
    EXPECT_TRUE(std::holds_alternative<PaybackResult>(
        calculate(Comparison::Conversion, conversion, records_of("Conversion"))));
}

TEST(InputError, EmptyInputCountsAsZero) {
    InputTexts zeros = inputs_of("Petrol");
    zeros.subsidy = "0";
    zeros.insurance = "0,00";
    InputTexts empty = inputs_of("Petrol");
    empty.subsidy = "";
    empty.insurance = "   ";
    EXPECT_EQ(shown_texts(result_of(calculate(Comparison::Petrol, empty, records_of("Petrol")))),
              shown_texts(result_of(calculate(Comparison::Petrol, zeros, records_of("Petrol")))));
}

struct CatalogueErrorCase {
    const char* name;
    Comparison comparison;
    bool in_gas_record;
    std::string catalogue::VehicleRecord::*field;
    const char* file;
    const char* field_name;
};
void PrintTo(const CatalogueErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueFieldError : public ::testing::TestWithParam<CatalogueErrorCase> {};

TEST_P(CatalogueFieldError, NamesFileLineAndField) {
    const CatalogueErrorCase& c = GetParam();
    Records records = records_of(example_for(c.comparison));
    records.gas.line = 3;
    records.comparison->line = 2;
    catalogue::VehicleRecord& record =
        c.in_gas_record ? static_cast<catalogue::VehicleRecord&>(records.gas) : *records.comparison;
    record.*c.field = "ca. 2000";
    const auto error =
        error_of(calculate(c.comparison, inputs_of(example_for(c.comparison)), records));
    const int line = c.in_gas_record ? 3 : 2;
    EXPECT_EQ(error.kind, CalculationError::Kind::CatalogueField);
    EXPECT_EQ(error.file, c.file);
    EXPECT_EQ(error.line, line);
    EXPECT_EQ(error.field, c.field_name);
    EXPECT_EQ(error.message(), std::string("Die Datei ") + c.file + " enthält in Zeile " +
                                   std::to_string(line) + " im Feld " + c.field_name +
                                   " keine Zahl.");
}

const CatalogueErrorCase kCatalogueErrors[] = {
    {"GasPrice", Comparison::Petrol, true, &catalogue::VehicleRecord::price_eur, "gas.txt",
     "price_eur"},
    {"PetrolPrice", Comparison::Petrol, false, &catalogue::VehicleRecord::price_eur, "benzin.txt",
     "price_eur"},
    {"DieselPrice", Comparison::Diesel, false, &catalogue::VehicleRecord::price_eur, "diesel.txt",
     "price_eur"},
    {"GasDisplacement", Comparison::Diesel, true, &catalogue::VehicleRecord::displacement_ccm,
     "gas.txt", "displacement_ccm"},
    {"DieselDisplacement", Comparison::Diesel, false, &catalogue::VehicleRecord::displacement_ccm,
     "diesel.txt", "displacement_ccm"},
};

INSTANTIATE_TEST_SUITE_P(Payback, CatalogueFieldError, ::testing::ValuesIn(kCatalogueErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueFieldError, PetrolShowsTheDisplacementAsStored) {
    Records records = records_of("Petrol");
    records.gas.displacement_ccm = "1,6 l";
    const auto result = result_of(calculate(Comparison::Petrol, inputs_of("Petrol"), records));
    EXPECT_EQ(result.gas.displacement, "1,6 l");
}

TEST(MissingComparison, PetrolAndDieselGiveAnErrorNamingTheFile) {
    for (const auto& [comparison, file] : {std::pair{Comparison::Petrol, "benzin.txt"},
                                           std::pair{Comparison::Diesel, "diesel.txt"}}) {
        Records records = records_of(example_for(comparison));
        records.n = 3;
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
    records.comparison.reset();
    const auto without =
        result_of(calculate(Comparison::Conversion, inputs_of("Conversion"), records));
    EXPECT_EQ(without.comparison.manufacturer, "");
    EXPECT_EQ(without.comparison.displacement, "");
    EXPECT_EQ(changed_texts(with, without),
              (std::vector<std::string>{"comparison.manufacturer", "comparison.displacement"}));
}

// Mended: without a positive balance and with a yearly saving of zero or
// less the car never pays off; the sentence says so and no year is shown.
struct NeverCase {
    const char* name;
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
    inputs.conversion_cost = "100";
    const auto result =
        result_of(calculate(Comparison::Conversion, inputs, records_of("Conversion")));
    EXPECT_EQ(result.years[4].balance, GetParam().balance_after_year_five);
    EXPECT_FALSE(result.payback.year);
    EXPECT_EQ(result.payback.sentence, "Ihr Erdgasfahrzeug amortisiert sich nicht.");
    EXPECT_EQ(result.payback.text, "");
}

const NeverCase kNeverCases[] = {
    {"NoSaving", "6", "-100,00"},
    {"YearlyLoss", "6,5", "-350,00"},
};

INSTANTIATE_TEST_SUITE_P(Payback, NeverPaysOff, ::testing::ValuesIn(kNeverCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace payback::testing
