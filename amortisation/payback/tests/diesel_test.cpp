// The comparison with the diesel model beyond its worked examples: the
// vehicle-tax saving and the CO2 message.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

// Checks the diesel comparison beyond its worked examples: the vehicle-tax saving taken from both
// engine sizes, when the CO2 reduction is shown, and when the link to the petrol comparison
// appears. DieselCase rows edit the catalogue records and pass their expectations to expect_case.
// DieselCo2 rows set the consumptions and the mileage and check the figure, caption and visibility
// together. Every result comes from diesel_result, which runs calculate for the diesel comparison
// and unwraps it with result_of.
PaybackResult diesel_result(const InputTexts& inputs, const Records& records) {
    return result_of(calculate(Comparison::Diesel, inputs, records));
}

class DieselCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DieselCase, ShowsTheFigures) {
    expect_case("Diesel", GetParam());
}

// Engine sizes are catalogue texts. "1.900" reads as 1900 for the tax but is shown as stored,
// grouping point included.
const ResultCase kDieselCases[] = {
    {"SmallDieselAgainstLargeGasEngineCostsTax",
     [](InputTexts&, Records& r) {
         // A 1000 ccm diesel against a 3000 ccm gas engine gives a negative saving: the gas car
         // costs 48,10 more in tax.
         r.comparison->displacement_ccm = "1000";
         r.gas.displacement_ccm = "3000";
     },
     {.tax_saving = "-48,10"}},
    {"TaxSaving1400Against1600",
     [](InputTexts&, Records& r) { r.comparison->displacement_ccm = "1400"; },
     {.tax_saving = "108,16"}},
    {"TaxSavingIsRoundedToCents",
     [](InputTexts&, Records& r) {
         // These two sizes give a saving that has to be rounded to be shown as 184,88.
         r.comparison->displacement_ccm = "1896";
         r.gas.displacement_ccm = "1598";
     },
     {.tax_saving = "184,88"}},
    {"DisplacementWithGroupingPoint",
     [](InputTexts&, Records& r) { r.comparison->displacement_ccm = "1.900"; },
     {.tax_saving = "185,36"},
     [](const PaybackResult& r) { EXPECT_EQ(r.comparison.displacement, "1.900"); }},
};

INSTANTIATE_TEST_SUITE_P(Diesel, DieselCase, ::testing::ValuesIn(kDieselCases),
                         [](const auto& info) { return info.param.name; });

// At 100 km a year: 1 l diesel against 1 kg gas leaves Z = 0, against 0.8 kg Z = 1.
struct Co2Case {
    const char* name;
    const char* mileage;
    // The consumptions are set directly on the records as doubles rather than typed as input
    // texts.
    double diesel_consumption;
    double gas_consumption;
    // Decides both the visibility and which caption is expected, kCo2Caption or kNoCo2Caption.
    bool shown;
    // The expected text, compared even when the figure is hidden.
    const char* text;
};
void PrintTo(const Co2Case& c, std::ostream* out) {
    *out << c.name;
}

class DieselCo2 : public ::testing::TestWithParam<Co2Case> {};

TEST_P(DieselCo2, ShowsTheFigureFromOneKgOnly) {
    const Co2Case& c = GetParam();
    InputTexts inputs = inputs_of("Diesel");
    Records records = records_of("Diesel");
    records.comparison->consumption_liquid = c.diesel_consumption;
    records.gas.consumption_h_gas = c.gas_consumption;
    inputs.mileage = c.mileage;
    const auto result = diesel_result(inputs, records);
    EXPECT_EQ(result.co2.shown, c.shown);
    EXPECT_EQ(result.co2.caption, c.shown ? kCo2Caption : kNoCo2Caption);
    // A hidden figure keeps its unformatted text.
    EXPECT_EQ(result.co2.text, c.text);
}

// Only figures of 1 or more are shown: 651 and 1 are shown, -150 and 0 are not.
const Co2Case kCo2Cases[] = {
    {"Reduction651", "30.000", 5.5, 4.7, true, "651"},
    {"Minus150", "30.000", 4.5, 4.7, false, "-150"},
    {"Zero", "100", 1.0, 1.0, false, "0"},
    {"One", "100", 1.0, 0.8, true, "1"},
};

INSTANTIATE_TEST_SUITE_P(Diesel, DieselCo2, ::testing::ValuesIn(kCo2Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Diesel, TaxSavingLeavesTheTableAlone) {
    Records records = records_of("Diesel");
    const auto before = diesel_result(inputs_of("Diesel"), records);
    // The engine sizes feed only the tax saving, so the payback year must stay the same.
    records.gas.displacement_ccm = "2400";
    records.comparison->displacement_ccm = "1200";
    const auto after = diesel_result(inputs_of("Diesel"), records);
    // The expected names are compared unsorted, so changed_texts must report them in exactly this
    // order.
    EXPECT_EQ(
        changed_texts(before, after),
        (std::vector<std::string>{"gas.displacement", "comparison.displacement", "tax_saving"}));
    EXPECT_EQ(before.payback.year, after.payback.year);
}

TEST(Diesel, LinkToPetrolFollowsThePetrolNote) {
    const auto link = [](const std::string& petrol_extra_cost) {
        InputTexts inputs = inputs_of("Diesel");
        // switch_extra_cost holds either an amount or a note that no comparable vehicle exists.
        // Only the petrol note hides the link; the diesel note does not.
        inputs.switch_extra_cost = petrol_extra_cost;
        return diesel_result(inputs, records_of("Diesel")).link_visible;
    };
    EXPECT_TRUE(link("2.450,00"));
    EXPECT_FALSE(link("Kein vergleichbares Benzinfahrzeug vorhanden"));
    EXPECT_TRUE(link("Kein vergleichbares Dieselfahrzeug vorhanden"));
}

TEST(Diesel, ShowsTheDieselModel) {
    const auto r = diesel_result(inputs_of("Diesel"), records_of("Diesel"));
    EXPECT_EQ(r.comparison.engine, "Diesel");
    EXPECT_EQ(r.comparison.displacement, "1900");
    EXPECT_EQ(r.comparison.liquid_consumption, "5,5");
    // 0,95 is this fixture's diesel price, shown among the inputs.
    EXPECT_EQ(r.inputs.comparison_price, "0,95");
}

} // namespace
} // namespace payback::testing
