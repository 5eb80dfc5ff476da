// "Was wäre, wenn …": the result's table for other figures, the payback with
// the vehicle-tax saving, the balance after a longer period, the cost per
// 100 km and the tipping points, which are checked against brute force: the
// value named pays off, the next one towards the other end does not, and no
// other value of the range changes the answer.

#include "support/payback_fixtures.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/what_if.h"
#include "catalogue/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

namespace payback::testing {
namespace {

using catalogue::AmountText;
using catalogue::LocaleNumberText;
using Kind = TippingPoint::Kind;
using Change = std::function<void(InputTexts&, Records&)>;

void unchanged(InputTexts&, Records&) {}

// A sentence as expected, written with "~" where it joins a figure and its
// unit by a no-break space.
std::string nb(std::string text) {
    for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at)) {
        text.replace(at, 1, "\u00a0");
    }
    return text;
}

// A worked example with a change, its result, and the panel's values.
struct Scenario {
    Comparison comparison;
    InputTexts inputs;
    Records records;
    PaybackResult result;

    Scenario(const char* example, const Change& change = unchanged)
        : comparison(testsupport::worked_example(example).comparison), inputs(inputs_of(example)),
          records(records_of(example)) {
        change(inputs, records);
        result = result_of(calculate(comparison, inputs, records));
    }
    const WhatIfBasis& basis() const { return result.what_if; }
    WhatIfValues values(int years, bool with_tax = false) const {
        WhatIfValues values = starting_values(basis());
        values.years = years;
        values.with_tax = with_tax;
        return values;
    }

    // Brute force by the other road: the values typed into the input screen
    // as their texts and the whole calculation run on them, as the result
    // screen would; paying off within the period means a payback year no
    // later than its last year. The vehicle tax never enters that road.
    bool pays_by_calculation(const WhatIfValues& values) const {
        InputTexts typed = inputs;
        typed.mileage = LocaleNumberText(values.mileage);
        typed.gas_price = LocaleNumberText(values.gas_price);
        typed.comparison_price = LocaleNumberText(values.comparison_price);
        const PaybackResult changed = result_of(calculate(comparison, typed, records));
        return changed.payback.year && *changed.payback.year <= values.years;
    }
};

// The mileage, gas price or comparison price of `values` set to `value`.
using Input = double WhatIfValues::*;

WhatIfValues with(WhatIfValues values, Input input, double value) {
    values.*input = value;
    return values;
}

// The grid each input's tipping point is searched on, as integers: whole km
// or cents.
struct Grid {
    Input input;
    int steps;
    double divisor;
    double at(int i) const { return i / divisor; }
};
const Grid kMileageGrid{&WhatIfValues::mileage, 999999, 1};
const Grid kGasPriceGrid{&WhatIfValues::gas_price, 500, 100};
const Grid kComparisonPriceGrid{&WhatIfValues::comparison_price, 500, 100};

// Checks the tipping point against `pays` at its edge: the value named pays
// off and its neighbour outside does not; Always and Never at both ends.
void expect_edge(const TippingPoint& point, const Grid& grid,
                 const std::function<bool(double)>& pays) {
    const double first = grid.at(0);
    const double last = grid.at(grid.steps);
    const double step = 1 / grid.divisor;
    switch (point.kind) {
    case Kind::From:
        EXPECT_TRUE(pays(point.value)) << point.value;
        EXPECT_GT(point.value, first);
        EXPECT_FALSE(pays(std::round((point.value - step) * grid.divisor) / grid.divisor))
            << point.value;
        break;
    case Kind::UpTo:
        EXPECT_TRUE(pays(point.value)) << point.value;
        EXPECT_LT(point.value, last);
        EXPECT_FALSE(pays(std::round((point.value + step) * grid.divisor) / grid.divisor))
            << point.value;
        break;
    case Kind::Always:
        EXPECT_TRUE(pays(first));
        EXPECT_TRUE(pays(last));
        break;
    case Kind::Never:
        EXPECT_FALSE(pays(first));
        EXPECT_FALSE(pays(last));
        break;
    }
}

// Whether the value at step i pays off, as the tipping point says.
bool claimed(const TippingPoint& point, double value) {
    switch (point.kind) {
    case Kind::From:
        return value >= point.value;
    case Kind::UpTo:
        return value <= point.value;
    case Kind::Always:
        return true;
    case Kind::Never:
        break;
    }
    return false;
}

// Every value of the grid (every `stride`-th, and all within `near` steps of
// the tipping point) pays off exactly where the tipping point says.
void expect_whole_range(const TippingPoint& point, const Grid& grid, const WhatIfBasis& basis,
                        const WhatIfValues& values, int stride = 1, int near = 0) {
    const int edge = static_cast<int>(std::lround(point.value * grid.divisor));
    int wrong = 0;
    for (int i = 0; i <= grid.steps; ++i) {
        if (i % stride != 0 && std::abs(i - edge) > near && i != grid.steps) {
            continue;
        }
        const double value = grid.at(i);
        if (pays_off_within(basis, with(values, grid.input, value)) != claimed(point, value)) {
            ADD_FAILURE() << "at " << value << " the tipping point " << point.value
                          << " is wrong: " << point.sentence;
            if (++wrong == 5) {
                return;
            }
        }
    }
}

// All three tipping points of `shown`: at the edge by the whole calculation
// from typed texts (without tax) and by the panel's own test (with it); then
// every cent of the prices, and the mileage every `km_stride` km and within
// `km_near` km of its edge.
void expect_tipping_points(const WhatIf& shown, const Scenario& s, const WhatIfValues& values,
                           int km_stride, int km_near) {
    const struct {
        const TippingPoint& point;
        const Grid& grid;
    } points[] = {{shown.mileage, kMileageGrid},
                  {shown.gas_price, kGasPriceGrid},
                  {shown.comparison_price, kComparisonPriceGrid}};
    for (const auto& [point, grid] : points) {
        SCOPED_TRACE(point.sentence);
        expect_edge(point, grid, [&](double value) {
            const WhatIfValues changed = with(values, grid.input, value);
            return values.with_tax ? pays_off_within(s.basis(), changed)
                                   : s.pays_by_calculation(changed);
        });
        const bool km = grid.input == kMileageGrid.input;
        expect_whole_range(point, grid, s.basis(), values, km ? km_stride : 1, km ? km_near : 0);
    }
}

// --- The result's own figures for its own values -------------------------

class StartingValues : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(StartingValues, GiveTheResultsChartPaybackAndBalance) {
    const WorkedExample& example = GetParam();
    const Scenario s(example.name.c_str());
    const WhatIfValues values = starting_values(s.basis());
    EXPECT_EQ(values.years, s.result.chart.last_year());
    EXPECT_FALSE(values.with_tax);
    const WhatIf shown = what_if(s.basis(), values);
    EXPECT_EQ(shown.chart.gas, s.result.chart.gas);
    EXPECT_EQ(shown.chart.comparison, s.result.chart.comparison);
    EXPECT_EQ(shown.chart.marked_year, s.result.chart.marked_year);
    EXPECT_EQ(shown.chart.gas_price_sentence, s.result.chart.gas_price_sentence);
    EXPECT_EQ(shown.chart.title, s.result.chart.title);
    EXPECT_EQ(shown.payback_year, s.result.payback.year);
    const WhatIf five_years = what_if(s.basis(), s.values(5));
    EXPECT_EQ(five_years.balance_sentence,
              nb("Bilanz nach 5~Jahren: " + s.result.years[4].balance + "~€"));
}

INSTANTIATE_TEST_SUITE_P(WhatIf, StartingValues,
                         ::testing::ValuesIn(testsupport::worked_examples()), [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// --- Other values ----------------------------------------------------------

TEST(WhatIf, AChangedMileageChangesTheChartAndKeepsTheOtherInputs) {
    const Scenario s("Petrol");
    WhatIfValues values = s.values(5);
    values.mileage = 10000;
    const WhatIf shown = what_if(s.basis(), values);
    // The worked example at 10.000 km: year 1 costs 2.871,30 and 839,50.
    EXPECT_EQ(shown.chart.gas[1], 2871.3);
    EXPECT_EQ(shown.chart.comparison[1], 839.5);
    EXPECT_EQ(shown.payback_sentence, "Ihr Erdgasfahrzeug amortisiert sich im sechsten Jahr.");
    EXPECT_EQ(shown.balance_sentence, nb("Bilanz nach 5~Jahren: -359,00~€"));
    EXPECT_FALSE(shown.chart.marked_year); // year 6 lies beyond five years
}

TEST(WhatIf, ALongerPeriodContinuesTheBalanceAndTheLines) {
    const Scenario s("Petrol");
    const WhatIf shown = what_if(s.basis(), s.values(8));
    // 4.323,00 after five years and 1.354,60 more each year.
    EXPECT_EQ(shown.balance, 8386.8);
    EXPECT_EQ(shown.balance_sentence, nb("Bilanz nach 8~Jahren: 8.386,80~€"));
    ASSERT_EQ(shown.chart.last_year(), 8);
    EXPECT_EQ(shown.chart.comparison[8] - shown.chart.gas[8], 8386.8);
    EXPECT_EQ(shown.chart.marked_year, 2);
}

TEST(WhatIf, NeverPayingOffSaysSo) {
    const Scenario s("Petrol");
    WhatIfValues values = s.values(20);
    values.gas_price = 2;
    const WhatIf shown = what_if(s.basis(), values);
    EXPECT_FALSE(shown.payback_year);
    EXPECT_EQ(shown.payback_sentence, "Ihr Erdgasfahrzeug amortisiert sich nicht.");
    EXPECT_FALSE(shown.chart.marked_year);
    EXPECT_EQ(shown.chart.last_year(), 20);
}

// --- The vehicle tax against a diesel -------------------------------------

TEST(WhatIf, TaxSavingBringsTheWorkedDieselExampleForwardToTheSecondYear) {
    const Scenario s("Diesel");
    ASSERT_TRUE(s.basis().tax_saving);
    EXPECT_EQ(*s.basis().tax_saving, 185.36);
    const WhatIf without = what_if(s.basis(), s.values(5));
    EXPECT_EQ(without.payback_year, 3.0); // the result's own year stays
    // B1 = 1.567,50 + 185,36 - 2.113,90 = -361,04; B2 = -361,04 + 588,96 = 227,92.
    ASSERT_TRUE(without.tax_sentence);
    EXPECT_EQ(*without.tax_sentence, nb("Mit der Kfz-Steuerersparnis von 185,36~€ im Jahr "
                                        "amortisiert sich Ihr Erdgasfahrzeug im zweiten Jahr."));

    const WhatIf with_tax = what_if(s.basis(), s.values(5, true));
    EXPECT_EQ(with_tax.payback_year, 2.0);
    EXPECT_EQ(with_tax.payback_sentence, "Ihr Erdgasfahrzeug amortisiert sich im zweiten Jahr.");
    EXPECT_EQ(with_tax.chart.comparison[1], 1752.86);
    EXPECT_EQ(with_tax.chart.gas, without.chart.gas);
    EXPECT_EQ(with_tax.chart.marked_year, 2);
    EXPECT_EQ(with_tax.chart.comparison_name,
              "Opel Zafira CDTI (Diesel, mit Kfz-Steuer)");
    EXPECT_EQ(with_tax.balance_sentence, nb("Bilanz nach 5~Jahren: 1.994,80~€"));
    EXPECT_EQ(*with_tax.tax_sentence, *without.tax_sentence);
}

// The catalogue's Nordwerk Kompakt against its TDI: year five without the
// tax, year four with its 184,88 €.
TEST(WhatIf, TaxSavingOfTheKompaktTdiBringsYearFiveToYearFour) {
    const Scenario s("Diesel", [](InputTexts&, Records& r) {
        r.gas.displacement_ccm = "1598";
        r.comparison->displacement_ccm = "1896";
        r.comparison->price_eur = "21500";
    });
    ASSERT_TRUE(s.result.tax_saving);
    EXPECT_EQ(*s.result.tax_saving, "184,88");
    EXPECT_EQ(s.result.payback.text, "fünften");
    const WhatIf shown = what_if(s.basis(), s.values(5));
    EXPECT_EQ(*shown.tax_sentence, nb("Mit der Kfz-Steuerersparnis von 184,88~€ im Jahr "
                                      "amortisiert sich Ihr Erdgasfahrzeug im vierten Jahr."));
    EXPECT_EQ(what_if(s.basis(), s.values(5, true)).payback_year, 4.0);
}

TEST(WhatIf, WithoutAComputableTaxSavingTheSentenceSaysSo) {
    const Scenario s("Diesel", [](InputTexts&, Records& r) { r.gas.displacement_ccm = "groß"; });
    EXPECT_FALSE(s.basis().tax_saving);
    const WhatIf shown = what_if(s.basis(), s.values(5, true));
    EXPECT_EQ(shown.tax_sentence, std::optional<std::string>(kNoTaxCaption));
    // Nothing to count: the switch changes nothing.
    EXPECT_EQ(shown.chart.comparison, what_if(s.basis(), s.values(5)).chart.comparison);
}

TEST(WhatIf, PetrolAndConversionHaveNoTax) {
    for (const char* example : {"Petrol", "Conversion"}) {
        const Scenario s(example);
        EXPECT_FALSE(s.basis().tax_saving) << example;
        const WhatIf shown = what_if(s.basis(), s.values(5, true));
        EXPECT_FALSE(shown.tax_sentence) << example;
        EXPECT_EQ(shown.chart.comparison, s.result.chart.comparison) << example;
    }
}

// --- Cost per 100 km ---------------------------------------------------------

TEST(WhatIf, CostPer100KmIsEachVehiclesWholeCostOverTheKilometres) {
    // Petrol, 5 years at 30.000 km: 23.450 + 5 × 1.163,90 = 29.269,50 over
    // 150.000 km; 21.000 + 5 × 2.518,50 = 33.592,50.
    const Scenario petrol("Petrol");
    const CostPer100Km cost = what_if(petrol.basis(), petrol.values(5)).cost_per_100_km;
    EXPECT_EQ(cost.gas, 19.513);
    EXPECT_EQ(cost.comparison, 22.395);
    EXPECT_EQ(cost.sentence, nb("Kosten je 100~km, gemittelt über 5~Jahre (Kaufpreis abzüglich Förderung, "
                                "Kraftstoff und Mehrkosten): Erdgasfahrzeug 19,51~€, "
                                "Benzinfahrzeug 22,40~€."));

    // The conversion: 2.500 + 10 × 1.353,50 over 300.000 km against 10 × 2.760.
    const Scenario conversion("Conversion");
    const CostPer100Km converted =
        what_if(conversion.basis(), conversion.values(10)).cost_per_100_km;
    EXPECT_EQ(converted.gas, 5.345);
    EXPECT_EQ(converted.comparison, 9.2);
    EXPECT_EQ(converted.sentence, nb("Kosten je 100~km, gemittelt über 10~Jahre (Umrüstkosten abzüglich "
                                     "Förderung, Kraftstoff und Mehrkosten): mit Erdgas 5,35~€, "
                                     "mit Benzin 9,20~€."));

    // The diesel's higher tax counts where the chart counts it: 22.500 +
    // 5 × (1.567,50 + 185,36) = 31.264,30 over 150.000 km.
    const Scenario diesel("Diesel");
    const CostPer100Km taxed = what_if(diesel.basis(), diesel.values(5, true)).cost_per_100_km;
    EXPECT_EQ(taxed.comparison, 20.8428666666667);
    EXPECT_NE(taxed.sentence.find("Kraftstoff, Mehrkosten und Kfz-Steuer-Mehrkosten"),
              std::string::npos);

    WhatIfValues parked = petrol.values(5);
    parked.mileage = 0;
    const CostPer100Km none = what_if(petrol.basis(), parked).cost_per_100_km;
    EXPECT_FALSE(none.gas);
    EXPECT_FALSE(none.comparison);
    EXPECT_EQ(none.sentence, nb("Kosten je 100~km: ohne Kilometerleistung nicht zu berechnen."));
}

// --- Tipping points ------------------------------------------------------------

struct TippingCase {
    const char* name;
    const char* example;
    Change change;
    int years;
    bool with_tax;
    // The sentence of each tipping point; its kind and value follow from it.
    const char* mileage;
    const char* gas_price;
    const char* comparison_price;
};
void PrintTo(const TippingCase& c, std::ostream* out) {
    *out << c.name;
}

class TippingPoints : public ::testing::TestWithParam<TippingCase> {};

TEST_P(TippingPoints, AreWhereBruteForceFindsThem) {
    const TippingCase& c = GetParam();
    const Scenario s(c.example, c.change);
    const WhatIfValues values = s.values(c.years, c.with_tax);
    const WhatIf shown = what_if(s.basis(), values);
    EXPECT_EQ(shown.mileage.sentence, nb(c.mileage));
    EXPECT_EQ(shown.gas_price.sentence, nb(c.gas_price));
    EXPECT_EQ(shown.comparison_price.sentence, nb(c.comparison_price));

    // Every km within 2.000 of the edge and every 97th beyond.
    expect_tipping_points(shown, s, values, 97, 2000);
}

// Hand-checked edges (petrol: per km 7,3 l × 1,15 € against 4,7 kg × 0,79 €,
// that is 0,04682 € in favour of gas, less 50 € maintenance a year, 2.450 €
// extra outlay):
// - 5 years: 5 × (0,04682 × M − 50) ≥ 2.450 from M = 11.534 (B5 = 0,11);
//   11.533 leaves B5 = -0,12.
// - 10 years: year 5 + ⌈-B5 / S⌉ ≤ 10 from M = 6.301 (B5 / S = -4,9996).
// - gas price, 5 years: B5 = 9.892,50 − 7.050 × Pg: 22,50 at 1,40, -48 at 1,41.
// - petrol price, 5 years: B5 = 10.950 × Pc − 8.269,50: 52,50 at 0,76, -57 at 0,75.
// Diesel without tax: 0,01512 € per km, 950 € outlay; at 15.873 km B5 is
// -0,0012, which shows 0,00 and counts as year 5 (15.872: -0,08). With the
// tax's 185,36 € a year it pays from 3.614 km (B5 = 0,02; 3.613: -0,06).
const TippingCase kTippingCases[] = {
    {"PetrolFiveYears", "Petrol", unchanged, 5, false,
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab 11.534~km im Jahr.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "1,40~€~je~kg.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab einem Benzinpreis von "
     "0,76~€~je~Liter."},
    {"PetrolTenYears", "Petrol", unchanged, 10, false,
     "Innerhalb von 10~Jahren amortisiert sich Ihr Erdgasfahrzeug ab 6.301~km im Jahr.",
     "Innerhalb von 10~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "1,57~€~je~kg.",
     "Innerhalb von 10~Jahren amortisiert sich Ihr Erdgasfahrzeug ab einem Benzinpreis von "
     "0,65~€~je~Liter."},
    {"DieselBalanceShowingZeroCounts", "Diesel", unchanged, 5, false,
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab 15.873~km im Jahr.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "0,94~€~je~kg.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab einem Dieselpreis von "
     "0,83~€~je~Liter."},
    {"DieselWithTax", "Diesel", unchanged, 5, true,
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab 3.614~km im Jahr.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "1,07~€~je~kg.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab einem Dieselpreis von "
     "0,71~€~je~Liter."},
    {"ConversionTwentyYears", "ConversionYear18", unchanged, 20, false,
     "Innerhalb von 20~Jahren amortisiert sich Ihre Umrüstung ab 9.163~km im Jahr.",
     "Innerhalb von 20~Jahren amortisiert sich Ihre Umrüstung bis zu einem Erdgaspreis von "
     "0,81~€~je~kg.",
     "Innerhalb von 20~Jahren amortisiert sich Ihre Umrüstung ab einem Benzinpreis von "
     "0,93~€~je~Liter."},
    // Gas dearer per km than petrol: no mileage helps.
    {"GasDearerPerKm", "Petrol", [](InputTexts& in, Records&) { in.gas_price = "2,00"; }, 20, false,
     "Innerhalb von 20~Jahren amortisiert sich Ihr Erdgasfahrzeug auch bei 999.999~km im Jahr "
     "nicht.",
     "Innerhalb von 20~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "1,66~€~je~kg.",
     "Innerhalb von 20~Jahren amortisiert sich Ihr Erdgasfahrzeug ab einem Benzinpreis von "
     "1,37~€~je~Liter."},
    // 1.000 km a year: not even free gas or petrol at 5 € pays 2.450 € back.
    {"LittleMileage", "Petrol", [](InputTexts& in, Records&) { in.mileage = "1.000"; }, 5, false,
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab 11.534~km im Jahr.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug auch bei einem Erdgaspreis von "
     "0,00~€~je~kg nicht.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug auch bei einem Benzinpreis von "
     "5,00~€~je~Liter nicht."},
    // A subsidy above the extra outlay: ahead from the first year on, whatever is driven.
    {"SubsidyAboveTheOutlay", "Petrol", [](InputTexts& in, Records&) { in.subsidy = "5.000"; }, 5,
     false,
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bei jeder Kilometerleistung bis "
     "999.999~km im Jahr.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "3,55~€~je~kg.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bei jedem Benzinpreis bis "
     "5,00~€~je~Liter."},
    // Gas dearer per km, but 3.000 € a year less insurance: only a small
    // mileage keeps the saving. 5 × (2.950 − 0,01005 × M) ≥ 2.450 up to 244.776 km.
    {"InsuranceCarriesASmallMileage", "Petrol",
     [](InputTexts& in, Records&) {
         in.gas_price = "2,00";
         in.insurance = "3.000";
     },
     5, false,
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug nur bis zu 244.776~km im Jahr.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug bis zu einem Erdgaspreis von "
     "3,53~€~je~kg.",
     "Innerhalb von 5~Jahren amortisiert sich Ihr Erdgasfahrzeug ab einem Benzinpreis von "
     "0,17~€~je~Liter."},
};

INSTANTIATE_TEST_SUITE_P(WhatIf, TippingPoints, ::testing::ValuesIn(kTippingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random vehicles, prices and periods: every tipping point at its edge by the
// whole calculation (the tax by the panel's own test), and each price range
// cent by cent and the mileage on a sample of its range.
class RandomTippingPoints : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomTippingPoints, AgreeWithBruteForce) {
    std::mt19937 random(GetParam());
    const auto uniform = [&random](double low, double high, double step) {
        std::uniform_int_distribution<int> steps(
            0, static_cast<int>(std::lround((high - low) / step)));
        return low + steps(random) * step;
    };
    const auto text = [](double value) { return LocaleNumberText(value); };
    const char* examples[] = {"Petrol", "Diesel", "Conversion"};
    const char* example = examples[random() % 3];
    const Change change = [&](InputTexts& in, Records& r) {
        in.mileage = text(uniform(0, 80000, 1));
        in.gas_price = text(uniform(0.3, 2.5, 0.001));
        in.comparison_price = text(uniform(0.5, 3, 0.001));
        in.subsidy = text(uniform(0, 3000, 0.01));
        in.insurance = text(uniform(-500, 500, 0.01));
        in.maintenance = text(uniform(-100, 300, 0.01));
        in.conversion_cost = text(uniform(500, 5000, 0.01));
        in.gas_after = text(uniform(2, 12, 0.1));
        in.petrol_before = text(uniform(3, 14, 0.1));
        r.gas.consumption_h_gas = uniform(2, 12, 0.1);
        r.gas.price_eur = std::to_string(static_cast<int>(uniform(12000, 40000, 10)));
        r.comparison->consumption_liquid = uniform(3, 14, 0.1);
        r.comparison->price_eur = std::to_string(static_cast<int>(uniform(10000, 38000, 10)));
        r.comparison->displacement_ccm = std::to_string(static_cast<int>(uniform(900, 3000, 1)));
    };
    const Scenario s(example, change);
    const int years = static_cast<int>(uniform(kShortestPeriod, kLongestPeriod, 1));
    const bool with_tax = s.basis().tax_saving && random() % 2 == 0;
    const WhatIfValues values = s.values(years, with_tax);
    std::ostringstream what;
    what << example << ", " << years << " Jahre" << (with_tax ? " mit Steuer" : "");
    SCOPED_TRACE(what.str());

    const WhatIf shown = what_if(s.basis(), values);
    expect_tipping_points(shown, s, values, 9973, 50);
}

INSTANTIATE_TEST_SUITE_P(WhatIf, RandomTippingPoints, ::testing::Range(1u, 61u));

// Each searched price is the double its text reads as, so a tipping price
// typed into the input screen gives the same answer.
TEST(WhatIf, TippingPricesAreTheValuesTheirTextsReadAs) {
    const Scenario s("Petrol");
    const TippingPoint point = gas_price_tipping_point(s.basis(), s.values(5));
    ASSERT_EQ(point.kind, Kind::UpTo);
    const auto typed = read_input(kGasPriceField, AmountText(point.value));
    ASSERT_TRUE(std::holds_alternative<double>(typed));
    EXPECT_EQ(std::get<double>(typed), point.value);
}

} // namespace
} // namespace payback::testing
