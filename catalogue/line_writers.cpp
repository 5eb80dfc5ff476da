#include "catalogue/line_writers.h"

#include <initializer_list>

namespace catalogue {
namespace {

// A ";" would shift every later field of the record, a line break would split it.
void refuse_separators(std::string_view text, const char* field) {
    if (text.find_first_of(";\r\n") != std::string_view::npos) {
        throw FieldError(field);
    }
}

// The fields both kinds of vehicle entry have.
template <typename Entry> void refuse_separators_in_vehicle_fields(const Entry& entry) {
    refuse_separators(entry.manufacturer, "manufacturer");
    refuse_separators(entry.model, "model");
    refuse_separators(entry.displacement_ccm, "displacement_ccm");
    refuse_separators(entry.price_eur, "price_eur");
    refuse_separators(entry.consumption_h_gas, "consumption_h_gas");
    refuse_separators(entry.consumption_l_gas, "consumption_l_gas");
    refuse_separators(entry.consumption_liquid, "consumption_liquid");
}

std::string joined_fields(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& field : fields) {
        if (&field != fields.begin()) {
            line += ';';
        }
        line += field;
    }
    return line;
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

std::string consumption_field_text(std::string_view entry) {
    std::string text = trim_blanks(entry);
    if (const auto comma = text.find(','); comma != std::string::npos) {
        text[comma] = '.';
    }
    return text;
}

std::string gas_vehicle_line(const GasVehicleEntry& entry) {
    refuse_separators_in_vehicle_fields(entry);
    refuse_separators(entry.maintenance_extra_eur, "maintenance_extra_eur");

    const std::string typed_maintenance = trim_blanks(entry.maintenance_extra_eur);
    const std::string maintenance =
        typed_maintenance.empty() ? std::string("0") : typed_maintenance;
    return joined_fields({trim_blanks(entry.manufacturer), trim_blanks(entry.model), "Erdgas",
                          trim_blanks(entry.displacement_ccm), trim_blanks(entry.price_eur),
                          consumption_field_text(entry.consumption_h_gas),
                          consumption_field_text(entry.consumption_l_gas),
                          consumption_field_text(entry.consumption_liquid), "0", "0", "0", "0", "0",
                          "0", maintenance, "0"});
}

std::string comparison_vehicle_line(const ComparisonVehicleEntry& entry, Comparison comparison) {
    refuse_separators_in_vehicle_fields(entry);

    return joined_fields({trim_blanks(entry.manufacturer), trim_blanks(entry.model),
                          describe(comparison).fuel, trim_blanks(entry.displacement_ccm),
                          trim_blanks(entry.price_eur),
                          consumption_field_text(entry.consumption_h_gas),
                          consumption_field_text(entry.consumption_l_gas),
                          consumption_field_text(entry.consumption_liquid), "0", "0", "0", "0", "0",
                          "0", "0", std::to_string(entry.gas_ref)});
}

std::string fuel_price_line(const std::array<std::string, 4>& entries) {
    static constexpr const char* kFields[] = {"price_h_gas", "price_l_gas", "price_petrol",
                                              "price_diesel"};
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        refuse_separators(entries[i], kFields[i]);
        std::string_view entry = entries[i];
        // Only the leading blanks go; trailing ones stay as they were typed.
        while (!entry.empty() && entry.front() == ' ') {
            entry.remove_prefix(1);
        }
        if (i > 0) {
            line += ';';
        }
        if (!entry.empty() && entry.front() == '.') {
            line += '0';
        }
        line += entry;
    }
    for (char& c : line) {
        if (c == ',') {
            c = '.';
        }
    }
    return line;
}

} // namespace catalogue
