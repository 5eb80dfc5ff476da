// One full petrol calculation, from the input texts to the result texts,
// against the catalogue lookup that feeds it (gas record and petrol comparison
// record from a small catalogue). The calculation reports its time as the
// counter "per_lookup": calculation time / lookup time of the same run.

#include "amortisation/payback/loader.h"
#include "amortisation/payback/payback.h"
#include "catalogue/records.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Ten gas vehicles and their petrol models; the chosen one is the fifth.
const fs::path& small_catalogue() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "kalvaro-payback-bench";
        fs::create_directories(d);
        std::ofstream gas(d / catalogue::kGasFile, std::ios::binary);
        std::ofstream petrol(d / catalogue::kPetrolFile, std::ios::binary);
        for (int i = 1; i <= 10; ++i) {
            gas << "Hersteller " << i << ";Modell " << i
                << " CNG;Erdgas;1600;23450;4.7;5.2;7;0;0;0;0;0;0;50;0\r\n";
            petrol << "Hersteller " << i << ";Modell " << i
                   << ";Benzin;1600;21000;0;0;7.3;0;0;0;0;0;0;0;" << i << "\r\n";
        }
        return d;
    }();
    return dir;
}

constexpr int kChosen = 5;

payback::InputTexts worked_example_inputs() {
    payback::InputTexts in;
    in.subsidy = "0,00";
    in.insurance = "0,00";
    in.maintenance = "50,00";
    in.mileage = "30.000";
    in.gas_price = "0,79";
    in.petrol_price = "1,15";
    in.diesel_price = "0,95";
    in.petrol_extra_cost = "2.450,00";
    in.diesel_extra_cost = "950,00";
    return in;
}

double seconds_per_iteration(std::chrono::steady_clock::duration elapsed,
                             const benchmark::State& state) {
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
}

double lookup_seconds = 0;

void BM_CatalogueLookup(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue::read_gas_vehicle(small_catalogue(), kChosen));
        benchmark::DoNotOptimize(catalogue::find_comparison_vehicle(
            small_catalogue(), catalogue::ComparisonFuel::Petrol, kChosen));
    }
    lookup_seconds = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
}

void BM_PetrolCalculation(benchmark::State& state) {
    const payback::Records records =
        payback::load_records(small_catalogue(), payback::Comparison::Petrol, kChosen);
    const payback::InputTexts inputs = worked_example_inputs();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(payback::calculate(payback::Comparison::Petrol, inputs, records));
    }
    const double own = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
    if (lookup_seconds > 0) {
        state.counters["per_lookup"] = own / lookup_seconds;
    }
}

} // namespace

BENCHMARK(BM_CatalogueLookup);
BENCHMARK(BM_PetrolCalculation);
