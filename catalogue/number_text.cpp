#include "catalogue/number_text.h"

#include <algorithm>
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

// A "." in front of every group of three digits, counted from the right:
// 1.115.298 is read as over a million at a glance, where 1115.298 looks like
// a thousand with a fraction.
std::string group_thousands(const std::string& integer) {
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            grouped += '.';
        }
        grouped += integer[i];
    }
    return grouped;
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
    const std::string integer = grouped ? group_thousands(d.integer) : d.integer;
    std::string text = d.negative ? "-" : "";
    // "0,59", never ",59": a German reader expects the zero in tables and
    // sentences alike.
    text += integer.empty() ? "0" : integer;
    text += ',';
    text += d.fraction;
    return text;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The number of a plain decimal text ("-" or "+", digits, at most one "."),
// or TooLarge when it lies beyond a double. A value too small for a double
// reads as 0.
NumberReading plain_number(std::string_view number) {
    NumberReading reading;
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero digit in front of the point is too
        // large; otherwise the number is too small to be told from 0.
        const auto integer = number.substr(0, number.find('.'));
        if (integer.find_first_not_of('0') != std::string_view::npos) {
            reading.fault = NumberFault::TooLarge;
        }
        return reading;
    }
    reading.value = negative ? -value : value;
    return reading;
}

NumberReading fault(NumberFault kind) {
    NumberReading reading;
    reading.fault = kind;
    return reading;
}

// Whether the "." at `point` of `text` can be a grouping point: a digit in
// front of it and exactly three digits behind it.
bool is_grouping_point(std::string_view text, std::size_t point) {
    if (point == 0 || !is_digit(text[point - 1])) {
        return false;
    }
    std::size_t digits = 0;
    while (point + 1 + digits < text.size() && is_digit(text[point + 1 + digits])) {
        ++digits;
    }
    return digits == 3;
}

} // namespace

NumberReading ReadLocaleNumber(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        NumberReading reading;
        reading.blank = true;
        return reading;
    }
    std::string number;
    if (text.front() == '-' || text.front() == '+') {
        number += text.front();
        text.remove_prefix(1);
    }
    // Letters and the like decide before a misplaced point: "0.79 EUR" is no
    // number at all.
    bool seen_digit = false;
    int commas = 0;
    for (char c : text) {
        seen_digit = seen_digit || is_digit(c);
        commas += c == ',' ? 1 : 0;
        if (!is_digit(c) && c != '.' && c != ',') {
            return fault(NumberFault::NoNumber);
        }
    }
    if (!seen_digit || commas > 1) {
        return fault(NumberFault::NoNumber);
    }
    bool seen_comma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            number += '.';
            seen_comma = true;
        } else if (c == '.') {
            if (seen_comma || !is_grouping_point(text, i)) {
                return fault(NumberFault::DecimalPoint);
            }
        } else {
            number += c;
        }
    }
    return plain_number(number);
}

std::optional<double> LocaleNumber(std::string_view text) {
    const NumberReading reading = ReadLocaleNumber(text);
    if (!reading.ok()) {
        return std::nullopt;
    }
    return reading.value;
}

NumberReading ReadCatalogueNumber(std::string_view text) {
    // The usual field ("4.7", "12") is exactly from_chars' fixed format,
    // which stops at the first character that cannot continue the number.
    // from_chars would also take "inf" and "nan", so the text must start
    // like a number.
    const auto body = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!body.empty() && (is_digit(body.front()) || body.front() == '.') &&
        text.find_first_of(" \t+") == std::string_view::npos) {
        NumberReading reading;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), reading.value,
                                            std::chars_format::fixed);
        if (result.ec == std::errc()) {
            return reading;
        }
    }
    // The sign, the digits and the first "." up to the first character that
    // cannot continue the number; blanks anywhere are skipped.
    std::string number;
    bool seen_digit = false;
    bool seen_point = false;
    for (char c : text) {
        if (is_blank(c)) {
            continue;
        }
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (is_digit(c)) {
            number += c;
            seen_digit = true;
        } else if (c == '.' && !seen_point) {
            number += c;
            seen_point = true;
        } else {
            break;
        }
    }
    if (!seen_digit) {
        NumberReading reading;
        reading.blank = true;
        return reading;
    }
    return plain_number(number);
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
    std::string text = d.negative ? "-" : "";
    text += d.integer.empty() ? "0" : group_thousands(d.integer);
    if (!d.fraction.empty()) {
        text += "," + d.fraction;
    }
    return text;
}

std::string AmountText(double value) {
    return amount_text(value, true);
}

std::string PriceText(double value) {
    std::string text = LocaleNumberText(value);
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        comma = text.size();
        text += ',';
    }
    text.append(std::max<std::size_t>(comma + 3, text.size()) - text.size(), '0');
    return text;
}

std::string AmountTextUngrouped(double value) {
    return amount_text(value, false);
}

double AmountValue(double value) {
    const Decimal15 exact = to_decimal15(value);
    if (is_zero(exact)) {
        return 0.0;
    }
    const Decimal15 cents = to_two_decimals(exact);
    const std::string text = (cents.negative ? "-" : "") +
                             (cents.integer.empty() ? std::string("0") : cents.integer) + "." +
                             cents.fraction;
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded == 0 ? 0.0 : rounded;
}

std::optional<std::string> CataloguePriceText(std::string_view price_eur) {
    const auto value = LocaleNumber(price_eur);
    if (!value) {
        return std::nullopt;
    }
    return AmountText(*value);
}

} // namespace catalogue
