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

// Whether the line's maker and model, blanks around them trimmed, are
// `manufacturer` and `model`.
bool is_named(std::string_view line, std::string_view manufacturer, std::string_view model);

// The last line (1-based) whose maker and model, blanks around them
// trimmed, are `manufacturer` and `model`; 0 when there is none. A vehicle
// just added is the last of its name: konfig adds in front of the
// conversion record (or its counterpart), or at the end.
int last_line_named(const std::vector<std::string>& lines, std::string_view manufacturer,
                    std::string_view model);

} // namespace catalogue
