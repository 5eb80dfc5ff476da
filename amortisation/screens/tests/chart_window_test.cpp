// "Grafik" on the three result screens: the chart window with both cost lines
// of the worked example, the marked payback year, the gas-price sentence, and
// how the window comes and goes with its result screen.

#include "support/result_catalogue.h"

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/wizard.h"
#include "desktop/look.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

using namespace amortisation;
using namespace amortisation::testing;

using Points = QList<QPointF>;
Q_DECLARE_METATYPE(Points)

namespace {

Points points(const QList<double>& costs) {
    Points result;
    for (qsizetype year = 0; year < costs.size(); ++year) {
        result.append(QPointF(double(year), costs[year]));
    }
    return result;
}

// The result screen of the named worked example, its inputs typed.
QWidget* chartWindowOf(const QWidget* result) {
    const auto windows = result->findChildren<ChartWindow*>();
    return windows.size() == 1 ? windows.front() : nullptr;
}

QLineSeries* line(const QWidget* chartWindow, const QString& name) {
    auto* view = chartWindow->findChild<QChartView*>(kChartViewName);
    if (view == nullptr) {
        return nullptr;
    }
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->objectName() == name) {
            return qobject_cast<QLineSeries*>(series);
        }
    }
    return nullptr;
}

// The years whose point on `series` is drawn as the mark.
QList<int> markedYears(const QLineSeries* series) {
    QList<int> years;
    const auto configured = series->pointsConfiguration();
    for (auto it = configured.begin(); it != configured.end(); ++it) {
        if (it.value().value(QXYSeries::PointConfiguration::LabelVisibility).toBool()) {
            years.append(it.key());
        }
    }
    return years;
}

} // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void showsBothLinesAndThePaybackYear_data();
    void showsBothLinesAndThePaybackYear();
    void oneWindowThatEscapeAndTheCloseBoxClose();
    void closesWithNewCalculation();
    void switchedResultOpensItsOwn();
    void neverPayingOffMarksNoYear();

  private:
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
};

void ChartWindowTest::init() {
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
}

void ChartWindowTest::cleanup() {
    wizard_.reset();
    catalogue_.reset();
}

void ChartWindowTest::showsBothLinesAndThePaybackYear_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<Points>("gas");
    QTest::addColumn<Points>("comparison");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sentence");
    const QString start =
        QStringLiteral("Bei 10 % niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug ");
    QTest::newRow("Form3") << "Petrol" << points({2450, 3613.9, 4777.8, 5941.7, 7105.6, 8269.5})
                           << points({0, 2518.5, 5037, 7555.5, 10074, 12592.5}) << 2
                           << "Amortisation im zweiten Jahr"
                           << QStringList{"Opel Zafira 1.6 CNG (Erdgas)",
                                          "Opel Zafira 1.6 (Benzin)"}
                           << start + "im zweiten Jahr, bei 10 % höherem im zweiten Jahr.";
    QTest::newRow("Form33") << "Diesel" << points({950, 2113.9, 3277.8, 4441.7, 5605.6, 6769.5})
                            << points({0, 1567.5, 3135, 4702.5, 6270, 7837.5}) << 3
                            << "Amortisation im dritten Jahr"
                            << QStringList{"Opel Zafira 1.6 CNG (Erdgas)",
                                           "Opel Zafira CDTI (Diesel)"}
                            << start + "im zweiten Jahr, bei 10 % höherem im vierten Jahr.";
    QTest::newRow("Form333") << "ConversionYear18"
                             << points({2500, 3024,  3548,  4072,  4596,  5120, 5644,
                                        6168, 6692,  7216,  7740,  8264,  8788, 9312,
                                        9836, 10360, 10884, 11408, 11932, 12456})
                             << points({0,    665,  1330,  1995,  2660,  3325, 3990,
                                        4655, 5320, 5985,  6650,  7315,  7980, 8645,
                                        9310, 9975, 10640, 11305, 11970, 12635})
                             << 18 << "Amortisation im 18. Jahr"
                             << QStringList{"Ihr Fahrzeug mit Erdgas", "Ihr Fahrzeug mit Benzin"}
                             << start + "im 14. Jahr, bei 10 % höherem im 27. Jahr.";
}

void ChartWindowTest::showsBothLinesAndThePaybackYear() {
    QFETCH(QString, example);
    QFETCH(Points, gas);
    QFETCH(Points, comparison);
    QFETCH(int, year);
    QFETCH(QString, mark);
    QFETCH(QStringList, names);
    QFETCH(QString, sentence);
    QWidget* result = openExample(*wizard_, example.toUtf8().constData());
    QVERIFY(result);
    QCOMPARE(result->objectName(), QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(!chartWindowOf(result)); // built on first use
    click(result, "Command3");
    QWidget* window = chartWindowOf(result);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), kChartWindowName);

    auto* view = window->findChild<QChartView*>(kChartViewName);
    QVERIFY(view);
    QCOMPARE(view->chart()->series().size(), 2);
    QLineSeries* gasLine = line(window, kGasLineName);
    QLineSeries* comparisonLine = line(window, kComparisonLineName);
    QVERIFY(gasLine && comparisonLine);
    QCOMPARE(gasLine->points(), gas);
    QCOMPARE(comparisonLine->points(), comparison);
    QCOMPARE((QStringList{gasLine->name(), comparisonLine->name()}), names);
    QCOMPARE(markedYears(comparisonLine), QList<int>{year});
    QCOMPARE(comparisonLine->pointLabelsFormat(), mark);
    QVERIFY(markedYears(gasLine).isEmpty());
    // The house colours: the gas line amber, the comparison dark blue.
    QCOMPARE(gasLine->pen().color(), desktop::kAmber);
    QCOMPARE(comparisonLine->pen().color(), desktop::kDarkBlue);

    const QString title = view->chart()->title();
    QCOMPARE(view->accessibleName(), title); // what a screen reader says of the picture
    QCOMPARE(view->accessibleDescription(), mark);
    if (example != "ConversionYear18") {
        for (const QString& name : names) {
            QVERIFY2(title.contains(name.left(name.indexOf(" ("))), qPrintable(title));
        }
    }
    QStringList axisTitles;
    for (QAbstractAxis* axis : view->chart()->axes()) {
        axisTitles << axis->titleText();
    }
    QCOMPARE(axisTitles, (QStringList{"Jahr", "Kosten in €"}));
    QCOMPARE(window->findChild<QLabel*>(kGasPriceSentenceName)->text(), sentence);
}

void ChartWindowTest::oneWindowThatEscapeAndTheCloseBoxClose() {
    QWidget* result = openExample(*wizard_, "Petrol");
    QVERIFY(result);
    click(result, "Command3");
    auto* window = qobject_cast<ChartWindow*>(chartWindowOf(result));
    QVERIFY(window);
    QCOMPARE(window->closeBox(), desktop::CloseBox::Yes);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    click(result, "Command3");
    QCOMPARE(chartWindowOf(result), window);
    QVERIFY(window->isVisible());

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(result->isVisible());

    click(result, "Command3");
    QCOMPARE(chartWindowOf(result), window);
    QVERIFY(window->isVisible());
    QVERIFY(window->close()); // the close box
    QVERIFY(!window->isVisible());
}

void ChartWindowTest::closesWithNewCalculation() {
    QWidget* result = openExample(*wizard_, "Conversion");
    QVERIFY(result);
    click(result, "Command3");
    QPointer<QWidget> window = chartWindowOf(result);
    QVERIFY(window && window->isVisible());
    click(result, "Command1");
    QVERIFY(wizard_->form1().isVisible());
    QVERIFY(!window || !window->isVisible());
    QTRY_VERIFY(!window); // gone with its result screen
}

void ChartWindowTest::switchedResultOpensItsOwn() {
    QWidget* petrol = openExample(*wizard_, "Petrol");
    QVERIFY(petrol);
    click(petrol, "Command3");
    QPointer<QWidget> petrolChart = chartWindowOf(petrol);
    QVERIFY(petrolChart && petrolChart->isVisible());

    clickLink(petrol);
    QWidget* diesel = wizard_->resultScreen();
    QCOMPARE(diesel->objectName(), QStringLiteral("Form33"));
    QVERIFY(!petrolChart || !petrolChart->isVisible());
    QVERIFY(!chartWindowOf(diesel));
    click(diesel, "Command3");
    QWidget* dieselChart = chartWindowOf(diesel);
    QVERIFY(dieselChart && dieselChart != petrolChart);
    QCOMPARE(line(dieselChart, kComparisonLineName)->name(),
             QStringLiteral("Opel Zafira CDTI (Diesel)"));
}

void ChartWindowTest::neverPayingOffMarksNoYear() {
    QWidget* result = openResult(*wizard_, kConversion, false,
                                 {{"Text20", "6"}, {"Text22", "9"}, {"Text11", "1"}});
    QVERIFY(result);
    click(result, "Command3");
    QWidget* window = chartWindowOf(result);
    QVERIFY(window);
    QLineSeries* comparisonLine = line(window, kComparisonLineName);
    QVERIFY(comparisonLine);
    QCOMPARE(comparisonLine->count(), 11); // years 0 to 10
    QVERIFY(markedYears(comparisonLine).isEmpty());
    QVERIFY(markedYears(line(window, kGasLineName)).isEmpty());
}

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
