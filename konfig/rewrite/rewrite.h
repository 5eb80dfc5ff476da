#pragma once
// The line edits of konfig's catalogue rewrites, on a file's bytes: each takes
// the bytes of a catalogue file and gives the complete new content (a
// NewContent, which points into those bytes, so they have to outlive it). They
// read and write nothing; the operations of catalogue_changes.h check the
// files, run these edits and put the results in place. Copied lines keep their
// bytes; every written line ends with the file's own line end, and a file saved
// as UTF-8 stays UTF-8 (line_rewrite.h). A line number k counts from 1; a
// k that the file does not hold is refused with catalogue::FileError.
// A gas_ref is the whole last field of a line (the text behind its 15th ";"),
// read with catalogue::read_number and written as bare digits; lines of fewer
// than 16 fields are copied unchanged by the reference upkeep.

#include "catalogue/change_journal.h"
#include "catalogue/comparison.h"
#include "catalogue/errors.h"
#include "konfig/rewrite/line_rewrite.h"

#include <string>
#include <string_view>

namespace rewrite {

// The temporary files, each in the folder of the file it becomes; the journal
// of a change accepts these names only (catalogue/change_journal.h).
inline constexpr const char* kTempDelete =
    catalogue::kTemporaryFiles[0]; // deleting a petrol/diesel line
inline constexpr const char* kTempMain =
    catalogue::kTemporaryFiles[1]; // gas.txt; replace/insert in benzin/diesel
inline constexpr const char* kTempPetrolRefs =
    catalogue::kTemporaryFiles[2]; // reference upkeep in benzin.txt
inline constexpr const char* kTempDieselRefs =
    catalogue::kTemporaryFiles[3];                          // reference upkeep in diesel.txt
inline constexpr const char* kTempFuelPrices = kTempDelete; // kraftstoff.txt

// Line k (1-based) of `file_name`'s bytes replaced by new_line.
NewContent replace_line(std::string_view bytes, const char* file_name, int k,
                        std::string_view new_line);

// Line k removed; the lines behind it move up by one.
NewContent delete_line(std::string_view bytes, const char* file_name, int k);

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

struct GasInsertion {
    NewContent content;
    ReferenceMove move;
};

// new_line goes into the bytes of "gas.txt" directly in front of the
// conversion pseudo-record (the first line beginning with the conversion
// marker), or at the end when there is none. Lines behind the pseudo-record
// are kept in their order.
GasInsertion insert_gas_vehicle(std::string_view bytes, std::string_view new_line);

// Every line of a comparison file whose gas_ref equals old_line gets new_line.
// The bytes stay as they are when the numbers are equal or old_line is below 1
// (gas_ref 0 means "no gas vehicle" and never moves).
NewContent move_reference(std::string_view bytes, int old_line, int new_line);

// After gas line k was deleted: references to k become 0, references above k go
// down by one (10 becomes 9, 120 becomes 119), all others stay. A k below 1
// changes nothing.
NewContent renumber_after_delete(std::string_view bytes, int k);

// After a gas line was inserted as line k: every reference to line k or a later
// one goes up by one (the vehicles there moved down), all others stay. A k
// below 1 changes nothing.
NewContent renumber_after_insert(std::string_view bytes, int k);

// A new line of the comparison's file: in "benzin.txt" in front of the
// pseudo-record's counterpart (at the end when there is none), in
// "diesel.txt" at the end, even should it hold a line with the conversion
// marker.
NewContent insert_comparison_vehicle(std::string_view bytes, catalogue::Comparison comparison,
                                     std::string_view new_line);

// The content of "kraftstoff.txt" with `line` as its first line and every
// byte behind the old first line kept as it was (old_bytes empty for a
// missing file).
NewContent fuel_price_file(std::string_view old_bytes, std::string_view line);

} // namespace rewrite
