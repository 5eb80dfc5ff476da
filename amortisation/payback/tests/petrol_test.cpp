// The comparison with the petrol model, field by field as the screen shows it.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

class PetrolCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(PetrolCase, ShowsTheFigures) {
    expect_case(Comparison::Petrol, cost_inputs(), petrol_example(), GetParam());
}

const ResultCase kPetrolCases[] = {
    {"WorkedExample", [](InputTexts&, Records&) {},
     Expected{{"Text1", "Opel"},      {"Text2", "Zafira 1.6 CNG"}, {"Text3", "Erdgas"},
              {"Text4", "1600"},      {"Text5", "23.450,00"},      {"Text6", "4,7"},
              {"Text7", "7"},         {"Text8", "Opel"},           {"Text9", "Zafira 1.6"},
              {"Text10", "Benzin"},   {"Text11", "1600"},          {"Text12", "21.000,00"},
              {"Text13", "7,3"},      {"Text14", "30.000"},        {"Text15", "H-Gas"},
              {"Text16", "0,79"},     {"Text17", "1,15"},          {"Text81", "zweiten"},
              {"Text82", "1.404,60"}, {"Text83", "1.501"}} +
         table_rows("1.410", "3.613,90", "1.163,90", "2.190", "2.518,50",
                    {"-1.095,40", "259,20", "1.613,80", "2.968,40", "4.323,00"})},
    {"Mileage10000PaysOffInTheSixthYear", [](InputTexts& in, Records&) { in.mileage = "10.000"; },
     Expected{{"Text14", "10.000"}, {"Text81", "sechsten"}} +
         table_rows("470", "2.871,30", "421,30", "730", "839,50",
                    {"-2.031,80", "-1.613,60", "-1.195,40", "-777,20", "-359,00"})},
    {"Mileage5000PaysOffInYear14", [](InputTexts& in, Records&) { in.mileage = "5.000"; },
     // S = 419,75 - 235,65 = 184.1
     Expected{{"Text62", "235,65"},
              {"Text64", "419,75"},
              {"Text65", "-1.529,50"},
              {"Text81", "14"},
              {"Text83", "250"}}},
    {"FractionalGasQuantityEntersTheCosts", [](InputTexts& in, Records&) { in.mileage = "12.500"; },
     Expected{{"Text14", "12.500"},
              {"Text21", "587.5"},
              {"Text31", "587.5"},
              {"Text41", "587.5"},
              {"Text51", "587.5"},
              {"Text61", "587.5"},
              {"Text22", "2.964,13"},
              {"Text32", "514,13"},
              {"Text62", "514,13"}}},
    {"FractionalMileageIsUsedAsTyped", [](InputTexts& in, Records&) { in.mileage = "12500,5"; },
     Expected{{"Text14", "12500.5"}, {"Text21", "587.5235"}}},
    {"HeavierGasConsumptionGivesNegativeCo2",
     [](InputTexts&, Records& r) {
         r.gas.consumption_h_gas = 7.0;
         r.comparison->consumption_liquid = 6.0;
     },
     Expected{{"Text83", "-1.272"}}},
    {"SmallCataloguePrices",
     [](InputTexts&, Records& r) {
         r.gas.price_eur = "9990";
         r.comparison->price_eur = "990";
     },
     Expected{{"Text5", "9.990,00"}, {"Text12", "990,00"}}},
    {"CataloguePriceWithGroupingPointReadsTheSame",
     [](InputTexts&, Records& r) { r.gas.price_eur = "23.450"; },
     Expected{{"Text5", "23.450,00"}, {"Text25", "-1.095,40"}}},
    // Vg - Vc = 100 and K = G1 + 0: the balance of year 1 is exactly 0,00,
    // which does not count; year 2 is the first positive one.
    {"ZeroBalanceIsNotThePaybackYear",
     [](InputTexts& in, Records& r) {
         r.gas.price_eur = "21100";
         r.gas.consumption_h_gas = 5;
         r.comparison->consumption_liquid = 6;
         in.mileage = "10.000";
         in.gas_price = "1";
         in.petrol_price = "1";
         in.maintenance = "0";
     },
     Expected{{"Text25", "0,00"}, {"Text35", "100,00"}, {"Text81", "zweiten"}}},
    // Each balance is carried to 15 digits: B5 comes out as exactly zero
    // ("fünften"), where uncarried sums would leave -3.4e-13 ("sechsten").
    {"CarriedBalancesReachExactlyZero",
     [](InputTexts& in, Records& r) {
         r.gas.price_eur = "22773";
         r.gas.consumption_h_gas = 4.1;
         r.comparison->consumption_liquid = 5.9;
         in.mileage = "10.000";
         in.maintenance = "0";
     },
     Expected{{"Text55", "-354,60"}, {"Text65", "0,00"}, {"Text81", "fünften"}}},
    {"SubsidyInsuranceAndMaintenance",
     [](InputTexts& in, Records&) {
         in.subsidy = "500,00";
         in.insurance = "100";
         in.maintenance = "0";
     },
     Expected{{"Text22", "2.963,90"}, {"Text32", "1.013,90"}, {"Text82", "1.404,60"}}},
    // 1410 kg at 0,7995 cost 1127.295: the amount rounds the half cent up.
    {"FourDecimalPriceRoundsTheAmount", [](InputTexts& in, Records&) { in.gas_price = "0,7995"; },
     Expected{{"Text16", "0,7995"}, {"Text32", "1.177,30"}}},
};

INSTANTIATE_TEST_SUITE_P(Petrol, PetrolCase, ::testing::ValuesIn(kPetrolCases),
                         [](const auto& info) { return info.param.name; });

TEST(Petrol, MileageWithAndWithoutGroupingPointGiveTheSameScreen) {
    InputTexts grouped = cost_inputs();
    InputTexts plain = cost_inputs();
    plain.mileage = "30000";
    const auto a = result_of(calculate(Comparison::Petrol, grouped, petrol_example()));
    const auto b = result_of(calculate(Comparison::Petrol, plain, petrol_example()));
    EXPECT_EQ(a.texts, b.texts);
}

TEST(Petrol, LinkToDieselFollowsTheDieselNote) {
    InputTexts inputs = cost_inputs();
    EXPECT_TRUE(result_of(calculate(Comparison::Petrol, inputs, petrol_example())).link_visible);
    inputs.diesel_extra_cost = kNoDieselModel;
    EXPECT_FALSE(result_of(calculate(Comparison::Petrol, inputs, petrol_example())).link_visible);
    // Only the whole note hides the link; the petrol note is not looked at.
    inputs.diesel_extra_cost = "kein vergleichbares Dieselfahrzeug vorhanden";
    inputs.petrol_extra_cost = kNoPetrolModel;
    EXPECT_TRUE(result_of(calculate(Comparison::Petrol, inputs, petrol_example())).link_visible);
}

TEST(Petrol, ShowsTheFieldsOfItsScreenOnly) {
    const auto result = result_of(calculate(Comparison::Petrol, cost_inputs(), petrol_example()));
    EXPECT_EQ(result.texts.count("Text84"), 0u);
    EXPECT_EQ(result.texts.size(), 17u + 25u + 3u);
    EXPECT_TRUE(result.co2_visible);
    EXPECT_EQ(result.label16_caption, kCo2Caption);
    EXPECT_EQ(result.label17_caption, kPaybackSentence);
    EXPECT_EQ(result.payback_year, 2.0);
}

TEST(Petrol, CatalogueTextsAreShownAsUtf8) {
    Records records = petrol_example();
    records.gas.manufacturer = "M\xFC"
                               "ller";
    records.comparison->model = "Caf\xE9 \x80";
    const auto result = result_of(calculate(Comparison::Petrol, cost_inputs(), records));
    EXPECT_EQ(result.text("Text1"), "Müller");
    EXPECT_EQ(result.text("Text9"), "Café €");
}

} // namespace
} // namespace payback::testing
