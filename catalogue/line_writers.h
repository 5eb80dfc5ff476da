#pragma once
// Building the catalogue lines that konfig writes, from the texts of its input
// boxes. Every entry is checked against its rule (rulebook.h) first: names
// not empty, every figure read with the rule by which the input screens read
// numbers (LocaleNumber: "," decimal comma, "." grouping point) and within
// the range the calculator accepts. Figures are written in the catalogue's
// own form ("." decimal point, no grouping point, as read_number reads it),
// so that what the maintainer typed is what both programs read back.
// Returned lines carry no line end; the file writer adds it.

#include "catalogue/errors.h"
#include "catalogue/records.h"

#include <array>
#include <string>
#include <string_view>

namespace catalogue {

// Texts of the gas vehicle editor's boxes, as typed (Windows-1252 bytes).
struct GasVehicleEntry {
    std::string manufacturer;
    std::string model;
    std::string displacement_ccm;
    std::string price_eur;
    std::string maintenance_extra_eur;
    std::string consumption_h_gas;
    std::string consumption_l_gas;
    std::string consumption_liquid;
    // A new vehicle's names are held to the rulebook's length; a stored name
    // (which konfig does not let the maintainer change) stays as it is.
    bool new_vehicle = false;
};

// Texts of the petrol and diesel editor's boxes and the chosen gas_ref.
struct ComparisonVehicleEntry {
    std::string manufacturer;
    std::string model;
    std::string displacement_ccm;
    std::string price_eur;
    std::string consumption_h_gas;
    std::string consumption_l_gas;
    std::string consumption_liquid;
    int gas_ref = 0;
    bool new_vehicle = false;
};

// Removes blanks on both sides (only blanks, as the files were always written).
std::string trim_blanks(std::string_view text);

// A number in the catalogue's own form: "." as decimal point, no grouping
// point, "0" in front of the point below 1, at most 15 significant digits.
std::string catalogue_number_text(double value);

// Names trimmed; price and engine size whole numbers written as bare digits
// (they are read as German number texts, so "21.500" typed is 21500); the
// consumptions and the maintenance cost in the catalogue's own form (an empty
// maintenance counts as 0, as on the input screens; an empty price, engine
// size or consumption is refused). Throws FieldError for the first field, in
// the order of the boxes on screen, that holds ";", CR or LF or breaks its
// rule, with the German request to correct it.
std::string gas_vehicle_line(const GasVehicleEntry& entry);

// The comparison's fuel word ("Benzin", "Diesel") in the third field, gas_ref
// as bare digits, the other fields as for gas_vehicle_line. The conversion
// counterpart's price is the conversion cost, with its own range.
std::string comparison_vehicle_line(const ComparisonVehicleEntry& entry, Comparison comparison);

// The four fuel prices H-gas, L-gas, petrol, diesel, each read as the input
// screens read numbers and written in the catalogue's own form, joined with
// ";". Throws FieldError ("price_h_gas" ...) for ";" or a line break, and for
// an entry that is empty, no number or outside its range: a price of 0 must
// be typed as 0.
std::string fuel_price_line(const std::array<std::string, 4>& entries);

// The message konfig shows for a refused entry (UTF-8): the request to
// correct it, and that nothing has been written.
std::string refusal_text(const FieldError& error);

} // namespace catalogue
