#pragma once
// Which gas vehicle a petrol or diesel line belongs to, and which petrol and
// diesel lines belong to a gas vehicle: the references by line number
// (gas_ref) between the catalogue files, read as the calculator reads them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// The line of "gas.txt" a comparison line refers to: its gas_ref read by its
// rule as a whole number of 1 or more; none for 0 (no gas vehicle), for a
// text that is no whole number and for a line without its 16 fields.
std::optional<int> gas_reference(std::string_view line);

// The lines (1-based, top first) of a comparison file whose gas_ref names
// gas line `n`. The first is the comparison vehicle the calculator uses.
std::vector<int> lines_referring_to(const std::vector<std::string>& lines, int n);

} // namespace catalogue
