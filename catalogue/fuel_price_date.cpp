/*
 * Reads and writes the day in the fifth field of the fuel-price line, and turns it into the German
 * text the screens show. date_field and read_date_field are each other's counterparts.
 * date_field_of locates the field after the fourth ";", and both fuel_price_date_of and
 * dated_fuel_price_line build on it. fuel_price_age compares the stored day, moved on six months
 * by months_later, with a "today" passed in by the caller. fuel_price_date_text then picks the
 * wording from that age.
 */
#include "catalogue/fuel_price_date.h"

#include <array>
#include <charconv>
#include <ctime>

namespace catalogue {

namespace {

using namespace std::chrono;

// Digits only, the whole text: from_chars alone would take a sign.
std::optional<int> digits(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Only for 0 to 99, which covers any month or day: 7 gives "07".
std::string two_digits(unsigned value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

// The same day `months` later; a day the later month does not have becomes
// its last (31 August and six months is the end of February).
sys_days months_later(Date date, int count) {
    const year_month later = year_month(date.year(), date.month()) + months(count);
    const Date day(later.year(), later.month(), date.day());
    // day.ok() fails when the later month is too short: 31 August plus six months is 31 February,
    // which becomes the last day of February.
    return day.ok() ? sys_days(day) : sys_days(later.year() / later.month() / last);
}

constexpr std::array<const char*, 12> kMonthNames{"Januar",    "Februar", "März",     "April",
                                                  "Mai",       "Juni",    "Juli",     "August",
                                                  "September", "Oktober", "November", "Dezember"};

} // namespace

// The year is not padded, so a year below 1000 gives fewer than ten characters, and
// read_date_field refuses that text.
std::string date_field(Date date) {
    return std::to_string(static_cast<int>(date.year())) + '-' +
           two_digits(static_cast<unsigned>(date.month())) + '-' +
           two_digits(static_cast<unsigned>(date.day()));
}

std::optional<Date> read_date_field(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // The back search cannot fail, because a non-blank character was already found at `first`.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = digits(text.substr(0, 4));
    const auto m = digits(text.substr(5, 2));
    const auto d = digits(text.substr(8, 2));
    if (!y || !m || !d) {
        return std::nullopt;
    }
    // ok() rejects a month of 13 and a day the month lacks, even though each part holds only
    // digits.
    const Date date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

std::optional<std::string_view> date_field_of(std::string_view line) {
    std::size_t start = 0;
    // Steps over four ";", so "1.55;1.45;1.74;1.65;2024-12-31" gives "2024-12-31". A trailing ";"
    // gives an empty field, which reads as no day.
    for (int separator = 0; separator < kDatedFuelPriceFieldCount - 1; ++separator) {
        const std::size_t found = line.find(';', start);
        if (found == std::string_view::npos) {
            return std::nullopt;
        }
        start = found + 1;
    }
    return line.substr(start);
}

std::optional<Date> fuel_price_date_of(std::string_view line) {
    const auto field = date_field_of(line);
    return field ? read_date_field(*field) : std::nullopt;
}

std::string dated_fuel_price_line(std::string_view prices_line, Date stored_on) {
    std::string line(prices_line);
    // For "1.55;1.45;1.74;1.65;x" (21 bytes), the field "x" is 1 byte, so the line is cut to 21 -
    // 1 - 1 = 19 bytes. A line with no fifth field is kept whole.
    if (const auto behind = date_field_of(prices_line)) {
        // The ";" in front of the old fifth field goes as well.
        line.resize(prices_line.size() - behind->size() - 1);
    }
    return line + ';' + date_field(stored_on);
}

Date today_here() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return Date{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                day(static_cast<unsigned>(local.tm_mday))};
}

std::string german_date_text(Date date) {
    return std::to_string(static_cast<unsigned>(date.day())) + ". " +
           kMonthNames[static_cast<unsigned>(date.month()) - 1] + ' ' +
           std::to_string(static_cast<int>(date.year()));
}

FuelPriceAge fuel_price_age(std::optional<Date> stored_on, Date today) {
    if (!stored_on) {
        return FuelPriceAge::Unknown;
    }
    // Strictly later: prices stored on 2024-12-31 are still recent on 2025-06-30 and old from
    // 2025-07-01.
    return sys_days(today) > months_later(*stored_on, 6) ? FuelPriceAge::Old : FuelPriceAge::Recent;
}

std::string FuelPriceDateText::text() const {
    return advice.empty() ? stand : stand + ". " + advice;
}

FuelPriceDateText fuel_price_date_text(std::optional<Date> stored_on, Date today) {
    static constexpr const char* kCheckToday =
        "Bitte vergleichen Sie sie mit den heutigen Preisen an der Tankstelle.";
    FuelPriceDateText text;
    text.age = fuel_price_age(stored_on, today);
    // *stored_on is only read in Old and Recent, which fuel_price_age returns only when a day is
    // present.
    switch (text.age) {
    case FuelPriceAge::Unknown:
        text.stand = "Stand der Kraftstoffpreise unbekannt";
        text.advice = kCheckToday;
        break;
    case FuelPriceAge::Old:
        text.stand = "Kraftstoffpreise vom " + german_date_text(*stored_on);
        text.advice = std::string("Sie sind älter als sechs Monate. ") + kCheckToday;
        break;
    case FuelPriceAge::Recent:
        text.stand = "Kraftstoffpreise vom " + german_date_text(*stored_on);
        break;
    }
    return text;
}

} // namespace catalogue
