#include "catalogue/line_writers.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"
#include "catalogue/rulebook.h"

#include <initializer_list>

namespace catalogue {
namespace {

using Problem = FieldError::Problem;

// A ";" would shift every later field of the record, a line break would split it.
void refuse_separators(std::string_view text, const FieldRule& rule) {
    if (text.find_first_of(";\r\n") != std::string_view::npos) {
        throw FieldError(rule.field, Problem::Separator,
                         field_problem_text(rule.name, Problem::Separator));
    }
}

Problem problem_of(FieldFault fault) {
    switch (fault) {
    case FieldFault::Empty:
        return Problem::Empty;
    case FieldFault::NotWhole:
        return Problem::NotWhole;
    case FieldFault::OutOfRange:
        return Problem::OutOfRange;
    case FieldFault::TooLong:
        return Problem::TooLong;
    case FieldFault::None:
    case FieldFault::NoNumber:
        break;
    }
    return Problem::NotANumber;
}

// The entry read by its rule; a fault is thrown with the request to correct it.
FieldValue checked(std::string_view text, const FieldRule& rule, bool new_name = false) {
    refuse_separators(text, rule);
    const FieldValue value = read_typed(rule, text, new_name);
    if (!value.ok()) {
        throw FieldError(rule.field, problem_of(value.fault),
                         typed_fault_text(rule, value.fault, cp1252_to_utf8(trim_blanks(text))));
    }
    return value;
}

// Price and engine size are whole (their rule says so), and are read back as
// German number texts: bare digits read the same either way.
std::string number_field(std::string_view text, const FieldRule& rule) {
    return catalogue_number_text(checked(text, rule).value);
}

std::string text_field(std::string_view text, const FieldRule& rule, bool new_name) {
    checked(text, rule, new_name);
    return trim_blanks(text);
}

std::string joined(std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            line += ';';
        }
        first = false;
        line += field;
    }
    return line;
}

// Fields 1 to 8 of a vehicle line of `file`, with the fuel word in the third.
// The entries are checked in the order of the boxes on screen, so that the
// field named is the first one the maintainer sees.
template <typename Entry>
std::string leading_fields(const Entry& entry, const char* file, std::string_view fuel) {
    const auto rule = [&](const char* field) -> const FieldRule& {
        return field_rule(file, field, trim_blanks(entry.manufacturer) == kConversionMarker);
    };
    const std::string manufacturer =
        text_field(entry.manufacturer, rule("manufacturer"), entry.new_vehicle);
    const std::string model = text_field(entry.model, rule("model"), entry.new_vehicle);
    const std::string displacement = number_field(entry.displacement_ccm, rule("displacement_ccm"));
    const std::string price = number_field(entry.price_eur, rule("price_eur"));
    const std::string h_gas = number_field(entry.consumption_h_gas, rule("consumption_h_gas"));
    const std::string l_gas = number_field(entry.consumption_l_gas, rule("consumption_l_gas"));
    const std::string liquid = number_field(entry.consumption_liquid, rule("consumption_liquid"));
    return joined({manufacturer, model, fuel, displacement, price, h_gas, l_gas, liquid});
}

} // namespace

std::string trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string catalogue_number_text(double value) {
    std::string text = PlainNumberText(value);
    // read_number takes ".5" too, but "0.5" is how the files were always written.
    const std::size_t point = text.front() == '-' ? 1 : 0;
    if (text[point] == '.') {
        text.insert(point, 1, '0');
    }
    return text;
}

std::string gas_vehicle_line(const GasVehicleEntry& entry) {
    std::string line = leading_fields(entry, kGasFile, "Erdgas");
    const std::string maintenance = number_field(entry.maintenance_extra_eur, kMaintenanceRule);
    line += ";0;0;0;0;0;0;";
    line += maintenance;
    line += ";0";
    return line;
}

std::string comparison_vehicle_line(const ComparisonVehicleEntry& entry, Comparison comparison) {
    const ComparisonDescription& described = describe(comparison);
    std::string line = leading_fields(entry, described.file, described.fuel);
    line += ";0;0;0;0;0;0;0;";
    line += std::to_string(entry.gas_ref);
    return line;
}

std::string fuel_price_line(const std::array<std::string, 4>& entries) {
    const auto rules = line_rules(kFuelPricesFile);
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            line += ';';
        }
        line += number_field(entries[i], rules[i]);
    }
    return line;
}

std::string refusal_text(const FieldError& error) {
    return std::string(error.what()) + "\n\nEs wurde nichts gespeichert.";
}

} // namespace catalogue
