#include "amortisation/screens/chart_window.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/screens/look.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace amortisation {

namespace {

constexpr int kChartWidth = 650;
constexpr int kChartHeight = 420;
constexpr int kPanelWidth = 320;
constexpr int kMargin = 9;
constexpr int kColumnGap = 12;
// Room for the frame the window manager draws, before it is known.
constexpr int kAssumedFrameWidth = 12;
constexpr int kAssumedFrameHeight = 40;

const QLocale kGerman(QLocale::German, QLocale::Germany);

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

const catalogue::ComparisonDescription& described(const payback::WhatIfBasis& basis) {
    return catalogue::describe(basis.comparison);
}

QList<QPointF> points(const std::vector<double>& costs) {
    QList<QPointF> result;
    for (std::size_t year = 0; year < costs.size(); ++year) {
        result.append(QPointF(static_cast<double>(year), costs[year]));
    }
    return result;
}

// The diameter of the payback year's mark, in pixels.
constexpr double kMarkSize = 11.0;

QLineSeries* costLine(const QString& name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    QPen pen(colour);
    pen.setWidth(3);
    series->setPen(pen);
    series->setPointsVisible(true);
    return series;
}

// The payback year as a larger red point on the comparison line, which the
// gas line has just passed below. Its label is an item of the window's own
// (placeMarkLabel): a series' point label is centred on its point and cut
// off at the chart's edge when the mark is the last year shown.
void markPaybackYear(QLineSeries* series, const payback::PaybackChart& chart) {
    series->clearPointsConfiguration();
    if (!chart.marked_year) {
        return;
    }
    using Key = QXYSeries::PointConfiguration;
    series->setPointConfiguration(*chart.marked_year,
                                  {{Key::Color, look::kRed}, {Key::Size, kMarkSize}});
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

// A column of the page, filled from the top: sentences wrapped within its
// width, each with a fixed place for as many lines as its longest form
// needs. Fixed places keep a change of the panel from laying out the page
// anew; the test of the window checks that no sentence outgrows its place.
struct Column {
    QWidget* page;
    int x;
    int width;
    int y;

    QLabel* sentence(const QString& name, const QFont& font, const QColor& colour, int lines,
                     int gapBefore = 4) {
        y += gapBefore;
        auto* label = new QLabel(page);
        label->setObjectName(name);
        label->setFont(font);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        look::setColours(label, colour);
        const int height = QFontMetrics(font).lineSpacing() * lines + 2;
        label->move(x, y);
        label->setFixedSize(width, height);
        y += height;
        return label;
    }
    void place(QWidget* widget) {
        widget->move(x, y);
        y += widget->height();
    }
};

void configureSpinBox(QAbstractSpinBox* box, const QString& name, const QString& accessibleName) {
    box->setObjectName(name);
    box->setLocale(kGerman);
    box->setFont(look::promptFont());
    box->setAlignment(Qt::AlignRight);
    box->setAccessibleName(accessibleName);
    box->setMinimumWidth(150);
}

QDoubleSpinBox* priceBox(const QString& name, const payback::InputField& field,
                         const QString& accessibleName) {
    auto* box = new QDoubleSpinBox;
    configureSpinBox(box, name, accessibleName);
    // Fuel prices are quoted to a tenth of a cent; the arrows step by a cent.
    box->setDecimals(3);
    box->setRange(field.min, field.max);
    box->setSingleStep(0.01);
    box->setSuffix(QStringLiteral(" €"));
    return box;
}

} // namespace

ChartWindow::ChartWindow(QWidget* owner, const payback::WhatIfBasis& basis)
    : desktop::Window(owner, kChartWindowName,
                      QStringLiteral("Kalvaro – Grafik zur Amortisation"),
                      desktop::CloseBox::Yes),
      basis_(basis), values_(payback::starting_values(basis)) {
    look::setColours(this, Qt::black, Qt::white);
    setLocale(kGerman);

    page_ = new QWidget;
    page_->setObjectName(QStringLiteral("Page"));
    look::setColours(page_, Qt::black, Qt::white);

    chart_ = new QChart;
    chart_->setTitleFont(look::titleFont());
    chart_->setTitleBrush(Qt::black);
    // German number format on the axes: 12.000 €.
    chart_->setLocale(kGerman);
    chart_->setLocalizeNumbers(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    // Regular weight: both names, the diesel's with its tax note, fit on one line.
    chart_->legend()->setFont(look::arial(9.75, false));
    gasLine_ = costLine(kGasLineName, look::kAmber);
    comparisonLine_ = costLine(kComparisonLineName, look::kDarkBlue);
    markLabel_ = new QGraphicsSimpleTextItem(chart_);
    markLabel_->setFont(look::promptFont());
    markLabel_->setBrush(look::kRed);
    markLabel_->setZValue(10); // above the lines
    markLabel_->setVisible(false);
    chart_->addSeries(gasLine_);
    chart_->addSeries(comparisonLine_);
    yearAxis_ = axis(QStringLiteral("Jahr"), QStringLiteral("%.0f"));
    costAxis_ = axis(QStringLiteral("Kosten in €"), QStringLiteral("%.0f €"));
    chart_->addAxis(yearAxis_, Qt::AlignBottom);
    chart_->addAxis(costAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {gasLine_, comparisonLine_}) {
        series->attachAxis(yearAxis_);
        series->attachAxis(costAxis_);
    }
    // The mark moves with the plot area and with either axis.
    connect(chart_, &QChart::plotAreaChanged, this, &ChartWindow::placeMarkLabel);
    for (QValueAxis* axis : {yearAxis_, costAxis_}) {
        connect(axis, &QValueAxis::rangeChanged, this, &ChartWindow::placeMarkLabel);
    }

    // The chart and, below it, the gas-price sentence and the cost per 100 km.
    Column left{page_, kMargin, kChartWidth, kMargin};
    auto* view = new QChartView(chart_, page_);
    view->setObjectName(kChartViewName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedSize(kChartWidth, kChartHeight);
    left.place(view);
    const QFont plain = look::arial(9.75, false);
    gasPriceSentence_ =
        left.sentence(kGasPriceSentenceName, look::promptFont(), look::kDarkBlue, 2, 6);
    gasPriceSentence_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);
    costPer100Km_ = left.sentence(kCostPer100KmName, plain, Qt::black, 2);

    // Beside it the panel, what its values give, and where the decision tips.
    Column right{page_, kMargin + kChartWidth + kColumnGap, kPanelWidth, kMargin};
    right.place(buildPanel());
    paybackSentence_ = right.sentence(kPaybackSentenceName, look::promptFont(), Qt::black, 2, 10);
    balanceSentence_ = right.sentence(kBalanceSentenceName, look::promptFont(), Qt::black, 2);
    right.sentence(QStringLiteral("TipHeading"), look::promptFont(), look::kDarkBlue, 1, 8)
        ->setText(QStringLiteral("Wo es kippt:"));
    mileageTip_ = right.sentence(kMileageTipName, plain, Qt::black, 3);
    gasPriceTip_ = right.sentence(kGasPriceTipName, plain, Qt::black, 3, 6);
    comparisonPriceTip_ = right.sentence(kComparisonPriceTipName, plain, Qt::black, 3, 6);
    taxSentence_ = right.sentence(kTaxSentenceName, plain, Qt::black, 3, 6);
    taxSentence_->setVisible(described(basis_).tax_per_100_ccm.has_value());
    page_->setFixedSize(right.x + right.width + kMargin, std::max(left.y, right.y) + kMargin);

    // The page scrolls where the screen is smaller than it.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab goes from box to box of the page, never to the invisible frame around it.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(page_);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroller);

    desktop::chainTabOrder({mileage_, gasPrice_, comparisonPrice_, period_, withTax_, resetButton_,
                            gasPriceSentence_});
    recalculate(Scale::Fit);
    fitToScreen();
}

QWidget* ChartWindow::buildPanel() {
    auto* panel = new QGroupBox(QStringLiteral("Was wäre, wenn …"), page_);
    panel->setObjectName(kWhatIfPanelName);
    panel->setFont(look::promptFont());
    panel->setFixedWidth(kPanelWidth);
    look::setColours(panel, look::kDarkBlue);
    auto* form = new QFormLayout(panel);
    // A prompt in front of its box, which it names for a screen reader.
    const auto addRow = [panel, form](const QString& name, const QString& prompt, QWidget* box) {
        auto* label = new QLabel(prompt, panel);
        label->setObjectName(name);
        label->setFont(look::promptFont());
        look::setColours(label, look::kDarkBlue);
        label->setBuddy(box);
        look::setColours(box, Qt::black);
        form->addRow(label, box);
    };

    const auto& how = described(basis_);
    const QString fuel = QString::fromUtf8(how.fuel);

    mileage_ = new QSpinBox;
    configureSpinBox(mileage_, kMileageBoxName, QStringLiteral("Kilometerleistung pro Jahr"));
    mileage_->setRange(static_cast<int>(payback::kMileageField.min),
                       static_cast<int>(payback::kMileageField.max));
    mileage_->setSingleStep(1000);
    mileage_->setGroupSeparatorShown(true);
    mileage_->setSuffix(QStringLiteral(" km"));
    addRow(QStringLiteral("MileagePrompt"), QStringLiteral("Kilometerleistung:"), mileage_);

    gasPrice_ =
        priceBox(kGasPriceBoxName, payback::kGasPriceField, QStringLiteral("Erdgaspreis je kg"));
    addRow(QStringLiteral("GasPricePrompt"), QStringLiteral("Erdgaspreis je kg:"), gasPrice_);

    comparisonPrice_ = priceBox(kComparisonPriceBoxName, payback::input_field(how.price_field),
                                fuel + QStringLiteral("preis je Liter"));
    addRow(QStringLiteral("ComparisonPricePrompt"), fuel + QStringLiteral("preis je Liter:"),
           comparisonPrice_);

    period_ = new QSpinBox;
    configureSpinBox(period_, kPeriodBoxName, QStringLiteral("Zeitraum in Jahren"));
    period_->setRange(payback::kShortestPeriod, payback::kLongestPeriod);
    period_->setSuffix(QStringLiteral(" Jahre"));
    addRow(QStringLiteral("PeriodPrompt"), QStringLiteral("Zeitraum:"), period_);

    withTax_ = new QCheckBox(QStringLiteral("mit Kfz-Steuerersparnis"), panel);
    withTax_->setObjectName(kTaxSwitchName);
    withTax_->setFont(look::promptFont());
    withTax_->setAccessibleName(QStringLiteral("mit Kfz-Steuerersparnis"));
    // Only a comparison with a vehicle tax has it; without an engine size
    // that is a number there is nothing to count.
    withTax_->setVisible(how.tax_per_100_ccm.has_value());
    withTax_->setEnabled(basis_.tax_saving.has_value());
    form->addRow(withTax_);

    resetButton_ = look::button(panel, kResetButtonName, QStringLiteral("Zurücksetzen"), QRect());
    resetButton_->setAccessibleName(QStringLiteral("Zurücksetzen auf die Werte der Berechnung"));
    resetButton_->setAutoDefault(false);
    // Hidden on the printed page without moving what stands around it.
    QSizePolicy keepPlace = resetButton_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    resetButton_->setSizePolicy(keepPlace);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(resetButton_);
    form->addRow(buttonRow);

    reset();
    connect(mileage_, &QSpinBox::valueChanged, this, [this](int km) {
        values_.mileage = km;
        recalculate();
    });
    connect(gasPrice_, &QDoubleSpinBox::valueChanged, this, [this](double price) {
        values_.gas_price = price;
        recalculate();
    });
    connect(comparisonPrice_, &QDoubleSpinBox::valueChanged, this, [this](double price) {
        values_.comparison_price = price;
        recalculate();
    });
    connect(period_, &QSpinBox::valueChanged, this, [this](int years) {
        values_.years = years;
        recalculate();
    });
    connect(withTax_, &QCheckBox::toggled, this, [this](bool counted) {
        values_.with_tax = counted;
        recalculate();
    });
    connect(resetButton_, &QPushButton::clicked, this, [this] {
        reset();
        recalculate(Scale::Fit);
    });
    panel->adjustSize();
    return panel;
}

void ChartWindow::reset() {
    values_ = payback::starting_values(basis_);
    // The boxes show the result's values; the figures keep them as typed,
    // also where a box shows fewer decimals.
    const QSignalBlocker blockMileage(mileage_);
    const QSignalBlocker blockGas(gasPrice_);
    const QSignalBlocker blockComparison(comparisonPrice_);
    const QSignalBlocker blockPeriod(period_);
    const QSignalBlocker blockTax(withTax_);
    mileage_->setValue(static_cast<int>(std::lround(values_.mileage)));
    gasPrice_->setValue(values_.gas_price);
    comparisonPrice_->setValue(values_.comparison_price);
    period_->setValue(values_.years);
    withTax_->setChecked(values_.with_tax);
}

void ChartWindow::recalculate(Scale scale) {
    place(payback::what_if(basis_, values_), scale);
}

void ChartWindow::place(const payback::WhatIf& shown, Scale scale) {
    const payback::PaybackChart& chart = shown.chart;
    // Only what changed is set: each change of a chart text or axis lays out
    // the chart's labels anew, which costs more than the whole calculation.
    const auto setText = [](auto* item, auto setter, auto getter, const QString& wanted) {
        if ((item->*getter)() != wanted) {
            (item->*setter)(wanted);
        }
    };
    setText(chart_, &QChart::setTitle, &QChart::title, text(chart.title));
    setText(gasLine_, &QLineSeries::setName, &QLineSeries::name, text(chart.gas_name));
    setText(comparisonLine_, &QLineSeries::setName, &QLineSeries::name,
            text(chart.comparison_name));
    gasLine_->replace(points(chart.gas));
    comparisonLine_->replace(points(chart.comparison));
    markPaybackYear(comparisonLine_, chart);
    markedPoint_.reset();
    if (chart.marked_year) {
        markedPoint_ = comparisonLine_->at(*chart.marked_year);
    }
    setText(markLabel_, &QGraphicsSimpleTextItem::setText, &QGraphicsSimpleTextItem::text,
            text(chart.mark_label));

    if (yearAxis_->max() != chart.last_year()) {
        yearAxis_->setRange(0, chart.last_year());
        yearAxis_->setTickCount(chart.last_year() + 1);
    }
    fitCosts(chart, scale);
    placeMarkLabel();

    auto* view = page_->findChild<QChartView*>(kChartViewName);
    view->setAccessibleName(text(chart.title));
    view->setAccessibleDescription(text(chart.mark_label));
    gasPriceSentence_->setText(text(chart.gas_price_sentence));

    paybackSentence_->setText(text(shown.payback_sentence));
    balanceSentence_->setText(text(shown.balance_sentence));
    mileageTip_->setText(text(shown.mileage.sentence));
    gasPriceTip_->setText(text(shown.gas_price.sentence));
    comparisonPriceTip_->setText(text(shown.comparison_price.sentence));
    taxSentence_->setText(text(shown.tax_sentence.value_or(std::string())));
    costPer100Km_->setText(text(shown.cost_per_100_km.sentence));
}

void ChartWindow::placeMarkLabel() {
    markLabel_->setVisible(markedPoint_.has_value());
    if (!markedPoint_) {
        return;
    }
    const QPointF mark = chart_->mapToPosition(*markedPoint_, comparisonLine_);
    const QRectF label = markLabel_->boundingRect();
    const QRectF room = chart_->rect();
    constexpr double kGap = 4; // between the label and the mark, and from the chart's edge
    const double x = std::max(room.left() + kGap, std::min(mark.x() - label.width() / 2,
                                                           room.right() - kGap - label.width()));
    markLabel_->setPos(x, mark.y() - kMarkSize / 2 - kGap - label.height());
}

void ChartWindow::fitCosts(const payback::PaybackChart& chart, Scale scale) {
    const auto [gasLow, gasHigh] = std::minmax_element(chart.gas.begin(), chart.gas.end());
    const auto [otherLow, otherHigh] =
        std::minmax_element(chart.comparison.begin(), chart.comparison.end());
    const double low = std::min({0.0, *gasLow, *otherLow});
    const double high = std::max(*gasHigh, *otherHigh);
    // While the panel is changed step by step, the scale stays as long as
    // both lines fit in it and fill at least half of it: the lines move, not
    // the picture under them.
    const double shownSpan = costAxis_->max() - costAxis_->min();
    if (scale == Scale::Keep && low >= costAxis_->min() && high <= costAxis_->max() &&
        high - low >= shownSpan / 2) {
        return;
    }
    costAxis_->setRange(low, high);
    costAxis_->applyNiceNumbers();
}

void ChartWindow::fitToScreen() {
    QSize wanted = page_->size();
    const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where != nullptr) {
        const QSize room =
            where->availableGeometry().size() - QSize(kAssumedFrameWidth, kAssumedFrameHeight);
        // Where the page does not fit, its scroll bar takes room beside or below it.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.height() > room.height()) {
            wanted.rwidth() += bar;
        }
        if (wanted.width() > room.width()) {
            wanted.rheight() += bar;
        }
        wanted = wanted.boundedTo(room);
    }
    setFixedSize(wanted);
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    desktop::Window::keyPressEvent(event);
}

} // namespace amortisation
