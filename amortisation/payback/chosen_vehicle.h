#pragma once
// Whether the vehicle the user chose on the start screen is still the one on
// its line of "gas.txt". The list is read when the program starts (and again
// when the file changes), but the maintainer's tool may rewrite the file in
// between; the calculator must never compute another car than the one chosen.

#include "catalogue/errors.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace payback {

// The list entries of "gas.txt" as the start screen offers them (manufacturer,
// blank, model; catalogue bytes), up to the first line that is no record.
// Throws catalogue::FileError when the file cannot be read and
// no_vehicle_error when it lists nothing.
std::vector<std::string> gas_vehicle_entries(const std::filesystem::path& directory);

enum class ChosenLine {
    Unchanged,  // line n is listed and still shows `entry`
    Changed,    // line n is gone, unlisted, or shows another vehicle
    Incomplete, // line n shows `entry` but has fewer than the 16 fields
};

// Checks line n (1-based) of `gas_lines` against the entry the user chose.
ChosenLine check_chosen_line(const std::vector<std::string>& gas_lines, int n,
                             std::string_view entry);

// The message for an incomplete line n of "gas.txt".
catalogue::FileError incomplete_line_error(int n);

} // namespace payback
