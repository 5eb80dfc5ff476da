#pragma once
// `konfig --pruefen`: the catalogue check of the window "Katalog prüfen",
// without a window, for a maintainer's script before a catalogue is published.

#include "catalogue/fuel_price_date.h"

#include <cstdio>
#include <filesystem>

namespace konfig {

// The option, and its lines in --help.
inline constexpr const char* kCheckOption = "pruefen";
extern const char* const kCheckOptionHelp;

// Checks the catalogue in `catalogueDir` on the day `today` and prints each
// problem and note as one line "datei:zeile: Grund" (UTF-8) on `out`, and
// how many there were on `err`. Returns the exit code: 1 when there are
// problems, 0 when there are none (notes alone do not count).
int printCatalogueProblems(const std::filesystem::path& catalogueDir, std::FILE* out,
                           std::FILE* err, catalogue::Date today);

} // namespace konfig
