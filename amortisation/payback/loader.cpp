#include "amortisation/payback/loader.h"

#include "catalogue/change_journal.h"
#include "catalogue/errors.h"

namespace payback {

Records load_records(const std::filesystem::path& directory, Comparison comparison, int n) {
    // konfig may have been interrupted since the calculator opened the catalogue.
    catalogue::finish_interrupted_change(directory);
    Records records;
    records.n = n;
    auto gas = catalogue::read_gas_vehicle(directory, n);
    if (!gas) {
        throw catalogue::FileError(catalogue::kGasFile, "enthält kein Erdgasfahrzeug.");
    }
    records.gas = std::move(*gas);
    records.comparison = catalogue::find_comparison_vehicle(directory, comparison, n);
    return records;
}

} // namespace payback
