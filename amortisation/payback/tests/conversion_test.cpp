// The conversion payback: the converted car against the same car on petrol.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace payback::testing {
namespace {

PaybackResult conversion_result(const InputTexts& inputs, const Records& records) {
    return result_of(calculate(Comparison::Conversion, inputs, records));
}

// Mileage 10.000, 5 kg gas at 1 € against 6 l petrol at 1 €, no maintenance:
// the conversion saves 100,00 a year.
void hundred_a_year(InputTexts& in) {
    in.mileage = "10.000";
    in.gas_after = "5";
    in.petrol_before = "6";
    in.gas_price = "1";
    in.petrol_price = "1";
    in.maintenance = "0";
}

class ConversionCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ConversionCase, ShowsTheFigures) {
    expect_case(Comparison::Conversion, conversion_inputs(), conversion_example(), GetParam());
}

const ResultCase kConversionCases[] = {
    {"WorkedExample", [](InputTexts&, Records&) {},
     Expected{{"Text1", "Umrüstungskalkulation"},
              {"Text3", "Erdgas"},
              {"Text6", "5,5"},
              {"Text7", "1"},
              {"Text8", "Umrüstungskalkulation"},
              {"Text10", "Benzin"},
              {"Text11", "1400"},
              {"Text12", "2.500,00"},
              {"Text13", "8"},
              {"Text14", "30.000"},
              {"Text15", "H-Gas"},
              {"Text16", "0,79"},
              {"Text17", "1,15"},
              {"Text81", "zweiten"},
              {"Text82", "1.456,50"},
              {"Text83", "1.366"}} +
         table_rows("1.650", "3.853,50", "1.353,50", "2.400", "2.760,00",
                    {"-1.093,50", "313,00", "1.719,50", "3.126,00", "4.532,50"})},
    {"CheaperPetrol", [](InputTexts& in, Records&) { in.petrol_price = "0,95"; },
     Expected{{"Text81", "dritten"}, {"Text82", "976,50"}} +
         table_rows("1.650", "3.853,50", "1.353,50", "2.400", "2.280,00",
                    {"-1.573,50", "-647,00", "279,50", "1.206,00", "2.132,50"})},
    {"PaysOffInYear18",
     [](InputTexts& in, Records&) {
         in.mileage = "10.000";
         in.petrol_before = "7";
         in.gas_after = "6";
         in.petrol_price = "0,95";
     },
     Expected{{"Text65", "-1.795,00"}, {"Text81", "18"}, {"Text83", "82"}} +
         table_rows("600", "3.024,00", "524,00", "700", "665,00",
                    {"-2.359,00", "-2.218,00", "-2.077,00", "-1.936,00", "-1.795,00"})},
    {"FractionalGasQuantityEntersTheCosts",
     [](InputTexts& in, Records&) {
         in.mileage = "25.000";
         in.gas_after = "4,35";
     },
     Expected{{"Text6", "4,35"}, {"Text21", "1087.5"}, {"Text32", "909,13"}}},
    {"UngroupedCostTextReadsTheSame", [](InputTexts& in, Records&) { in.conversion_cost = "2500"; },
     Expected{{"Text12", "2.500,00"}, {"Text22", "3.853,50"}}},
    {"CostWithCentsIsRoundedToTheShownAmount",
     [](InputTexts& in, Records&) { in.conversion_cost = "2500,004"; },
     Expected{{"Text12", "2.500,00"}, {"Text22", "3.853,50"}}},
    {"PositiveFirstYear",
     [](InputTexts& in, Records&) {
         hundred_a_year(in);
         in.conversion_cost = "0";
     },
     Expected{{"Text25", "100,00"}, {"Text81", "ersten"}}},
    {"ZeroBalanceAfterYearFive",
     [](InputTexts& in, Records&) {
         hundred_a_year(in);
         in.conversion_cost = "500";
     },
     Expected{{"Text55", "-100,00"}, {"Text65", "0,00"}, {"Text81", "fünften"}}},
};

INSTANTIATE_TEST_SUITE_P(Conversion, ConversionCase, ::testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return info.param.name; });

struct ChangeCase {
    const char* name;
    std::function<void(InputTexts&)> change;
    std::vector<std::string> changed;
};
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ConversionChange, ChangesOnlyTheFieldsItEnters) {
    InputTexts inputs = conversion_inputs();
    const auto before = conversion_result(inputs, conversion_example());
    GetParam().change(inputs);
    const auto after = conversion_result(inputs, conversion_example());
    auto changed = changed_fields(before, after);
    std::sort(changed.begin(), changed.end());
    auto expected = GetParam().changed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
}

const ChangeCase kChangeCases[] = {
    {"PetrolAfterConversionIsShownOnly",
     [](InputTexts& in) { in.petrol_after = "2,5"; },
     {"Text7"}},
    {"ConversionCostActsOnYearOne",
     [](InputTexts& in) { in.conversion_cost = "3.000,00"; },
     {"Text12", "Text22", "Text25", "Text35", "Text45", "Text55", "Text65", "Text81"}},
    {"SubsidyActsOnYearOne",
     [](InputTexts& in) { in.subsidy = "100,00"; },
     {"Text22", "Text25", "Text35", "Text45", "Text55", "Text65"}},
    {"InsuranceActsOnEveryYear",
     [](InputTexts& in) { in.insurance = "10,00"; },
     {"Text22", "Text32", "Text42", "Text52", "Text62", "Text25", "Text35", "Text45", "Text55",
      "Text65"}},
    {"MaintenanceActsOnEveryYear",
     [](InputTexts& in) { in.maintenance = "60,00"; },
     {"Text22", "Text32", "Text42", "Text52", "Text62", "Text25", "Text35", "Text45", "Text55",
      "Text65"}},
};

INSTANTIATE_TEST_SUITE_P(Conversion, ConversionChange, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, HasNoLinkAndNoTaxSaving) {
    const auto result = conversion_result(conversion_inputs(), conversion_example());
    EXPECT_FALSE(result.link_visible);
    EXPECT_EQ(result.texts.count("Text84"), 0u);
    EXPECT_EQ(result.texts.count("Text2"), 0u);
    EXPECT_EQ(result.texts.count("Text5"), 0u);
}

TEST(Conversion, NegativeCo2IsShownUnchanged) {
    InputTexts inputs = conversion_inputs();
    inputs.gas_after = "7";
    inputs.petrol_before = "6";
    const auto result = conversion_result(inputs, conversion_example());
    EXPECT_EQ(result.text("Text83"), "-1.272");
    EXPECT_TRUE(result.co2_visible);
    EXPECT_EQ(result.label16_caption, kCo2Caption);
}

TEST(Conversion, StoredPriceOfTheCounterpartPlaysNoPart) {
    Records records = conversion_example();
    records.comparison->price_eur = "not a price";
    const auto result = conversion_result(conversion_inputs(), records);
    EXPECT_EQ(result.text("Text12"), "2.500,00");
}

} // namespace
} // namespace payback::testing
