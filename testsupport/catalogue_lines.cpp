/*
 * Builds semicolon-separated catalogue lines of sixteen fields from structs of defaults, and from
 * them whole gas and petrol files of many vehicles whose references line up: the gas file's
 * pseudo-record is its last line, and the petrol file's counterpart refers to that line's number.
 */
#include "testsupport/catalogue_lines.h"

namespace testsupport {

std::string gas_line(const GasLine& f) {
    // Fields 9 to 14 and the last are fixed at 0, and maintenance is field 15, counted from 1.
    return f.manufacturer + ";" + f.model + ";Erdgas;" + f.displacement + ";" + f.price + ";" +
           f.h_gas + ";" + f.l_gas + ";" + f.liquid + ";0;0;0;0;0;0;" + f.maintenance + ";0";
}

std::string comparison_line(const ComparisonLine& f) {
    return f.manufacturer + ";" + f.model + ";" + f.fuel + ";" + f.displacement + ";" + f.price +
           ";0;0;" + f.liquid + ";0;0;0;0;0;0;0;" + f.gas_ref;
}

std::string fuel_price_line() {
    return "0.79;0.72;1.15;0.95";
}

std::string big_gas_file(int vehicles) {
    std::string bytes;
    for (int i = 1; i <= vehicles; ++i) {
        bytes += gas_line({.manufacturer = "Hersteller " + std::to_string(i),
                           .model = "Modell " + std::to_string(i) + " CNG"}) +
                 "\r\n";
    }
    bytes += gas_line({.manufacturer = kConversion,
                       .model = "Umbau",
                       .displacement = "0",
                       .price = "0",
                       .h_gas = "5.5",
                       .l_gas = "0",
                       .liquid = "1"}) +
             "\r\n";
    return bytes;
}

std::string big_petrol_file(int vehicles, int gas_lines) {
    std::string bytes;
    for (int i = 1; i <= vehicles; ++i) {
        bytes += comparison_line({.manufacturer = "Hersteller " + std::to_string(i),
                                  .model = "Modell " + std::to_string(i),
                                  .gas_ref = std::to_string(1 + (i - 1) % (gas_lines - 1))}) +
                 "\r\n";
    }
    bytes += comparison_line({.manufacturer = kConversion,
                              .model = "vorher",
                              .price = "2500",
                              .liquid = "8",
                              .gas_ref = std::to_string(gas_lines)}) +
             "\r\n";
    return bytes;
}

} // namespace testsupport
