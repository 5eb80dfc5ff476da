#pragma once
// The catalogues the maintainer can choose in the menu, and what each means
// for the pick list and the editors. The menu's hidden label Label10 holds
// the chosen one as its number.

#include "catalogue/comparison.h"

#include <optional>
#include <vector>

namespace konfig {

enum class Mode { None = 0, Gas = 1, Petrol = 2, Diesel = 3 };

struct CatalogueMode {
    Mode mode;
    const char* button;  // the menu's button that chooses it
    const char* caption; // "Erdgas-Fahrzeuge"
    const char* prompt;  // the pick list's prompt
    // The comparison whose vehicles the catalogue holds; none for the gas
    // vehicles. It names the file, and the petrol and diesel editor works
    // on it.
    std::optional<catalogue::Comparison> comparison;
    // The petrol and diesel editor's title and the label of its fuel's
    // consumption.
    const char* editorTitle;
    const char* fuelLabel;
};

// Gas, petrol and diesel vehicles, in the menu's order.
const std::vector<CatalogueMode>& catalogueModes();
// The description of a chosen catalogue (not Mode::None).
const CatalogueMode& describe(Mode mode);
// "gas.txt", "benzin.txt" or "diesel.txt".
const char* catalogueFile(const CatalogueMode& mode);

} // namespace konfig
