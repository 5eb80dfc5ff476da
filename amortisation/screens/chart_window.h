#pragma once
// "Grafik" on a result screen: the cumulative cost of the gas vehicle and of
// the comparison vehicle year by year, the payback year marked, and below it
// the payback years at a gas price 10 % lower and higher. The figures come
// from the payback library; the window only places them.
//
// Its own window with a close box; Escape closes it too. Each result screen
// owns at most one and closes it when it goes away.

#include "amortisation/payback/chart.h"
#include "desktop/window.h"

namespace amortisation {

class ChartWindow : public desktop::Window {
    Q_OBJECT
  public:
    // `owner` is the result screen; it keeps the window alive.
    ChartWindow(QWidget* owner, const payback::PaybackChart& chart);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The names of the window and of what a test looks for in it.
inline const QString kChartWindowName = QStringLiteral("Grafik");
inline const QString kGasLineName = QStringLiteral("GasLine");
inline const QString kComparisonLineName = QStringLiteral("ComparisonLine");
inline const QString kChartViewName = QStringLiteral("Chart1");
inline const QString kGasPriceSentenceName = QStringLiteral("Label1");

} // namespace amortisation
