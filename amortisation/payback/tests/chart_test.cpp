// The chart of the result: both cost lines from the table's carried figures,
// the years they span, the marked payback year, the names, and the payback
// years at a gas price 10 % lower and higher.

#include "support/payback_fixtures.h"

#include "amortisation/payback/chart.h"
#include "catalogue/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace payback::testing {
namespace {

using catalogue::AmountText;
using catalogue::Carry15;

// One expected chart per worked example. Both vectors run from year 0 to the chart's last year,
// and marked_year is empty when nothing is marked.
struct ChartCase {
    const char* example;
    std::vector<double> gas;        // year 0 to the last year
    std::vector<double> comparison; // year 0 to the last year
    std::optional<int> marked_year;
    const char* mark_label;
    const char* title;
    const char* sentence;
};
// Makes a failing case print its example name instead of the struct's raw bytes.
void PrintTo(const ChartCase& c, std::ostream* out) {
    *out << c.example;
}

class ChartOfExample : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartOfExample, HasTheLinesTheMarkAndTheTexts) {
    const ChartCase& c = GetParam();
    // Runs the whole calculation for the named example and checks the chart the result carries,
    // not a chart built by hand.
    const PaybackResult result =
        result_of(calculate(testsupport::worked_example(c.example).comparison, inputs_of(c.example),
                            records_of(c.example)));
    const PaybackChart& chart = result.chart;
    EXPECT_EQ(chart.gas, c.gas);
    EXPECT_EQ(chart.comparison, c.comparison);
    EXPECT_EQ(chart.marked_year, c.marked_year);
    EXPECT_EQ(chart.mark_label, c.mark_label);
    EXPECT_EQ(chart.title, c.title);
    EXPECT_EQ(chart.gas_price_sentence, c.sentence);
}

// Petrol, traced: the gas line starts at 2450 and rises by 1163.9 a year, the comparison by
// 2518.5. In year 1, 3613.9 is above 2518.5; in year 2, 4777.8 is below 5037, so year 2 is marked.
// Diesel: in year 3, 4441.7 is first at or below 4702.5.
const ChartCase kChartCases[] = {
    {"Petrol",
     {2450, 3613.9, 4777.8, 5941.7, 7105.6, 8269.5},
     {0, 2518.5, 5037, 7555.5, 10074, 12592.5},
     2,
     "Amortisation im zweiten Jahr",
     "Kosten im Vergleich: Opel Zafira 1.6 CNG und Opel Zafira 1.6",
     "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug im zweiten Jahr, "
     "bei 10\u00A0% höherem ebenfalls im zweiten Jahr."},
    {"Diesel",
     {950, 2113.9, 3277.8, 4441.7, 5605.6, 6769.5},
     {0, 1567.5, 3135, 4702.5, 6270, 7837.5},
     3,
     "Amortisation im dritten Jahr",
     "Kosten im Vergleich: Opel Zafira 1.6 CNG und Opel Zafira CDTI",
     // 0,711 €/kg: B1 = -435,01, S = 514,99; 0,869 €/kg: B3 = -73,37, S = 292,21.
     "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug im zweiten Jahr, "
     "bei 10\u00A0% höherem im vierten Jahr."},
    {"Conversion",
     {2500, 3853.5, 5207, 6560.5, 7914, 9267.5},
     {0, 2760, 5520, 8280, 11040, 13800},
     2,
     "Amortisation im zweiten Jahr",
     "Umrüstung auf Erdgas: Ihr Fahrzeug mit Erdgas und mit Benzin",
     "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihre Umrüstung im zweiten Jahr, "
     "bei 10\u00A0% höherem ebenfalls im zweiten Jahr."},
    // Payback after year 10: the chart runs to the year after it.
    {"PetrolMileage5000",
     {2450, 2685.65, 2921.3, 3156.95, 3392.6, 3628.25, 3863.9, 4099.55, 4335.2, 4570.85, 4806.5,
      5042.15, 5277.8, 5513.45, 5749.1, 5984.75},
     {0, 419.75, 839.5, 1259.25, 1679, 2098.75, 2518.5, 2938.25, 3358, 3777.75, 4197.5, 4617.25,
      5037, 5456.75, 5876.5, 6296.25},
     14,
     "Amortisation im 14. Jahr",
     "Kosten im Vergleich: Opel Zafira 1.6 CNG und Opel Zafira 1.6",
     // 0,711 €/kg: S = 202,665, B5 = -1.436,675; 0,869 €/kg: S = 165,535, B5 = -1.622,325.
     "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug im 13. Jahr, "
     "bei 10\u00A0% höherem im 15. Jahr."},
};

INSTANTIATE_TEST_SUITE_P(Payback, ChartOfExample, ::testing::ValuesIn(kChartCases),
                         [](const auto& info) { return std::string(info.param.example); });

// At the end of years 1 to 5 the gap between the lines is the table's balance.
class ChartDifference : public ::testing::TestWithParam<WorkedExample> {};

// Checks the chart against the table for every worked example: the carried gap between the lines
// in years 1 to 5 must read the same as the result's balance text.
TEST_P(ChartDifference, IsTheBalanceOfEachYearOfTheTable) {
    const WorkedExample& example = GetParam();
    const PaybackResult result =
        result_of(calculate(example.comparison, inputs_of(example), records_of(example)));
    const PaybackChart& chart = result.chart;
    ASSERT_GE(chart.last_year(), 5);
    ASSERT_EQ(chart.comparison.size(), chart.gas.size());
    EXPECT_EQ(chart.comparison[0], 0);
    for (std::size_t year = 1; year <= 5; ++year) {
        const double difference = Carry15(chart.comparison[year] - chart.gas[year]);
        EXPECT_EQ(AmountText(difference), result.years[year - 1].balance) << "year " << year;
        // Only examples that list an expected balance for that year are also checked against it.
        if (example.expected.balances[year - 1]) {
            EXPECT_EQ(AmountText(difference), *example.expected.balances[year - 1]);
        }
    }
    // The mark is the year the result names, where the gas vehicle is ahead.
    ASSERT_TRUE(result.payback.year);
    ASSERT_TRUE(chart.marked_year);
    EXPECT_EQ(*chart.marked_year, *result.payback.year);
    // "Ahead" means the comparison line is at or above the gas line. The marked year must be ahead
    // and the year before it not, so the mark is the first crossing.
    const auto ahead = [&chart](int year) { return chart.comparison[year] - chart.gas[year] >= 0; };
    EXPECT_TRUE(ahead(*chart.marked_year));
    if (*chart.marked_year > 1) {
        EXPECT_FALSE(ahead(*chart.marked_year - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Payback, ChartDifference,
                         ::testing::ValuesIn(testsupport::worked_examples()), [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest parameter names allow only letters, digits and
                             // underscores, so the dots in example names become underscores.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(Chart, NeverPayingOffShowsTenYearsWithoutAMark) {
    InputTexts inputs = inputs_of("Petrol");
    // At 2,00 the gas line's yearly step (1410 × 2.0 + 50) stays above the petrol model's, so the
    // balance never turns positive. The chart falls back to ten years without a mark.
    inputs.gas_price = "2,00"; // the gas vehicle costs more each year than the petrol model
    const PaybackResult result =
        result_of(calculate(Comparison::Petrol, inputs, records_of("Petrol")));
    ASSERT_FALSE(result.payback.year);
    EXPECT_EQ(result.chart.last_year(), 10);
    EXPECT_EQ(result.chart.comparison.size(), 11u);
    EXPECT_FALSE(result.chart.marked_year);
    EXPECT_EQ(result.chart.mark_label, "");
    EXPECT_EQ(result.chart.gas.back(), 2450 + 10 * (1410 * 2.0 + 50));
    EXPECT_EQ(result.chart.gas_price_sentence,
              "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug nicht, "
              "bei 10\u00A0% höherem auch nicht.");
}

TEST(Chart, YearEighteenOfTheConversionIsMarkedInNineteenYears) {
    const PaybackResult result = result_of(calculate(
        Comparison::Conversion, inputs_of("ConversionYear18"), records_of("ConversionYear18")));
    EXPECT_EQ(result.chart.last_year(), 19);
    EXPECT_EQ(result.chart.marked_year, 18);
    EXPECT_EQ(result.chart.gas[18], 2500 + 18 * 524.0);
    EXPECT_EQ(result.chart.comparison[18], 18 * 665.0);
    EXPECT_EQ(result.chart.gas_name, "Ihr Fahrzeug mit Erdgas");
    EXPECT_EQ(result.chart.comparison_name, "Ihr Fahrzeug mit Benzin");
}

TEST(Chart, TheSubsidyLowersTheStartOfTheGasLine) {
    InputTexts inputs = inputs_of("Petrol");
    inputs.subsidy = "300,00";
    const PaybackResult result =
        result_of(calculate(Comparison::Petrol, inputs, records_of("Petrol")));
    // A 300 subsidy lowers year 0 from 2450 to 2150. Year 1 then adds the same 1163.9 as before.
    EXPECT_EQ(result.chart.gas[0], 2150);
    EXPECT_EQ(result.chart.gas[1], 3313.9);
    EXPECT_EQ(result.chart.gas_name, "Opel Zafira 1.6 CNG (Erdgas)");
    EXPECT_EQ(result.chart.comparison_name, "Opel Zafira 1.6 (Benzin)");
}

// A screen reader reads the chart from these words: every year of both
// lines, amounts below a euro with their 0, the mark first.
TEST(Chart, InWordsNamesEveryYearOfBothLines) {
    // The gas line rises 0.5 a year from 1000, the comparison 501 a year from 0. In year 2, 1001
    // is below 1002, matching the "zweiten Jahr" mark. The chart ends at year 5, so "Jahr 6" must
    // not appear.
    PaybackChart chart = chart_lines({.outlay = 1000, .gas_yearly = 0.5, .comparison_yearly = 501},
                                     2.0, 5);
    chart.gas_name = "A (Erdgas)";
    chart.comparison_name = "B (Benzin)";
    const std::string words = chart_in_words(chart);
    // rfind with start position 0 can only match at the start, so this checks that the words begin
    // with the mark and year 0.
    EXPECT_EQ(words.rfind("Amortisation im zweiten Jahr. Jahr 0: A (Erdgas) 1.000,00\u00A0€, "
                          "B (Benzin) 0,00\u00A0€. Jahr 1: A (Erdgas) 1.000,50\u00A0€, ",
                          0),
              0u)
        << words;
    EXPECT_NE(words.find("Jahr 5: A (Erdgas) 1.002,50\u00A0€, B (Benzin) 2.505,00\u00A0€."),
              std::string::npos)
        << words;
    EXPECT_EQ(words.find("Jahr 6"), std::string::npos);
    // A negative amount below a euro must keep its minus sign and its leading 0.
    chart.gas[0] = -0.26;
    EXPECT_NE(chart_in_words(chart).find("A (Erdgas) -0,26\u00A0€"), std::string::npos);
}

struct LastYearCase {
    std::optional<double> payback;
    int last;
};

TEST(Chart, RunsToTheYearAfterThePaybackWithinFiveAndTwenty) {
    // The last year is the year after payback, clamped to 5–20, and 10 without payback. For
    // example, 1 becomes 5 and 5 becomes 6; 20 and 21 both become 20. The largest double must
    // clamp without overflowing.
    const LastYearCase cases[] = {
        {std::nullopt, 10}, {1, 5},   {4, 5},   {5, 6},   {9, 10},
        {14, 15},           {19, 20}, {20, 20}, {21, 20}, {std::numeric_limits<double>::max(), 20},
    };
    for (const LastYearCase& c : cases) {
        EXPECT_EQ(chart_last_year(c.payback), c.last) << c.payback.value_or(-1);
    }
}

TEST(Chart, APaybackBeyondTheChartIsNotMarked) {
    // With payback 95 the chart stops at year 20 (100 + 20 × 10 = 300 against 20 × 11 = 220).
    // Since the payback lies beyond the chart, there is no mark.
    const PaybackChart chart = chart_lines({100, 10, 11}, 95.0);
    EXPECT_EQ(chart.last_year(), 20);
    EXPECT_FALSE(chart.marked_year);
    EXPECT_EQ(chart.gas.back(), 300);
    EXPECT_EQ(chart.comparison.back(), 220);
}

TEST(Chart, GasPriceSentenceNamesBothYearsOrThatThereIsNone) {
    const char* start = "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug ";
    // Years up to ten are written as ordinal words, and from 11 on as numerals with a point. A
    // missing year reads "nicht".
    EXPECT_EQ(gas_price_sentence(3.0, 10.0),
              std::string(start) + "im dritten Jahr, bei 10\u00A0% höherem im zehnten Jahr.");
    EXPECT_EQ(gas_price_sentence(10.0, 11.0),
              std::string(start) + "im zehnten Jahr, bei 10\u00A0% höherem im 11. Jahr.");
    EXPECT_EQ(gas_price_sentence(4.0, std::nullopt),
              std::string(start) + "im vierten Jahr, bei 10\u00A0% höherem nicht.");
    EXPECT_EQ(gas_price_sentence(std::nullopt, std::nullopt),
              std::string(start) + "nicht, bei 10\u00A0% höherem auch nicht.");
    // The same year twice, and years beyond the longest period the chart offers.
    EXPECT_EQ(gas_price_sentence(2.0, 2.0),
              std::string(start) + "im zweiten Jahr, bei 10\u00A0% höherem ebenfalls im zweiten Jahr.");
    // Year 20 still counts as within the longest chart period; anything later reads "nicht
    // innerhalb von 20 Jahren". When both years lie beyond it, the second part says "auch".
    EXPECT_EQ(gas_price_sentence(20.0, 645.0),
              std::string(start) +
                  "im 20. Jahr, bei 10\u00A0% höherem nicht innerhalb von 20\u00A0Jahren.");
    EXPECT_EQ(gas_price_sentence(72.0, 645.0),
              std::string(start) + "nicht innerhalb von 20\u00A0Jahren, bei 10\u00A0% höherem "
                                   "auch nicht innerhalb von 20\u00A0Jahren.");
    // The third argument switches the subject to the conversion ("Ihre Umrüstung").
    EXPECT_EQ(gas_price_sentence(3.0, 4.0, true),
              "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich Ihre Umrüstung im dritten "
              "Jahr, bei 10\u00A0% höherem im vierten Jahr.");
}

TEST(Chart, ChangedGasPriceIsCarried) {
    // EXPECT_EQ compares doubles exactly. 0.79 × 0.9 and × 1.1 match the literals 0.711 and 0.869
    // only once the product has been carried.
    EXPECT_EQ(changed_gas_price(0.79, -1), 0.711);
    EXPECT_EQ(changed_gas_price(0.79, +1), 0.869);
}

} // namespace
} // namespace payback::testing
