/*
 * Builds the field rules of each catalogue file and reads, checks and words field values by them.
 * line_rules picks one of five constant tables by file name and field_rule searches it.
 * read_stored and read_typed first branch on a rule's kind. They then read the text either as a
 * German number text through german_number, or as a stored catalogue figure through quick_decimal,
 * with is_plain_decimal and read_number behind it. Both paths end in check_value for kind and
 * range. stored_fault_text and typed_fault_text turn the resulting FieldFault into German
 * messages, quoting the text through quoted_text.
 */
#include "catalogue/rulebook.h"

#include "catalogue/number_text.h"
#include "catalogue/records.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace catalogue {

namespace {

// Only field, position and name are set, so kind stays Fixed and read_stored and read_typed return
// an empty value with no fault for it.
constexpr FieldRule fixed(const char* field, int position, const char* name) {
    return FieldRule{.field = field, .position = position, .name = name};
}

// The 16 fields of a vehicle line. Gas vehicles carry the maintenance cost
// and a constant gas_ref; comparison vehicles a constant maintenance cost and
// the reference to their gas vehicle.
constexpr std::array<FieldRule, kVehicleFieldCount>
vehicle_rules(const FieldRule& price, const FieldRule& liquid, bool gas) {
    // The entries follow field order, positions 1 to 16. The gas flag swaps only positions 15 and
    // 16: a gas line gets the maintenance rule and a fixed gas_ref, a comparison line a fixed
    // maintenance and kGasReferenceRule.
    return {kManufacturerRule,
            kModelRule,
            fixed("fuel", 3, "Kraftstoff"),
            kDisplacementRule,
            price,
            kHGasConsumptionRule,
            kLGasConsumptionRule,
            liquid,
            fixed("reserved_9", 9, "Reserviert"),
            fixed("reserved_10", 10, "Reserviert"),
            fixed("reserved_11", 11, "Reserviert"),
            fixed("reserved_12", 12, "Reserviert"),
            fixed("reserved_13", 13, "Reserviert"),
            fixed("reserved_14", 14, "Reserviert"),
            gas ? kMaintenanceRule : fixed("maintenance_extra_eur", 15, "Wartungsmehrkosten"),
            gas ? fixed("gas_ref", 16, "Erdgasfahrzeug") : kGasReferenceRule};
}

// The gas table reads field 8 by the petrol consumption rule, as the petrol table does.
constexpr auto kGasRules = vehicle_rules(kPriceRule, kPetrolConsumptionRule, true);
constexpr auto kPetrolRules = vehicle_rules(kPriceRule, kPetrolConsumptionRule, false);
// Differs from kPetrolRules only in field 5, which takes the conversion cost rule (at most 99,999
// instead of 2,000,000).
constexpr auto kConversionCounterpartRules =
    vehicle_rules(kConversionCostRule, kPetrolConsumptionRule, false);
constexpr auto kDieselRules = vehicle_rules(kPriceRule, kDieselConsumptionRule, false);
// Four rules for positions 1 to 4; nothing past the fourth field of a price line has a rule here.
constexpr std::array<FieldRule, kFuelPriceFieldCount> kFuelPriceRules{
    kHGasPriceRule, kLGasPriceRule, kPetrolPriceRule, kDieselPriceRule};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

FieldValue fault(FieldFault kind) {
    return FieldValue{0, kind};
}

// A stored figure in the catalogue's own form as a whole: a sign, digits and
// at most one ".", nothing else ("7,4" or "5 l" are none).
bool is_plain_decimal(std::string_view text) {
    // Only one leading sign is stripped, so "-" alone leaves no digit and is refused.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed: "", "." and "+" are refused, while "5." and ".5" pass.
    return digit;
}

// The value of a short plain decimal ("4.7", "-12", ".85"), exactly as
// from_chars gives it: at most 15 digits make a whole number below 2^53,
// which divided by a power of ten up to 10^15 (both exact) is correctly
// rounded. None for any other text, which takes the general way. The check
// of a whole catalogue reads some 100,000 such figures.
std::optional<double> quick_decimal(std::string_view text) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    // Sixteen characters allow 15 digits plus a point; a longer text cannot pass the digit count
    // below.
    if (text.empty() || text.size() > 16) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    int count = 0;
    // Stays -1 until a point is seen, so a second point falls through to the refusal.
    int decimals = -1; // digits behind the point, once there is one
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            decimals += decimals >= 0 ? 1 : 0;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    // No digit ("." alone) or more than 15 digits leaves the exact path. A "+" sign was already
    // refused in the loop and goes the general way too.
    if (count == 0 || count > 15) {
        return std::nullopt;
    }
    // "4.7" gives digits 47 and decimals 1, so 47 / 10 = 4.7. ".85" gives 85 / 100 = 0.85. "5."
    // keeps decimals 0 and is 5.
    double value = static_cast<double>(digits);
    if (decimals > 0) {
        // decimals never exceeds count, which is at most 15, so the index stays inside kPowers.
        value /= kPowers[static_cast<std::size_t>(decimals)];
    }
    return negative ? -value : value;
}

// A figure read as a German number text (N1), as typed or as the price and
// engine size are stored.
FieldValue german_number(const FieldRule& rule, std::string_view text) {
    // Bare digits, as konfig writes them, read the same by N1.
    if (const std::string_view number = trimmed(text);
        !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos) {
        // Only bare digits, such as "1598", take the exact path. Any comma, point or sign goes to
        // ReadLocaleNumber.
        if (const auto value = quick_decimal(number)) {
            return check_value(rule, *value);
        }
    }
    // A text with a decimal point is reported as no number, and a number too large as out of
    // range.
    const NumberReading reading = ReadLocaleNumber(text);
    switch (reading.fault) {
    case NumberFault::None:
        break;
    case NumberFault::NoNumber:
    case NumberFault::DecimalPoint:
        return fault(FieldFault::NoNumber);
    case NumberFault::TooLarge:
        return fault(FieldFault::OutOfRange);
    }
    // Checked only after a fault-free reading. A blank optional figure counts as 0 with no fault.
    if (reading.blank) {
        return rule.required ? fault(FieldFault::Empty) : FieldValue{};
    }
    return check_value(rule, reading.value);
}

std::size_t utf8_length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        // Every byte but a continuation byte starts a character.
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return length;
}

} // namespace

// conversion_line only matters for the petrol file; the other files have one table each.
std::span<const FieldRule> line_rules(std::string_view file, bool conversion_line) {
    if (file == kGasFile) {
        return kGasRules;
    }
    if (file == kPetrolFile) {
        return conversion_line ? std::span<const FieldRule>(kConversionCounterpartRules)
                               : std::span<const FieldRule>(kPetrolRules);
    }
    if (file == kDieselFile) {
        return kDieselRules;
    }
    if (file == kFuelPricesFile) {
        return kFuelPriceRules;
    }
    throw std::out_of_range("no catalogue file " + std::string(file));
}

const FieldRule& field_rule(std::string_view file, std::string_view field, bool conversion_line) {
    // Returns the first rule whose field matches. In the petrol file with conversion_line set,
    // "price_eur" yields the conversion cost rule. The reference points into a namespace-scope
    // constant table, so it lives as long as the program.
    for (const FieldRule& rule : line_rules(file, conversion_line)) {
        if (field == rule.field) {
            return rule;
        }
    }
    throw std::out_of_range("no field " + std::string(field) + " in " + std::string(file));
}

FieldValue check_value(const FieldRule& rule, double value) {
    // Text and Fixed rules give value 0 with no fault.
    if (rule.kind != FieldKind::Number && rule.kind != FieldKind::WholeNumber) {
        return {};
    }
    // An infinite or NaN value counts as out of range before any other check.
    if (!std::isfinite(value)) {
        return fault(FieldFault::OutOfRange);
    }
    // Checked before the range, so 2.5 as a gas_ref is NotWhole, not OutOfRange.
    if (rule.kind == FieldKind::WholeNumber && value != std::trunc(value)) {
        return fault(FieldFault::NotWhole);
    }
    // Both bounds are inclusive: a consumption of 30 passes, 30.01 does not.
    if (value < rule.min || value > rule.max) {
        return fault(FieldFault::OutOfRange);
    }
    return {value, FieldFault::None};
}

FieldValue read_stored(const FieldRule& rule, std::string_view text) {
    // A stored name is checked only for emptiness; the length cap applies just to typed new names.
    switch (rule.kind) {
    case FieldKind::Fixed:
        return {};
    case FieldKind::Text:
        return trimmed(text).empty() && rule.required ? fault(FieldFault::Empty) : FieldValue{};
    case FieldKind::Number:
    case FieldKind::WholeNumber:
        break;
    }
    if (rule.stored == StoredAs::GermanNumber) {
        return german_number(rule, text);
    }
    const std::string_view number = trimmed(text);
    // An empty optional figure, such as the maintenance, reads as 0 with no fault.
    if (number.empty()) {
        return rule.required ? fault(FieldFault::Empty) : FieldValue{};
    }
    if (const auto value = quick_decimal(number)) {
        return check_value(rule, *value);
    }
    // Texts the quick path refuses but that are still plain decimals, such as "+4.7" or one with
    // 16 digits, go to read_number. Texts like "7,4" stop here as NoNumber.
    if (!is_plain_decimal(number)) {
        return fault(FieldFault::NoNumber);
    }
    return check_value(rule, read_number(number));
}

// Every typed figure is read as German number text, whatever its stored form.
FieldValue read_typed(const FieldRule& rule, std::string_view text, bool new_name) {
    switch (rule.kind) {
    case FieldKind::Fixed:
        return {};
    case FieldKind::Text:
        if (trimmed(text).empty() && rule.required) {
            return fault(FieldFault::Empty);
        }
        // Windows-1252: one byte per character.
        if (new_name && rule.max_length > 0 && trimmed(text).size() > rule.max_length) {
            return fault(FieldFault::TooLong);
        }
        return {};
    case FieldKind::Number:
    case FieldKind::WholeNumber:
        break;
    }
    const FieldValue value = german_number(rule, text);
    // Only whole_entry rules (price, engine size) refuse a fraction that german_number accepted.
    if (value.ok() && rule.whole_entry && value.value != std::trunc(value.value)) {
        return fault(FieldFault::NotWhole);
    }
    return value;
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    // Only spaces and tabs are removed; a trailing "\r" stays part of the field.
    while (first < end && is_blank(text[first])) {
        ++first;
    }
    while (end > first && is_blank(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

std::string quoted_text(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::size_t end = 0;
    std::size_t characters = 0;
    // Counts characters by their lead bytes and steps over continuation bytes, so the cut after 40
    // characters never splits a character.
    while (end < text.size() && characters < kLongest) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
        ++characters;
    }
    std::string result = "„";
    result += text.substr(0, end);
    // The ellipsis is added only when text was cut off.
    result += end < text.size() ? "…“" : "“";
    return result;
}

std::string stored_fault_text(std::string_view range, FieldFault fault, std::string_view shown) {
    std::string text;
    // Appends the allowed range only when the rule states one.
    const auto allowed = [&text, range] {
        if (!range.empty()) {
            text += "; zulässig sind ";
            text += range;
        }
    };
    switch (fault) {
    case FieldFault::None:
        break;
    case FieldFault::Empty:
        text = "keinen Wert";
        allowed();
        break;
    case FieldFault::NoNumber:
        text = "keine Zahl: " + quoted_text(shown);
        break;
    case FieldFault::NotWhole:
        text = "keine ganze Zahl: " + quoted_text(shown);
        break;
    case FieldFault::OutOfRange:
    case FieldFault::TooLong:
        // TooLong shares the out-of-range wording: the quoted text, then the allowed range.
        text = shown.empty() ? "eine zu große Zahl" : quoted_text(shown);
        allowed();
        break;
    }
    return text;
}

std::string typed_fault_text(const FieldRule& rule, FieldFault fault, std::string_view shown) {
    const std::string field = "„" + std::string(rule.name) + "“";
    const std::string range = rule.range;
    switch (fault) {
    case FieldFault::None:
        break;
    case FieldFault::Empty:
        // An empty name gets its own request; an empty figure is asked for with its range.
        if (rule.kind == FieldKind::Text) {
            return "Bitte geben Sie bei " + field +
                   " einen Namen ein: Ein Fahrzeug ohne Namen stünde im Rechner als leere Zeile.";
        }
        return "Bitte geben Sie bei " + field + " einen Wert von " + range + " ein.";
    case FieldFault::NoNumber:
        // A whole-entry figure's request leaves out the hint about the decimal comma.
        if (rule.whole_entry) {
            return "Bitte geben Sie bei " + field + " eine ganze Zahl von " + range + " ein.\n\n" +
                   quoted_text(shown) + " lässt sich nicht als Zahl lesen.";
        }
        return "Bitte geben Sie bei " + field + " eine Zahl von " + range +
               " ein, mit Komma für Nachkommastellen (z. B. 0,85).\n\n" + quoted_text(shown) +
               " lässt sich nicht als Zahl lesen.";
    case FieldFault::NotWhole:
        return "Bitte geben Sie bei " + field + " eine ganze Zahl von " + range +
               " ein, ohne Nachkommastellen.\n\n" + quoted_text(shown) + " hat Nachkommastellen.";
    case FieldFault::OutOfRange:
        return "Bitte geben Sie bei " + field + " einen Wert von " + range + " ein.\n\n" +
               quoted_text(shown) + " liegt außerhalb dieses Bereichs.";
    case FieldFault::TooLong:
        // The current length is counted in characters of the UTF-8 shown text.
        return "Bitte kürzen Sie " + field + " auf höchstens " + std::to_string(rule.max_length) +
               " Zeichen (jetzt " + std::to_string(utf8_length(shown)) + ").";
    }
    return {};
}

} // namespace catalogue
