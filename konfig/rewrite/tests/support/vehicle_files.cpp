/*
 * Moves the three vehicle files of a test catalogue in and out of a folder as one Files value, and
 * checks the comparison files' gas references. wrong_references parses each petrol and diesel line
 * and works out from its manufacturer which gas vehicle it was made for. It then counts references
 * whose gas line is missing or names another manufacturer.
 */
#include "support/vehicle_files.h"

#include "catalogue/records.h"
#include "testsupport/catalogue_lines.h"

namespace rewrite_test {

using catalogue::kDieselFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;

void PrintTo(const Files& files, std::ostream* os) {
    // Shows only the first line: substr up to the first CR, or the whole file when find returns
    // npos.
    for (const auto& [name, bytes] :
         {std::pair{kGasFile, &files.gas}, std::pair{kPetrolFile, &files.petrol},
          std::pair{kDieselFile, &files.diesel}}) {
        *os << name << ": " << bytes->size() << " bytes, " << bytes->substr(0, bytes->find('\r'))
            << "; ";
    }
}

Files read_files(const testsupport::TempFolder& dir) {
    return {dir.read(kGasFile), dir.read(kPetrolFile), dir.read(kDieselFile)};
}

void write_files(const testsupport::TempFolder& dir, const Files& files) {
    dir.write(kGasFile, files.gas);
    dir.write(kPetrolFile, files.petrol);
    dir.write(kDieselFile, files.diesel);
}

int wrong_references(const Files& files, int gas_vehicles) {
    const auto gas = catalogue::lines_of(files.gas);
    int wrong = 0;
    for (const std::string* comparison : {&files.petrol, &files.diesel}) {
        for (const auto& line : catalogue::lines_of(*comparison)) {
            const auto record = catalogue::parse_comparison_vehicle(line);
            const int ref = static_cast<int>(record.gas_ref);
            if (ref == 0) {
                continue;
            }
            std::string expected = testsupport::kConversion;
            if (record.manufacturer != expected) {
                // The number after the first 11 characters of the manufacturer; with gas_vehicles
                // 199, number 200 expects gas vehicle 1.
                const int i = std::stoi(record.manufacturer.substr(11));
                expected = "Hersteller " + std::to_string(1 + (i - 1) % gas_vehicles);
            }
            // A reference past the gas file's last line counts as wrong without being read.
            if (ref > static_cast<int>(gas.size()) ||
                catalogue::parse_gas_vehicle(gas[static_cast<std::size_t>(ref - 1)]).manufacturer !=
                    expected) {
                ++wrong;
            }
        }
    }
    return wrong;
}

} // namespace rewrite_test
