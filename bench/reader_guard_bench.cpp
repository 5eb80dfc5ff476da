// What the readers' guard costs. Each reading as the calculator does it now
// (files read, then checked to be still the files read with no change under
// way, read again otherwise) against the same reading without the check: an
// interrupted change finished first, then the files read one after the
// other. The figure of interest is the ratio of each guarded reading to its
// baseline.

#include "amortisation/payback/chosen_vehicle.h"
#include "catalogue/change_journal.h"
#include "catalogue/file_bytes.h"
#include "catalogue/read_together.h"
#include "catalogue/records.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/example_catalogues.h"
#include "testsupport/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;
using catalogue::kDieselFile;
using catalogue::kFuelPricesFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;

// A catalogue of the example's size, and one of the 200 lines the start screen
// holds at most (1000 petrol and diesel lines).
const testsupport::TempFolder& smallCatalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        testsupport::write_catalogue(folder, testsupport::input_defaults_catalogue());
        return true;
    }();
    (void)filled;
    return folder;
}

const testsupport::TempFolder& fullCatalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        testsupport::write_full_catalogue(folder);
        return true;
    }();
    (void)filled;
    return folder;
}

const testsupport::TempFolder& catalogueOf(const benchmark::State& state) {
    return state.range(0) == 0 ? smallCatalogue() : fullCatalogue();
}

// The start screen's list.
void BM_ListUnguarded(benchmark::State& state) {
    const fs::path& dir = catalogueOf(state).path();
    for (auto _ : state) {
        catalogue::finish_interrupted_change(dir);
        benchmark::DoNotOptimize(catalogue::vehicle_list(catalogue::read_lines(dir, kGasFile),
                                                         catalogue::ListRule::StopAtNonRecord));
    }
}

void BM_ListGuarded(benchmark::State& state) {
    const fs::path& dir = catalogueOf(state).path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(payback::gas_vehicle_entries(dir));
    }
}

// The four files an input screen reads.
void BM_FourFilesUnguarded(benchmark::State& state) {
    const fs::path& dir = catalogueOf(state).path();
    for (auto _ : state) {
        catalogue::finish_interrupted_change(dir);
        // Kept together, as the screen needs them.
        catalogue::FileContents contents;
        for (const char* file : {kGasFile, kPetrolFile, kDieselFile, kFuelPricesFile}) {
            contents[file] = catalogue::read_file_bytes_if_present(dir, file);
        }
        benchmark::DoNotOptimize(contents);
    }
}

void BM_FourFilesGuarded(benchmark::State& state) {
    const fs::path& dir = catalogueOf(state).path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            catalogue::read_together(dir, {kGasFile, kPetrolFile, kDieselFile, kFuelPricesFile}));
    }
}

} // namespace

// 0: the example's size, 1: 200 gas lines.
BENCHMARK(BM_ListUnguarded)->Arg(0)->Arg(1);
BENCHMARK(BM_ListGuarded)->Arg(0)->Arg(1);
BENCHMARK(BM_FourFilesUnguarded)->Arg(0)->Arg(1);
BENCHMARK(BM_FourFilesGuarded)->Arg(0)->Arg(1);
