// The ranking window on a catalogue of 2.000 gas vehicles with petrol and
// diesel models: the table computed again and repainted after one changed
// input, against the repaint of the table alone ("per_repaint"). And on
// 20.000 vehicles, the longest time the window's thread is held while the
// table is computed beside it and shown ("longest_stall_ms").

#include "amortisation/screens/ranking_model.h"
#include "amortisation/screens/ranking_window.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// Writes a catalogue whose gas file holds `vehicles - 1` generated lines (1999 for 2000) and uses
// the same model text for both the petrol and the diesel file, so both comparisons have rows to
// rank.
std::unique_ptr<testsupport::TempFolder> catalogue_of(int vehicles) {
    auto folder = std::make_unique<testsupport::TempFolder>();
    folder->write("gas.txt", testsupport::big_gas_file(vehicles - 1));
    const std::string models = testsupport::big_petrol_file(vehicles - 1, vehicles);
    folder->write("benzin.txt", models);
    folder->write("diesel.txt", models);
    folder->write("kraftstoff.txt", testsupport::fuel_price_line() + "\r\n");
    return folder;
}

// Lets the window's thread work until the table is there; the longest single
// turn of its event loop, in seconds.
double wait_for_table(const amortisation::RankingWindow& window) {
    double longest = 0;
    // Each pass handles events for at most about 5 ms, so a turn much longer than that shows one
    // handler holding the thread by itself.
    while (window.computing()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, turn.nsecsElapsed() / 1e9);
    }
    return longest;
}

// The folder is declared first, so it is destroyed after the window that reads from it.
struct OpenWindow {
    std::unique_ptr<testsupport::TempFolder> folder;
    std::unique_ptr<amortisation::RankingWindow> window;
    explicit OpenWindow(int vehicles) : folder(catalogue_of(vehicles)) {
        window = std::make_unique<amortisation::RankingWindow>(nullptr, folder->path(),
                                                                catalogue::today_here);
        // The window is opened, exposed and given its first table here, so no benchmark times the
        // initial computation.
        window->open();
        (void)QTest::qWaitForWindowExposed(window.get());
        wait_for_table(*window);
    }
};

// Written by BM_TableRepaint and read by the next benchmark; the per_repaint ratio appears only
// when the repaint benchmark has already run in this process, as the registration order below
// arranges.
double repaint_seconds = 0;

void BM_TableRepaint(benchmark::State& state) {
    OpenWindow open(2000);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        open.window->table().viewport()->repaint();
    }
    repaint_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
}

void BM_ChangedInputRecomputedAndRepainted(benchmark::State& state) {
    OpenWindow open(2000);
    auto* mileage = open.window->findChild<QLineEdit*>(QStringLiteral("Text9"));
    bool other = false;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The mileage switches between two values on each iteration, so every recompute sees a
        // changed input rather than the same text again.
        other = !other;
        mileage->setText(other ? QStringLiteral("31.000") : QStringLiteral("30.000"));
        open.window->recompute();
        wait_for_table(*open.window);
        open.window->table().viewport()->repaint();
    }
    const double own = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                       static_cast<double>(state.iterations());
    if (repaint_seconds > 0) {
        state.counters["per_repaint"] = own / repaint_seconds;
    }
}

void BM_LongestStall20000(benchmark::State& state) {
    OpenWindow open(20000);
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer call;
        call.start();
        // The call is timed on its own, because work it does before handing the computation off
        // also holds the thread; the longest event-loop turn while waiting is then compared with
        // it.
        open.window->recompute();
        longest = std::max(longest, call.nsecsElapsed() / 1e9);
        longest = std::max(longest, wait_for_table(*open.window));
    }
    // The largest stall seen over all iterations, converted from seconds to milliseconds.
    state.counters["longest_stall_ms"] = longest * 1000;
}

} // namespace

BENCHMARK(BM_TableRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangedInputRecomputedAndRepainted)->Unit(benchmark::kMillisecond);
// The iteration count is fixed at three, because each iteration ranks the whole 20.000-vehicle
// catalogue.
BENCHMARK(BM_LongestStall20000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform the caller has already set; otherwise offscreen lets
    // the widgets run without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication takes its own options out of argc and argv before the benchmark library parses
    // what is left, and it must exist before any benchmark builds a window.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
