// The comparison with the petrol model beyond its worked examples.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

// Runs further cases of the petrol comparison through expect_case, each starting from the "Petrol"
// worked example of the fixtures. A case gives its name, a function that changes the typed input
// texts or the catalogue records, the texts the result screen must then show, and optionally a
// check on the whole PaybackResult. The plain tests after the cases call calculate directly on
// inputs_of and records_of and inspect result_of.
class PetrolCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(PetrolCase, ShowsTheFigures) {
    expect_case("Petrol", GetParam());
}

const ResultCase kPetrolCases[] = {
    {"FractionalGasQuantityEntersTheCosts",
     [](InputTexts& in, Records&) { in.mileage = "12.500"; },
     {.mileage = "12.500",
      .gas_quantity = "587,5",
      .first_year_cost = "2.964,13",
      .yearly_cost = "514,13"}},
    {"FractionalMileageIsUsedAsTyped",
     [](InputTexts& in, Records&) { in.mileage = "12500,5"; },
     {.mileage = "12.500,5", .gas_quantity = "587,5235"}},
    {"HeavierGasConsumptionGivesNegativeCo2",
     [](InputTexts&, Records& r) {
         r.gas.consumption_h_gas = 7.0;
         r.comparison->consumption_liquid = 6.0;
     },
     {.co2 = "-1.272"},
     [](const PaybackResult& r) {
         // The CO2 figure stays signed rather than being clamped at zero, and its caption does not
         // change with the sign.
         EXPECT_EQ(r.co2.kg, -1272);
         EXPECT_EQ(r.co2.caption, kCo2Caption);
     }},
    {"SmallCataloguePrices",
     [](InputTexts&, Records& r) {
         r.gas.price_eur = "9990";
         // Prices below ten thousand still get a grouping point where one is needed, and two
         // decimals: 9.990,00 and 990,00.
         r.comparison->price_eur = "990";
     },
     {.gas_price = "9.990,00", .comparison_price = "990,00"}},
    {"CataloguePriceWithGroupingPointReadsTheSame",
     [](InputTexts&, Records& r) { r.gas.price_eur = "23.450"; },
     {.gas_price = "23.450,00", .balances = {"-1.095,40"}}},
    // Vg - Vc = 100 and K = G1 + 0: the balance of year 1 is exactly 0,00,
    // which does not count; year 2 is the first positive one.
    {"ZeroBalanceIsNotThePaybackYear",
     [](InputTexts& in, Records& r) {
         r.gas.price_eur = "21100";
         r.gas.consumption_h_gas = 5;
         r.comparison->consumption_liquid = 6;
         // The mileage is typed with a grouping point and read as ten thousand.
         in.mileage = "10.000";
         in.gas_price = "1";
         in.comparison_price = "1";
         in.maintenance = "0";
     },
     {.balances = {"0,00", "100,00"}, .payback = "zweiten"}},
    // Each balance is carried to 15 digits: B5 comes out as exactly zero
    // ("fünften"), where uncarried sums would leave -3.4e-13 ("sechsten").
    {"CarriedBalancesReachExactlyZero",
     [](InputTexts& in, Records& r) {
         r.gas.price_eur = "22773";
         r.gas.consumption_h_gas = 4.1;
         r.comparison->consumption_liquid = 5.9;
         in.mileage = "10.000";
         // Only the vehicles, the mileage and the maintenance change; the fuel prices stay those
         // of the example.
         in.maintenance = "0";
     },
     {.balances = {std::nullopt, std::nullopt, std::nullopt, "-354,60", "0,00"},
      .payback = "fünften"}},
    // After a subsidy of 351,9 the balance of year 3 is zero in decimal but
    // 5.7e-14 in binary: it shows 0,00, and the payback year is the fourth,
    // the first balance the user sees above zero.
    {"BalanceZeroToTheCentIsNotThePaybackYear",
     [](InputTexts& in, Records& r) {
         r.gas.price_eur = "23388";
         r.gas.consumption_h_gas = 6.9;
         r.comparison->price_eur = "22296";
         r.comparison->consumption_liquid = 6.5;
         in.maintenance = "50,00";
         // The balances then rise by 246,70 a year: -493,40, then -246,70, then 0,00 in year 3.
         in.subsidy = "351,9";
         in.mileage = "10.000";
         in.gas_price = "0,87";
         in.comparison_price = "1,38";
     },
     {.balances = {"-493,40", "-246,70", "0,00", "246,70", "493,40"}, .payback = "vierten"}},
    {"SubsidyInsuranceAndMaintenance",
     [](InputTexts& in, Records&) {
         in.subsidy = "500,00";
         in.insurance = "100";
         // Insurance is typed without decimals and the subsidy with them; both enter the costs
         // shown.
         in.maintenance = "0";
     },
     {.first_year_cost = "2.963,90", .yearly_cost = "1.013,90", .fuel_saving = "1.404,60"}},
    // 1410 kg at 0,7995 cost 1127.295: the amount rounds the half cent up.
    {"FourDecimalPriceRoundsTheAmount",
     [](InputTexts& in, Records&) { in.gas_price = "0,7995"; },
     {.yearly_cost = "1.177,30"},
     [](const PaybackResult& r) { EXPECT_EQ(r.inputs.gas_price, "0,7995"); }},
    // A price typed without its cents shows them, as prices are written.
    {"PricesShowTheirCents",
     [](InputTexts& in, Records&) {
         in.gas_price = "0,8";
         in.comparison_price = "1,2";
     },
     {},
     [](const PaybackResult& r) {
         EXPECT_EQ(r.inputs.gas_price, "0,80");
         EXPECT_EQ(r.inputs.comparison_price, "1,20");
     }},
};

// The case name becomes the gtest test name, so it must consist of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Petrol, PetrolCase, ::testing::ValuesIn(kPetrolCases),
                         [](const auto& info) { return info.param.name; });

TEST(Petrol, MileageWithAndWithoutGroupingPointGiveTheSameResult) {
    InputTexts plain = inputs_of("Petrol");
    // Typed without a grouping point; every shown text must match that of the unchanged example.
    plain.mileage = "30000";
    const auto a =
        result_of(calculate(Comparison::Petrol, inputs_of("Petrol"), records_of("Petrol")));
    const auto b = result_of(calculate(Comparison::Petrol, plain, records_of("Petrol")));
    EXPECT_EQ(shown_texts(a), shown_texts(b));
}

TEST(Petrol, LinkToDieselFollowsTheDieselNote) {
    // Builds the result with only the diesel extra-cost field changed and returns whether the link
    // to the diesel comparison is visible.
    const auto link = [](const std::string& diesel_extra_cost) {
        InputTexts inputs = inputs_of("Petrol");
        inputs.switch_extra_cost = diesel_extra_cost;
        return result_of(calculate(Comparison::Petrol, inputs, records_of("Petrol"))).link_visible;
    };
    EXPECT_TRUE(link("950,00"));
    EXPECT_FALSE(link("Kein vergleichbares Dieselfahrzeug vorhanden"));
    // Only the whole note hides the link.
    EXPECT_TRUE(link("kein vergleichbares Dieselfahrzeug vorhanden"));
    // The petrol note in the diesel field does not hide the link either, since it is not the
    // diesel note.
    EXPECT_TRUE(link("Kein vergleichbares Benzinfahrzeug vorhanden"));
}

TEST(Petrol, ShowsBothVehiclesAndTheInputs) {
    const auto r =
        result_of(calculate(Comparison::Petrol, inputs_of("Petrol"), records_of("Petrol")));
    EXPECT_EQ(r.gas.manufacturer, "Opel");
    EXPECT_EQ(r.gas.model, "Zafira 1.6 CNG");
    EXPECT_EQ(r.gas.engine, "Erdgas");
    EXPECT_EQ(r.gas.displacement, "1600");
    EXPECT_EQ(r.gas.gas_consumption, "4,7");
    // A whole consumption shows without decimals and a fractional one with a decimal comma: 7 but
    // 4,7.
    EXPECT_EQ(r.gas.liquid_consumption, "7");
    EXPECT_EQ(r.comparison.manufacturer, "Opel");
    EXPECT_EQ(r.comparison.model, "Zafira 1.6");
    EXPECT_EQ(r.comparison.engine, "Benzin");
    EXPECT_EQ(r.comparison.displacement, "1600");
    EXPECT_EQ(r.comparison.liquid_consumption, "7,3");
    EXPECT_EQ(r.inputs.fuel, "H-Gas");
    EXPECT_EQ(r.inputs.gas_price, "0,79");
    EXPECT_EQ(r.inputs.comparison_price, "1,15");
    // Against a petrol model there is no vehicle-tax saving at all, not a zero one.
    EXPECT_FALSE(r.tax_saving.has_value());
    EXPECT_TRUE(r.co2.shown);
    EXPECT_EQ(r.co2.caption, kCo2Caption);
    // The sentence carries the ordinal year word: year 2.0 gives "zweiten".
    EXPECT_EQ(r.payback.sentence, "Ihr Erdgasfahrzeug amortisiert sich im zweiten Jahr.");
    EXPECT_EQ(r.payback.year, 2.0);
}

TEST(Petrol, CatalogueTextsAreShownAsUtf8) {
    Records records = records_of("Petrol");
    records.gas.manufacturer = "M\xFC"
                               "ller";
    // Catalogue text comes in a single-byte code page: 0xFC, 0xE9 and 0x80 must appear as ü, é and
    // € in UTF-8, their Windows-1252 meanings.
    records.comparison->model = "Caf\xE9 \x80";
    const auto result = result_of(calculate(Comparison::Petrol, inputs_of("Petrol"), records));
    EXPECT_EQ(result.gas.manufacturer, "Müller");
    EXPECT_EQ(result.comparison.model, "Café €");
}

} // namespace
} // namespace payback::testing
