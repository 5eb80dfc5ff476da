// The calculator from its start to the first window on the screen (catalogue
// read, vehicle list filled, start screen shown), against a minimal Qt Widgets
// program that shows one empty window, both in the same run on Qt's offscreen
// platform. The figure that matters is the counter "per_minimal" of
// BM_CalculatorStart: its time over the minimal window's.

#include "amortisation/screens/start.h"
#include "testsupport/example_catalogues.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

// The worked examples' catalogue, of the example catalogue's size.
const testsupport::TempFolder& catalogue_folder() {
    static const testsupport::TempFolder folder;
    static const bool filled = [] {
        testsupport::write_catalogue(folder, testsupport::worked_examples_catalogue());
        return true;
    }();
    (void)filled;
    return folder;
}

double seconds_per_iteration(std::chrono::steady_clock::duration elapsed,
                             const benchmark::State& state) {
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
}

double minimal_seconds = 0;

void BM_MinimalWindow(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QWidget window;
        window.resize(700, 384);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("window not shown");
        }
    }
    minimal_seconds = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
}

void BM_CalculatorStart(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto wizard = amortisation::start(catalogue_folder().path());
        if (!wizard || !QTest::qWaitForWindowExposed(wizard->currentScreen())) {
            state.SkipWithError("start screen not shown");
        }
    }
    const double own = seconds_per_iteration(std::chrono::steady_clock::now() - start, state);
    if (minimal_seconds > 0) {
        state.counters["per_minimal"] = own / minimal_seconds;
    }
}

} // namespace

BENCHMARK(BM_MinimalWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculatorStart)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Fonts and styles are loaded once per process; both sides start warm.
    {
        QWidget warm;
        warm.show();
        if (!QTest::qWaitForWindowExposed(&warm)) {
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
