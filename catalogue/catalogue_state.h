#pragma once
// The catalogue as one reader sees it at one moment: the four files read
// together (read_together.h), as Windows-1252 text, with the lookups of
// records.h on that text. Everything a screen shows from one state comes
// from the same files, never from a file read before a change and another
// read after it.

#include "catalogue/comparison.h"
#include "catalogue/read_together.h"
#include "catalogue/records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace catalogue {

class CatalogueState {
  public:
    // Reads the four catalogue files of `directory` together. A missing file
    // is only an error for the reader that needs it. Throws FileError.
    static CatalogueState read(const std::filesystem::path& directory);
    // Only `files` of them, read together.
    static CatalogueState read(const std::filesystem::path& directory,
                               std::initializer_list<const char*> files,
                               ReadingNotes* notes = nullptr);
    // The same for a state given as file contents (tests, and readers that
    // read fewer files).
    CatalogueState(std::filesystem::path directory, FileContents contents);

    const std::filesystem::path& directory() const { return directory_; }

    // Whether this is the state an interrupted change left, which waits for
    // konfig to finish it (kInterruptedChangeLine).
    bool interrupted_change() const { return interrupted_change_; }

    // Whether the file was read and present.
    bool has(const char* file) const;
    // The file's text; throws the readers' "fehlt" FileError when it was missing.
    const std::string& text(const char* file) const;
    std::vector<std::string> lines(const char* file) const;

    // read_gas_vehicle, find_comparison_vehicle and read_fuel_prices on this state.
    std::optional<GasVehicle> gas_vehicle(int n) const;
    std::optional<ComparisonVehicle> comparison_vehicle(Comparison comparison, int n) const;
    FuelPrices fuel_prices() const;
    // The comparison line of gas line n as it stands, none without one.
    std::optional<std::string> comparison_line(Comparison comparison, int n) const;

  private:
    std::filesystem::path directory_;
    FileContents texts_; // Windows-1252 text of each file read
    bool interrupted_change_ = false;
};

} // namespace catalogue
