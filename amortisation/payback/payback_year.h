#pragma once
// When the gas vehicle has paid for itself, and how the result sentence names it.

#include <array>
#include <optional>
#include <string>

namespace payback {

// The first year of the table whose balance, rounded to the cent as its
// cell shows it, is strictly positive. Beyond the table, the first year
// n >= 5 in which B5 + (n - 5) * S has reached zero: 5 + |floor(B5 / S)|. A
// balance that shows 0,00 after year 5 is year 5 whatever S is. None when the balance stays
// negative for good (S <= 0) or the year lies beyond any number.
std::optional<double> payback_year(const std::array<double, 5>& balances, double yearly_saving);

// "ersten" ... "zehnten" for 1 to 10, the year's digits above (no grouping,
// no full stop, exact for any whole double).
std::string payback_year_text(double year);

// The year as it stands in a sentence before "Jahr": the word up to ten, the
// digits with the ordinal's full stop above ("im 14. Jahr").
std::string payback_year_ordinal(double year);

// The year as a sentence says it: "im zweiten Jahr", "im 14. Jahr", or
// "nicht" without one; beyond the longest period the chart offers
// "nicht innerhalb von 20 Jahren".
std::string payback_year_phrase(std::optional<double> year);

} // namespace payback
