#pragma once
// Finding a vehicle by any part of its name, as a German user expects:
// without regard to case, and with "ü", "ue" and "u" alike ("Muller",
// "Mueller" and "Müller" find each other), "ß" as "ss", and accented letters
// as their base letters.

#include <string>
#include <string_view>

namespace catalogue {

// Whether every word of `query` (Windows-1252 bytes, split at blanks) stands
// somewhere in `name` (Windows-1252 bytes), in any order. An empty query
// finds every name.
bool name_matches(std::string_view name, std::string_view query);

} // namespace catalogue
