// Readers against a writer, run by hand: a child process makes a few thousand
// catalogue changes as konfig makes them (a gas vehicle added in front of the
// conversion record, then deleted again: both move the conversion
// counterpart's reference), while this process loads the catalogue in a loop
// as the calculator does. Every state read must be whole: each comparison line
// names the gas vehicle it was made for, and the result lookup of every gas
// line finds its own comparison vehicle or none.
//
//   reader_stress [changes]     (default 3000)
//
// Prints the rounds read, the mixed states, the wrong cars and the refused
// changes; the exit status is 1 when any of the last three is not 0.

#include "amortisation/payback/loader.h"
#include "catalogue/catalogue_state.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <cstdlib>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kGasVehicles = 40;

// The vehicle a comparison line was made for ("Hersteller i" for gas line
// 1 + (i - 1) % kGasVehicles), or the conversion record for its counterpart.
std::string made_for(const std::string& manufacturer) {
    if (manufacturer == testsupport::kConversion) {
        return manufacturer;
    }
    const int i = std::stoi(manufacturer.substr(11));
    return "Hersteller " + std::to_string(1 + (i - 1) % kGasVehicles);
}

struct Check {
    bool mixed = false;
    int wrong_cars = 0;
};

Check check(const catalogue::CatalogueState& state) {
    Check result;
    const auto gas = state.lines(catalogue::kGasFile);
    for (const char* file : {catalogue::kPetrolFile, catalogue::kDieselFile}) {
        for (const auto& line : state.lines(file)) {
            const auto record = catalogue::parse_comparison_vehicle(line);
            const auto ref = static_cast<std::size_t>(record.gas_ref);
            if (ref != 0 &&
                (ref > gas.size() || catalogue::parse_gas_vehicle(gas[ref - 1]).manufacturer !=
                                         made_for(record.manufacturer))) {
                result.mixed = true;
            }
        }
    }
    // What a result screen computes with, for every gas line.
    for (int n = 1; n <= static_cast<int>(gas.size()); ++n) {
        const auto records = payback::load_records(state, catalogue::Comparison::Petrol, n);
        if (records.comparison &&
            made_for(records.comparison->manufacturer) != records.gas.manufacturer) {
            ++result.wrong_cars;
        }
    }
    return result;
}

// The writer: `changes` changes, each checked against the files as read just
// before; returns how many were refused.
int write_changes(const std::filesystem::path& dir, int changes) {
    int refused = 0;
    const std::string added = testsupport::gas_line({.manufacturer = "Neu", .model = "Gasauto"});
    for (int i = 0; i < changes; ++i) {
        try {
            const auto snapshot = rewrite::Snapshot::read_vehicle_files(dir);
            if (i % 2 == 0) {
                rewrite::add_gas_vehicle(dir, snapshot, added);
            } else {
                rewrite::delete_gas_vehicle(dir, snapshot, kGasVehicles + 1);
            }
        } catch (const std::exception& error) {
            std::cerr << "refused: " << error.what() << "\n";
            ++refused;
        }
    }
    return refused;
}

} // namespace

int main(int argc, char** argv) {
    const int changes = argc > 1 ? std::atoi(argv[1]) : 3000;
    testsupport::TempFolder dir;
    dir.write(catalogue::kGasFile, testsupport::big_gas_file(kGasVehicles));
    dir.write(catalogue::kPetrolFile, testsupport::big_petrol_file(120, kGasVehicles + 1));
    dir.write(catalogue::kDieselFile, testsupport::big_petrol_file(80, kGasVehicles + 1));
    dir.write(catalogue::kFuelPricesFile, testsupport::fuel_price_line() + "\r\n");

    const pid_t writer = ::fork();
    if (writer == 0) {
        ::_exit(std::min(write_changes(dir.path(), changes), 255));
    }
    long rounds = 0;
    long mixed = 0;
    long wrong_cars = 0;
    for (;;) {
        int status = 0;
        if (::waitpid(writer, &status, WNOHANG) == writer) {
            const int refused = WIFEXITED(status) ? WEXITSTATUS(status) : changes;
            std::cout << "changes: " << changes << ", rounds read: " << rounds
                      << ", mixed states: " << mixed << ", wrong cars: " << wrong_cars
                      << ", refused changes: " << refused << "\n";
            return mixed == 0 && wrong_cars == 0 && refused == 0 ? 0 : 1;
        }
        const Check found = check(catalogue::CatalogueState::read(dir.path()));
        ++rounds;
        mixed += found.mixed ? 1 : 0;
        wrong_cars += found.wrong_cars;
    }
}
