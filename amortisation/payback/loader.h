#pragma once
// Reading the records a result screen computes from, and the whole way from
// the catalogue directory and the input texts to the result.

#include "amortisation/payback/payback.h"

#include <filesystem>

namespace payback {

// The gas record N and, for the petrol and diesel comparison and the
// conversion's counterpart, the comparison record of N ("benzin.txt" for the
// conversion). Throws catalogue::FileError when a file cannot be read or
// "gas.txt" holds no record at all.
Records load_records(const std::filesystem::path& directory, Comparison comparison, int n);

// load_records and calculate; a file that cannot be read becomes an error value.
Outcome calculate_from_catalogue(const std::filesystem::path& directory, Comparison comparison,
                                 int n, const InputTexts& inputs);

} // namespace payback
