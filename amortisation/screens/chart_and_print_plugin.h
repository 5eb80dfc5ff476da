#pragma once
// The plugin behind chart_and_print.h: the chart window (chart_window.h) and
// the printing (result_printing.h) of the result screens. Built twice: as
// the library the program loads on first use, and as a static library that
// the tests and tools link in.

#include "amortisation/screens/chart_and_print.h"

#include <QObject>

namespace amortisation {

class ChartAndPrintPlugin : public QObject, public ChartAndPrint {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KALVARO_CHART_AND_PRINT_IID)
    Q_INTERFACES(amortisation::ChartAndPrint)
  public:
    ChartAndPrintPlugin();

    QWidget* chartWindow(QWidget* owner, const payback::WhatIfBasis& basis) override;
    void showChart(QWidget* chart) override;
    void print(QWidget& screen, const QString& vehicle, QWidget* chart) override;
    void savePdf(QWidget& screen, const QString& vehicle, QWidget* chart) override;
    void drawVectorPicture(QPainter& painter, const QString& name, const QRectF& area) override;
    PrintOutcome printPages(const std::function<void(QPagedPaintDevice&)>& draw) override;
};

} // namespace amortisation
