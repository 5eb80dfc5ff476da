#include "amortisation/screens/chart_window.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/screens/look.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFormLayout>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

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

// What a legend entry takes besides its name: the marker, the gaps, the margins.
constexpr int kLegendMarkerRoom = 60;
// The width of the chart that its title may fill.
constexpr int kTitleRoom = kChartWidth - 40;

// Room for two names side by side: half each, or all a short one does not need.
std::pair<int, int> shareRoom(int room, int first, int second) {
    return {std::max(room / 2, room - second), std::max(room / 2, room - first)};
}

// The title as the chart has room for it: where it is too long, each vehicle
// name loses its middle ("…"), the longer one first, so that both vehicles
// stay named.
QString fittedTitle(const payback::PaybackChart& chart) {
    const QString title = text(chart.title);
    const QFontMetrics metrics(look::titleFont());
    if (metrics.horizontalAdvance(title) <= kTitleRoom || chart.title_names.size() != 2) {
        return title;
    }
    const QString gas = text(chart.title_names[0]);
    const QString other = text(chart.title_names[1]);
    const qsizetype gasAt = title.indexOf(gas);
    const qsizetype otherAt = title.lastIndexOf(other);
    if (gasAt < 0 || otherAt < gasAt + gas.size()) {
        return metrics.elidedText(title, Qt::ElideMiddle, kTitleRoom);
    }
    const QString before = title.left(gasAt);
    const QString between = title.mid(gasAt + gas.size(), otherAt - gasAt - gas.size());
    const QString after = title.mid(otherAt + other.size());
    const int names = kTitleRoom - metrics.horizontalAdvance(before + between + after);
    const auto [gasRoom, otherRoom] =
        shareRoom(names, metrics.horizontalAdvance(gas), metrics.horizontalAdvance(other));
    return before + metrics.elidedText(gas, Qt::ElideMiddle, gasRoom) + between +
           metrics.elidedText(other, Qt::ElideMiddle, otherRoom) + after;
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

    // An answer: a stop of the Tab order with the focus frame, so that the
    // keyboard and a screen reader reach it.
    QLabel* sentence(const QString& name, const QFont& font, const QColor& colour, int lines,
                     int gapBefore = 4) {
        y += gapBefore;
        const int height = QFontMetrics(font).lineSpacing() * lines + 2;
        QLabel* label =
            look::tabStopLabel(page, name, QString(), QRect(x, y, width, height), font, colour);
        label->setTextFormat(Qt::PlainText);
        label->setFixedSize(label->size());
        y += height;
        return label;
    }
    // A line that only says what follows; the keyboard passes it by.
    QLabel* heading(const QString& name, const QString& text, const QFont& font,
                    const QColor& colour, int gapBefore) {
        QLabel* label = sentence(name, font, colour, 1, gapBefore);
        label->setFocusPolicy(Qt::NoFocus);
        label->setText(text);
        return label;
    }
    void place(QWidget* widget) {
        widget->move(x, y);
        y += widget->height();
    }
};

// A value as a German user types it, to the last digit that was typed:
// "15.000", "0,785".
QString typedText(double value) {
    return kGerman.toString(value, 'f', QLocale::FloatingPointShortest);
}

// The chart with the house's focus frame while the keyboard is on it.
class FramedChartView : public QChartView {
  public:
    using QChartView::QChartView;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QChartView::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(viewport());
            look::drawFocusFrame(painter, viewport()->rect().adjusted(1, 1, -1, -1));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QChartView::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QChartView::focusOutEvent(event);
        viewport()->update();
    }
};

} // namespace

ChartWindow::ChartWindow(QWidget* owner, const payback::WhatIfBasis& basis)
    : desktop::Window(owner, kChartWindowName, QStringLiteral("Kalvaro – Grafik zur Amortisation"),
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
    yearAxis_->setTickType(QValueAxis::TicksDynamic);
    yearAxis_->setTickAnchor(0);
    yearAxis_->setTickInterval(1);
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
    auto* view = new FramedChartView(chart_, page_);
    view->setFocusPolicy(Qt::TabFocus);
    view->setObjectName(kChartViewName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedSize(kChartWidth, kChartHeight);
    left.place(view);
    const QFont plain = look::arial(9.75, false);
    gasPriceSentence_ =
        left.sentence(kGasPriceSentenceName, look::promptFont(), look::kDarkBlue, 2, 6);
    costPer100Km_ = left.sentence(kCostPer100KmName, plain, Qt::black, 2);

    // Beside it the panel, what its values give, and where the decision tips.
    Column right{page_, kMargin + kChartWidth + kColumnGap, kPanelWidth, kMargin};
    right.place(buildPanel());
    paybackSentence_ = right.sentence(kPaybackSentenceName, look::promptFont(), Qt::black, 2, 10);
    balanceSentence_ = right.sentence(kBalanceSentenceName, look::promptFont(), Qt::black, 2);
    right.heading(QStringLiteral("TipHeading"), QStringLiteral("Ab wann es sich lohnt:"),
                  look::promptFont(), look::kDarkBlue, 8);
    mileageTip_ = right.sentence(kMileageTipName, plain, Qt::black, 3);
    gasPriceTip_ = right.sentence(kGasPriceTipName, plain, Qt::black, 3, 6);
    comparisonPriceTip_ = right.sentence(kComparisonPriceTipName, plain, Qt::black, 3, 6);
    taxSentence_ = right.sentence(kTaxSentenceName, plain, Qt::black, 3, 6);
    taxSentence_->setVisible(described(basis_).tax_per_100_ccm.has_value());
    // A refused box's message stands where the answers stand, which it
    // hides until every box is accepted again.
    answers_ = {
        paybackSentence_, balanceSentence_, page_->findChild<QLabel*>(QStringLiteral("TipHeading")),
        mileageTip_,      gasPriceTip_,     comparisonPriceTip_};
    if (!taxSentence_->isHidden()) {
        answers_.append(taxSentence_);
    }
    refusal_ = look::tabStopLabel(
        page_, kRefusalName, QString(),
        QRect(right.x, paybackSentence_->y(), right.width, right.y - paybackSentence_->y()),
        look::promptFont(), look::kRed);
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->hide();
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
                            refusal_, paybackSentence_, balanceSentence_, mileageTip_, gasPriceTip_,
                            comparisonPriceTip_, taxSentence_, view, gasPriceSentence_,
                            costPer100Km_});
    recalculate(Scale::Fit);
    fitToScreen();
    // The keyboard starts in the panel, where the user changes the figures.
    mileage_->setFocus();
}

ChartWindow::~ChartWindow() {
    for (const NumberBox& number : std::as_const(numberBoxes_)) {
        number.box->disconnect(this);
    }
}

QWidget* ChartWindow::buildPanel() {
    auto* panel = new QGroupBox(QStringLiteral("Was wäre, wenn …"), page_);
    panel->setObjectName(kWhatIfPanelName);
    panel->setFont(look::promptFont());
    panel->setFixedWidth(kPanelWidth);
    look::setColours(panel, look::kDarkBlue);
    auto* form = new QFormLayout(panel);
    // A prompt in front of its box, which it names for a screen reader.
    const auto addRow = [panel, form](const QString& name, const QString& prompt, QWidget* box,
                                      QLayout* row) {
        auto* label = new QLabel(prompt, panel);
        label->setObjectName(name);
        label->setFont(look::promptFont());
        look::setColours(label, look::kDarkBlue);
        label->setBuddy(box);
        form->addRow(label, row);
    };

    const auto& how = described(basis_);
    const QString fuel = QString::fromUtf8(how.fuel);

    const auto addBox = [&](const QString& name, const QString& prompt,
                            const payback::InputField& field, const QString& unit,
                            const QString& accessibleName, std::function<void(double)> take) {
        QLineEdit* box = addNumberBox(name, field, accessibleName, std::move(take));
        auto* row = new QHBoxLayout;
        auto* unitLabel = new QLabel(unit, panel);
        unitLabel->setObjectName(name + QStringLiteral("Unit"));
        unitLabel->setFont(look::promptFont());
        look::setColours(unitLabel, look::kDarkBlue);
        unitLabel->setMinimumWidth(
            QFontMetrics(look::promptFont()).horizontalAdvance(QStringLiteral("Jahre")));
        row->addWidget(box);
        row->addWidget(unitLabel);
        addRow(QString(name).replace(QStringLiteral("Box"), QStringLiteral("Prompt")), prompt, box,
               row);
        return box;
    };
    mileage_ = addBox(kMileageBoxName, QStringLiteral("Kilometerleistung:"), payback::kMileageField,
                      QStringLiteral("km"), QStringLiteral("Kilometerleistung pro Jahr in km"),
                      [this](double km) { values_.mileage = km; });
    gasPrice_ =
        addBox(kGasPriceBoxName, QStringLiteral("Erdgaspreis je kg:"), payback::kGasPriceField,
               QStringLiteral("€"), QStringLiteral("Erdgaspreis je kg in Euro"),
               [this](double price) { values_.gas_price = price; });
    comparisonPrice_ = addBox(kComparisonPriceBoxName, fuel + QStringLiteral("preis je Liter:"),
                              payback::input_field(how.price_field), QStringLiteral("€"),
                              fuel + QStringLiteral("preis je Liter in Euro"),
                              [this](double price) { values_.comparison_price = price; });
    period_ = addBox(kPeriodBoxName, QStringLiteral("Zeitraum:"), payback::kPeriodField,
                     QStringLiteral("Jahre"), QStringLiteral("Zeitraum in Jahren"),
                     [this](double years) { values_.years = static_cast<int>(years); });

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

QLineEdit* ChartWindow::addNumberBox(const QString& name, const payback::InputField& field,
                                     const QString& accessibleName,
                                     std::function<void(double)> take) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setFont(look::promptFont());
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setAccessibleName(accessibleName);
    box->setMinimumWidth(110);
    look::setColours(box, Qt::black, Qt::white);
    const NumberBox number{box, field, std::move(take)};
    numberBoxes_.append(number);
    // Each accepted text counts at once; a refused one is said when the
    // user leaves the box or presses Enter, not at every key on the way
    // to "0,85".
    connect(box, &QLineEdit::textEdited, this, [this, number] { readBox(number, false); });
    connect(box, &QLineEdit::editingFinished, this, [this, number] { readBox(number, true); });
    return box;
}

void ChartWindow::readBox(const NumberBox& number, bool say) {
    const auto read = payback::read_input(number.field, number.box->text().toStdString());
    if (const auto* value = std::get_if<double>(&read)) {
        number.take(*value);
        if (say) {
            committed_.insert(number.box, *value);
        }
        if (refused_.remove(number.box) > 0) {
            number.box->setStyleSheet(QString());
            number.box->setAccessibleDescription(QString());
        }
        recalculate();
        showRefusal();
        return;
    }
    if (!say && !refused_.contains(number.box)) {
        return;
    }
    // What was taken on the way to the refused text ("0" of "0.85") goes:
    // the figures return to the box's last value the user confirmed.
    number.take(committed_.value(number.box));
    recalculate();
    const QString message =
        QString::fromStdString(std::get<payback::CalculationError>(read).message());
    refused_.insert(number.box, message);
    number.box->setStyleSheet(
        QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(look::kRed.name()));
    number.box->setAccessibleDescription(message);
    showRefusal();
}

void ChartWindow::showRefusal() {
    const auto first =
        std::find_if(numberBoxes_.begin(), numberBoxes_.end(),
                     [this](const NumberBox& n) { return refused_.contains(n.box); });
    const bool refused = first != numberBoxes_.end();
    for (QWidget* answer : std::as_const(answers_)) {
        answer->setVisible(!refused);
    }
    if (!refused) {
        refusal_->hide();
        return;
    }
    const QString text =
        refused_.value(first->box) +
        QStringLiteral("\n\nDie Grafik zeigt bis dahin die zuletzt gültigen Werte.");
    const bool news = refusal_->isHidden() || refusal_->text() != text;
    refusal_->setText(text);
    refusal_->show();
    refusal_->raise();
    if (news) {
        QAccessibleEvent alert(refusal_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void ChartWindow::reset() {
    values_ = payback::starting_values(basis_);
    // The boxes show the result's values to the last typed digit; the
    // figures keep them as typed.
    mileage_->setText(typedText(values_.mileage));
    gasPrice_->setText(typedText(values_.gas_price));
    comparisonPrice_->setText(typedText(values_.comparison_price));
    period_->setText(QString::number(values_.years));
    committed_ = {{mileage_, values_.mileage},
                  {gasPrice_, values_.gas_price},
                  {comparisonPrice_, values_.comparison_price},
                  {period_, double(values_.years)}};
    for (const NumberBox& number : std::as_const(numberBoxes_)) {
        number.box->setStyleSheet(QString());
        number.box->setAccessibleDescription(QString());
    }
    refused_.clear();
    if (refusal_ != nullptr) {
        showRefusal();
    }
    const QSignalBlocker blockTax(withTax_);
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
    setText(chart_, &QChart::setTitle, &QChart::title, fittedTitle(chart));
    // Where the legend's two names do not fit side by side, the legend gives
    // each half its width and would cut them at their ends, alike; each
    // loses its middle instead, so that the two still differ at their ends
    // ("(Erdgas)", "(Diesel)").
    const QFontMetrics legend(chart_->legend()->font());
    const QString gasName = text(chart.gas_name);
    const QString comparisonName = text(chart.comparison_name);
    const bool sideBySide = legend.horizontalAdvance(gasName) +
                                legend.horizontalAdvance(comparisonName) + 2 * kLegendMarkerRoom <=
                            kChartWidth;
    const int legendRoom = sideBySide ? kChartWidth : kChartWidth / 2 - kLegendMarkerRoom;
    setText(gasLine_, &QLineSeries::setName, &QLineSeries::name,
            legend.elidedText(gasName, Qt::ElideMiddle, legendRoom));
    setText(comparisonLine_, &QLineSeries::setName, &QLineSeries::name,
            legend.elidedText(comparisonName, Qt::ElideMiddle, legendRoom));
    gasLine_->replace(points(chart.gas));
    comparisonLine_->replace(points(chart.comparison));
    markPaybackYear(comparisonLine_, chart);
    markedPoint_.reset();
    if (chart.marked_year) {
        markedPoint_ = comparisonLine_->at(*chart.marked_year);
    }
    setText(markLabel_, &QGraphicsSimpleTextItem::setText, &QGraphicsSimpleTextItem::text,
            text(chart.mark_label));

    // A little room before the first and after the last year, so that the
    // mark of the last year is drawn whole; the ticks stay on whole years.
    constexpr double kYearRoom = 0.3;
    if (yearAxis_->max() != chart.last_year() + kYearRoom) {
        yearAxis_->setRange(-kYearRoom, chart.last_year() + kYearRoom);
    }
    fitCosts(chart, scale);
    placeMarkLabel();

    auto* view = page_->findChild<QChartView*>(kChartViewName);
    view->setAccessibleName(text(chart.title));
    view->setAccessibleDescription(text(payback::chart_in_words(chart)));
    gasPriceSentence_->setText(text(chart.gas_price_sentence));

    paybackSentence_->setText(text(shown.payback_sentence));
    balanceSentence_->setText(text(shown.balance_sentence));
    mileageTip_->setText(text(shown.mileage.sentence));
    gasPriceTip_->setText(text(shown.gas_price.sentence));
    comparisonPriceTip_->setText(text(shown.comparison_price.sentence));
    taxSentence_->setText(text(shown.tax_sentence.value_or(std::string())));
    costPer100Km_->setText(text(shown.cost_per_100_km.sentence));
}

namespace {

// Whether a line from `from` to `to` crosses or touches `area`.
bool crosses(const QRectF& area, QPointF from, QPointF to) {
    if (area.contains(from) || area.contains(to)) {
        return true;
    }
    const QLineF line(from, to);
    const QLineF edges[] = {{area.topLeft(), area.topRight()},
                            {area.topRight(), area.bottomRight()},
                            {area.bottomRight(), area.bottomLeft()},
                            {area.bottomLeft(), area.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&line](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

} // namespace

void ChartWindow::placeMarkLabel() {
    markLabel_->setVisible(markedPoint_.has_value());
    if (!markedPoint_) {
        return;
    }
    const QPointF mark = chart_->mapToPosition(*markedPoint_, comparisonLine_);
    const QSizeF size = markLabel_->boundingRect().size();
    const QRectF room = chart_->plotArea();
    constexpr double kGap = 4; // between the label and the mark
    const double radius = kMarkSize / 2;
    // Both lines as drawn: the label stands clear of them and of the mark.
    QList<QPolygonF> lines;
    for (QLineSeries* series : {gasLine_, comparisonLine_}) {
        QPolygonF drawn;
        for (const QPointF& point : series->points()) {
            drawn << chart_->mapToPosition(point, series);
        }
        lines << drawn;
    }
    const auto clear = [&](const QRectF& area) {
        const QRectF wider = area.adjusted(-2, -2, 2, 2);
        if (wider.intersects(QRectF(mark.x() - radius, mark.y() - radius, kMarkSize, kMarkSize))) {
            return false;
        }
        for (const QPolygonF& drawn : std::as_const(lines)) {
            for (qsizetype i = 1; i < drawn.size(); ++i) {
                if (crosses(wider, drawn[i - 1], drawn[i])) {
                    return false;
                }
            }
        }
        return true;
    };
    // Near the mark first: above it, centred, then on its right and its
    // left; then below it; then a step further out. Each place is moved
    // into the plot where it would stand past its edge.
    const auto inside = [&](QPointF topLeft) {
        topLeft.setX(std::clamp(topLeft.x(), room.left() + kGap,
                                std::max(room.left() + kGap, room.right() - kGap - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top() + kGap,
                                std::max(room.top() + kGap, room.bottom() - kGap - size.height())));
        return QRectF(topLeft, size);
    };
    const double xs[] = {mark.x() - size.width() / 2, mark.x() + radius + kGap,
                         mark.x() - radius - kGap - size.width()};
    QList<QRectF> places;
    for (int step = 0; step < 6; ++step) {
        const double further = step * (size.height() + kGap);
        for (const double x : xs) {
            places << inside({x, mark.y() - radius - kGap - size.height() - further});
        }
        for (const double x : xs) {
            places << inside({x, mark.y() + radius + kGap + further});
        }
    }
    const auto free = std::find_if(places.begin(), places.end(), clear);
    markLabel_->setPos((free != places.end() ? *free : places.first()).topLeft());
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
