// "Was wäre, wenn …" in the chart window: one change in the panel (the
// mileage set; the table, the tipping points and the sentences recomputed,
// the series replaced, and the window laid out and painted where it changed)
// against painting the unchanged chart, in the same run on Qt's offscreen
// platform. The figure that matters is the counter "per_redraw" of
// BM_PanelChange: its processor time over the redraw's (target at most 1.5, so that
// the calculation never makes the panel lag).

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/loader.h"
#include "amortisation/payback/payback.h"
#include "amortisation/screens/chart_window.h"
#include "testsupport/example_catalogues.h"
#include "testsupport/worked_examples.h"

#include <QApplication>
#include <QChartView>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// The diesel worked example's chart window, shown, with its drawing surface.
struct Panel {
    std::unique_ptr<amortisation::ChartWindow> window;
    QChartView* view = nullptr;
    QLineEdit* mileage = nullptr;
};

std::unique_ptr<Panel> open_panel() {
    static const testsupport::TempFolder folder;
    testsupport::write_catalogue(folder, testsupport::worked_examples_catalogue());
    const auto& example = testsupport::worked_example("Diesel");
    const payback::Records records =
        payback::load_records(folder.path(), payback::Comparison::Diesel, 1);
    const payback::InputTexts inputs =
        payback::inputs_for(payback::Comparison::Diesel,
                            [&example](std::string_view field) { return example.input(field); });
    const payback::Outcome outcome =
        payback::calculate(payback::Comparison::Diesel, inputs, records);
    const auto* result = std::get_if<payback::PaybackResult>(&outcome);
    if (result == nullptr) {
        return nullptr;
    }
    auto panel = std::make_unique<Panel>();
    panel->window = std::make_unique<amortisation::ChartWindow>(nullptr, result->what_if);
    panel->window->showCentred();
    if (!QTest::qWaitForWindowExposed(panel->window.get())) {
        return nullptr;
    }
    panel->view = panel->window->findChild<QChartView*>(amortisation::kChartViewName);
    panel->mileage = panel->window->findChild<QLineEdit*>(amortisation::kMileageBoxName);
    return panel;
}

Panel& panel() {
    static const std::unique_ptr<Panel> opened = open_panel();
    return *opened;
}

// What the event loop does after any event: the posted layout and scene
// updates, and the window painted where it changed. Twice, since the scene's
// change posts the view's update.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Alternates between two mileages, so that every iteration is a change.
void change(Panel& shown, benchmark::IterationCount i) {
    // As typed and left: the box's text is read as the user's would be.
    shown.mileage->setText(i % 2 == 0 ? QStringLiteral("31.000") : QStringLiteral("30.000"));
    Q_EMIT shown.mileage->editingFinished();
}

// The GUI thread's processor time: everything both sides do runs on it, and
// other programs on a busy machine do not count.
double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double seconds_per_iteration(double started, const benchmark::State& state) {
    return (thread_seconds() - started) / static_cast<double>(state.iterations());
}

double redraw_seconds = 0;

void BM_RedrawChart(benchmark::State& state) {
    Panel& shown = panel();
    const double start = thread_seconds();
    for (auto _ : state) {
        shown.view->viewport()->update();
        settle();
    }
    redraw_seconds = seconds_per_iteration(start, state);
}

void BM_PanelChange(benchmark::State& state) {
    Panel& shown = panel();
    benchmark::IterationCount i = 0;
    const double start = thread_seconds();
    for (auto _ : state) {
        change(shown, ++i);
        settle();
    }
    const double own = seconds_per_iteration(start, state);
    if (redraw_seconds > 0) {
        state.counters["per_redraw"] = own / redraw_seconds;
    }
}

} // namespace

BENCHMARK(BM_RedrawChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelChange)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (!panel().window) {
        return 1;
    }
    // Fonts, styles and the chart's first layout are done once; both sides start warm.
    settle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    panel().window.reset();
    return 0;
}
