#pragma once
// Every change konfig makes to its catalogue, one call each. Each operation
// first finishes a change that an earlier run left interrupted, then checks
// that every file it changes or whose line numbers it relies on still holds
// the bytes of `snapshot` (the files the screen was built from; else
// CatalogueChanged and nothing is written), then builds the new contents with
// the line edits of rewrite.h and puts them in place as one change
// (rewrite_together.h): all files new, or all as they were. Failures are
// catalogue::FileError naming the file, the catalogue folder and the reason.

#include "catalogue/comparison.h"
#include "catalogue/fuel_price_date.h"
#include "konfig/rewrite/rewrite_together.h"
#include "konfig/rewrite/snapshot.h"

#include <filesystem>
#include <string_view>

namespace rewrite {

// konfig's start, holding the catalogue lock: a change an earlier run left
// interrupted is finished (catalogue::finish_interrupted_change), and the
// temporary files of a single rewrite that was interrupted are removed from
// the catalogue folder when they carry a rewrite's token (nothing else, and
// nothing beside a linked file's target).
// Throws catalogue::FileError when the change cannot be finished.
void recover_catalogue(const std::filesystem::path& directory);

// Gas vehicle editor: line k of "gas.txt" replaced. No line moves, so every
// reference stays right; relies on "gas.txt" only.
void store_gas_vehicle(const std::filesystem::path& directory, const Snapshot& snapshot, int k,
                       std::string_view line);

// Gas vehicle editor: a new vehicle in front of the conversion record; every
// reference in "benzin.txt" and "diesel.txt" to a line at or behind the new
// one goes up by one, as those vehicles moved. A manufacturer beginning with
// "Umrüstungskalkulation" is refused with catalogue::FieldError
// (ConversionName) before anything is read or written.
void add_gas_vehicle(const std::filesystem::path& directory, const Snapshot& snapshot,
                     std::string_view line);

// Gas vehicle editor: line k of "gas.txt" deleted; references to it become 0,
// references behind it go down by one.
void delete_gas_vehicle(const std::filesystem::path& directory, const Snapshot& snapshot, int k);

// Petrol and diesel editor: line k of the comparison's file replaced. The
// line's gas_ref was chosen from the lines of "gas.txt", so that file must be
// unchanged as well.
void store_comparison_vehicle(const std::filesystem::path& directory, const Snapshot& snapshot,
                              catalogue::Comparison comparison, int k, std::string_view line);

// Petrol and diesel editor: a new line of the comparison's file (in front of
// the conversion counterpart in "benzin.txt", at the end of "diesel.txt");
// relies on "gas.txt" as storing does. A manufacturer beginning with
// "Umrüstungskalkulation" is refused as for a gas vehicle.
void add_comparison_vehicle(const std::filesystem::path& directory, const Snapshot& snapshot,
                            catalogue::Comparison comparison, std::string_view line);

// Petrol and diesel editor: line k of the comparison's file deleted. Nothing
// refers to comparison lines, so no reference needs upkeep.
void delete_comparison_vehicle(const std::filesystem::path& directory, const Snapshot& snapshot,
                               catalogue::Comparison comparison, int k);

// Fuel-price editor: "kraftstoff.txt" holds the line of the four prices
// (catalogue::fuel_price_line) with `stored_on`, the day they are stored, as
// its fifth field (fuel_price_date.h). A file missing when the screen opened
// (and still missing) is created.
void store_fuel_prices(const std::filesystem::path& directory, const Snapshot& snapshot,
                       std::string_view line, catalogue::Date stored_on);

} // namespace rewrite
