#pragma once
// `konfig --pruefen`: the catalogue check of the window "Katalog prüfen",
// without a window, for a maintainer's script before a catalogue is published.

#include <cstdio>
#include <filesystem>

namespace konfig {

// The option, and its lines in --help.
inline constexpr const char* kCheckOption = "pruefen";
extern const char* const kCheckOptionHelp;

// Checks the catalogue in `catalogueDir` and prints each problem as one line
// "datei:zeile: Grund" (UTF-8) on `out`, and how many there were on `err`.
// Returns the exit code: 1 when there are problems, 0 when there are none.
int printCatalogueProblems(const std::filesystem::path& catalogueDir, std::FILE* out,
                           std::FILE* err);

} // namespace konfig
