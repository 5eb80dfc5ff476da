// What the calculation says instead of a result when its inputs hold no
// figures, and the inputs it accepts although they look odd.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

Records example_for(Comparison comparison) {
    switch (comparison) {
    case Comparison::Petrol:
        return petrol_example();
    case Comparison::Diesel:
        return diesel_example();
    case Comparison::Conversion:
        return conversion_example();
    }
    return {};
}

InputTexts inputs_for(Comparison comparison) {
    return comparison == Comparison::Conversion ? conversion_inputs() : cost_inputs();
}

CalculationError error_of(const Outcome& outcome) {
    if (const auto* error = std::get_if<CalculationError>(&outcome)) {
        return *error;
    }
    ADD_FAILURE() << "expected an error, got a result";
    return {};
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
    InputTexts inputs = inputs_for(c.comparison);
    inputs.*c.field = "12a";
    const auto error = error_of(calculate(c.comparison, inputs, example_for(c.comparison)));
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
    {"PetrolPrice", Comparison::Petrol, &InputTexts::petrol_price, "Text11",
     "Preis pro Liter Kraftstoff / Benzin:"},
    {"PetrolSubsidy", Comparison::Petrol, &InputTexts::subsidy, "Text6",
     "Förderung durch Ihren Energieversorger:"},
    {"PetrolInsurance", Comparison::Petrol, &InputTexts::insurance, "Text7",
     "Reduzierung Ihres Versicherungstarifs:"},
    {"PetrolMaintenance", Comparison::Petrol, &InputTexts::maintenance, "Text8",
     "Wartungsmehrkosten Erdgasfahrzeug:"},
    {"DieselPrice", Comparison::Diesel, &InputTexts::diesel_price, "Text12",
     "Preis pro Liter Kraftstoff / Diesel:"},
    {"ConversionCost", Comparison::Conversion, &InputTexts::conversion_cost, "Text2",
     "Bitte geben Sie hier die Umrüstkosten ein:"},
    {"ConversionPetrolBefore", Comparison::Conversion, &InputTexts::petrol_before, "Text20",
     "Benzinverbrauch vor der Umrüstung:"},
    {"ConversionGasAfter", Comparison::Conversion, &InputTexts::gas_after, "Text22",
     "Gasverbrauch nach der Umrüstung:"},
    {"ConversionMileage", Comparison::Conversion, &InputTexts::mileage, "Text9",
     "Kilometerleistung:"},
};

INSTANTIATE_TEST_SUITE_P(Payback, InputError, ::testing::ValuesIn(kInputErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputError, FieldsNotReadAsNumbersAreNotChecked) {
    // The petrol screen never reads the diesel price, the conversion never
    // reads the petrol consumption after it.
    InputTexts inputs = cost_inputs();
    inputs.diesel_price = "x";
    EXPECT_TRUE(std::holds_alternative<PaybackResult>(
        calculate(Comparison::Petrol, inputs, petrol_example())));
    InputTexts conversion = conversion_inputs();
    conversion.petrol_after = "x";
    EXPECT_TRUE(std::holds_alternative<PaybackResult>(
        calculate(Comparison::Conversion, conversion, conversion_example())));
}

TEST(InputError, EmptyInputCountsAsZero) {
    InputTexts zeros = cost_inputs();
    zeros.subsidy = "0";
    zeros.insurance = "0,00";
    InputTexts empty = cost_inputs();
    empty.subsidy = "";
    empty.insurance = "   ";
    EXPECT_EQ(result_of(calculate(Comparison::Petrol, empty, petrol_example())).texts,
              result_of(calculate(Comparison::Petrol, zeros, petrol_example())).texts);
}

struct CatalogueErrorCase {
    const char* name;
    Comparison comparison;
    bool in_gas_record;
    std::string catalogue::VehicleRecord::*field;
    const char* file;
    int line;
    const char* field_name;
};
void PrintTo(const CatalogueErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueFieldError : public ::testing::TestWithParam<CatalogueErrorCase> {};

TEST_P(CatalogueFieldError, NamesFileLineAndField) {
    const CatalogueErrorCase& c = GetParam();
    Records records = example_for(c.comparison);
    catalogue::VehicleRecord& record =
        c.in_gas_record ? static_cast<catalogue::VehicleRecord&>(records.gas) : *records.comparison;
    record.*c.field = "ca. 2000";
    const auto error = error_of(calculate(c.comparison, inputs_for(c.comparison), records));
    EXPECT_EQ(error.kind, CalculationError::Kind::CatalogueField);
    EXPECT_EQ(error.file, c.file);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.field, c.field_name);
    EXPECT_EQ(error.message(), std::string("Die Datei ") + c.file + " enthält in Zeile " +
                                   std::to_string(c.line) + " im Feld " + c.field_name +
                                   " keine Zahl.");
}

const CatalogueErrorCase kCatalogueErrors[] = {
    {"GasPrice", Comparison::Petrol, true, &catalogue::VehicleRecord::price_eur, "gas.txt", 1,
     "price_eur"},
    {"PetrolPrice", Comparison::Petrol, false, &catalogue::VehicleRecord::price_eur, "benzin.txt",
     2, "price_eur"},
    {"DieselPrice", Comparison::Diesel, false, &catalogue::VehicleRecord::price_eur, "diesel.txt",
     2, "price_eur"},
    {"GasDisplacement", Comparison::Diesel, true, &catalogue::VehicleRecord::displacement_ccm,
     "gas.txt", 1, "displacement_ccm"},
    {"DieselDisplacement", Comparison::Diesel, false, &catalogue::VehicleRecord::displacement_ccm,
     "diesel.txt", 2, "displacement_ccm"},
};

INSTANTIATE_TEST_SUITE_P(Payback, CatalogueFieldError, ::testing::ValuesIn(kCatalogueErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueFieldError, PetrolShowsTheDisplacementAsStored) {
    Records records = petrol_example();
    records.gas.displacement_ccm = "1,6 l";
    const auto result = result_of(calculate(Comparison::Petrol, cost_inputs(), records));
    EXPECT_EQ(result.text("Text4"), "1,6 l");
}

TEST(MissingComparison, PetrolAndDieselGiveAnErrorNamingTheFile) {
    for (const auto& [comparison, file] : {std::pair{Comparison::Petrol, "benzin.txt"},
                                           std::pair{Comparison::Diesel, "diesel.txt"}}) {
        Records records = example_for(comparison);
        records.comparison.reset();
        const auto error = error_of(calculate(comparison, cost_inputs(), records));
        EXPECT_EQ(error.kind, CalculationError::Kind::MissingComparison);
        EXPECT_EQ(error.file, file);
        EXPECT_EQ(error.n, 3);
        EXPECT_EQ(error.message(), std::string("Die Datei ") + file +
                                       " enthält kein Vergleichsfahrzeug zum Erdgasfahrzeug in "
                                       "Zeile 3 der Datei gas.txt.");
    }
}

TEST(MissingComparison, ConversionLeavesTheCounterpartEmpty) {
    Records records = conversion_example();
    const auto with = result_of(calculate(Comparison::Conversion, conversion_inputs(), records));
    records.comparison.reset();
    const auto without = result_of(calculate(Comparison::Conversion, conversion_inputs(), records));
    EXPECT_EQ(without.text("Text8"), "");
    EXPECT_EQ(without.text("Text11"), "");
    EXPECT_EQ(changed_fields(with, without), (std::vector<std::string>{"Text11", "Text8"}));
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
    InputTexts inputs = conversion_inputs();
    inputs.mileage = "10.000";
    inputs.petrol_before = "6";
    inputs.gas_after = GetParam().gas_after;
    inputs.gas_price = "1";
    inputs.petrol_price = "1";
    inputs.maintenance = "0";
    inputs.conversion_cost = "100";
    const auto result = result_of(calculate(Comparison::Conversion, inputs, conversion_example()));
    EXPECT_EQ(result.text("Text65"), GetParam().balance_after_year_five);
    EXPECT_FALSE(result.payback_year);
    EXPECT_EQ(result.label17_caption, "Ihr Erdgasfahrzeug amortisiert sich nicht.");
    EXPECT_FALSE(result.text81_visible);
    EXPECT_EQ(result.text("Text81"), "");
}

const NeverCase kNeverCases[] = {
    {"NoSaving", "6", "-100,00"},
    {"YearlyLoss", "6,5", "-350,00"},
};

INSTANTIATE_TEST_SUITE_P(Payback, NeverPaysOff, ::testing::ValuesIn(kNeverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationError, FileErrorMessageIsTheCatalogueSentence) {
    CalculationError error;
    error.kind = CalculationError::Kind::File;
    error.file = "gas.txt";
    error.reason = "fehlt im Katalogordner /tmp/x.";
    EXPECT_EQ(error.message(), "Die Datei gas.txt fehlt im Katalogordner /tmp/x.");
}

} // namespace
} // namespace payback::testing
