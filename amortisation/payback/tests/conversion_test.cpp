// The conversion payback beyond its worked examples: the converted car
// against the same car on petrol.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace payback::testing {
namespace {

// Checks the conversion comparison beyond its worked examples: the car's own petrol use before and
// its gas use after the conversion take the place of a catalogue counterpart. ResultCase rows edit
// the fixture inputs and hand their expectations to expect_case. ChangeCase rows each edit one
// input and compare the names of the shown texts that differ from the unchanged result. Single
// tests check the vehicles shown, a negative CO2 figure, and that the stored counterpart price is
// ignored. Every result comes from conversion_result, which runs calculate for the conversion and
// unwraps it with result_of.
PaybackResult conversion_result(const InputTexts& inputs, const Records& records) {
    return result_of(calculate(Comparison::Conversion, inputs, records));
}

// Mileage 10.000, 5 kg gas at 1 € against 6 l petrol at 1 €, no maintenance:
// the conversion saves 100,00 a year.
void hundred_a_year(InputTexts& in) {
    // The derivation of the 100,00: 10.000 km at 5 kg per 100 km is 500 kg, costing 500 €, and at
    // 6 l it is 600 l, costing 600 €.
    in.mileage = "10.000";
    in.gas_after = "5";
    in.petrol_before = "6";
    in.gas_price = "1";
    in.comparison_price = "1";
    in.maintenance = "0";
}

class ConversionCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ConversionCase, ShowsTheFigures) {
    expect_case("Conversion", GetParam());
}

// An ungrouped "2500" and "2500,004" both read as 2.500,00, which the conversion shows in the
// comparison's price cell, and both give the same first-year cost.
const ResultCase kConversionCases[] = {
    {"FractionalGasQuantityEntersTheCosts",
     [](InputTexts& in, Records&) {
         in.mileage = "25.000";
         // 25.000 km at 4,35 kg per 100 km gives 25.000 × 4,35 / 100 = 1.087,5 kg, so the decimal
         // part reaches both the quantity and the shown consumption.
         in.gas_after = "4,35";
     },
     {.gas_quantity = "1.087,5", .yearly_cost = "909,13"},
     [](const PaybackResult& r) { EXPECT_EQ(r.gas.gas_consumption, "4,35"); }},
    {"UngroupedCostTextReadsTheSame",
     [](InputTexts& in, Records&) { in.conversion_cost = "2500"; },
     {.comparison_price = "2.500,00", .first_year_cost = "3.853,50"}},
    {"CostWithCentsIsRoundedToTheShownAmount",
     [](InputTexts& in, Records&) { in.conversion_cost = "2500,004"; },
     {.comparison_price = "2.500,00", .first_year_cost = "3.853,50"}},
    {"PositiveFirstYear",
     [](InputTexts& in, Records&) {
         hundred_a_year(in);
         // With no conversion cost, the first year's saving of 100,00 is already the balance, so
         // the car pays off in the first year.
         in.conversion_cost = "0";
     },
     {.balances = {"100,00"}, .payback = "ersten"}},
    {"ZeroBalanceAfterYearFive",
     [](InputTexts& in, Records&) {
         hundred_a_year(in);
         // 500 € repaid at 100 € a year gives -400, -300, -200, -100 and then 0,00. A balance of
         // exactly zero counts as paid off, in the fifth year. Only years four and five carry
         // expected balances.
         in.conversion_cost = "500";
     },
     {.balances = {std::nullopt, std::nullopt, std::nullopt, "-100,00", "0,00"},
      .payback = "fünften"}},
};

INSTANTIATE_TEST_SUITE_P(Conversion, ConversionCase, ::testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return info.param.name; });

// Builds the shown-text names of one table column for the given years, counted from 0. For
// example, "balance" with {0, 1} gives "years[0].balance" and "years[1].balance".
std::vector<std::string> table_column(const char* member, std::initializer_list<int> years) {
    std::vector<std::string> names;
    for (const int year : years) {
        names.push_back("years[" + std::to_string(year) + "]." + member);
    }
    return names;
}

// Concatenates the name lists in the order given and keeps duplicates.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct ChangeCase {
    const char* name;
    std::function<void(InputTexts&)> change;
    // Names of the shown texts expected to differ after change. Their order does not matter
    // because the test sorts both lists.
    std::vector<std::string> changed;
};
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ConversionChange, ChangesOnlyTheFiguresItEnters) {
    InputTexts inputs = inputs_of("Conversion");
    const auto before = conversion_result(inputs, records_of("Conversion"));
    GetParam().change(inputs);
    const auto after = conversion_result(inputs, records_of("Conversion"));
    auto changed = changed_texts(before, after);
    // changed_texts may report names in its own order, so both lists are sorted before the
    // comparison.
    std::sort(changed.begin(), changed.end());
    auto expected = GetParam().changed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
}

// The conversion cost changes year one's gas cost, every balance and the payback wording. The
// subsidy moves only year one and the balances, while insurance and maintenance move every year's
// gas cost. A petrol consumption after the conversion enters no figure at all.
const ChangeCase kChangeCases[] = {
    {"PetrolAfterConversionIsShownOnly",
     [](InputTexts& in) { in.petrol_after = "2,5"; },
     {"gas.liquid_consumption"}},
    {"ConversionCostActsOnYearOne", [](InputTexts& in) { in.conversion_cost = "3.000,00"; },
     joined({{"comparison.price", "years[0].gas_cost", "payback.text", "payback.sentence"},
             table_column("balance", {0, 1, 2, 3, 4})})},
    {"SubsidyActsOnYearOne", [](InputTexts& in) { in.subsidy = "100,00"; },
     joined({{"years[0].gas_cost"}, table_column("balance", {0, 1, 2, 3, 4})})},
    {"InsuranceActsOnEveryYear", [](InputTexts& in) { in.insurance = "10,00"; },
     joined({table_column("gas_cost", {0, 1, 2, 3, 4}), table_column("balance", {0, 1, 2, 3, 4})})},
    {"MaintenanceActsOnEveryYear", [](InputTexts& in) { in.maintenance = "60,00"; },
     joined({table_column("gas_cost", {0, 1, 2, 3, 4}), table_column("balance", {0, 1, 2, 3, 4})})},
};

INSTANTIATE_TEST_SUITE_P(Conversion, ConversionChange, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, ShowsTheCarBeforeAndAfterWithoutLinkAndTaxSaving) {
    const auto r = conversion_result(inputs_of("Conversion"), records_of("Conversion"));
    EXPECT_EQ(r.gas.manufacturer, "Ihr Fahrzeug");
    EXPECT_EQ(r.gas.engine, "Erdgas");
    EXPECT_EQ(r.gas.gas_consumption, "5,5");
    EXPECT_EQ(r.gas.liquid_consumption, "1");
    EXPECT_EQ(r.comparison.manufacturer, "Ihr Fahrzeug");
    EXPECT_EQ(r.comparison.engine, "Benzin");
    EXPECT_EQ(r.comparison.displacement, "1400");
    EXPECT_EQ(r.comparison.liquid_consumption, "8");
    // For the conversion, the comparison price input is the petrol price, which is 1,15 € per
    // litre in this fixture.
    EXPECT_EQ(r.inputs.comparison_price, "1,15");
    // The result has no model, gas engine size or gas price to show.
    EXPECT_EQ(r.gas.model, "");
    EXPECT_EQ(r.gas.displacement, "");
    EXPECT_EQ(r.gas.price, "");
    EXPECT_FALSE(r.link_visible);
    EXPECT_FALSE(r.tax_saving.has_value());
}

TEST(Conversion, NegativeCo2IsShownUnchanged) {
    InputTexts inputs = inputs_of("Conversion");
    // 7 kg of gas against 6 l of petrol raises the CO2 output. Unlike in the diesel comparison,
    // the negative figure stays shown with the normal caption.
    inputs.gas_after = "7";
    inputs.petrol_before = "6";
    const auto result = conversion_result(inputs, records_of("Conversion"));
    EXPECT_EQ(result.co2.text, "-1.272");
    EXPECT_TRUE(result.co2.shown);
    EXPECT_EQ(result.co2.caption, kCo2Caption);
}

TEST(Conversion, StoredPriceOfTheCounterpartPlaysNoPart) {
    Records records = records_of("Conversion");
    // The counterpart's stored price is unreadable, yet the comparison's price cell shows the
    // conversion cost from the inputs.
    records.comparison->price_eur = "not a price";
    const auto result = conversion_result(inputs_of("Conversion"), records);
    EXPECT_EQ(result.comparison.price, "2.500,00");
}

} // namespace
} // namespace payback::testing
