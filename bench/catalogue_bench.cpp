// Catalogue lookups against a baseline that only reads the same files' bytes.
// The interesting figure is the ratio of each lookup to its baseline.

#include "catalogue/records.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A catalogue of 200 gas lines (pseudo-record last) and 1000 petrol lines whose
// only reference to the last gas line stands at the very end.
const fs::path& benchCatalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        folder.write(catalogue::kGasFile, testsupport::big_gas_file(199));
        folder.write(catalogue::kPetrolFile, testsupport::big_petrol_file(999, 200));
        return true;
    }();
    (void)filled;
    return folder.path();
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void BM_ReadGasFileBytes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readBytes(benchCatalogue() / catalogue::kGasFile));
    }
}

void BM_ReadGasVehicle200(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue::read_gas_vehicle(benchCatalogue(), 200));
    }
}

void BM_ReadPetrolFileBytes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readBytes(benchCatalogue() / catalogue::kPetrolFile));
    }
}

void BM_FindComparisonVehicleAtEnd(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue::find_comparison_vehicle(
            benchCatalogue(), catalogue::Comparison::Petrol, 200));
    }
}

} // namespace

BENCHMARK(BM_ReadGasFileBytes);
BENCHMARK(BM_ReadGasVehicle200);
BENCHMARK(BM_ReadPetrolFileBytes);
BENCHMARK(BM_FindComparisonVehicleAtEnd);
