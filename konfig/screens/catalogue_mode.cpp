/*
 * Describes the three catalogues the menu offers in one fixed table and answers lookups on it.
 * describe searches the table by mode and throws out_of_range for a mode it does not hold, which
 * is Mode::None. catalogueFile takes the file from the comparison's description, or the gas file
 * when there is no comparison.
 */
#include "konfig/screens/catalogue_mode.h"

#include "catalogue/records.h"

#include <stdexcept>

namespace konfig {

const std::vector<CatalogueMode>& catalogueModes() {
    // Built once on first call and shared afterwards, so the references describe returns stay
    // valid for the program's run.
    static const std::vector<CatalogueMode> modes{
        {.mode = Mode::Gas,
         .button = "Command3",
         .caption = "Erdgas-Fahrzeuge",
         .prompt = "Wählen Sie bitte ein Gas-Fahrzeug aus:",
         .comparison = std::nullopt,
         .editorTitle = "Erdgasfahrzeuge erfassen und ändern",
         .fuelLabel = "Benzin:"},
        {.mode = Mode::Petrol,
         .button = "Command4",
         .caption = "Benzin-Fahrzeuge",
         .prompt = "Wählen Sie bitte ein Benzin-Fahrzeug aus:",
         .comparison = catalogue::Comparison::Petrol,
         .editorTitle = "Benzinfahrzeuge erfassen und ändern",
         .fuelLabel = "Benzin:"},
        {.mode = Mode::Diesel,
         .button = "Command5",
         .caption = "Diesel-Fahrzeuge",
         .prompt = "Wählen Sie bitte ein Diesel-Fahrzeug aus:",
         .comparison = catalogue::Comparison::Diesel,
         .editorTitle = "Dieselfahrzeuge erfassen und ändern",
         .fuelLabel = "Diesel:"},
    };
    return modes;
}

const CatalogueMode& describe(Mode mode) {
    for (const CatalogueMode& described : catalogueModes()) {
        if (described.mode == mode) {
            return described;
        }
    }
    throw std::out_of_range("no catalogue chosen");
}

const char* catalogueFile(const CatalogueMode& mode) {
    return mode.comparison ? catalogue::describe(*mode.comparison).file : catalogue::kGasFile;
}

} // namespace konfig
