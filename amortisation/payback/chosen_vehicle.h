#pragma once
// The vehicle the user chose, carried by what it is rather than by its line
// number alone. The maintainer's tool may rewrite the catalogue at any moment:
// a line above may go or come, the vehicle may be renamed or deleted, its
// comparison vehicle re-pointed, a price changed. Every screen that reads the
// catalogue again looks the vehicle up by its name, finds where it stands
// now, and learns whether anything it showed has changed since; the
// calculator never computes another car, nor other figures than it shows,
// without saying so.

#include "catalogue/catalogue_state.h"
#include "catalogue/comparison.h"
#include "catalogue/errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payback {

// The list entries of "gas.txt" as the start screen offers them (manufacturer,
// blank, model; catalogue bytes), up to the first line that is no record.
// Throws catalogue::FileError when the file cannot be read and
// no_vehicle_error when it lists nothing.
std::vector<std::string> gas_vehicle_entries(const std::filesystem::path& directory);
std::vector<std::string> gas_vehicle_entries(const catalogue::CatalogueState& state);

// The line (1-based) of `entries` that shows `entry`: `line` itself when it
// still does, else the nearest one that does; none when no entry shows it.
std::optional<int> find_entry(const std::vector<std::string>& entries, std::string_view entry,
                              int line);

struct ChosenVehicle {
    // Where it stood when it was last found, and its list entry (catalogue bytes).
    int line = 0;
    std::string entry;
    // The catalogue lines behind the figures an input screen shows: the
    // vehicle's own line, its petrol and diesel comparison lines (none where
    // it has none; the conversion record's petrol line is its counterpart)
    // and the fuel prices. Empty while no input screen has shown it.
    std::string gas_line;
    std::optional<std::string> petrol_line;
    std::optional<std::string> diesel_line;
    std::string fuel_prices_line;
};

// The vehicle on gas line n of `state` with everything it is paired with there.
ChosenVehicle chosen_at(const catalogue::CatalogueState& state, int n);

enum class Found {
    Same,           // found, and nothing it was paired with has changed
    Changed,        // found, but its line, a comparison line or the fuel prices changed
    Gone,           // no listed line shows it any more
    ComparisonGone, // the comparison in use is another car now, or there is none
    Incomplete,     // its line has fewer than the 16 fields of a vehicle
};

struct Location {
    Found found = Found::Gone;
    int line = 0; // where it stands now (when found)
};

// Looks the chosen vehicle up in `state`. `in_use` is the comparison whose
// vehicle a result is about to be computed with, or the option chosen on the
// start screen; a different other comparison vehicle only counts as a change.
Location locate(const catalogue::CatalogueState& state, const ChosenVehicle& chosen,
                std::optional<catalogue::Comparison> in_use);

// Whether, between two pairings of the same vehicle, anything changed that
// the input screen does not show but the result uses (a consumption, an
// engine size, a comparison vehicle's name): the screen tells the user that
// the result will use the new figures. `conversion` for the conversion's screen.
bool unshown_changed(const ChosenVehicle& before, const ChosenVehicle& now, bool conversion);

// What the user reads (UTF-8) when the vehicle is gone, when the comparison
// vehicle in use is, and when its line is incomplete.
std::string gone_message(const ChosenVehicle& chosen);
std::string comparison_gone_message(const ChosenVehicle& chosen, catalogue::Comparison comparison);
// When the other comparison vehicle asked for from a result is gone: the
// result on screen stays, since its own vehicles are unchanged.
std::string other_comparison_gone_message(const ChosenVehicle& chosen,
                                          catalogue::Comparison comparison);
catalogue::FileError incomplete_line_error(int n);

} // namespace payback
