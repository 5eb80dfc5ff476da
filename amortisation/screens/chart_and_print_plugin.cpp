#include "amortisation/screens/chart_and_print_plugin.h"

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/result_printing.h"

#include "desktop/message_box.h"

#include <QHash>
#include <QSvgRenderer>

// The pictures' SVG files live in this library's resources, which have to be
// registered by hand when it is linked statically, and outside any namespace.
static void registerVectorPictures() {
    Q_INIT_RESOURCE(vector_pictures);
}

namespace amortisation {

namespace {

QWidget* pageOf(QWidget* chart) {
    auto* window = qobject_cast<ChartWindow*>(chart);
    return window != nullptr ? &window->page() : nullptr;
}

} // namespace

ChartAndPrintPlugin::ChartAndPrintPlugin() {
    // A loaded library has its own copy of the message box's settings, which
    // starts without a caption: its questions and messages carry the
    // calculator's caption too.
    if (desktop::MessageBox::caption().isEmpty()) {
        desktop::MessageBox::setCaption(look::kCaption);
    }
}

QWidget* ChartAndPrintPlugin::chartWindow(QWidget* owner, const payback::WhatIfBasis& basis) {
    return new ChartWindow(owner, basis);
}

void ChartAndPrintPlugin::showChart(QWidget* chart) {
    if (auto* window = qobject_cast<ChartWindow*>(chart)) {
        window->showCentred();
    }
}

void ChartAndPrintPlugin::drawVectorPicture(QPainter& painter, const QString& name,
                                            const QRectF& area) {
    // Each drawing is read once; the renderers live as long as the program.
    static QHash<QString, QSvgRenderer*> renderers;
    QSvgRenderer*& renderer = renderers[name];
    if (renderer == nullptr) {
        static const bool registered = [] {
            registerVectorPictures();
            return true;
        }();
        (void)registered;
        renderer = new QSvgRenderer(QStringLiteral(":/vector-pictures/%1.svg").arg(name));
    }
    renderer->render(&painter, area);
}

void ChartAndPrintPlugin::print(QWidget& screen, const QString& vehicle, QWidget* chart) {
    printResultScreen(screen, vehicle, pageOf(chart));
}

PrintOutcome ChartAndPrintPlugin::printPages(const std::function<void(QPagedPaintDevice&)>& draw) {
    return printOnDefaultPrinter(draw);
}

void ChartAndPrintPlugin::savePdf(QWidget& screen, const QString& vehicle, QWidget* chart) {
    saveResultAsPdf(screen, vehicle, pageOf(chart));
}

} // namespace amortisation
