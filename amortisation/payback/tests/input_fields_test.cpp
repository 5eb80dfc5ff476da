// What each comparison reads from its input screen, by the field names of
// its description.

#include "amortisation/payback/input_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace payback {
namespace {

// An input screen on which every field shows its own name.
std::string own_name(std::string_view field) {
    // Returning the field name itself lets each test see which field a comparison reads, not what
    // was typed.
    return std::string(field);
}

TEST(InputsFor, PetrolReadsThePetrolPriceAndTheDieselExtraCost) {
    const InputTexts in = inputs_for(Comparison::Petrol, own_name);
    // The petrol comparison pairs the petrol price Text11 with Text5, which the test name calls
    // the diesel extra cost.
    EXPECT_EQ(in.comparison_price, "Text11");
    EXPECT_EQ(in.switch_extra_cost, "Text5");
    EXPECT_EQ(in.subsidy, "Text6");
    EXPECT_EQ(in.insurance, "Text7");
    EXPECT_EQ(in.maintenance, "Text8");
    EXPECT_EQ(in.mileage, "Text9");
    EXPECT_EQ(in.gas_price, "Text10");
    // A field the comparison does not read stays empty.
    EXPECT_EQ(in.conversion_cost, "");
}

TEST(InputsFor, DieselReadsTheDieselPriceAndThePetrolExtraCost) {
    const InputTexts in = inputs_for(Comparison::Diesel, own_name);
    EXPECT_EQ(in.comparison_price, "Text12");
    // Diesel swaps both: it reads its own price and the petrol extra cost.
    EXPECT_EQ(in.switch_extra_cost, "Text3");
}

TEST(InputsFor, ConversionReadsItsOwnFieldsAndHasNoLink) {
    const InputTexts in = inputs_for(Comparison::Conversion, own_name);
    EXPECT_EQ(in.comparison_price, "Text11");
    // The conversion links to no other vehicle, so switch_extra_cost stays empty and its
    // conversion fields are read instead.
    EXPECT_EQ(in.switch_extra_cost, "");
    EXPECT_EQ(in.conversion_cost, "Text2");
    EXPECT_EQ(in.petrol_before, "Text20");
    EXPECT_EQ(in.petrol_after, "Text21");
    EXPECT_EQ(in.gas_after, "Text22");
}

TEST(InputField, ByName) {
    EXPECT_STREQ(input_field("Text12").prompt, "Preis pro Liter Kraftstoff / Diesel:");
    EXPECT_STREQ(input_field("Text22").prompt, "Gasverbrauch nach der Umrüstung:");
    // An unknown name throws std::out_of_range.
    EXPECT_THROW(input_field("Text99"), std::out_of_range);
}

// The what-if panel's period counts whole years within its range: nothing
// is rounded or cut, each refusal says why.
struct PeriodCase {
    const char* typed;
    // Set when the input is accepted; refused is set otherwise, and the loop checks whichever
    // applies.
    std::optional<double> years;
    std::optional<CalculationError::Kind> refused;
};

TEST(InputField, PeriodTakesWholeYearsWithinItsRange) {
    using Kind = CalculationError::Kind;
    // The range is 5 to 20 inclusive. Surrounding blanks are dropped and 12,0 counts as the whole
    // number 12. A point is refused with its own kind rather than read as a decimal mark.
    const PeriodCase cases[] = {
        {"5", 5, {}},
        {"20", 20, {}},
        {" 12 ", 12, {}},
        {"12,0", 12, {}},
        {"7,5", {}, Kind::WholeNumber},
        {"99", {}, Kind::InputRange},
        {"4", {}, Kind::InputRange},
        {"-8", {}, Kind::InputRange},
        {"", {}, Kind::EmptyInput},
        {"acht", {}, Kind::Input},
        {"7.5", {}, Kind::DecimalPoint},
    };
    for (const PeriodCase& c : cases) {
        const auto read = read_input(kPeriodField, c.typed);
        if (c.years) {
            ASSERT_TRUE(std::holds_alternative<double>(read)) << c.typed;
            EXPECT_EQ(std::get<double>(read), *c.years) << c.typed;
        } else {
            ASSERT_TRUE(std::holds_alternative<CalculationError>(read)) << c.typed;
            EXPECT_EQ(std::get<CalculationError>(read).kind, *c.refused) << c.typed;
        }
    }
    // The message names the field and its range, then after a blank line says why the typed text
    // was refused.
    const auto half = std::get<CalculationError>(read_input(kPeriodField, "7,5"));
    EXPECT_EQ(half.message(), "Bitte geben Sie bei „Zeitraum“ eine ganze Zahl von 5 bis "
                              "20\u00A0Jahren ein.\n\n„7,5“ ist keine ganze Zahl.");
    EXPECT_TRUE(half.is_input());
}

} // namespace
} // namespace payback
