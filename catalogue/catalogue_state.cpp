/*
 * Gathers the catalogue files read together into one state and serves every lookup from that
 * single snapshot. The static read overloads take the files from read_together and record whether
 * an interrupted change was reported. The constructor turns each file's bytes into text once. The
 * lookups then work on that stored text, so a screen's values all come from the same files.
 */
#include "catalogue/catalogue_state.h"

#include "catalogue/file_bytes.h"

namespace catalogue {

CatalogueState CatalogueState::read(const std::filesystem::path& directory) {
    return read(directory, {kGasFile, kPetrolFile, kDieselFile, kFuelPricesFile});
}

CatalogueState CatalogueState::read(const std::filesystem::path& directory,
                                    std::initializer_list<const char*> files,
                                    ReadingNotes* notes) {
    ReadingNotes own;
    // Without caller notes, a local one still collects the interrupted-change flag that is copied
    // into the state below.
    ReadingNotes& told = notes != nullptr ? *notes : own;
    CatalogueState state(directory, read_together(directory, files, &told));
    state.interrupted_change_ = told.interrupted_change;
    return state;
}

CatalogueState::CatalogueState(std::filesystem::path directory, FileContents contents)
    : directory_(std::move(directory)) {
    for (auto& [file, bytes] : contents) {
        // An absent file keeps its key with no value, so has() reports false and text() throws the
        // missing-file error.
        texts_[file] = bytes ? std::optional(text_of(std::move(*bytes))) : std::nullopt;
    }
}

bool CatalogueState::has(const char* file) const {
    const auto found = texts_.find(file);
    return found != texts_.end() && found->second.has_value();
}

const std::string& CatalogueState::text(const char* file) const {
    const auto found = texts_.find(file);
    if (found == texts_.end() || !found->second) {
        // Lookups fail here only when they need a file that is missing, not when the state is
        // built.
        throw missing_file_error(directory_, file);
    }
    return *found->second;
}

std::vector<std::string> CatalogueState::lines(const char* file) const {
    std::vector<std::string> lines;
    for_each_line(text(file), [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::optional<GasVehicle> CatalogueState::gas_vehicle(int n) const {
    return gas_vehicle_in(text(kGasFile), n);
}

std::optional<ComparisonVehicle> CatalogueState::comparison_vehicle(Comparison comparison,
                                                                    int n) const {
    // The comparison chooses the file through describe, so a missing file for that comparison
    // throws even when other files are present.
    return comparison_vehicle_in(text(describe(comparison).file), n);
}

std::optional<std::string> CatalogueState::comparison_line(Comparison comparison, int n) const {
    const auto found = comparison_line_in(text(describe(comparison).file), n);
    return found ? std::optional<std::string>(found->line) : std::nullopt;
}

FuelPrices CatalogueState::fuel_prices() const {
    return fuel_prices_of(lines(kFuelPricesFile), directory_);
}

} // namespace catalogue
