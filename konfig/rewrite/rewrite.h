#pragma once
// The catalogue rewrite operations of konfig. Each one writes the new content
// completely into a temporary file in the catalogue directory, syncs it and
// renames it over the catalogue file in one step, so that a catalogue is always
// either wholly old or wholly new. Copied lines keep their bytes; every written
// line ends with CR LF. On any failure the catalogue file is left as it was, the
// temporary file is removed, and catalogue::FileError names the file and reason.
// A line number k counts from 1; a k that the file does not hold (it changed
// since the pick list was built) is such a failure, and nothing is written.
// A gas_ref is the whole last field of a line (the text behind its 15th ";"),
// read with catalogue::read_number and written as bare digits; lines of fewer
// than 16 fields are copied unchanged by the reference upkeep.

#include "catalogue/comparison.h"
#include "catalogue/errors.h"

#include <filesystem>
#include <string_view>

namespace rewrite {

inline constexpr const char* kTempDelete = "zwi.dat"; // deleting a petrol/diesel line
inline constexpr const char* kTempMain = "zwi1.dat";  // gas.txt; replace/insert in benzin/diesel
inline constexpr const char* kTempPetrolRefs = "zwi2.dat"; // reference upkeep in benzin.txt
inline constexpr const char* kTempDieselRefs = "zwi3.dat"; // reference upkeep in diesel.txt
inline constexpr const char* kTempFuelPrices = "zwi.dat";  // kraftstoff.txt

// Line k (1-based) is replaced by new_line.
void replace_line(const std::filesystem::path& directory, const char* file_name, int k,
                  std::string_view new_line, const char* temp_name);

// Line k is removed; the lines behind it move up by one.
void delete_line(const std::filesystem::path& directory, const char* file_name, int k,
                 const char* temp_name);

// Where the pseudo-record of "gas.txt" stood before and after an insertion: the
// new vehicle now has line old_line, the pseudo-record line new_line. `moved` is
// false when "gas.txt" holds no pseudo-record: the new line was then appended,
// old_line and new_line are both its line number, and no reference has to follow
// (move_reference with equal numbers changes nothing).
struct ReferenceMove {
    int old_line = 0;
    int new_line = 0;
    bool moved = false;
};

// new_line goes into "gas.txt" (through "zwi1.dat") directly in front of the
// conversion pseudo-record (the first line beginning with the conversion
// marker), or at the end when there is none. Lines behind the pseudo-record are
// kept in their order.
ReferenceMove insert_gas_vehicle(const std::filesystem::path& directory, std::string_view new_line);

// Every line of the comparison file whose gas_ref equals old_line gets new_line.
// Nothing is read or written when the numbers are equal or old_line is below 1
// (gas_ref 0 means "no gas vehicle" and never moves).
void move_reference(const std::filesystem::path& directory, const char* file_name,
                    const char* temp_name, int old_line, int new_line);

// After gas line k was deleted: references to k become 0, references above k go
// down by one (10 becomes 9, 120 becomes 119), all others stay. A k below 1
// changes nothing.
void renumber_after_delete(const std::filesystem::path& directory, const char* file_name,
                           const char* temp_name, int k);

// A new line of the comparison's file: in "benzin.txt" in front of the
// pseudo-record's counterpart (at the end when there is none), in
// "diesel.txt" at the end, even should it hold a line with the conversion
// marker. Through "zwi1.dat".
void insert_comparison_vehicle(const std::filesystem::path& directory,
                               catalogue::Comparison comparison, std::string_view new_line);

// "kraftstoff.txt" rewritten to hold exactly `line` (plus CR LF), through
// "zwi.dat" and an atomic rename like the catalogues; a missing file is created.
void write_fuel_prices(const std::filesystem::path& directory, std::string_view line);

} // namespace rewrite
