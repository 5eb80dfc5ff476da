#include "amortisation/payback/chosen_vehicle.h"

#include "amortisation/payback/input_defaults.h"

#include "catalogue/catalogue_state.h"
#include "catalogue/records.h"

#include <algorithm>

namespace payback {

std::vector<std::string> gas_vehicle_entries(const std::filesystem::path& directory) {
    // A change konfig could not finish is completed before anything is read.
    const auto state = catalogue::CatalogueState::read(directory, {catalogue::kGasFile});
    auto entries = catalogue::vehicle_list(state.lines(catalogue::kGasFile),
                                           catalogue::ListRule::StopAtNonRecord);
    if (entries.empty()) {
        throw no_vehicle_error(directory);
    }
    return entries;
}

ChosenLine check_chosen_line(const std::vector<std::string>& gas_lines, int n,
                             std::string_view entry) {
    const auto listed = catalogue::vehicle_list(gas_lines, catalogue::ListRule::StopAtNonRecord);
    if (n < 1 || static_cast<std::size_t>(n) > listed.size() || listed[n - 1] != entry) {
        return ChosenLine::Changed;
    }
    const std::string& line = gas_lines[n - 1];
    const auto separators = std::count(line.begin(), line.end(), ';');
    return separators < catalogue::kVehicleFieldCount - 1 ? ChosenLine::Incomplete
                                                          : ChosenLine::Unchanged;
}

catalogue::FileError incomplete_line_error(int n) {
    return catalogue::FileError(catalogue::kGasFile,
                                "ist in Zeile " + std::to_string(n) +
                                    " unvollständig: Ein Fahrzeug braucht 16 durch „;“ "
                                    "getrennte Angaben.");
}

} // namespace payback
