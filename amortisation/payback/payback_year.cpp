#include "amortisation/payback/payback_year.h"

#include "amortisation/payback/chart.h"

#include "catalogue/number_text.h"

#include <charconv>
#include <cmath>

namespace payback {

std::optional<double> payback_year(const std::array<double, 5>& balances, double yearly_saving) {
    // Decided on the balances as their cells show them: a balance that is
    // zero to the cent (5.7e-14 after a subsidy of 351,9) shows 0,00 and
    // is no payback.
    for (std::size_t year = 0; year < balances.size(); ++year) {
        if (catalogue::AmountValue(balances[year]) > 0) {
            return static_cast<double>(year + 1);
        }
    }
    const double last_balance = balances.back();
    if (catalogue::AmountValue(last_balance) == 0) {
        return 5.0;
    }
    // A yearly saving of zero or less never makes up a negative balance; the
    // formula would name a year (S < 0) or divide by zero (S = 0).
    if (!(yearly_saving > 0)) {
        return std::nullopt;
    }
    const double year = 5 + std::fabs(std::floor(last_balance / yearly_saving));
    if (!std::isfinite(year)) {
        return std::nullopt;
    }
    return year;
}

std::string payback_year_text(double year) {
    static constexpr const char* kWords[] = {"ersten",  "zweiten",  "dritten", "vierten",
                                             "fünften", "sechsten", "siebten", "achten",
                                             "neunten", "zehnten"};
    if (year >= 1 && year <= 10) {
        return kWords[static_cast<int>(year) - 1];
    }
    // Fixed notation without decimals writes every digit of the double, so no
    // year is too large for the text.
    char digits[400];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, year, std::chars_format::fixed, 0);
    return std::string(digits, written.ptr);
}

std::string payback_year_ordinal(double year) {
    const std::string text = payback_year_text(year);
    return year > 10 ? text + "." : text;
}

std::string payback_year_phrase(std::optional<double> year) {
    if (!year) {
        return "nicht";
    }
    // The panel looks at most this far ahead; a payback in the 645th year
    // is no payback a driver will see.
    if (*year > kMostChartYears) {
        return "nicht innerhalb von " + std::to_string(kMostChartYears) + "\u00A0Jahren";
    }
    return "im " + payback_year_ordinal(*year) + " Jahr";
}

} // namespace payback
