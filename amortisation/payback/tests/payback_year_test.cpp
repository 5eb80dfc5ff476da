// The payback year: the first positive balance of the table, or the year in
// which the yearly saving makes up the balance of year 5.

#include "amortisation/payback/payback_year.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace payback {
namespace {

struct YearCase {
    const char* name;
    std::array<double, 5> balances;
    double saving;
    std::optional<double> year;
};
void PrintTo(const YearCase& c, std::ostream* out) {
    *out << c.name;
}

class PaybackYear : public ::testing::TestWithParam<YearCase> {};

TEST_P(PaybackYear, IsTheFirstYearTheBalanceReachesItsMark) {
    EXPECT_EQ(payback_year(GetParam().balances, GetParam().saving), GetParam().year);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const YearCase kYearCases[] = {
    {"FirstPositive", {-1095.4, 259.2, 1613.8, 2968.4, 4323}, 1354.6, 2.0},
    {"ZeroDoesNotCountInTheTable", {0, 0.01, 1, 2, 3}, 1, 2.0},
    {"PositiveInYearFive", {-4, -3, -2, -1, 0.01}, 1, 5.0},
    {"ExtendedSixth", {-2031.8, -1613.6, -1195.4, -777.2, -359}, 418.2, 6.0},
    {"ExtendedFourteenth", {-2265.9, -2081.8, -1897.7, -1713.6, -1529.5}, 184.1, 14.0},
    {"ExactlyTwoYearsShort", {-10, -8, -6, -4, -2}, 1, 7.0},
    {"ZeroAfterYearFive", {-4, -3, -2, -1, 0}, 1, 5.0},
    // Mended: the balance never turns positive, and it is exactly zero after year five.
    {"ZeroAfterYearFiveWithoutSaving", {-4, -3, -2, -1, 0}, 0, 5.0},
    {"ZeroAfterYearFiveWithLoss", {-4, -3, -2, -1, 0}, -1, 5.0},
    {"PositiveEarlierThenZeroAfterYearFive", {4, 3, 2, 1, 0}, -1, 1.0},
    // Decided on the balances as shown to the cent.
    {"ZeroToTheCentIsNotPositive", {-493.4, -246.7, 5.7e-14, 246.7, 493.4}, 246.7, 4.0},
    {"HalfACentIsPositive", {-1, 0.005, 1, 2, 3}, 1, 2.0},
    {"BelowHalfACentAfterYearFiveIsYearFive", {-4, -3, -2, -1, 0.004}, 1, 5.0},
    {"NegativeZeroToTheCentAfterYearFiveIsYearFive", {-4, -3, -2, -1, -0.004}, 1, 5.0},
    {"NegativeHalfCentAfterYearFiveExtends", {-4, -3, -2, -1, -0.005}, 1, 6.0},
    {"NoSaving", {-100, -100, -100, -100, -100}, 0, std::nullopt},
    {"Loss", {-100, -110, -120, -130, -140}, -10, std::nullopt},
    {"SavingNoNumber", {-100, -110, -120, -130, -140}, kNaN, std::nullopt},
    {"BeyondAnyNumber", {-1e300, -1e300, -1e300, -1e300, -1e300}, 1e-300, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Payback, PaybackYear, ::testing::ValuesIn(kYearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaybackYearText, WordsUpToTenDigitsAbove) {
    const char* words[] = {"ersten",   "zweiten", "dritten", "vierten", "fünften",
                           "sechsten", "siebten", "achten",  "neunten", "zehnten"};
    for (int year = 1; year <= 10; ++year) {
        EXPECT_EQ(payback_year_text(year), words[year - 1]);
    }
    EXPECT_EQ(payback_year_text(11), "11");
    EXPECT_EQ(payback_year_text(18), "18");
    EXPECT_EQ(payback_year_text(1234567), "1234567");
}

TEST(PaybackYearOrdinal, StandsBeforeJahrWithItsFullStop) {
    EXPECT_EQ(payback_year_ordinal(2), "zweiten");
    EXPECT_EQ(payback_year_ordinal(10), "zehnten");
    EXPECT_EQ(payback_year_ordinal(11), "11.");
    EXPECT_EQ(payback_year_ordinal(14), "14.");
    EXPECT_EQ(payback_year_ordinal(1234567), "1234567.");
}

// The sentence names a year up to the longest period the chart offers; a
// later one is no payback a driver waits for.
TEST(PaybackYearPhrase, NamesNoYearBeyondTwentyYears) {
    const struct {
        std::optional<double> year;
        const char* phrase;
    } cases[] = {
        {2.0, "im zweiten Jahr"},
        {14.0, "im 14. Jahr"},
        {20.0, "im 20. Jahr"},
        {21.0, "nicht innerhalb von 20\u00A0Jahren"},
        {72.0, "nicht innerhalb von 20\u00A0Jahren"},
        {645.0, "nicht innerhalb von 20\u00A0Jahren"},
        {std::nullopt, "nicht"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(payback_year_phrase(c.year), c.phrase) << c.year.value_or(-1);
    }
}

TEST(PaybackYearText, AnyWholeYearIsWrittenInFull) {
    // 2^64 + 5 in a double: more than any 64-bit integer holds.
    EXPECT_EQ(payback_year_text(18446744073709551616.0), "18446744073709551616");
    const std::string huge = payback_year_text(1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(huge.substr(0, 3), "100");
}

TEST(PaybackYear, LargeFiniteYearIsKept) {
    const auto year = payback_year({-1e20, -1e20, -1e20, -1e20, -1e20}, 0.5);
    ASSERT_TRUE(year);
    EXPECT_EQ(*year, 2e20 + 5);
}

} // namespace
} // namespace payback
