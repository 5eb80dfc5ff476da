#pragma once
// The day on which konfig last stored the fuel prices, and how both programs
// tell a user how old the prices are.
//
// The day stands as a fifth field behind the four prices of "kraftstoff.txt":
//   1.55;1.45;1.74;1.65;2024-12-31
// A reader that knows only the four prices cuts the line into four fields,
// the last of them being the whole rest "1.65;2024-12-31"; its number ends at
// the ";", so it reads the same diesel price. The day is plain ASCII digits
// and "-", the same bytes in Windows-1252 and UTF-8. A line without it (every
// catalogue written before konfig kept it) reads as "day unknown".

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

using Date = std::chrono::year_month_day;

// The fuel-price line with the day behind the prices: five fields.
inline constexpr int kDatedFuelPriceFieldCount = 5;

// "2024-12-31", as the fifth field holds it.
std::string date_field(Date date);

// A day as date_field writes it, blanks and tabs around it allowed; none for
// any other text or a day the calendar does not have (2025-02-30).
std::optional<Date> read_date_field(std::string_view text);

// The text behind the fourth ";" of a fuel-price line, none when the line has
// fewer than four.
std::optional<std::string_view> date_field_of(std::string_view line);

// The day in a fuel-price line; none without a fifth field or when it holds no day.
std::optional<Date> fuel_price_date_of(std::string_view line);

// The line of the four prices (as fuel_price_line builds it) with `stored_on`
// as its fifth field. Whatever already stands behind the fourth price is
// replaced, so that the line never holds two days.
std::string dated_fuel_price_line(std::string_view prices_line, Date stored_on);

// The day that it is now on this computer, in its local time zone.
Date today_here();

// Where a screen takes "today" from: today_here in the programs, a fixed day
// in the tests.
using Today = std::function<Date()>;

// "1. Dezember 2026" (UTF-8).
std::string german_date_text(Date date);

// Prices stored more than six months ago are old: the calculator asks the
// user to compare them with today's. A day in the future counts as recent
// (the catalogue check notes it for the maintainer).
enum class FuelPriceAge { Recent, Old, Unknown };
FuelPriceAge fuel_price_age(std::optional<Date> stored_on, Date today);

// What the screens show beside the prices (UTF-8): the day, and when the
// prices are old or their day unknown, the request to check today's prices.
struct FuelPriceDateText {
    // "Kraftstoffpreise vom 1. Dezember 2026", or
    // "Stand der Kraftstoffpreise unbekannt"
    std::string stand;
    // Empty for recent prices; else what is wrong with them and the request,
    // "Sie sind älter als sechs Monate. Bitte vergleichen Sie sie mit den
    // heutigen Preisen an der Tankstelle."
    std::string advice;
    FuelPriceAge age = FuelPriceAge::Unknown;

    // Both in one line: "Kraftstoffpreise vom 1. Mai 2026. Sie sind älter …".
    std::string text() const;
};
FuelPriceDateText fuel_price_date_text(std::optional<Date> stored_on, Date today);

} // namespace catalogue
