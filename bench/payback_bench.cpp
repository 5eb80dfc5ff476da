// One full petrol calculation, from the input texts to the result, against the
// catalogue lookup that feeds it (gas record and petrol comparison record from
// a small catalogue). The calculation reports its time as the counter
// "per_lookup": calculation time / lookup time of the same run. The three
// tipping points of the same result ("Was wäre, wenn …": mileage, gas price
// and petrol price for the result's own period) report theirs against that
// calculation as "per_calculation", and so does everything one change of the
// panel recomputes (the table, the chart's lines, the payback year, the
// balance, the three tipping points, the cost per 100 km).

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/loader.h"
#include "amortisation/payback/payback.h"
#include "amortisation/payback/what_if.h"
#include "catalogue/records.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"
#include "testsupport/worked_examples.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

constexpr int kChosen = 5;

const testsupport::WorkedExample& example() {
    return testsupport::worked_example("Petrol");
}

// Ten gas vehicles and their petrol models; the chosen one, the fifth, is the
// worked example's.
const testsupport::TempFolder& small_catalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        std::vector<std::string> gas;
        std::vector<std::string> petrol;
        for (int i = 1; i <= 10; ++i) {
            const std::string number = std::to_string(i);
            testsupport::GasLine vehicle{.manufacturer = "Hersteller " + number};
            testsupport::ComparisonLine model{.manufacturer = "Hersteller " + number};
            if (i == kChosen) {
                vehicle = example().gas_vehicle;
                model = example().comparison_vehicle;
            }
            model.gas_ref = number;
            gas.push_back(testsupport::gas_line(vehicle));
            petrol.push_back(testsupport::comparison_line(model));
        }
        folder.write_lines("gas.txt", gas);
        folder.write_lines("benzin.txt", petrol);
        return true;
    }();
    (void)filled;
    return folder;
}

double seconds_per_iteration(std::chrono::steady_clock::duration elapsed,
                             const benchmark::State& state) {
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
}

double lookup_seconds = 0;
double calculation_seconds = 0;

void BM_CatalogueLookup(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue::read_gas_vehicle(small_catalogue().path(), kChosen));
        benchmark::DoNotOptimize(catalogue::find_comparison_vehicle(
            small_catalogue().path(), catalogue::Comparison::Petrol, kChosen));
    }
    lookup_seconds = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
}

// What the worked example's result keeps for "Was wäre, wenn …"; none when
// the example gave no result.
std::optional<payback::WhatIfBasis> petrol_basis() {
    const payback::Records records =
        payback::load_records(small_catalogue().path(), payback::Comparison::Petrol, kChosen);
    const payback::InputTexts inputs = payback::inputs_for(
        payback::Comparison::Petrol, [](std::string_view field) { return example().input(field); });
    const payback::Outcome outcome =
        payback::calculate(payback::Comparison::Petrol, inputs, records);
    if (const auto* result = std::get_if<payback::PaybackResult>(&outcome)) {
        return result->what_if;
    }
    return std::nullopt;
}

// Runs `step` on the worked example's basis and reports its time against the
// calculation's.
template <typename Step> void against_calculation(benchmark::State& state, Step step) {
    const std::optional<payback::WhatIfBasis> basis = petrol_basis();
    if (!basis) {
        state.SkipWithError("the worked example gave no result");
        return;
    }
    payback::WhatIfValues values = payback::starting_values(*basis);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step(*basis, values);
    }
    const double own = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
    if (calculation_seconds > 0) {
        state.counters["per_calculation"] = own / calculation_seconds;
    }
}

void BM_PetrolCalculation(benchmark::State& state) {
    const payback::Records records =
        payback::load_records(small_catalogue().path(), payback::Comparison::Petrol, kChosen);
    const payback::InputTexts inputs = payback::inputs_for(
        payback::Comparison::Petrol, [](std::string_view field) { return example().input(field); });
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(payback::calculate(payback::Comparison::Petrol, inputs, records));
    }
    const double own = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
    calculation_seconds = own;
    if (lookup_seconds > 0) {
        state.counters["per_lookup"] = own / lookup_seconds;
    }
}

void BM_TippingPoints(benchmark::State& state) {
    against_calculation(
        state, [](const payback::WhatIfBasis& basis, const payback::WhatIfValues& values) {
            benchmark::DoNotOptimize(payback::mileage_tipping_point(basis, values));
            benchmark::DoNotOptimize(payback::gas_price_tipping_point(basis, values));
            benchmark::DoNotOptimize(payback::comparison_price_tipping_point(basis, values));
        });
}

// A change of the mileage, as the panel's box makes it.
void BM_PanelRecalculation(benchmark::State& state) {
    against_calculation(state,
                        [](const payback::WhatIfBasis& basis, payback::WhatIfValues& values) {
                            values.mileage = values.mileage == 30000 ? 31000 : 30000;
                            benchmark::DoNotOptimize(payback::what_if(basis, values));
                        });
}

} // namespace

BENCHMARK(BM_CatalogueLookup);
BENCHMARK(BM_PetrolCalculation);
BENCHMARK(BM_TippingPoints);
BENCHMARK(BM_PanelRecalculation);
