#pragma once
// Catalogue lines for test folders, written as konfig writes them
// (Windows-1252 bytes, without the line end). Each field not given keeps an
// everyday value, so that a test names only the fields it is about:
//
//   gas_line({.manufacturer = "Opel", .price = "23450"})

#include "catalogue/records.h"

#include <string>

namespace testsupport {

// "Umrüstungskalkulation" in Windows-1252: the conversion pseudo-record and
// its counterpart begin with it. (Inline, so that lines built from it at
// namespace scope in a test see it initialised.)
inline const std::string kConversion{catalogue::kConversionMarker};

struct GasLine {
    std::string manufacturer = "Hersteller";
    std::string model = "Modell";
    std::string displacement = "1598";
    std::string price = "21500";
    std::string h_gas = "4.7";
    std::string l_gas = "5.2";
    std::string liquid = "7.4";
    std::string maintenance = "50";
};
std::string gas_line(const GasLine& fields);

struct ComparisonLine {
    std::string manufacturer = "Hersteller";
    std::string model = "Modell";
    std::string fuel = "Benzin";
    std::string displacement = "1600";
    std::string price = "21000";
    std::string liquid = "7.3";
    std::string gas_ref = "1";
};
std::string comparison_line(const ComparisonLine& fields);

// The line of "kraftstoff.txt" with the prices of the worked examples:
// H-gas 0.79, L-gas 0.72, petrol 1.15, diesel 0.95.
std::string fuel_price_line();

// A "gas.txt" of `vehicles` lines and the pseudo-record, each line ended by
// CR LF, about 80 bytes a line.
std::string big_gas_file(int vehicles);
// A "benzin.txt" of `vehicles` lines referring to gas lines 1 to
// gas_lines - 1 in turn, and the counterpart referring to gas_lines last.
std::string big_petrol_file(int vehicles, int gas_lines);

} // namespace testsupport
