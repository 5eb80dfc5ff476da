// "Grafik" on the three result screens: the chart window with both cost lines
// of the worked example, the marked payback year, the gas-price sentence, the
// panel "Was wäre, wenn …" with what it recomputes and its reset, and how the
// window comes and goes with its result screen.

#include "support/result_catalogue.h"

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/wizard.h"
#include "desktop/look.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QValueAxis>

using namespace amortisation;
using namespace amortisation::testing;

using Points = QList<QPointF>;
// Registers Points (a list of QPointF) as a metatype, so the data-driven test can keep whole cost
// lines in its columns and read them back with QFETCH.
Q_DECLARE_METATYPE(Points)

namespace {

// Builds an expected cost line. The index in costs becomes the x value (the year) and the entry
// becomes the y value. For example, {0, 2518.5, 5037} gives (0, 0), (1, 2518.5) and (2, 5037).
// Year 0 is the first entry, so a chart over five years needs six entries.
Points points(const QList<double>& costs) {
    Points result;
    for (qsizetype year = 0; year < costs.size(); ++year) {
        result.append(QPointF(double(year), costs[year]));
    }
    return result;
}

// The result screen of the named worked example, its inputs typed.
QWidget* chartWindowOf(const QWidget* result) {
    // Collects every ChartWindow among the result screen's descendants and counts exactly one as
    // found. None (the window is not built yet) and more than one both give null, so a check that
    // expects a single window fails in either case.
    const auto windows = result->findChildren<ChartWindow*>();
    return windows.size() == 1 ? windows.front() : nullptr;
}

QLineSeries* line(const QWidget* chartWindow, const QString& name) {
    // Finds the chart view by its object name. A window without one gives null instead of a crash
    // further on.
    auto* view = chartWindow->findChild<QChartView*>(kChartViewName);
    if (view == nullptr) {
        return nullptr;
    }
    // Series are matched by object name, not by the name the legend shows, because the shown name
    // changes (it gains "mit Kfz-Steuer" once the tax switch is on). The qobject_cast gives null
    // if the named series is not a line series.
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
    // Reads the per-point configuration of the series, keyed by point index, which here is the
    // year. A point counts as marked only when its configuration sets a Size. Points configured in
    // other ways alone are not counted.
    const auto configured = series->pointsConfiguration();
    for (auto it = configured.begin(); it != configured.end(); ++it) {
        if (it.value().contains(QXYSeries::PointConfiguration::Size)) {
            years.append(it.key());
        }
    }
    return years;
}

// The text of one of the chart window's labels, its no-break spaces (between
// a figure and its unit) read as blanks.
QString labelText(const QWidget* chartWindow, const QString& name) {
    const auto* label = chartWindow->findChild<QLabel*>(name);
    // A missing label yields its name inside angle brackets, so a failed comparison shows which
    // label is absent instead of dereferencing null.
    return label != nullptr ? label->text().replace(QChar(0x00A0), u' ')
                            : QStringLiteral("<%1 fehlt>").arg(name);
}

// Opens the chart window of a result screen.
ChartWindow* openChartOf(QWidget* result) {
    // Command3 is the result screen's button that opens the chart. The window is returned only
    // once it is exposed on screen; otherwise the result is null and the caller's QVERIFY fails.
    click(result, "Command3");
    auto* window = qobject_cast<ChartWindow*>(chartWindowOf(result));
    return window != nullptr && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// Types `text` over the contents of a box and presses Enter, as the user does.
void typeInto(QLineEdit* box, const QString& text) {
    // Focus plus selectAll make the typed keys replace the whole old text rather than insert into
    // it. Return then finishes the editing before the caller reads the window's values.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QLineEdit* box(QWidget* window, const QString& name) {
    // Gives null when no line edit has that name. Callers dereference the result directly, so a
    // wrong name crashes the test function rather than failing it.
    return window->findChild<QLineEdit*>(name);
}

// The common opening of the three tips. %1 takes the period, so kWithin.arg(5) starts "Innerhalb
// von 5 Jahren …".
const QString kWithin =
    QStringLiteral("Innerhalb von %1 Jahren amortisiert sich Ihr Erdgasfahrzeug ");

} // namespace

// Qt Test runs each private slot as one test function. A slot ending in _data feeds its namesake
// one row at a time, and init and cleanup run around every function and every row.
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
    void panelStartsFromTheResultsInputs();
    void everyChangeRecomputesAtOnce();
    void markLabelStaysInsideTheChart();
    void longNamesStayDistinctInLegendAndTitle();
    void resetReturnsToTheResultsInputs();
    void taxSwitchOnlyAgainstADiesel();
    void panelIsReachableAndNamed();
    void typedTextIsReadOrRefusedNeverChanged_data();
    void typedTextIsReadOrRefusedNeverChanged();
    void chartFiguresAreReadable();
    void fitsTheScreenAndScrollsWhereItMust();
    void noSentenceOutgrowsItsPlace_data();
    void noSentenceOutgrowsItsPlace();

  private:
    // The catalogue holds the worked examples. The wizard is started on it, which is why cleanup
    // destroys the wizard first.
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
};

void ChartWindowTest::init() {
    // Each test function gets a fresh catalogue with the worked examples written into it and a new
    // wizard on it. No window or typed value carries over from one test to the next.
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
}

void ChartWindowTest::cleanup() {
    // Destroys in the reverse order of init: the wizard goes before the catalogue it was started
    // on.
    wizard_.reset();
    catalogue_.reset();
}

// Rows are named after the result screens' object names, and the test checks that each example
// leads to the screen of that name. Each row also gives the expected gas line, comparison line,
// marked year, mark label, legend names and gas-price sentence.
void ChartWindowTest::showsBothLinesAndThePaybackYear_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<Points>("gas");
    QTest::addColumn<Points>("comparison");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sentence");
    // The shared opening of the gas-price sentence for the two rows whose vehicle is a gas car.
    const QString start =
        QStringLiteral("Bei 10 % niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug ");
    // Petrol: the gas line starts at 2450 and rises by 1163.9 a year, while the petrol line starts
    // at 0 and rises by 2518.5. In year 1 the petrol line's 2518.5 is still below 3613.9. In year
    // 2 its 5037 first passes 4777.8, hence the mark at year 2.
    QTest::newRow("Form3") << "Petrol" << points({2450, 3613.9, 4777.8, 5941.7, 7105.6, 8269.5})
                           << points({0, 2518.5, 5037, 7555.5, 10074, 12592.5}) << 2
                           << "Amortisation im zweiten Jahr"
                           << QStringList{"Opel Zafira 1.6 CNG (Erdgas)",
                                          "Opel Zafira 1.6 (Benzin)"}
                           << start +
                                  "im zweiten Jahr, bei 10 % höherem ebenfalls im zweiten Jahr.";
    QTest::newRow("Form33") << "Diesel" << points({950, 2113.9, 3277.8, 4441.7, 5605.6, 6769.5})
                            << points({0, 1567.5, 3135, 4702.5, 6270, 7837.5}) << 3
                            << "Amortisation im dritten Jahr"
                            << QStringList{"Opel Zafira 1.6 CNG (Erdgas)",
                                           "Opel Zafira CDTI (Diesel)"}
                            << start + "im zweiten Jahr, bei 10 % höherem im vierten Jahr.";
    // A conversion over 20 points (years 0 to 19). At year 17 the comparison's 11305 is still
    // below 11408, and at year 18 its 11970 passes 11932, so the mark is at year 18. The legend
    // names carry no model here.
    QTest::newRow("Form333") << "ConversionYear18"
                             << points({2500, 3024,  3548,  4072,  4596,  5120, 5644,
                                        6168, 6692,  7216,  7740,  8264,  8788, 9312,
                                        9836, 10360, 10884, 11408, 11932, 12456})
                             << points({0,    665,  1330,  1995,  2660,  3325, 3990,
                                        4655, 5320, 5985,  6650,  7315,  7980, 8645,
                                        9310, 9975, 10640, 11305, 11970, 12635})
                             << 18 << "Amortisation im 18. Jahr"
                             << QStringList{"Ihr Fahrzeug mit Erdgas", "Ihr Fahrzeug mit Benzin"}
                             << "Bei 10 % niedrigerem Erdgaspreis amortisiert sich Ihre Umrüstung "
                                "im 14. Jahr, bei 10 % höherem nicht innerhalb von 20 Jahren.";
}

void ChartWindowTest::showsBothLinesAndThePaybackYear() {
    QFETCH(QString, example);
    QFETCH(Points, gas);
    QFETCH(Points, comparison);
    QFETCH(int, year);
    QFETCH(QString, mark);
    QFETCH(QStringList, names);
    QFETCH(QString, sentence);
    // openExample gives the result screen the wizard reaches for that worked example, or null.
    QWidget* result = openExample(*wizard_, example.toUtf8().constData());
    QVERIFY(result);
    QCOMPARE(result->objectName(), QString::fromUtf8(QTest::currentDataTag()));
    // No chart window exists until Command3 is first clicked.
    QVERIFY(!chartWindowOf(result)); // built on first use
    click(result, "Command3");
    QWidget* window = chartWindowOf(result);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), kChartWindowName);

    auto* view = window->findChild<QChartView*>(kChartViewName);
    QVERIFY(view);
    // Exactly two series are drawn, so no stray or leftover series sits in the chart.
    QCOMPARE(view->chart()->series().size(), 2);
    QLineSeries* gasLine = line(window, kGasLineName);
    QLineSeries* comparisonLine = line(window, kComparisonLineName);
    QVERIFY(gasLine && comparisonLine);
    QCOMPARE(gasLine->points(), gas);
    QCOMPARE(comparisonLine->points(), comparison);
    QCOMPARE((QStringList{gasLine->name(), comparisonLine->name()}), names);
    QCOMPARE(markedYears(comparisonLine), QList<int>{year});
    // The cast assumes the found window is a ChartWindow, which chartWindowOf guarantees because
    // it only collects that type.
    const auto& label = qobject_cast<ChartWindow*>(window)->markLabel();
    QCOMPARE(label.text(), mark);
    QVERIFY(label.isVisible());
    QVERIFY(markedYears(gasLine).isEmpty());
    // The house colours: the gas line amber, the comparison dark blue.
    QCOMPARE(gasLine->pen().color(), desktop::kAmber);
    QCOMPARE(comparisonLine->pen().color(), desktop::kDarkBlue);

    const QString title = view->chart()->title();
    QCOMPARE(view->accessibleName(), title); // what a screen reader says of the picture
    // and its figures, year by year.
    QVERIFY2(view->accessibleDescription().startsWith(mark + QStringLiteral(". Jahr 0: ")),
             qPrintable(view->accessibleDescription()));
    // The conversion's legend names hold no vehicle model, so its title is not checked this way.
    // For the other rows, the part of each legend name before " (" (the vehicle without its fuel)
    // must appear in the title. If " (" were absent, indexOf would give -1 and left(-1) would keep
    // the whole name.
    if (example != "ConversionYear18") {
        for (const QString& name : names) {
            QVERIFY2(title.contains(name.left(name.indexOf(" ("))), qPrintable(title));
        }
    }
    QStringList axisTitles;
    // The axis titles are collected in the chart's axis order. The comparison below needs the year
    // axis first, then the cost axis.
    for (QAbstractAxis* axis : view->chart()->axes()) {
        axisTitles << axis->titleText();
    }
    QCOMPARE(axisTitles, (QStringList{"Jahr", "Kosten in €"}));
    // labelText turns the sentence's no-break spaces into blanks, so the expected text is written
    // with ordinary spaces.
    QCOMPARE(labelText(window, kGasPriceSentenceName), sentence);
}

void ChartWindowTest::oneWindowThatEscapeAndTheCloseBoxClose() {
    QWidget* result = openExample(*wizard_, "Petrol");
    QVERIFY(result);
    click(result, "Command3");
    auto* window = qobject_cast<ChartWindow*>(chartWindowOf(result));
    QVERIFY(window);
    // The window both reports a close box and carries the window flag that shows it.
    QCOMPARE(window->closeBox(), desktop::CloseBox::Yes);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    // A second click on Command3 reuses the existing window; it must not build another.
    click(result, "Command3");
    QCOMPARE(chartWindowOf(result), window);
    QVERIFY(window->isVisible());

    // Escape hides the window without deleting it. The next click finds the same object again and
    // shows it.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(result->isVisible());

    click(result, "Command3");
    QCOMPARE(chartWindowOf(result), window);
    QVERIFY(window->isVisible());
    // close() returns true when the close is accepted, as with the title bar's close box.
    QVERIFY(window->close()); // the close box
    QVERIFY(!window->isVisible());
}

void ChartWindowTest::closesWithNewCalculation() {
    QWidget* result = openExample(*wizard_, "Conversion");
    QVERIFY(result);
    click(result, "Command3");
    // A QPointer becomes null when its widget is deleted, so the test can watch the window go away
    // without touching a dangling pointer.
    QPointer<QWidget> window = chartWindowOf(result);
    QVERIFY(window && window->isVisible());
    // Command1 starts a new calculation, which brings back the first input form.
    click(result, "Command1");
    QVERIFY(wizard_->form1().isVisible());
    // Right after the click, the window may still exist but hidden, or may already be gone.
    QVERIFY(!window || !window->isVisible());
    // QTRY_VERIFY keeps processing events until its timeout, which gives a deferred deletion time
    // to run.
    QTRY_VERIFY(!window); // gone with its result screen
}

void ChartWindowTest::switchedResultOpensItsOwn() {
    QWidget* petrol = openExample(*wizard_, "Petrol");
    QVERIFY(petrol);
    click(petrol, "Command3");
    QPointer<QWidget> petrolChart = chartWindowOf(petrol);
    QVERIFY(petrolChart && petrolChart->isVisible());

    // The link on the petrol result switches to the diesel comparison, whose screen is Form33.
    clickLink(petrol);
    QWidget* diesel = wizard_->resultScreen();
    QCOMPARE(diesel->objectName(), QStringLiteral("Form33"));
    // Switching hides or deletes the petrol result's chart.
    QVERIFY(!petrolChart || !petrolChart->isVisible());
    // The new result screen starts with no chart window of its own, and its first Command3 builds
    // a separate one.
    QVERIFY(!chartWindowOf(diesel));
    click(diesel, "Command3");
    QWidget* dieselChart = chartWindowOf(diesel);
    QVERIFY(dieselChart && dieselChart != petrolChart);
    QCOMPARE(line(dieselChart, kComparisonLineName)->name(),
             QStringLiteral("Opel Zafira CDTI (Diesel)"));
}

void ChartWindowTest::neverPayingOffMarksNoYear() {
    // Opens the conversion result with three fields overwritten by the given texts. With these
    // inputs, payback does not come within the period the chart shows.
    QWidget* result = openResult(*wizard_, kConversion, false,
                                 {{"Text20", "6"}, {"Text22", "9"}, {"Text11", "1"}});
    QVERIFY(result);
    click(result, "Command3");
    QWidget* window = chartWindowOf(result);
    QVERIFY(window);
    QLineSeries* comparisonLine = line(window, kComparisonLineName);
    QVERIFY(comparisonLine);
    QCOMPARE(comparisonLine->count(), 11); // years 0 to 10
    // No payback year inside the chart means no mark on either line.
    QVERIFY(markedYears(comparisonLine).isEmpty());
    QVERIFY(markedYears(line(window, kGasLineName)).isEmpty());
}

void ChartWindowTest::panelStartsFromTheResultsInputs() {
    QWidget* result = openExample(*wizard_, "Diesel");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    // The panel is a group box found by its object name, and its title is checked as shown.
    QVERIFY(window->findChild<QGroupBox*>(kWhatIfPanelName));
    QCOMPARE(window->findChild<QGroupBox*>(kWhatIfPanelName)->title(),
             QStringLiteral("Was wäre, wenn …"));
    // Boxes show German number format, with a dot grouping thousands and a comma before decimals.
    // They start from the diesel result's inputs: 30.000 km, 0,79 € per kg gas, 0,95 € per litre
    // diesel, 5 years and the tax switch off.
    QCOMPARE(box(window, kMileageBoxName)->text(), QStringLiteral("30.000"));
    QCOMPARE(box(window, kGasPriceBoxName)->text(), QStringLiteral("0,79"));
    QCOMPARE(box(window, kComparisonPriceBoxName)->text(), QStringLiteral("0,95"));
    QCOMPARE(box(window, kPeriodBoxName)->text(), QStringLiteral("5"));
    QVERIFY(!window->findChild<QCheckBox*>(kTaxSwitchName)->isChecked());

    QCOMPARE(labelText(window, kPaybackSentenceName),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich im dritten Jahr."));
    // After 5 years the diesel line stands at 7837.5 and the gas line at 6769.5, a difference of
    // 1068.
    QCOMPARE(labelText(window, kBalanceSentenceName),
             QStringLiteral("Bilanz nach 5 Jahren: 1.068,00 €"));
    // Worked from the lines: per km, gas costs 0.047 × 0.79 = 0.03713 and diesel 0.055 × 0.95 =
    // 0.05225, a saving of 0.01512. Recovering 950 plus 50 a year over 5 years needs 240 a year,
    // and 240 / 0.01512 ≈ 15873 km.
    QCOMPARE(labelText(window, kMileageTipName),
             kWithin.arg(5) + QStringLiteral("ab 15.873 km im Jahr."));
    QCOMPARE(labelText(window, kGasPriceTipName),
             kWithin.arg(5) + QStringLiteral("bis zu einem Erdgaspreis von 0,94 € je kg."));
    QCOMPARE(labelText(window, kComparisonPriceTipName),
             kWithin.arg(5) + QStringLiteral("ab einem Dieselpreis von 0,83 € je Liter."));
    // With the tax, the diesel costs 1567.5 + 185.36 a year against 1163.9 for gas. That is 588.96
    // more a year, so the 950 is recovered in the second year.
    QCOMPARE(labelText(window, kTaxSentenceName),
             QStringLiteral("Mit der Kfz-Steuerersparnis von 185,36 € im Jahr amortisiert sich "
                            "Ihr Erdgasfahrzeug im zweiten Jahr."));
    QVERIFY(labelText(window, kCostPer100KmName)
                .startsWith(QStringLiteral("Kosten je 100 km, gemittelt über 5 Jahre")));
}

void ChartWindowTest::everyChangeRecomputesAtOnce() {
    QWidget* result = openExample(*wizard_, "Diesel");
    QVERIFY(result);
    // The result screen's field texts are saved so the end can show that nothing typed in the
    // panel reaches them.
    const auto resultBefore = fieldTexts(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    QLineSeries* gasLine = line(window, kGasLineName);
    QLineSeries* comparisonLine = line(window, kComparisonLineName);

    // 10.000 km: 470 kg gas for 421,30 € a year, 550 l diesel for 522,50 €.
    typeInto(box(window, kMileageBoxName), QStringLiteral("10000"));
    // values() holds the accepted inputs as plain numbers, read back from the typed German text.
    QCOMPARE(window->values().mileage, 10000.0);
    // 470 kg at 0,79 € is 371.3. Adding 50 gives 421.3 a year, and on top of the starting 950 that
    // makes 1371.3.
    QCOMPARE(gasLine->at(1), QPointF(1, 1371.3));
    QCOMPARE(comparisonLine->at(1), QPointF(1, 522.5));
    // The yearly saving is 522.5 − 421.3 = 101.2, and 950 / 101.2 ≈ 9.4, so payback falls in the
    // tenth year. After 5 years the balance is 5 × 101.2 − 950 = −444.
    QCOMPARE(labelText(window, kPaybackSentenceName),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich im zehnten Jahr."));
    QCOMPARE(labelText(window, kBalanceSentenceName),
             QStringLiteral("Bilanz nach 5 Jahren: -444,00 €"));
    QVERIFY(markedYears(comparisonLine).isEmpty()); // year 10 lies beyond the five years
    QVERIFY(!window->markLabel().isVisible());

    // With a 12-year period the line has 13 points (years 0 to 12), and year 10 now lies inside
    // and is marked. The balance is 12 × 101.2 − 950 = 264.4.
    typeInto(box(window, kPeriodBoxName), QStringLiteral("12"));
    QCOMPARE(comparisonLine->count(), 13);
    QCOMPARE(markedYears(comparisonLine), QList<int>{10});
    QCOMPARE(window->markLabel().text(), QStringLiteral("Amortisation im zehnten Jahr"));
    QCOMPARE(labelText(window, kBalanceSentenceName),
             QStringLiteral("Bilanz nach 12 Jahren: 264,40 €"));
    QVERIFY(labelText(window, kMileageTipName).startsWith(kWithin.arg(12)));

    // The diesel's higher tax: 185,36 € more each year on its line.
    window->findChild<QCheckBox*>(kTaxSwitchName)->click();
    // 522.5 + 185.36 = 707.86. The saving grows to 286.56 a year, and 950 / 286.56 ≈ 3.3 gives the
    // fourth year.
    QCOMPARE(comparisonLine->at(1), QPointF(1, 707.86));
    QCOMPARE(comparisonLine->name(), QStringLiteral("Opel Zafira CDTI (Diesel, mit Kfz-Steuer)"));
    QCOMPARE(labelText(window, kPaybackSentenceName),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich im vierten Jahr."));

    typeInto(box(window, kGasPriceBoxName), QStringLiteral("1,5"));
    QCOMPARE(window->values().gas_price, 1.5);
    // 470 kg at 1,5 € is 705. With the starting 950 and the 50 a year, that gives 1705.
    QCOMPARE(gasLine->at(1), QPointF(1, 950 + 470 * 1.5 + 50));
    typeInto(box(window, kComparisonPriceBoxName), QStringLiteral("1,8"));
    QCOMPARE(window->values().comparison_price, 1.8);
    // 550 l at 1,8 € is 990, plus the 185.36 tax, which stays on.
    QCOMPARE(comparisonLine->at(1), QPointF(1, 1175.36));
    // At 10 % lower gas price (1,35 €) the saving is 1175.36 − 684.5 = 490.86 a year, giving the
    // second year. At 10 % higher (1,65 €) it is 349.86, giving the third year.
    QCOMPARE(labelText(window, kGasPriceSentenceName),
             QStringLiteral("Bei 10 % niedrigerem Erdgaspreis amortisiert sich Ihr "
                            "Erdgasfahrzeug im zweiten Jahr, bei 10 % höherem im dritten "
                            "Jahr."));

    // The result screen stays as it was computed.
    QCOMPARE(fieldTexts(result), resultBefore);
}

void ChartWindowTest::markLabelStaysInsideTheChart() {
    QWidget* result = openExample(*wizard_, "Petrol");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    QChart* chart = window->findChild<QChartView*>(kChartViewName)->chart();
    QLineSeries* comparisonLine = line(window, kComparisonLineName);
    const auto& label = window->markLabel();
    // The mark label is a graphics item. Its bounding rectangle is mapped into its parent's
    // coordinates, the same ones mapToPosition gives for points.
    const auto placed = [&] { return label.mapRectToParent(label.boundingRect()); };
    const auto mark = [&](int year) {
        return chart->mapToPosition(comparisonLine->at(year), comparisonLine);
    };

    // Neither line runs through the label, nor does it cover the mark: a
    // line through it is sampled every pixel along both lines.
    const auto clearOfTheLines = [&] {
        for (QLineSeries* series : {line(window, kGasLineName), comparisonLine}) {
            for (int i = 1; i < series->count(); ++i) {
                const QPointF from = chart->mapToPosition(series->at(i - 1), series);
                const QPointF to = chart->mapToPosition(series->at(i), series);
                // One sample per pixel of segment length. std::max keeps the divisor at least 1
                // when both ends map to the same pixel.
                const int steps = static_cast<int>(QLineF(from, to).length());
                for (int step = 0; step <= steps; ++step) {
                    if (placed().contains(from + (to - from) * step / std::max(steps, 1))) {
                        return false;
                    }
                }
            }
        }
        return true;
    };

    // The second of five years: near its mark, clear of both lines.
    QCOMPARE(markedYears(comparisonLine), QList<int>{2});
    QVERIFY(clearOfTheLines());
    // Near means the label's centre lies within eight label heights of the mark.
    QVERIFY(QLineF(placed().center(), mark(2)).length() < 8 * placed().height());
    QVERIFY(chart->plotArea().contains(placed()));

    // 11.600 km: the fifth year, the last one shown. Centred, the label would
    // stand half past the chart's right edge; it is moved in, whole.
    typeInto(box(window, kMileageBoxName), QStringLiteral("11600"));
    QCOMPARE(markedYears(comparisonLine), QList<int>{5});
    QCOMPARE(label.text(), QStringLiteral("Amortisation im fünften Jahr"));
    QVERIFY(label.isVisible());
    // Confirms the case being tested: a label centred on the year-5 mark would reach past the
    // chart's right edge.
    QVERIFY(mark(5).x() + placed().width() / 2 > chart->rect().right());
    QVERIFY2(chart->rect().contains(placed()),
             qPrintable(QStringLiteral("label %1..%2, chart up to %3")
                            .arg(placed().left())
                            .arg(placed().right())
                            .arg(chart->rect().right())));
    QVERIFY(clearOfTheLines());
    // The last year's mark is drawn whole inside the plot.
    QVERIFY(chart->plotArea().contains(QRectF(mark(5) - QPointF(6, 6), QSizeF(12, 12))));
}

// Names as long as konfig takes them: the legend's two entries and the
// title keep both vehicles apart, each long name cut in its middle with "…".
void ChartWindowTest::longNamesStayDistinctInLegendAndTitle() {
    // Builds the window straight from a basis, without the wizard, so the vehicle names can be
    // longer than any worked example has.
    payback::WhatIfBasis basis;
    basis.comparison = catalogue::Comparison::Petrol;
    basis.table = {.mileage = 20000,
                   .gas_consumption = 4.7,
                   .other_consumption = 7.4,
                   .gas_price = 0.79,
                   .other_price = 1.15,
                   .first_year_outlay = 2500};
    basis.gas_vehicle = "Überlandwerk Großraumlimousine Extralang Komfortausstattung 2.0 CNG";
    basis.comparison_vehicle =
        "Überlandwerk Großraumlimousine Extralang Komfortausstattung 2.0 TSI";
    QWidget owner;
    // The window is declared after its owner, so it is destroyed first when the function returns.
    ChartWindow window(&owner, basis);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QChart* chart = window.findChild<QChartView*>(kChartViewName)->chart();
    const QString gas = line(&window, kGasLineName)->name();
    const QString other = line(&window, kComparisonLineName)->name();
    QVERIFY2(gas != other, qPrintable(gas));
    // Each legend name keeps its start and its end, including the fuel in brackets, with "…" in
    // between. Its width in the legend font must stay below half the chart width less 40 pixels.
    for (const auto& [name, end] : {std::pair{gas, QStringLiteral("2.0 CNG (Erdgas)")},
                                    std::pair{other, QStringLiteral("2.0 TSI (Benzin)")}}) {
        QVERIFY2(name.contains(QChar(0x2026)) && name.endsWith(end), qPrintable(name));
        QVERIFY(name.startsWith(QStringLiteral("Überlandwerk")));
        QVERIFY(QFontMetrics(chart->legend()->font()).horizontalAdvance(name) <
                chart->size().width() / 2 - 40);
    }
    const QString title = chart->title();
    // The title joins both shortened names as "Kosten im Vergleich: … und …". Each name is cut
    // once (two "…" in all), and the title drops the fuel in brackets, so it ends in "2.0 TSI".
    QVERIFY2(title.startsWith(QStringLiteral("Kosten im Vergleich: Überlandwerk")) &&
                 title.contains(QStringLiteral("2.0 CNG und Überlandwerk")) &&
                 title.endsWith(QStringLiteral("2.0 TSI")) && title.count(QChar(0x2026)) == 2,
             qPrintable(title));
    QVERIFY(QFontMetrics(chart->titleFont()).horizontalAdvance(title) < chart->size().width());
}

void ChartWindowTest::resetReturnsToTheResultsInputs() {
    QWidget* result = openExample(*wizard_, "ConversionYear18");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    const payback::WhatIfValues start = window->values();
    // The 18th-year conversion runs over 19 years, so its lines have 20 points.
    QCOMPARE(start.years, 19);
    const Points gas = line(window, kGasLineName)->points();
    const Points comparison = line(window, kComparisonLineName)->points();
    // The answer sentences are saved before any change, so that after the reset they can be
    // compared word for word.
    QStringList sentences;
    const QStringList labels{kGasPriceSentenceName, kPaybackSentenceName, kBalanceSentenceName,
                             kMileageTipName,       kGasPriceTipName,     kComparisonPriceTipName,
                             kCostPer100KmName};
    for (const QString& name : labels) {
        sentences << labelText(window, name);
    }

    typeInto(box(window, kMileageBoxName), QStringLiteral("25000"));
    typeInto(box(window, kGasPriceBoxName), QStringLiteral("1,2"));
    typeInto(box(window, kComparisonPriceBoxName), QStringLiteral("1,6"));
    typeInto(box(window, kPeriodBoxName), QStringLiteral("7"));
    // values() is compared with ==, so the difference is checked as its negation.
    QVERIFY(!(window->values() == start));
    QVERIFY(line(window, kGasLineName)->points() != gas);

    // The reset button returns every box, line, mark and sentence to the result's inputs at once.
    QTest::mouseClick(window->findChild<QPushButton*>(kResetButtonName), Qt::LeftButton);
    QCOMPARE(window->values(), start);
    QCOMPARE(box(window, kMileageBoxName)->text(), QStringLiteral("10.000"));
    QCOMPARE(box(window, kGasPriceBoxName)->text(), QStringLiteral("0,79"));
    QCOMPARE(box(window, kComparisonPriceBoxName)->text(), QStringLiteral("0,95"));
    QCOMPARE(box(window, kPeriodBoxName)->text(), QStringLiteral("19"));
    QCOMPARE(line(window, kGasLineName)->points(), gas);
    QCOMPARE(line(window, kComparisonLineName)->points(), comparison);
    QCOMPARE(markedYears(line(window, kComparisonLineName)), QList<int>{18});
    QStringList after;
    for (const QString& name : labels) {
        after << labelText(window, name);
    }
    QCOMPARE(after, sentences);
}

void ChartWindowTest::taxSwitchOnlyAgainstADiesel() {
    // One wizard serves all three examples. Command1 at the end of each pass returns to the input
    // form, so the next example can be opened.
    for (const char* example : {"Petrol", "Conversion", "Diesel"}) {
        QWidget* result = openExample(*wizard_, example);
        QVERIFY(result);
        ChartWindow* window = openChartOf(result);
        QVERIFY(window);
        const bool diesel = QByteArray(example) == "Diesel";
        // The tax switch and its sentence are visible only against a diesel. The comparison price
        // box is named after the fuel compared, and the conversion compares with petrol.
        QCOMPARE(window->findChild<QCheckBox*>(kTaxSwitchName)->isVisible(), diesel);
        QCOMPARE(window->findChild<QLabel*>(kTaxSentenceName)->isVisible(), diesel);
        const QString price = box(window, kComparisonPriceBoxName)->accessibleName();
        QCOMPARE(price, diesel ? QStringLiteral("Dieselpreis je Liter in Euro")
                               : QStringLiteral("Benzinpreis je Liter in Euro"));
        click(result, "Command1"); // Neu berechnen
    }
}

void ChartWindowTest::panelIsReachableAndNamed() {
    QWidget* result = openExample(*wizard_, "Diesel");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    // Then every answer and the chart itself, in reading order.
    const QStringList inputs{kMileageBoxName,      kGasPriceBoxName,        kComparisonPriceBoxName,
                             kPeriodBoxName,       kTaxSwitchName,          kResetButtonName,
                             kPaybackSentenceName, kBalanceSentenceName,    kMileageTipName,
                             kGasPriceTipName,     kComparisonPriceTipName, kTaxSentenceName,
                             kChartViewName,       kGasPriceSentenceName,   kCostPer100KmName};
    // Tab leads through the panel in its order, each stop named for a screen reader.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* first = window->findChild<QWidget*>(kMileageBoxName);
    first->setFocus();
    // Each pass checks the current stop against the list and then presses Tab.
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // A spin box may give the focus to its line edit.
        QWidget* stop = focused;
        // Walks up from the focused widget to the first ancestor whose name is in the list. A stop
        // that is not in the list ends at null and fails with the focused widget's name.
        while (stop != nullptr && !inputs.contains(stop->objectName())) {
            stop = stop->parentWidget();
        }
        QVERIFY2(stop, qPrintable(focused->objectName()));
        QCOMPARE(stop->objectName(), inputs[i]);
        // Every stop must give a screen reader a non-empty accessible name.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(stop);
        QVERIFY2(read && !read->text(QAccessible::Name).isEmpty(), qPrintable(inputs[i]));
        QVERIFY(stop->focusPolicy() & Qt::TabFocus);
        // Tab is sent to the widget that holds the focus, which may be a spin box's inner edit
        // rather than the stop itself.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(window->findChild<QPushButton*>(kResetButtonName)->text(),
             QStringLiteral("Zurücksetzen"));
    // Each prompt label needs a buddy, which ties the prompt to its input.
    for (const QString& name :
         {QStringLiteral("MileagePrompt"), QStringLiteral("GasPricePrompt"),
          QStringLiteral("ComparisonPricePrompt"), QStringLiteral("PeriodPrompt")}) {
        auto* prompt = window->findChild<QLabel*>(name);
        QVERIFY2(prompt && prompt->buddy(), qPrintable(name));
    }
}

void ChartWindowTest::typedTextIsReadOrRefusedNeverChanged_data() {
    // Columns: the box, the typed text, the parts the refusal must contain (empty when the text is
    // taken), and the value expected when it is taken. Refused rows carry an unused 0.0.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // Empty where the text is taken; else what the message must say.
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<double>("taken");
    const QStringList none;
    // A point used as the decimal separator is refused, and the message quotes the comma form and
    // names the comma.
    QTest::newRow("gas price with a point")
        << kGasPriceBoxName << "0.85" << QStringList{"„0,85“", "Komma"} << 0.0;
    QTest::newRow("diesel price with a point")
        << kComparisonPriceBoxName << "1.15" << QStringList{"„1,15“"} << 0.0;
    QTest::newRow("negative mileage")
        << kMileageBoxName << "-5" << QStringList{"0 bis 999.999\u00A0km", "„-5“"} << 0.0;
    QTest::newRow("mileage too large")
        << kMileageBoxName << "1234567" << QStringList{"0 bis 999.999\u00A0km"} << 0.0;
    // "1.000.000" is read as one million, above the 999.999 km limit, and so refused.
    QTest::newRow("a million with dots")
        << kMileageBoxName << "1.000.000" << QStringList{"0 bis 999.999\u00A0km"} << 0.0;
    QTest::newRow("period too long")
        << kPeriodBoxName << "99" << QStringList{"5 bis 20\u00A0Jahren", "„99“"} << 0.0;
    QTest::newRow("half a year") << kPeriodBoxName << "7,5" << QStringList{"ganze Zahl"} << 0.0;
    QTest::newRow("gas price with a comma") << kGasPriceBoxName << "0,85" << none << 0.85;
    // A dot between thousands is taken, so "12.000" counts as 12000.
    QTest::newRow("mileage with a thousands dot") << kMileageBoxName << "12.000" << none << 12000.0;
    QTest::newRow("twenty years") << kPeriodBoxName << "20" << none << 20.0;
}

// What the user types is taken as typed or refused with the input
// screens' message; the box keeps the text and nothing is cut or clamped.
void ChartWindowTest::typedTextIsReadOrRefusedNeverChanged() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, said);
    QFETCH(double, taken);
    QWidget* result = openExample(*wizard_, "Diesel");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const payback::WhatIfValues start = window->values();
    const QString payback = labelText(window, kPaybackSentenceName);
    // The refusal message starts hidden.
    auto* refusal = window->findChild<QLabel*>(kRefusalName);
    QVERIFY(refusal);
    QVERIFY(refusal->isHidden());

    // The QString named box shadows the helper function, so the helper is reached as ::box.
    typeInto(::box(window, box), typed);
    // The box keeps exactly the text typed, whether it is taken or refused.
    QCOMPARE(::box(window, box)->text(), typed);
    if (said.isEmpty()) {
        QVERIFY(refusal->isHidden());
        QVERIFY(window->findChild<QLabel*>(kPaybackSentenceName)->isVisible());
        const payback::WhatIfValues v = window->values();
        // Picks the field of values() that belongs to the box typed into.
        const double value = box == kMileageBoxName    ? v.mileage
                             : box == kGasPriceBoxName ? v.gas_price
                             : box == kPeriodBoxName   ? double(v.years)
                                                       : v.comparison_price;
        QCOMPARE(value, taken);
        return;
    }
    // Refused: the figures stay those of the last accepted values, and the
    // answers give way to the message, which names what is wrong.
    QCOMPARE(window->values(), start);
    QVERIFY(refusal->isVisible());
    QVERIFY(!window->findChild<QLabel*>(kPaybackSentenceName)->isVisible());
    for (const QString& part : said) {
        QVERIFY2(refusal->text().contains(part), qPrintable(refusal->text()));
    }
    // heightForWidth gives the height the message needs at its current width. The message must fit
    // the height it has.
    QVERIFY(refusal->heightForWidth(refusal->width()) <= refusal->height());
    // The refused box also carries a non-empty accessible description for a screen reader.
    QCOMPARE(::box(window, box)->accessibleDescription().isEmpty(), false);

    // A text that is taken again brings the answers back.
    QTest::mouseClick(window->findChild<QPushButton*>(kResetButtonName), Qt::LeftButton);
    QVERIFY(refusal->isHidden());
    QCOMPARE(labelText(window, kPaybackSentenceName), payback);
}

// A screen reader gets the chart's figures, year by year, not only its title.
void ChartWindowTest::chartFiguresAreReadable() {
    QWidget* result = openExample(*wizard_, "Diesel");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    auto* view = window->findChild<QChartView*>(kChartViewName);
    const QString description = view->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("Amortisation im dritten Jahr")),
             qPrintable(description));
    // The diesel example covers 5 years, so the figures run from Jahr 0 to Jahr 5 and no further.
    QVERIFY2(description.contains(QStringLiteral("Jahr 5:")), qPrintable(description));
    QVERIFY2(!description.contains(QStringLiteral("Jahr 6:")), qPrintable(description));
    // The focus frame shows where the keyboard is.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus goes elsewhere first, so the first image shows the view without its focus frame. The
    // second image, taken with focus on the view, must differ.
    window->findChild<QPushButton*>(kResetButtonName)->setFocus();
    const QImage without = view->grab().toImage();
    view->setFocus();
    QVERIFY(view->hasFocus());
    QVERIFY(view->grab().toImage() != without);
}

void ChartWindowTest::fitsTheScreenAndScrollsWhereItMust() {
    QWidget* result = openExample(*wizard_, "Diesel");
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    // Its contents fit a screen of 1024 × 768 less a 32-pixel panel and a
    // window frame of up to 12 × 40 pixels.
    const QSize page = window->page().size();
    // 1024 − 12 = 1012 pixels wide, and 768 − 32 − 40 = 696 pixels high.
    QVERIFY2(page.width() <= 1024 - 12 && page.height() <= 768 - 32 - 40,
             qPrintable(QStringLiteral("%1 × %2").arg(page.width()).arg(page.height())));
    // The window never outgrows its screen: what does not fit scrolls.
    const QRect available = window->screen()->availableGeometry();
    QVERIFY(window->width() <= available.width());
    QVERIFY(window->height() <= available.height());
    // The page sits inside a scroll area, which the window keeps within the screen's available
    // area.
    auto* scroller = window->findChild<QScrollArea*>();
    QVERIFY(scroller);
    QCOMPARE(scroller->widget(), &window->page());
    // Scroll bars must have range exactly when the page is wider or taller than the window.
    const bool cut = page.width() > window->width() || page.height() > window->height();
    QCOMPARE(scroller->horizontalScrollBar()->maximum() > 0 ||
                 scroller->verticalScrollBar()->maximum() > 0,
             cut);
}

void ChartWindowTest::noSentenceOutgrowsItsPlace_data() {
    QTest::addColumn<QString>("example");
    // Each result screen is tried once: petrol, diesel and the conversion.
    QTest::newRow("Form3") << "Petrol";
    QTest::newRow("Form33") << "Diesel";
    QTest::newRow("Form333") << "Conversion";
}

// The sentences have fixed places: at the extremes of every input, with and
// without the tax, each still fits in its place.
void ChartWindowTest::noSentenceOutgrowsItsPlace() {
    QFETCH(QString, example);
    QWidget* result = openExample(*wizard_, example.toStdString());
    QVERIFY(result);
    ChartWindow* window = openChartOf(result);
    QVERIFY(window);
    // Sets the text in German format and emits editingFinished, instead of typing it, to run many
    // states quickly. For example, 0.791 becomes "0,791" and 999999 becomes "999.999". An empty
    // style sheet on the box is taken as the sign that the value was accepted.
    const auto enter = [window](const QString& name, double value) {
        QLineEdit* typed = box(window, name);
        typed->setText(
            QLocale(QLocale::German).toString(value, 'f', QLocale::FloatingPointShortest));
        Q_EMIT typed->editingFinished();
        QVERIFY2(typed->styleSheet().isEmpty(), qPrintable(typed->text()));
    };
    auto* tax = window->findChild<QCheckBox*>(kTaxSwitchName);
    // The labels are collected once from the page, before the loop changes their texts.
    const QList<QLabel*> labels = window->page().findChildren<QLabel*>();
    int states = 0;
    // 3 mileages × 3 gas prices × 3 comparison prices × 2 periods make 54 states. The tax is on
    // only in the 20-year states, so every extreme runs once with it and once without.
    for (const int km : {0, 1, 999999}) {
        for (const double gas : {0.0, 0.791, 5.0}) {
            for (const double other : {0.0, 1.234, 5.0}) {
                for (const int years : {5, 20}) {
                    enter(kMileageBoxName, km);
                    enter(kGasPriceBoxName, gas);
                    enter(kComparisonPriceBoxName, other);
                    enter(kPeriodBoxName, years);
                    tax->setChecked(years == 20);
                    ++states;
                    for (const QLabel* label : labels) {
                        // Only wrapping labels that are shown can need more height than they have.
                        if (!label->wordWrap() || label->isHidden()) {
                            continue;
                        }
                        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                                 qPrintable(QStringLiteral("%1 at %2 km, %3/%4 €, %5 years: %6")
                                                .arg(label->objectName())
                                                .arg(km)
                                                .arg(gas)
                                                .arg(other)
                                                .arg(years)
                                                .arg(label->text())));
                    }
                }
            }
        }
    }
    // The count confirms that every combination of the loops was reached.
    QCOMPARE(states, 54);
}

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
