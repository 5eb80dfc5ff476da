#include "amortisation/payback/loader.h"

#include "catalogue/catalogue_state.h"
#include "catalogue/errors.h"

namespace payback {

Records load_records(const std::filesystem::path& directory, Comparison comparison, int n) {
    // Both files as one state, after a change konfig could not finish has
    // been completed: never a gas line of one state with a comparison line of
    // another.
    return load_records(catalogue::CatalogueState::read(
                            directory, {catalogue::kGasFile, catalogue::describe(comparison).file}),
                        comparison, n);
}

Records load_records(const catalogue::CatalogueState& state, Comparison comparison, int n) {
    Records records;
    records.n = n;
    auto gas = state.gas_vehicle(n);
    if (!gas) {
        throw catalogue::FileError(catalogue::kGasFile, "enthält kein Erdgasfahrzeug.");
    }
    records.gas = std::move(*gas);
    records.comparison = state.comparison_vehicle(comparison, n);
    return records;
}

} // namespace payback
