#pragma once
// What a printed result says about the fuel prices it was computed with: a
// page kept for later must show how old the prices were.

#include "catalogue/fuel_price_date.h"

#include <optional>
#include <string>

namespace payback {

// The line under the printed result (UTF-8). When the user kept the
// catalogue's prices: their day and, when they are old or their day unknown,
// the request to compare them (catalogue::fuel_price_date_text). When the user
// typed prices of their own: that the result uses those, and the day of the
// catalogue's prices beside them.
std::string printed_fuel_price_line(std::optional<catalogue::Date> stored_on, catalogue::Date today,
                                    bool catalogue_prices_kept);

} // namespace payback
