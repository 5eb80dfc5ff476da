#pragma once
// "Grafik" on a result screen: the cumulative cost of the gas vehicle and of
// the comparison vehicle year by year, the payback year marked, and below it
// the payback years at a gas price 10 % lower and higher. Beside the chart
// the panel "Was wäre, wenn …" sets the mileage, both fuel prices, the period
// and (against a diesel) whether the higher vehicle tax counts; every change
// redraws the chart and the sentences at once: the payback year, the balance
// at the end of the period, where the decision tips, and the cost per 100 km.
// The figures come from the payback library; the window only places them.
//
// Its own window with a close box; Escape closes it too. Each result screen
// owns at most one and closes it when it goes away. Where the screen is too
// small for it, its contents scroll.

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/what_if.h"
#include "desktop/window.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class QChart;
class QCheckBox;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QValueAxis;

namespace amortisation {

class ChartWindow : public desktop::Window {
    Q_OBJECT
  public:
    // `owner` is the result screen; it keeps the window alive. The window
    // starts from the result's own values.
    ChartWindow(QWidget* owner, const payback::WhatIfBasis& basis);
    // Stops the boxes from reporting to a window that is going: a box that
    // loses the focus while the window is taken down says it is finished.
    ~ChartWindow() override;

    // What "Drucken" and "PDF speichern" put on the chart's page: the chart,
    // the panel with its values and the sentences, as shown, however far its
    // contents are scrolled.
    QWidget& page() const { return *page_; }

    // The panel's values now.
    const payback::WhatIfValues& values() const { return values_; }

    // The label of the payback year's mark, placed above the mark and kept
    // inside the chart (hidden when no year is marked).
    const QGraphicsSimpleTextItem& markLabel() const { return *markLabel_; }

    // "Zurücksetzen": the result's own values again.
    void reset();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* buildPanel();
    // A box of the panel that takes what the user types by the input
    // screens' rules; `take` keeps an accepted value.
    struct NumberBox {
        QLineEdit* box;
        payback::InputField field;
        std::function<void(double)> take;
    };
    QLineEdit* addNumberBox(const QString& name, const payback::InputField& field,
                            const QString& accessibleName,
                            std::function<void(double)> take);
    // Reads a box as typed: an accepted value is taken at once; a refused
    // text is said (`say`) once the user leaves the box or presses Enter.
    void readBox(const NumberBox& number, bool say);
    // Shows the message of the first box whose text is refused, in place of
    // the answers, which would otherwise speak of other figures than the
    // ones shown; nothing when every box is accepted.
    void showRefusal();
    // Whether the cost axis is fitted to the lines anew, or kept while they
    // fit in it.
    enum class Scale { Fit, Keep };
    // Computes the panel's values and places what they give.
    void recalculate(Scale scale = Scale::Keep);
    void place(const payback::WhatIf& shown, Scale scale);
    void fitCosts(const payback::PaybackChart& chart, Scale scale);
    // Puts the mark's label above the marked point, centred where the chart
    // has room, else moved in from its edge.
    void placeMarkLabel();
    // The window's size: its contents, or the screen's available area where
    // that is smaller.
    void fitToScreen();

    payback::WhatIfBasis basis_;
    payback::WhatIfValues values_;

    QWidget* page_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* gasLine_ = nullptr;
    QLineSeries* comparisonLine_ = nullptr;
    QGraphicsSimpleTextItem* markLabel_ = nullptr;
    std::optional<QPointF> markedPoint_;
    QValueAxis* yearAxis_ = nullptr;
    QValueAxis* costAxis_ = nullptr;

    QLineEdit* mileage_ = nullptr;
    QLineEdit* gasPrice_ = nullptr;
    QLineEdit* comparisonPrice_ = nullptr;
    QLineEdit* period_ = nullptr;
    QList<NumberBox> numberBoxes_;
    // The boxes whose text was refused and said, with the message.
    QMap<QLineEdit*, QString> refused_;
    // Each box's value as last confirmed (Enter, leaving the box, Zurücksetzen).
    QMap<QLineEdit*, double> committed_;
    QLabel* refusal_ = nullptr;
    QList<QWidget*> answers_;
    QCheckBox* withTax_ = nullptr;
    QPushButton* resetButton_ = nullptr;

    QLabel* gasPriceSentence_ = nullptr;
    QLabel* paybackSentence_ = nullptr;
    QLabel* balanceSentence_ = nullptr;
    QLabel* mileageTip_ = nullptr;
    QLabel* gasPriceTip_ = nullptr;
    QLabel* comparisonPriceTip_ = nullptr;
    QLabel* taxSentence_ = nullptr;
    QLabel* costPer100Km_ = nullptr;
};

// The names of the window and of what a test looks for in it.
inline const QString kChartWindowName = QStringLiteral("Grafik");
inline const QString kGasLineName = QStringLiteral("GasLine");
inline const QString kComparisonLineName = QStringLiteral("ComparisonLine");
inline const QString kChartViewName = QStringLiteral("Chart1");
inline const QString kGasPriceSentenceName = QStringLiteral("Label1");
// The panel "Was wäre, wenn …" and its inputs. The window belongs to its
// result screen, so none of its names is one the result screens use.
inline const QString kWhatIfPanelName = QStringLiteral("WhatIfPanel");
inline const QString kMileageBoxName = QStringLiteral("MileageBox");
inline const QString kGasPriceBoxName = QStringLiteral("GasPriceBox");
inline const QString kComparisonPriceBoxName = QStringLiteral("ComparisonPriceBox");
inline const QString kPeriodBoxName = QStringLiteral("PeriodBox");
inline const QString kTaxSwitchName = QStringLiteral("TaxSwitch");
inline const QString kResetButtonName = QStringLiteral("ResetButton");
// Why a box's text is not taken, shown in place of the answers.
inline const QString kRefusalName = QStringLiteral("PanelMessage");
// What the panel's values give.
inline const QString kPaybackSentenceName = QStringLiteral("PaybackSentence");
inline const QString kBalanceSentenceName = QStringLiteral("BalanceSentence");
inline const QString kMileageTipName = QStringLiteral("MileageTip");
inline const QString kGasPriceTipName = QStringLiteral("GasPriceTip");
inline const QString kComparisonPriceTipName = QStringLiteral("ComparisonPriceTip");
inline const QString kTaxSentenceName = QStringLiteral("TaxSentence");
inline const QString kCostPer100KmName = QStringLiteral("CostPer100Km");

} // namespace amortisation
