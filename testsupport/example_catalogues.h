#pragma once
// The catalogues the tests of several folders work on, written out once:
// each as the lines of its four files (Windows-1252 bytes), to be written
// into a test's temporary folder.

#include "testsupport/temp_folder.h"

#include <string>
#include <vector>

namespace testsupport {

struct CatalogueFiles {
    std::vector<std::string> gas;
    std::vector<std::string> petrol;
    std::vector<std::string> diesel;
    std::string fuel_prices; // the line of "kraftstoff.txt"
};

// Writes the four files, each line ended by CR LF.
void write_catalogue(const TempFolder& folder, const CatalogueFiles& files);

// The largest catalogue the start screen takes: a 200-line "gas.txt"
// (pseudo-record last), a 1000-line "benzin.txt" and "diesel.txt" (each with
// a line referring to the pseudo-record last) and "kraftstoff.txt".
void write_full_catalogue(const TempFolder& folder);

// For the input screens' defaults: 1 Nordwerk Kompakt CNG (petrol and diesel
// models), 2 Alvena Citta Metano (a dearer petrol model, a cheaper diesel
// model), 3 Solo Ohne Vergleich (no model), 4 the conversion record with its
// counterpart; fuel prices 0.799 / 0.72 / 1.1 / 0.95.
CatalogueFiles input_defaults_catalogue();

// The worked examples in one catalogue: 1 Opel Zafira (petrol and diesel
// models of "Petrol" and "Diesel"), 2 Solo (petrol model only), 3 Sparmobil
// (the petrol model, and the diesel model of "DieselConsumption4.5"),
// 4 Dieselfreund (diesel model only), 5 the conversion record of
// "Conversion" with its counterpart; the worked examples' fuel prices.
CatalogueFiles worked_examples_catalogue();

// konfig's: 1 Opel, 2 VW, 3 Fiat, 4 Mercedes, 5 the conversion record; a
// petrol model for each of lines 1 to 4 and the counterpart last; diesel
// models for lines 1, 2 and 4; fuel prices 0.85 / 0.72 / 1.15 / 0.99.
CatalogueFiles konfig_catalogue();

} // namespace testsupport
