#pragma once
// The catalogue rewrite operations of konfig. Each one writes the new content
// completely into a temporary file in the catalogue directory, syncs it and
// renames it over the catalogue file in one step, so that a catalogue is always
// either wholly old or wholly new. Copied lines keep their bytes; every written
// line ends with CR LF. On any failure the catalogue file is left as it was, the
// temporary file is removed, and catalogue::FileError names the file and reason.

#include "catalogue/errors.h"

#include <filesystem>
#include <string_view>

namespace rewrite {

inline constexpr const char* kTempDelete = "zwi.dat";      // deleting a petrol/diesel line
inline constexpr const char* kTempMain = "zwi1.dat";       // gas.txt; replace/insert in benzin/diesel
inline constexpr const char* kTempPetrolRefs = "zwi2.dat"; // reference upkeep in benzin.txt
inline constexpr const char* kTempDieselRefs = "zwi3.dat"; // reference upkeep in diesel.txt

// Line k (1-based) is replaced by new_line.
void replace_line(const std::filesystem::path& directory, const char* file_name, int k,
                  std::string_view new_line, const char* temp_name);

// Line k is removed; the lines behind it move up by one.
void delete_line(const std::filesystem::path& directory, const char* file_name, int k,
                 const char* temp_name);

// Where the pseudo-record of "gas.txt" stood before and after an insertion.
// `moved` is false when "gas.txt" holds no pseudo-record: the new line was then
// appended and no reference has to follow.
struct ReferenceMove {
    int old_line = 0;
    int new_line = 0;
    bool moved = false;
};

// new_line goes into "gas.txt" (through "zwi1.dat") directly in front of the
// conversion pseudo-record, or at the end when there is none.
ReferenceMove insert_gas_vehicle(const std::filesystem::path& directory, std::string_view new_line);

// Every line of the comparison file whose gas_ref equals old_line gets new_line.
void move_reference(const std::filesystem::path& directory, const char* file_name,
                    const char* temp_name, int old_line, int new_line);

// After gas line k was deleted: references to k become 0, references above k go
// down by one, all others stay.
void renumber_after_delete(const std::filesystem::path& directory, const char* file_name,
                           const char* temp_name, int k);

// A new petrol line goes in front of the pseudo-record's counterpart in
// "benzin.txt" (at the end when there is none); a new diesel line at the end of
// "diesel.txt". Through "zwi1.dat".
void insert_comparison_vehicle(const std::filesystem::path& directory, const char* file_name,
                               std::string_view new_line);

// "kraftstoff.txt" rewritten to hold exactly `line` (plus CR LF), through a
// temporary file and an atomic rename like the catalogues.
void write_fuel_prices(const std::filesystem::path& directory, std::string_view line);

} // namespace rewrite
