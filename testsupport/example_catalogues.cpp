/*
 * Assembles the fixture catalogues as CatalogueFiles, the lines of four files, and writes them
 * into a TempFolder. The input-defaults catalogue is built through gas_line and comparison_line,
 * the worked-examples catalogue copies the vehicles of named worked examples, and konfig's is
 * written out as literal lines. In every catalogue a comparison line's last field is the 1-based
 * number of the gas line it belongs to, so the order of the gas vector fixes what each reference
 * means. write_full_catalogue instead writes whole file contents from big_gas_file and
 * big_petrol_file.
 */
#include "testsupport/example_catalogues.h"

#include "testsupport/catalogue_lines.h"
#include "testsupport/worked_examples.h"

namespace testsupport {

void write_catalogue(const TempFolder& folder, const CatalogueFiles& files) {
    folder.write_lines("gas.txt", files.gas);
    folder.write_lines("benzin.txt", files.petrol);
    folder.write_lines("diesel.txt", files.diesel);
    // The fuel-price file holds a single line, passed as a one-line list so that it gets the same
    // line end as the others.
    folder.write_lines("kraftstoff.txt", {files.fuel_prices});
}

void write_full_catalogue(const TempFolder& folder) {
    const std::string comparisons = big_petrol_file(999, 200);
    folder.write("gas.txt", big_gas_file(199));
    folder.write("benzin.txt", comparisons);
    folder.write("diesel.txt", comparisons);
    // write takes the bytes as they are, so the line end is part of the string.
    folder.write("kraftstoff.txt", "0.85;0.72;1.15;0.99\r\n");
}

CatalogueFiles input_defaults_catalogue() {
    return {
        .gas = {gas_line({.manufacturer = "Nordwerk",
                          .model = "Kompakt CNG",
                          .price = "21500",
                          .h_gas = "4.7",
                          .liquid = "7.4",
                          .maintenance = "49.5"}),
                gas_line({.manufacturer = "Alvena",
                          .model = "Citta Metano",
                          .price = "17990",
                          .h_gas = "0.799",
                          .liquid = "6.2",
                          .maintenance = "49,5"}),
                gas_line({.manufacturer = "Solo",
                          .model = "Ohne Vergleich",
                          .price = "19000",
                          .h_gas = "4.1",
                          .liquid = "6.2",
                          .maintenance = "0"}),
                gas_line({.manufacturer = kConversion,
                          .model = "",
                          .price = "0",
                          .h_gas = "5.5",
                          .liquid = "1.5",
                          .maintenance = "50"})},
        .petrol =
            {comparison_line({.manufacturer = "Nordwerk",
                              .displacement = "1900",
                              .price = "19000",
                              .gas_ref = "1"}),
             comparison_line(
                 {.manufacturer = "Alvena", .price = "19190", .liquid = "6.0", .gas_ref = "2"}),
             comparison_line(
                 {.manufacturer = kConversion, .price = "2500", .liquid = "8", .gas_ref = "4"})},
        .diesel = {comparison_line({.manufacturer = "Nordwerk",
                                    .fuel = "Diesel",
                                    .displacement = "1900",
                                    .price = "21500",
                                    .liquid = "5.5",
                                    .gas_ref = "1"}),
                   comparison_line({.manufacturer = "Alvena",
                                    .fuel = "Diesel",
                                    .displacement = "1900",
                                    .price = "16300",
                                    .liquid = "4.3",
                                    .gas_ref = "2"})},
        .fuel_prices = "0.799;0.72;1.1;0.95",
    };
}

CatalogueFiles worked_examples_catalogue() {
    const WorkedExample& petrol = worked_example("Petrol");
    const WorkedExample& diesel = worked_example("Diesel");
    const WorkedExample& thrifty = worked_example("DieselConsumption4.5");
    const WorkedExample& conversion = worked_example("Conversion");
    // The example's vehicles under another maker's name, referring to gas line `ref`.
    const auto gas = [&petrol](const char* manufacturer, const char* model) {
        GasLine line = petrol.gas_vehicle;
        line.manufacturer = manufacturer;
        line.model = model;
        return gas_line(line);
    };
    const auto model = [](ComparisonLine line, const char* manufacturer, const char* name,
                          const char* ref) {
        // A null maker keeps the example's own maker and model, while the reference is set in
        // every case.
        if (manufacturer != nullptr) {
            line.manufacturer = manufacturer;
            line.model = name;
        }
        line.gas_ref = ref;
        return comparison_line(line);
    };
    // The gas order fixes the references: 1 the Petrol example, 2 Solo, 3 Sparmobil, 4
    // Dieselfreund and 5 the conversion record, which the last petrol line refers to.
    return {
        .gas = {gas_line(petrol.gas_vehicle), gas("Solo", "Nur Benzin"), gas("Sparmobil", "Eco"),
                gas("Dieselfreund", "Nur Diesel"), gas_line(conversion.gas_vehicle)},
        .petrol = {model(petrol.comparison_vehicle, nullptr, nullptr, "1"),
                   model(petrol.comparison_vehicle, "Solo", "Benziner", "2"),
                   model(petrol.comparison_vehicle, "Sparmobil", "Benziner", "3"),
                   model(conversion.comparison_vehicle, nullptr, nullptr, "5")},
        .diesel = {model(diesel.comparison_vehicle, nullptr, nullptr, "1"),
                   model(thrifty.comparison_vehicle, "Sparmobil", "Diesel", "3"),
                   model(diesel.comparison_vehicle, "Dieselfreund", "Diesel", "4")},
        .fuel_prices = fuel_price_line(),
    };
}

// Every field is written literally, and faulty_catalogues edits copies of these lines by field
// index, so changing a line here changes the faults built from it.
CatalogueFiles konfig_catalogue() {
    return {
        .gas = {"Opel;Zafira 1.6 CNG;Erdgas;1598;23450;4.9;5.6;7.4;0;0;0;0;0;0;250;0",
                "VW;Touran EcoFuel;Erdgas;1390;26900;4.7;5.4;7.1;0;0;0;0;0;0;120;0",
                "Fiat;Punto Natural Power;Erdgas;1368;16990;4.3;4.9;6.2;0;0;0;0;0;0;0;0",
                "Mercedes;E 200 NGT;Erdgas;1796;41000;6.1;7.0;9.0;0;0;0;0;0;0;300;0",
                kConversion + ";Umbau eines Benziners;Erdgas;0;0;6.5;7.2;8.0;0;0;0;0;0;0;150;0"},
        .petrol = {"Opel;Zafira 1.6;Benzin;1598;21500;0;0;7.6;0;0;0;0;0;0;0;1",
                   "VW;Touran 1.6;Benzin;1598;24500;0;0;7.9;0;0;0;0;0;0;0;2",
                   "Fiat;Punto 1.4;Benzin;1368;14990;0;0;6.3;0;0;0;0;0;0;0;3",
                   "Mercedes;E 200;Benzin;1796;38500;0;0;9.1;0;0;0;0;0;0;0;4",
                   kConversion + ";Benziner vor dem Umbau;Benzin;0;2500;0;0;8.5;0;0;0;0;0;0;0;5"},
        .diesel = {"Opel;Zafira 1.9 CDTI;Diesel;1910;24500;0;0;6.4;0;0;0;0;0;0;0;1",
                   "VW;Touran 1.9 TDI;Diesel;1896;26500;0;0;5.9;0;0;0;0;0;0;0;2",
                   "Mercedes;E 220 CDI;Diesel;2148;40500;0;0;6.5;0;0;0;0;0;0;0;4"},
        // Stored by konfig with its day, as konfig stores prices now.
        .fuel_prices = "0.85;0.72;1.15;0.99;2026-11-02",
    };
}

} // namespace testsupport
