// The calculator from its start to the first window on the screen (catalogue
// read, vehicle list filled, start screen shown), against a minimal Qt Widgets
// program that shows one empty window, both in the same run on Qt's offscreen
// platform. The figure that matters is the counter "per_minimal" of
// BM_CalculatorStart: its time over the minimal window's.

#include "amortisation/screens/start.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The example catalogue's size: a few vehicles and their models.
const fs::path& catalogue_folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "kalvaro-startup-bench";
        fs::create_directories(d);
        std::ofstream gas(d / "gas.txt", std::ios::binary);
        std::ofstream petrol(d / "benzin.txt", std::ios::binary);
        std::ofstream diesel(d / "diesel.txt", std::ios::binary);
        for (int i = 1; i <= 12; ++i) {
            gas << "Hersteller " << i << ";Modell " << i
                << " CNG;Erdgas;1600;23450;4.7;5.2;7;0;0;0;0;0;0;50;0\r\n";
            petrol << "Hersteller " << i << ";Modell " << i
                   << ";Benzin;1600;21000;0;0;7.3;0;0;0;0;0;0;0;" << i << "\r\n";
            diesel << "Hersteller " << i << ";Modell " << i
                   << " TDI;Diesel;1900;22500;0;0;5.5;0;0;0;0;0;0;0;" << i << "\r\n";
        }
        gas << "Umr\xFCstungskalkulation;Benziner;Erdgas;0;0;5.5;0;1;0;0;0;0;0;0;50;0\r\n";
        petrol << "Umr\xFCstungskalkulation;Benziner;Benzin;1400;2500;0;0;8;0;0;0;0;0;0;0;13\r\n";
        std::ofstream(d / "kraftstoff.txt", std::ios::binary) << "0.79;0.72;1.15;0.95\r\n";
        return d;
    }();
    return dir;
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
        auto wizard = amortisation::start(catalogue_folder());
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
        QTest::qWaitForWindowExposed(&warm);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
