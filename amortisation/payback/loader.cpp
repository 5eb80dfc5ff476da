#include "amortisation/payback/loader.h"

#include "catalogue/errors.h"

namespace payback {

Records load_records(const std::filesystem::path& directory, Comparison comparison, int n) {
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
