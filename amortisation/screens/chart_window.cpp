#include "amortisation/screens/chart_window.h"

#include "amortisation/screens/look.h"

#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace amortisation {

namespace {

constexpr int kChartWidth = 760;
constexpr int kChartHeight = 480;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QLineSeries* costLine(const QString& name, const std::string& title,
                      const std::vector<double>& costs, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(text(title));
    for (std::size_t year = 0; year < costs.size(); ++year) {
        series->append(static_cast<double>(year), costs[year]);
    }
    QPen pen(colour);
    pen.setWidth(3);
    series->setPen(pen);
    series->setPointsVisible(true);
    return series;
}

// The payback year as a larger red point on the comparison line, which the
// gas line has just passed below, with its label.
void markPaybackYear(QLineSeries* series, const payback::PaybackChart& chart) {
    if (!chart.marked_year) {
        return;
    }
    using Key = QXYSeries::PointConfiguration;
    series->setPointLabelsFormat(text(chart.mark_label));
    series->setPointLabelsColor(look::kRed);
    series->setPointLabelsFont(look::promptFont());
    series->setPointLabelsClipping(false);
    series->setPointConfiguration(
        *chart.marked_year,
        {{Key::Color, look::kRed}, {Key::Size, 11.0}, {Key::LabelVisibility, true}});
}

QValueAxis* axis(const QString& title, const QString& format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(format);
    axis->setTitleFont(look::promptFont());
    axis->setTitleBrush(look::kDarkBlue);
    axis->setLabelsFont(look::arial(9, false));
    axis->setGridLineColor(look::kLightYellow.darker(115));
    return axis;
}

QChart* costChart(const payback::PaybackChart& chart) {
    auto* result = new QChart;
    result->setTitle(text(chart.title));
    result->setTitleFont(look::titleFont());
    result->setTitleBrush(Qt::black);
    // German number format on the axes: 12.000 €.
    result->setLocale(QLocale(QLocale::German, QLocale::Germany));
    result->setLocalizeNumbers(true);
    result->legend()->setAlignment(Qt::AlignBottom);
    result->legend()->setFont(look::promptFont());

    QLineSeries* gas = costLine(kGasLineName, chart.gas_name, chart.gas, look::kAmber);
    QLineSeries* comparison =
        costLine(kComparisonLineName, chart.comparison_name, chart.comparison, look::kDarkBlue);
    markPaybackYear(comparison, chart);
    result->addSeries(gas);
    result->addSeries(comparison);

    QValueAxis* years = axis(QStringLiteral("Jahr"), QStringLiteral("%.0f"));
    years->setRange(0, chart.last_year());
    years->setTickCount(chart.last_year() + 1);
    QValueAxis* costs = axis(QStringLiteral("Kosten in €"), QStringLiteral("%.0f €"));
    const auto [gasLow, gasHigh] = std::minmax_element(chart.gas.begin(), chart.gas.end());
    const auto [otherLow, otherHigh] =
        std::minmax_element(chart.comparison.begin(), chart.comparison.end());
    costs->setRange(std::min({0.0, *gasLow, *otherLow}), std::max(*gasHigh, *otherHigh));
    costs->applyNiceNumbers();
    result->addAxis(years, Qt::AlignBottom);
    result->addAxis(costs, Qt::AlignLeft);
    for (QLineSeries* series : {gas, comparison}) {
        series->attachAxis(years);
        series->attachAxis(costs);
    }
    return result;
}

} // namespace

ChartWindow::ChartWindow(QWidget* owner, const payback::PaybackChart& chart)
    : desktop::Window(owner, kChartWindowName,
                      QStringLiteral("Grafik – ") + look::kCaption.trimmed(),
                      desktop::CloseBox::Yes) {
    look::setColours(this, Qt::black, Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* view = new QChartView(costChart(chart), this);
    view->setObjectName(kChartViewName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedSize(kChartWidth, kChartHeight);
    view->setAccessibleName(text(chart.title));
    view->setAccessibleDescription(text(chart.mark_label));
    layout->addWidget(view);

    auto* sentence = new QLabel(text(chart.gas_price_sentence), this);
    sentence->setObjectName(kGasPriceSentenceName);
    sentence->setFont(look::promptFont());
    sentence->setWordWrap(true);
    sentence->setFixedWidth(kChartWidth);
    look::setColours(sentence, look::kDarkBlue);
    sentence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(sentence);
    // Sized now, so that it can be printed without having been shown.
    adjustSize();
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    desktop::Window::keyPressEvent(event);
}

} // namespace amortisation
