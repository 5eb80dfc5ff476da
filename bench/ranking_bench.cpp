// Ranking a catalogue of 2.000 gas vehicles against their petrol models, from
// one reading of the catalogue, against the same 2.000 calculations made one
// by one as the input and result screens make them (the input screen's
// presets, the records, the result's calculation). The ranking reports its
// time as the counter "per_single_calculations": ranking time / time of the
// single calculations in the same run. The ranking reads each catalogue
// file once for all vehicles, where each single calculation looks its
// vehicle up from the top of the files.
//
// BM_Ranking20000 ranks a catalogue of 20.000 gas vehicles against both
// their petrol and diesel models (40.000 rows), the time the window waits
// for when it computes the table.

#include "amortisation/payback/input_defaults.h"
#include "amortisation/payback/loader.h"
#include "amortisation/payback/payback.h"
#include "amortisation/payback/ranking.h"
#include "catalogue/catalogue_state.h"
#include "catalogue/number_text.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kVehicles = 2000;

// 1.999 gas vehicles and the conversion record, each vehicle with its petrol model.
const testsupport::TempFolder& big_catalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        folder.write("gas.txt", testsupport::big_gas_file(kVehicles - 1));
        folder.write("benzin.txt", testsupport::big_petrol_file(kVehicles - 1, kVehicles));
        folder.write("diesel.txt", "");
        folder.write("kraftstoff.txt", testsupport::fuel_price_line() + "\r\n");
        return true;
    }();
    (void)filled;
    return folder;
}

payback::RankingValues values() {
    return {.mileage = 18000,
            .gas_price = 0.79,
            .petrol_price = 1.15,
            .diesel_price = 0.95,
            .years = 8,
            .comparisons = payback::RankedComparisons::Petrol};
}

double seconds_per_iteration(std::chrono::steady_clock::duration elapsed,
                             const benchmark::State& state) {
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
}

double single_seconds = 0;

void BM_SingleCalculations(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto catalogue = catalogue::CatalogueState::read(big_catalogue().path());
        for (int n = 1; n < kVehicles; ++n) {
            payback::InputTexts in;
            in.subsidy = payback::kZeroAmount;
            in.insurance = payback::kZeroAmount;
            in.maintenance = payback::new_vehicle_defaults(catalogue, n).maintenance;
            in.mileage = "18.000";
            in.gas_price = "0,79";
            in.comparison_price = "1,15";
            benchmark::DoNotOptimize(
                payback::calculate(catalogue::Comparison::Petrol, in,
                                   payback::load_records(catalogue, catalogue::Comparison::Petrol, n)));
        }
    }
    single_seconds = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
}

void BM_Ranking(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(payback::rank_vehicles(
            catalogue::CatalogueState::read(big_catalogue().path()), values()));
    }
    if (single_seconds > 0) {
        state.counters["per_single_calculations"] =
            seconds_per_iteration(std::chrono::steady_clock::now() - start, state) /
            single_seconds;
    }
}

// 19.999 gas vehicles and the conversion record, with petrol and diesel models.
const testsupport::TempFolder& huge_catalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        constexpr int kHuge = 20000;
        folder.write("gas.txt", testsupport::big_gas_file(kHuge - 1));
        const std::string petrol = testsupport::big_petrol_file(kHuge - 1, kHuge);
        folder.write("benzin.txt", petrol);
        folder.write("diesel.txt", petrol);
        folder.write("kraftstoff.txt", testsupport::fuel_price_line() + "\r\n");
        return true;
    }();
    (void)filled;
    return folder;
}

void BM_Ranking20000(benchmark::State& state) {
    payback::RankingValues both = values();
    both.comparisons = payback::RankedComparisons::Both;
    for (auto _ : state) {
        benchmark::DoNotOptimize(payback::rank_vehicles(
            catalogue::CatalogueState::read(huge_catalogue().path()), both));
    }
}

} // namespace

BENCHMARK(BM_SingleCalculations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ranking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ranking20000)->Unit(benchmark::kMillisecond);
