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
    const auto fuel = comparison == Comparison::Diesel ? catalogue::ComparisonFuel::Diesel
                                                       : catalogue::ComparisonFuel::Petrol;
    records.comparison = catalogue::find_comparison_vehicle(directory, fuel, n);
    return records;
}

Outcome calculate_from_catalogue(const std::filesystem::path& directory, Comparison comparison,
                                 int n, const InputTexts& inputs) {
    Records records;
    try {
        records = load_records(directory, comparison, n);
    } catch (const catalogue::FileError& failure) {
        CalculationError error;
        error.kind = CalculationError::Kind::File;
        error.file = failure.file();
        error.reason = failure.reason();
        return error;
    }
    return calculate(comparison, inputs, records);
}

} // namespace payback
