// `konfig --pruefen` on a catalogue of 20,000 lines (4,000 gas, 8,000 petrol
// and 8,000 diesel vehicles) against a baseline that reads the same four
// files into lines as the programs read them (target: at most 2), and, for
// comparison, against reading every line into its record, as the
// calculator's readers read a vehicle.

#include "catalogue/catalogue_check.h"
#include "catalogue/records.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kGasLines = 4000;
constexpr int kComparisonLines = 8000;

std::string diesel_file() {
    std::string bytes;
    for (int i = 1; i <= kComparisonLines; ++i) {
        bytes +=
            testsupport::comparison_line({.manufacturer = "Hersteller " + std::to_string(i),
                                          .model = "Modell " + std::to_string(i) + " TDI",
                                          .fuel = "Diesel",
                                          .liquid = "5.5",
                                          .gas_ref = std::to_string(1 + i % (kGasLines - 1))}) +
            "\r\n";
    }
    return bytes;
}

const fs::path& benchCatalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        folder.write(catalogue::kGasFile, testsupport::big_gas_file(kGasLines - 1));
        folder.write(catalogue::kPetrolFile,
                     testsupport::big_petrol_file(kComparisonLines - 1, kGasLines));
        folder.write(catalogue::kDieselFile, diesel_file());
        folder.write(catalogue::kFuelPricesFile, testsupport::fuel_price_line() + "\r\n");
        return true;
    }();
    (void)filled;
    return folder.path();
}

void BM_ReadFourFiles(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* file : {catalogue::kGasFile, catalogue::kPetrolFile,
                                 catalogue::kDieselFile, catalogue::kFuelPricesFile}) {
            benchmark::DoNotOptimize(catalogue::read_lines(benchCatalogue(), file));
        }
    }
}

void BM_ReadFourFilesAsRecords(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* file :
             {catalogue::kGasFile, catalogue::kPetrolFile, catalogue::kDieselFile}) {
            for (const std::string& line : catalogue::read_lines(benchCatalogue(), file)) {
                benchmark::DoNotOptimize(catalogue::parse_comparison_vehicle(line));
            }
        }
        benchmark::DoNotOptimize(catalogue::read_fuel_prices(benchCatalogue()));
    }
}

// What `konfig --pruefen` does after its start: the check and its output.
void BM_CheckCatalogue(benchmark::State& state) {
    std::size_t problems = 0;
    for (auto _ : state) {
        std::string output;
        for (const auto& problem :
             catalogue::check_catalogue_folder(benchCatalogue(), catalogue::today_here())) {
            output += catalogue::problem_line(problem);
            output += '\n';
            ++problems;
        }
        benchmark::DoNotOptimize(output);
    }
    // A sound catalogue: nothing to report, all the time goes into checking.
    state.counters["problems"] = static_cast<double>(problems);
}

} // namespace

BENCHMARK(BM_ReadFourFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFourFilesAsRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckCatalogue)->Unit(benchmark::kMillisecond);
