#include "catalogue/references.h"

#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <algorithm>

namespace catalogue {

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

std::vector<int> lines_referring_to(const std::vector<std::string>& lines, int n) {
    std::vector<int> referring;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (gas_reference(lines[i]) == n) {
            referring.push_back(static_cast<int>(i + 1));
        }
    }
    return referring;
}

} // namespace catalogue
