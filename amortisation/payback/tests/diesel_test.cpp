// The comparison with the diesel model: the petrol calculation with diesel
// figures, the vehicle-tax saving and the CO2 message.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

PaybackResult diesel_result(const InputTexts& inputs, const Records& records) {
    return result_of(calculate(Comparison::Diesel, inputs, records));
}

class DieselCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DieselCase, ShowsTheFigures) {
    expect_case(Comparison::Diesel, cost_inputs(), diesel_example(), GetParam());
}

const ResultCase kDieselCases[] = {
    {"WorkedExample", [](InputTexts&, Records&) {},
     Expected{{"Text5", "23.450,00"},
              {"Text10", "Diesel"},
              {"Text11", "1900"},
              {"Text12", "22.500,00"},
              {"Text13", "5,5"},
              {"Text17", "0,95"},
              {"Text81", "dritten"},
              {"Text82", "453,60"},
              {"Text83", "651"},
              {"Text84", "185,36"}} +
         table_rows("1.410", "2.113,90", "1.163,90", "1.650", "1.567,50",
                    {"-546,40", "-142,80", "260,80", "664,40", "1.068,00"})},
    {"LowDieselConsumption",
     [](InputTexts&, Records& r) { r.comparison->consumption_liquid = 4.5; },
     // S = 1.282,50 - 1.163,90 = 118.6
     Expected{{"Text24", "1.282,50"},
              {"Text62", "1.163,90"},
              {"Text64", "1.282,50"},
              {"Text65", "-357,00"},
              {"Text81", "neunten"}}},
    {"SmallDieselAgainstLargeGasEngineCostsTax",
     [](InputTexts&, Records& r) {
         r.comparison->displacement_ccm = "1000";
         r.gas.displacement_ccm = "3000";
     },
     Expected{{"Text84", "-48,10"}}},
    {"TaxSaving1400Against1600",
     [](InputTexts&, Records& r) { r.comparison->displacement_ccm = "1400"; },
     Expected{{"Text84", "108,16"}}},
    {"TaxSavingIsRoundedToCents",
     [](InputTexts&, Records& r) {
         r.comparison->displacement_ccm = "1896";
         r.gas.displacement_ccm = "1598";
     },
     Expected{{"Text84", "184,88"}}},
    {"DisplacementWithGroupingPoint",
     [](InputTexts&, Records& r) { r.comparison->displacement_ccm = "1.900"; },
     Expected{{"Text11", "1.900"}, {"Text84", "185,36"}}},
};

INSTANTIATE_TEST_SUITE_P(Diesel, DieselCase, ::testing::ValuesIn(kDieselCases),
                         [](const auto& info) { return info.param.name; });

// At 100 km a year: 1 l diesel against 1 kg gas leaves Z = 0, against 0.8 kg Z = 1.
struct Co2Case {
    const char* name;
    const char* mileage;
    double diesel_consumption;
    double gas_consumption;
    bool shown;
    const char* text;
};
void PrintTo(const Co2Case& c, std::ostream* out) {
    *out << c.name;
}

class DieselCo2 : public ::testing::TestWithParam<Co2Case> {};

TEST_P(DieselCo2, ShowsTheFigureFromOneKgOnly) {
    const Co2Case& c = GetParam();
    InputTexts inputs = cost_inputs();
    Records records = diesel_example();
    records.comparison->consumption_liquid = c.diesel_consumption;
    records.gas.consumption_h_gas = c.gas_consumption;
    inputs.mileage = c.mileage;
    const auto result = diesel_result(inputs, records);
    EXPECT_EQ(result.co2_visible, c.shown);
    EXPECT_EQ(result.label16_caption, c.shown ? kCo2Caption : kNoCo2Caption);
    // A hidden figure keeps its unformatted text.
    EXPECT_EQ(result.text("Text83"), c.text);
}

const Co2Case kCo2Cases[] = {
    {"Reduction651", "30.000", 5.5, 4.7, true, "651"},
    {"Minus150", "30.000", 4.5, 4.7, false, "-150"},
    {"Zero", "100", 1.0, 1.0, false, "0"},
    {"One", "100", 1.0, 0.8, true, "1"},
};

INSTANTIATE_TEST_SUITE_P(Diesel, DieselCo2, ::testing::ValuesIn(kCo2Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Diesel, TaxSavingLeavesTheTableAlone) {
    Records records = diesel_example();
    const auto before = diesel_result(cost_inputs(), records);
    records.gas.displacement_ccm = "2400";
    records.comparison->displacement_ccm = "1200";
    const auto after = diesel_result(cost_inputs(), records);
    EXPECT_EQ(changed_fields(before, after),
              (std::vector<std::string>{"Text11", "Text4", "Text84"}));
    EXPECT_EQ(before.payback_year, after.payback_year);
}

TEST(Diesel, LinkToPetrolFollowsThePetrolNote) {
    InputTexts inputs = cost_inputs();
    EXPECT_TRUE(diesel_result(inputs, diesel_example()).link_visible);
    inputs.petrol_extra_cost = kNoPetrolModel;
    EXPECT_FALSE(diesel_result(inputs, diesel_example()).link_visible);
    inputs.petrol_extra_cost = "2.450,00";
    inputs.diesel_extra_cost = kNoDieselModel;
    EXPECT_TRUE(diesel_result(inputs, diesel_example()).link_visible);
}

TEST(Diesel, UsesTheDieselPriceNotThePetrolPrice) {
    InputTexts inputs = cost_inputs();
    inputs.petrol_price = "9,99";
    const auto result = diesel_result(inputs, diesel_example());
    EXPECT_EQ(result.text("Text17"), "0,95");
    EXPECT_EQ(result.text("Text24"), "1.567,50");
}

} // namespace
} // namespace payback::testing
