#pragma once
// Building the catalogue lines that konfig writes, from the texts of its input
// boxes. Every field that either program reads as a number is checked first,
// with the rule by which the input screens read numbers (LocaleNumber: ","
// decimal comma, "." grouping point), and written in the catalogue's own form
// ("." decimal point, no grouping point, as read_number reads it), so that what
// the maintainer typed is what both programs read back. Returned lines carry no
// line end; the file writer adds it.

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
};

// Removes blanks on both sides (only blanks, as the files were always written).
std::string trim_blanks(std::string_view text);

// A number in the catalogue's own form: "." as decimal point, no grouping
// point, "0" in front of the point below 1, at most 15 significant digits.
std::string catalogue_number_text(double value);

// Names trimmed; price and engine size whole numbers written as bare digits
// (they are read as German number texts, so "21.500" typed is 21500); the
// consumptions and the maintenance cost in the catalogue's own form (an empty
// entry counts as 0, as on the input screens). Throws FieldError naming the
// first field that holds ";", CR or LF, or is no number, or is a price or
// engine size with a fraction.
std::string gas_vehicle_line(const GasVehicleEntry& entry);

// The comparison's fuel word ("Benzin", "Diesel") in the third field, gas_ref
// as bare digits, the other fields as for gas_vehicle_line.
std::string comparison_vehicle_line(const ComparisonVehicleEntry& entry, Comparison comparison);

// The four fuel prices H-gas, L-gas, petrol, diesel, each read as the input
// screens read numbers and written in the catalogue's own form, joined with
// ";". Throws FieldError ("price_h_gas" ...) for ";" or a line break, and for
// an entry that is empty or no number: a price of 0 must be typed as 0.
std::string fuel_price_line(const std::array<std::string, 4>& entries);

// The German message for a refused entry, naming the field by the label the
// screen shows for it (UTF-8, "Preis"); nothing has been written.
std::string refusal_text(const FieldError& error, std::string_view label);

} // namespace catalogue
