// The day of the fuel prices: kept behind the four prices so that a reader
// of the four alone reads the same prices, and told to the user with its age.
#include "catalogue/fuel_price_date.h"
#include "catalogue/records.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace catalogue;
using namespace std::chrono;

namespace {

// A fixed today for the age cases, so no result depends on the clock.
constexpr Date kFirstOfDecember{year(2026), December, day(1)};

// How a reader that knows only the four prices reads them: the line cut into
// four fields, the last the whole rest, each through read_number.
std::array<double, 4> four_field_reader(std::string_view line) {
    // The last of the four fields keeps everything after the third separator, for example
    // "1.65;2026-12-01". The test expects read_number to still give 1.65 from it.
    const auto f = split_fields(line, kFuelPriceFieldCount);
    return {read_number(f[0]), read_number(f[1]), read_number(f[2]), read_number(f[3])};
}

// Puts the FuelPrices fields in the order the line stores them (H gas, L gas, petrol, diesel), so
// they compare directly with four_field_reader's array.
std::array<double, 4> prices_of(const FuelPrices& prices) {
    return {prices.price_h_gas, prices.price_l_gas, prices.price_petrol, prices.price_diesel};
}

// The three lines are undated, dated, and dated with a space before the separator. The space must
// not change the diesel price of 1.65.
TEST(FuelPriceDate, ADayBehindThePricesLeavesEveryReaderThePrices) {
    const std::array<double, 4> expected{1.55, 1.45, 1.74, 1.65};
    for (const char* line : {"1.55;1.45;1.74;1.65", "1.55;1.45;1.74;1.65;2026-12-01",
                             "1.55;1.45;1.74;1.65 ;2026-12-01"}) {
        EXPECT_EQ(four_field_reader(line), expected) << line;
        EXPECT_EQ(prices_of(fuel_prices_of({line}, ".")), expected) << line;
    }
    // An empty diesel price stays 0 for both.
    EXPECT_EQ(four_field_reader("1;2;3;;2026-12-01")[3], 0);
    // An empty field reads as 0 here too, so the date behind it does not shift the prices.
    EXPECT_EQ(fuel_prices_of({"1;2;3;;2026-12-01"}, ".").price_diesel, 0);
}

// Only a strict year-month-day in the fifth field counts, with surrounding spaces allowed. A
// day-first 1.12.2026, an impossible 30 February, a sixth field, a signed year, an empty field, or
// a date standing in the first field all give no day.
TEST(FuelPriceDate, TheDayIsReadFromTheFifthFieldOnly) {
    const struct {
        const char* line;
        std::optional<Date> day;
    } cases[] = {
        {"1.55;1.45;1.74;1.65;2026-12-01", kFirstOfDecember},
        {"1.55;1.45;1.74;1.65; 2026-12-01 ", kFirstOfDecember},
        {"1.55;1.45;1.74;1.65", std::nullopt},
        {"1.55;1.45;1.74;1.65;", std::nullopt},
        {"1.55;1.45;1.74;1.65;1.12.2026", std::nullopt},
        {"1.55;1.45;1.74;1.65;2026-02-30", std::nullopt},
        {"1.55;1.45;1.74;1.65;2026-12-01;x", std::nullopt},
        {"1.55;1.45;1.74;1.65;+026-12-01", std::nullopt},
        {"2026-12-01", std::nullopt},
    };
    // Each line is checked through fuel_price_date_of and through fuel_prices_of's stored_on, so
    // both paths must agree on every case.
    for (const auto& c : cases) {
        EXPECT_EQ(fuel_price_date_of(c.line), c.day) << c.line;
        EXPECT_EQ(fuel_prices_of({c.line}, ".").stored_on, c.day) << c.line;
    }
}

// date_field pads month and day to two digits, so 7 March becomes "2026-03-07".
// dated_fuel_price_line replaces any fifth field, even an empty or older one, instead of appending
// a sixth.
TEST(FuelPriceDate, TheDayIsWrittenAsPlainDigitsInPlaceOfAnyOldOne) {
    EXPECT_EQ(date_field(Date{year(2026), March, day(7)}), "2026-03-07");
    EXPECT_EQ(dated_fuel_price_line("1.55;1.45;1.74;1.65", kFirstOfDecember),
              "1.55;1.45;1.74;1.65;2026-12-01");
    EXPECT_EQ(dated_fuel_price_line("1.55;1.45;1.74;1.65;2024-12-31", kFirstOfDecember),
              "1.55;1.45;1.74;1.65;2026-12-01");
    EXPECT_EQ(dated_fuel_price_line("1.55;1.45;1.74;1.65;", kFirstOfDecember),
              "1.55;1.45;1.74;1.65;2026-12-01");
    // The leap day 29 February 2024 must survive the round trip, so read_date_field has to accept
    // a day that only leap years have.
    for (const Date day : {kFirstOfDecember, Date{year(2024), February, day(29)}}) {
        EXPECT_EQ(read_date_field(date_field(day)), day);
    }
}

// The day is written without a leading zero and followed by a point, and the month by its German
// name.
TEST(FuelPriceDate, GermanDayText) {
    EXPECT_EQ(german_date_text(kFirstOfDecember), "1. Dezember 2026");
    EXPECT_EQ(german_date_text(Date{year(2025), March, day(31)}), "31. März 2025");
}

// Prices are old once today lies more than six months after their day.
TEST(FuelPriceDate, TheAgeAfterZeroSixAndSevenMonthsAndWithoutADay) {
    // Against today, 1 December 2026, 1 June is exactly six months and still Recent, while 31 May
    // is one day more and Old. A day after today stays Recent, and no day is Unknown.
    const struct {
        const char* name;
        std::optional<Date> stored_on;
        FuelPriceAge age;
        const char* text;
    } cases[] = {
        {"today", kFirstOfDecember, FuelPriceAge::Recent, "Kraftstoffpreise vom 1. Dezember 2026"},
        {"six months", Date{year(2026), June, day(1)}, FuelPriceAge::Recent,
         "Kraftstoffpreise vom 1. Juni 2026"},
        {"six months and a day", Date{year(2026), May, day(31)}, FuelPriceAge::Old,
         "Kraftstoffpreise vom 31. Mai 2026. Sie sind älter als sechs Monate. Bitte vergleichen "
         "Sie sie mit den heutigen Preisen an der Tankstelle."},
        {"seven months", Date{year(2026), May, day(1)}, FuelPriceAge::Old,
         "Kraftstoffpreise vom 1. Mai 2026. Sie sind älter als sechs Monate. Bitte vergleichen "
         "Sie sie mit den heutigen Preisen an der Tankstelle."},
        {"no day", std::nullopt, FuelPriceAge::Unknown,
         "Stand der Kraftstoffpreise unbekannt. Bitte vergleichen Sie sie mit den heutigen "
         "Preisen an der Tankstelle."},
        {"in the future", Date{year(2027), January, day(1)}, FuelPriceAge::Recent,
         "Kraftstoffpreise vom 1. Januar 2027"},
    };
    for (const auto& c : cases) {
        const FuelPriceDateText text = fuel_price_date_text(c.stored_on, kFirstOfDecember);
        EXPECT_EQ(text.age, c.age) << c.name;
        EXPECT_EQ(fuel_price_age(c.stored_on, kFirstOfDecember), c.age) << c.name;
        EXPECT_EQ(text.text(), c.text) << c.name;
        // Old and Unknown both carry the advice to check pump prices; only Recent has none.
        EXPECT_EQ(text.advice.empty(), c.age == FuelPriceAge::Recent) << c.name;
    }
}

// A day the month six months later does not have: its last day ends the six months.
TEST(FuelPriceDate, SixMonthsFromTheEndOfAMonth) {
    // Six months after 31 August land in February, which has no 31st, so 28 February 2027 is still
    // Recent and 1 March is Old.
    const Date august31{year(2026), August, day(31)};
    EXPECT_EQ(fuel_price_age(august31, Date{year(2027), February, day(28)}), FuelPriceAge::Recent);
    EXPECT_EQ(fuel_price_age(august31, Date{year(2027), March, day(1)}), FuelPriceAge::Old);
}

} // namespace
