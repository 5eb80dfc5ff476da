#pragma once
// Reading the records a result screen computes from.

#include "amortisation/payback/payback.h"
#include "catalogue/catalogue_state.h"

#include <filesystem>

namespace payback {

// The gas record N and the comparison record of N in the comparison's file
// ("benzin.txt" also for the conversion's counterpart). Throws
// catalogue::FileError when a file cannot be read or "gas.txt" holds no
// record at all.
Records load_records(const std::filesystem::path& directory, Comparison comparison, int n);
// The same from a state of the catalogue that has been read already.
Records load_records(const catalogue::CatalogueState& state, Comparison comparison, int n);

} // namespace payback
