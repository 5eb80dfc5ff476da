#pragma once
// Building the catalogue lines that konfig writes, from the texts of its input
// boxes. Returned lines carry no line end; the file writer adds CR LF.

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

// Trimmed, with its first "," turned into "." (a further "," stays).
std::string consumption_field_text(std::string_view entry);

// Every field trimmed, consumptions normalised, an empty maintenance cost
// written as "0". Throws FieldError when a field holds ";", CR or LF.
std::string gas_vehicle_line(const GasVehicleEntry& entry);

// The comparison's fuel word ("Benzin", "Diesel") in the third field, gas_ref
// as bare digits. Throws FieldError as above.
std::string comparison_vehicle_line(const ComparisonVehicleEntry& entry, Comparison comparison);

// The four fuel prices H-gas, L-gas, petrol, diesel: leading blanks removed,
// "0" put in front of an entry beginning with ".", joined with ";", then every
// "," made ".". Throws FieldError (field "price_h_gas" ...) for ";" or a line break.
std::string fuel_price_line(const std::array<std::string, 4>& entries);

} // namespace catalogue
