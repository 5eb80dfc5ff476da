#pragma once
// Finding a vehicle by any part of its name, as a German user expects:
// without regard to case, and with "ü", "ue" and "u" alike ("Muller",
// "Mueller" and "Müller" find each other), "ß" as "ss", and accented letters
// as their base letters.

#include <string>
#include <string_view>

namespace catalogue {

// Whether `query` (Windows-1252 bytes, blanks around it ignored) stands
// anywhere in `name` (Windows-1252 bytes). An empty query finds every name.
bool name_matches(std::string_view name, std::string_view query);

} // namespace catalogue
