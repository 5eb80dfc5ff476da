// Catalogue lookups against a baseline that only reads the same files' bytes.
// The interesting figure is the ratio of each lookup to its baseline.

#include "catalogue/records.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A catalogue of 200 gas lines (pseudo-record last) and 1000 petrol lines whose
// only reference to the last gas line stands at the very end.
const fs::path& benchCatalogue() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "kalvaro-catalogue-bench";
        fs::create_directories(d);
        std::ofstream gas(d / catalogue::kGasFile, std::ios::binary);
        for (int i = 1; i < 200; ++i) {
            gas << "Hersteller " << i << ";Modell " << i
                << " CNG;Erdgas;1598;23450;4.7;5.2;7.4;0;0;0;0;0;0;50;0\r\n";
        }
        gas << "Umr\xFCstungskalkulation;Umr\xFCstung;Erdgas;0;0;5.5;0;1;0;0;0;0;0;0;50;0\r\n";
        std::ofstream petrol(d / catalogue::kPetrolFile, std::ios::binary);
        for (int i = 1; i < 1000; ++i) {
            petrol << "Hersteller " << i << ";Modell " << i
                   << ";Benzin;1598;21000;0;0;7.3;0;0;0;0;0;0;0;" << (i % 199 + 1) % 199 << "\r\n";
        }
        petrol << "Umr\xFCstungskalkulation;vorher;Benzin;1600;2500;0;0;8;0;0;0;0;0;0;0;200\r\n";
        return d;
    }();
    return dir;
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
            benchCatalogue(), catalogue::ComparisonFuel::Petrol, 200));
    }
}

} // namespace

BENCHMARK(BM_ReadGasFileBytes);
BENCHMARK(BM_ReadGasVehicle200);
BENCHMARK(BM_ReadPetrolFileBytes);
BENCHMARK(BM_FindComparisonVehicleAtEnd);
