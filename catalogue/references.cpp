/*
 * Finds lines of a catalogue file by the gas line they refer to, or by manufacturer and model.
 */
#include "catalogue/references.h"

#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <algorithm>

namespace catalogue {

// Only a line with exactly 15 ";" has a reference; its last field is read by kGasReferenceRule,
// and a value below 1 counts as no reference.
std::optional<int> gas_reference(std::string_view line) {
    if (std::count(line.begin(), line.end(), ';') != kVehicleFieldCount - 1) {
        return std::nullopt;
    }
    const FieldValue value = read_stored(kGasReferenceRule, line.substr(line.rfind(';') + 1));
    if (!value.ok() || value.value < 1) {
        return std::nullopt;
    }
    return static_cast<int>(value.value);
}

// Returns the 1-based numbers of all lines whose reference equals n.
std::vector<int> lines_referring_to(const std::vector<std::string>& lines, int n) {
    std::vector<int> referring;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (gas_reference(lines[i]) == n) {
            referring.push_back(static_cast<int>(i + 1));
        }
    }
    return referring;
}

bool is_named(std::string_view line, std::string_view manufacturer, std::string_view model) {
    // Three fields, so the model ends at the second ";" and the rest of the line lands in the
    // third field.
    const auto fields = split_fields(line, 3);
    return trimmed(fields[0]) == trimmed(manufacturer) && trimmed(fields[1]) == trimmed(model);
}

int last_line_named(const std::vector<std::string>& lines, std::string_view manufacturer,
                    std::string_view model) {
    // Searched from the bottom so that the last match wins; 0 means none, because lines are
    // numbered from 1.
    for (std::size_t i = lines.size(); i > 0; --i) {
        if (is_named(lines[i - 1], manufacturer, model)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace catalogue
