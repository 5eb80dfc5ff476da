// The start screen's list read as the window reads it: through
// desktop::readCatalogue, which tries the reading on the window's thread and
// moves it beside the window only when it has to wait for konfig, against the
// same guarded reading called directly (as the window did before). Nothing
// waits here, so the difference is what the window pays for never freezing.
#include "amortisation/payback/chosen_vehicle.h"
#include "catalogue/catalogue_state.h"
#include "catalogue/records.h"
#include "desktop/catalogue_reading.h"
#include "testsupport/example_catalogues.h"
#include "testsupport/temp_folder.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;

const testsupport::TempFolder& exampleCatalogue() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        testsupport::write_catalogue(folder, testsupport::input_defaults_catalogue());
        return true;
    }();
    (void)filled;
    return folder;
}

std::vector<std::string> entries(const fs::path& dir, catalogue::ReadingNotes* notes) {
    return payback::gas_vehicle_entries(
        catalogue::CatalogueState::read(dir, {catalogue::kGasFile}, notes));
}

void BM_ListOnTheWindowsThread(benchmark::State& state) {
    const fs::path& dir = exampleCatalogue().path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(entries(dir, nullptr));
    }
}

void BM_ListNeverFreezingTheWindow(benchmark::State& state) {
    const fs::path& dir = exampleCatalogue().path();
    QWidget window;
    for (auto _ : state) {
        benchmark::DoNotOptimize(desktop::readCatalogue<std::vector<std::string>>(
            &window, [&](catalogue::ReadingNotes& notes) { return entries(dir, &notes); }));
    }
}

} // namespace

BENCHMARK(BM_ListOnTheWindowsThread);
BENCHMARK(BM_ListNeverFreezingTheWindow);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
