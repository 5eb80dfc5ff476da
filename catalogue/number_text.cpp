#include "catalogue/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace catalogue {
namespace {

// A value as at most 15 significant decimal digits: sign, the integer digits
// and the fraction digits (no leading zeros in front, no trailing zeros behind).
struct Decimal15 {
    bool negative = false;
    std::string integer;  // empty below 1
    std::string fraction; // empty for a whole value
};

Decimal15 to_decimal15(double value) {
    Decimal15 d;
    if (!std::isfinite(value) || value == 0) {
        return d;
    }
    char buffer[64];
    // d.dddddddddddddde±x: 15 significant digits, correctly rounded.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e_pos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e_pos)) {
        if (c != '.') {
            digits += c;
        }
    }
    const int exponent = std::atoi(std::string(text.substr(e_pos + 1)).c_str());
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    const int point = exponent + 1; // digits in front of the decimal point
    const int count = static_cast<int>(digits.size());
    d.negative = value < 0;
    if (point <= 0) {
        d.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
        d.integer = digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        d.integer = digits.substr(0, static_cast<std::size_t>(point));
        d.fraction = digits.substr(static_cast<std::size_t>(point));
    }
    return d;
}

bool is_zero(const Decimal15& d) {
    return d.integer.empty() && d.fraction.empty();
}

std::string with_one_group_point(const std::string& integer) {
    if (integer.size() < 4) {
        return integer;
    }
    return integer.substr(0, integer.size() - 3) + "." + integer.substr(integer.size() - 3);
}

// Adds one to a string of decimal digits.
std::string increment(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return "1" + digits;
}

// Exactly two decimals, rounded half away from zero on the 15-digit text.
Decimal15 to_two_decimals(Decimal15 d) {
    std::string fraction = d.fraction;
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
    std::string cents = d.integer + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
        cents = increment(cents);
    }
    cents = std::string(cents.size() < 3 ? 3 - cents.size() : 0, '0') + cents;
    Decimal15 r;
    r.negative = d.negative;
    r.integer = cents.substr(0, cents.size() - 2);
    r.fraction = cents.substr(cents.size() - 2);
    const auto first = r.integer.find_first_not_of('0');
    r.integer = first == std::string::npos ? std::string() : r.integer.substr(first);
    return r;
}

std::string amount_text(double value, bool grouped) {
    const Decimal15 exact = to_decimal15(value);
    if (is_zero(exact)) {
        return "0,00";
    }
    const Decimal15 d = to_two_decimals(exact);
    if (d.integer.empty() && d.fraction == "00") {
        return "0,00";
    }
    const std::string integer = grouped ? with_one_group_point(d.integer) : d.integer;
    std::string text = d.negative ? "-" : "";
    text += integer;
    text += ',';
    text += d.fraction;
    return text;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<double> LocaleNumber(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return 0.0;
    }
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string number;
    bool seen_comma = false;
    bool seen_digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
            seen_digit = true;
        } else if (c == '.' && !seen_comma) {
            continue; // grouping point
        } else if (c == ',' && !seen_comma) {
            number += '.';
            seen_comma = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seen_digit) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double Carry15(double value) {
    if (!std::isfinite(value) || value == 0) {
        return value == 0 ? 0.0 : value;
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double carried = 0;
    std::from_chars(buffer, result.ptr, carried);
    return carried;
}

std::string LocaleNumberText(double value) {
    const Decimal15 d = to_decimal15(value);
    if (is_zero(d)) {
        return "0";
    }
    std::string text = d.negative ? "-" : "";
    text += d.integer.empty() ? "0" : d.integer;
    if (!d.fraction.empty()) {
        text += "," + d.fraction;
    }
    return text;
}

std::string PlainNumberText(double value) {
    const Decimal15 d = to_decimal15(value);
    if (is_zero(d)) {
        return "0";
    }
    std::string text = d.negative ? "-" : "";
    text += d.integer;
    if (!d.fraction.empty()) {
        text += "." + d.fraction;
    }
    return text;
}

std::string CountText(double value) {
    const Decimal15 d = to_decimal15(value);
    if (is_zero(d)) {
        return "0";
    }
    if (!d.fraction.empty()) {
        return PlainNumberText(value);
    }
    std::string text = d.negative ? "-" : "";
    text += with_one_group_point(d.integer);
    return text;
}

std::string AmountText(double value) {
    return amount_text(value, true);
}

std::string AmountTextUngrouped(double value) {
    return amount_text(value, false);
}

std::optional<std::string> CataloguePriceText(std::string_view price_eur) {
    const auto value = LocaleNumber(price_eur);
    if (!value) {
        return std::nullopt;
    }
    return AmountText(*value);
}

} // namespace catalogue
