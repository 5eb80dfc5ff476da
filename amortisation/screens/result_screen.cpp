#include "amortisation/screens/result_screen.h"

#include "amortisation/screens/chart_and_print.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/link_label.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard_port.h"

#include "desktop/long_text.h"
#include "desktop/look.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace amortisation {

namespace {

// Units of 1/1440 inch.
constexpr int kLineHeight = 285; // one line of a field
constexpr int kNextLine = 240;   // from one line of text to the next
constexpr int kUnitGap = 45;     // between a field and its unit label
constexpr int kResultBoxText = 5400;
constexpr int kResultBoxLabelWidth = 3900;
constexpr int kTableRight = 9705;
constexpr int kGridLine = 30;  // the white line between two cells
constexpr int kCellAbove = 60; // a cell's light yellow above its text

int fieldHeight(int lines) {
    return kLineHeight + kNextLine * (lines - 1);
}

QRect areaRect(const Area& area) {
    return look::rect(area.x, area.y, area.width, area.height);
}

const QColor kResultBoxFill = look::kButtonFace;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A filled box: the grey result box with its light orange border, the cells
// and column heads of the table.
QFrame* filledBox(QWidget* parent, const QString& name, const QRect& area, const QColor& fill,
                  const QColor& border = QColor()) {
    auto* box = new desktop::Panel(parent, name, fill, border);
    box->setGeometry(area);
    return box;
}

QLabel* unitLabel(QWidget* parent, const QString& name, const QString& unit, int x, int y,
                  const QColor& colour = look::kDarkBlue) {
    return look::label(parent, name, unit, x, y + 15, look::promptFont(), colour);
}

} // namespace

ResultScreen::ResultScreen(catalogue::Comparison comparison, const payback::PaybackResult& result,
                           WizardPort& wizard)
    : WizardScreen(text(resultLayout(comparison).name), resultLayout(comparison).width,
                   resultLayout(comparison).height, CloseBox::No),
      whatIf_(result.what_if) {
    const ResultLayout& layout = resultLayout(comparison);
    addHead(QStringLiteral("Label1(0)"), 240, 2520);
    look::amberFrame(this, QStringLiteral("Shape1"),
                     look::rect(240, 840, 9495, layout.frameHeight));
    buildVehiclesAndInputs(layout, result);
    buildResultBox(layout, result);
    buildLink(layout, result, comparison, wizard);
    buildTable(layout, result);
    buildHelpIcons(layout, wizard);
    buildFoot(layout, result, wizard);
    orderTabStops(layout);
    // The keyboard starts on the payback sentence, the answer the screen
    // gives, which a screen reader reads at once. No button has the focus,
    // so an Enter still pressed from the input screen triggers nothing.
    findChild<QWidget*>(QStringLiteral("Label17"))->setFocus();
}

QTextEdit* ResultScreen::field(const char* name, const std::string& shown, const QRect& area,
                               const QString& accessibleName, Qt::Alignment alignment) {
    QTextEdit* box = look::displayBox(this, text(name), area, alignment);
    look::setBoxText(box, QString::fromStdString(shown));
    box->setAccessibleName(accessibleName);
    // Every figure is reached by Tab, in reading order, with its caption.
    look::makeTabStop(box);
    return box;
}

void ResultScreen::buildVehiclesAndInputs(const ResultLayout& layout,
                                          const payback::PaybackResult& result) {
    for (const HeadingPlace& heading : layout.headings) {
        QLabel* label = look::label(this, text(heading.name), text(heading.text), heading.x,
                                    heading.y, look::promptFont(), Qt::black);
        look::setColours(label, Qt::black, look::kLightYellow);
    }
    for (const ValueRow& row : layout.rows) {
        const int promptLines = row.promptY == row.y ? 1 : 2;
        QLabel* prompt = look::label(this, text(row.prompt), text(row.promptText),
                                     look::rect(row.promptX, row.promptY, row.promptWidth,
                                                fieldHeight(std::max(promptLines, row.lines))));
        QTextEdit* box = field(row.field, row.text(result),
                               look::rect(row.x, row.y, row.width, fieldHeight(row.lines)),
                               look::withUnit(text(row.accessibleName), text(row.unit)));
        prompt->setBuddy(box); // the figure is labelled by its prompt
        // A name too long for its place ends in "…" and shows whole as a tooltip.
        desktop::setFittedText(box, QString::fromStdString(row.text(result)));
        if (row.unit != nullptr) {
            QLabel* unit = unitLabel(this, QStringLiteral("Unit(%1)").arg(text(row.field)),
                                     text(row.unit), row.x + row.width + kUnitGap, row.y);
            // No unit beside a figure that is not there ("ccm" of an
            // unknown engine size).
            unit->setVisible(!row.text(result).empty());
        }
    }
}

ResultScreen::Red ResultScreen::redResult(const RedResult& place,
                                          const payback::PaybackResult& result, bool rightAligned) {
    const int width = place.unitName != nullptr
                          ? std::min(place.width, place.unitX - place.x - kUnitGap)
                          : place.width;
    QTextEdit* box =
        field(place.field, place.text(result), look::rect(place.x, place.y, width, kLineHeight),
              look::withUnit(text(place.accessibleName), text(place.unit)),
              rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    look::setColours(box, look::kRed, kResultBoxFill);
    QLabel* unit = nullptr;
    if (place.unitName != nullptr) {
        unit = unitLabel(this, text(place.unitName), text(place.unit), place.unitX, place.y,
                         look::kRed);
    }
    // The spaces are sized for everyday figures; a larger one (a loss of
    // thousands of euros, a CO2 figure of six digits) must still be read whole.
    const Red red{box, unit};
    fitOnOneLine(red);
    return red;
}

void ResultScreen::fitOnOneLine(const Red& red) {
    QTextEdit* box = red.box;
    const QTextDocument* document = box->document();
    // The figure, the document's margins on both sides and a pixel for the
    // rounding of the glyph widths.
    const int needed = box->fontMetrics().horizontalAdvance(document->toPlainText()) +
                       2 * static_cast<int>(std::ceil(document->documentMargin())) + 1;
    if (needed <= box->width()) {
        return;
    }
    const int grown = needed - box->width();
    box->resize(needed, box->height());
    if (red.unit != nullptr) {
        red.unit->move(red.unit->x() + grown, red.unit->y());
    }
}

void ResultScreen::buildResultBox(const ResultLayout& layout,
                                  const payback::PaybackResult& result) {
    const ResultBoxLayout& box = layout.box;
    filledBox(this, QStringLiteral("Shape2"), areaRect(box.box), kResultBoxFill,
              look::kLightOrange);

    // The payback sentence is one text, read as one, with the year's word in
    // red where it belongs ("… im zweiten Jahr."). Text81 holds the word as
    // the result names it, and is not shown apart from the sentence.
    const QString sentence = QString::fromStdString(result.payback.sentence);
    QString shown = sentence.toHtmlEscaped();
    if (result.payback.year) {
        shown =
            QStringLiteral("%1 <span style=\"color:%2\">%3</span> %4")
                .arg(QString::fromUtf8(payback::kPaybackSentenceStart).toHtmlEscaped(),
                     look::kRed.name(), QString::fromStdString(result.payback.text).toHtmlEscaped(),
                     QString::fromUtf8(payback::kPaybackSentenceEnd).toHtmlEscaped());
    }
    QLabel* paybackSentence =
        look::tabStopLabel(this, QStringLiteral("Label17"), shown, areaRect(box.paybackSentence),
                           look::promptFont(), Qt::black);
    paybackSentence->setTextFormat(Qt::RichText);
    paybackSentence->setAccessibleName(sentence);
    QTextEdit* year = redResult(box.paybackYear, result, false).box;
    year->hide();
    year->setFocusPolicy(Qt::NoFocus);

    QLabel* savingCaption =
        look::label(this, QStringLiteral("Label15"),
                    QStringLiteral("Ihre jährliche Kraftstoff-Ersparnis beträgt"),
                    look::rect(kResultBoxText, box.savingCaptionY, kResultBoxLabelWidth, 480),
                    look::promptFont(), Qt::black);
    savingCaption->setBuddy(redResult(box.saving, result, box.rightAligned).box);

    QLabel* co2Caption =
        look::label(this, QStringLiteral("Label16"), QString::fromStdString(result.co2.caption),
                    areaRect(box.co2Caption), look::promptFont(), Qt::black);
    const Red co2 = redResult(box.co2, result, box.rightAligned);
    co2.box->setVisible(result.co2.shown);
    co2.unit->setVisible(result.co2.shown);
    co2Caption->setBuddy(co2.box);

    if (box.tax) {
        // Without a tax saving (an engine size that is no number) the caption
        // says so, and the figure and its unit are absent.
        QLabel* taxCaption = look::label(
            this, QStringLiteral("Label19"), QString::fromStdString(result.tax_caption),
            look::rect(kResultBoxText, box.taxCaptionY, 3015, 495), look::promptFont(), Qt::black);
        const Red tax = redResult(*box.tax, result, box.rightAligned);
        tax.box->setVisible(result.tax_saving.has_value());
        tax.unit->setVisible(result.tax_saving.has_value());
        taxCaption->setBuddy(tax.box);
    }
}

void ResultScreen::buildLink(const ResultLayout& layout, const payback::PaybackResult& result,
                             catalogue::Comparison comparison, WizardPort& wizard) {
    const auto other = catalogue::describe(comparison).switch_to;
    if (!layout.link || !other) {
        return;
    }
    auto* link = new LinkLabel(this, QStringLiteral("Label99"), text(layout.link->text),
                               [&wizard, other] { wizard.openResult(*other); });
    link->move(look::px(layout.link->x), look::px(layout.link->y));
    link->adjustSize();
    HelpIcon* icon = helpIcon(this, text(layout.link->icon), QString(), layout.link->iconX,
                              layout.link->iconY, 64, wizard.explanations());
    link->setVisible(result.link_visible);
    icon->setVisible(result.link_visible);
}

void ResultScreen::buildTable(const ResultLayout& layout, const payback::PaybackResult& result) {
    const TableLayout& table = layout.table;
    const int top = table.top;
    look::amberFrame(this, QStringLiteral("Shape3"), look::rect(240, top, 9495, kTableHeight));
    look::label(this, QStringLiteral("Label2(17)"),
                QStringLiteral("Amortisationsrechnung für die ersten fünf Jahre"), 2520,
                top + kTableTitleY, look::promptFont(), Qt::black);

    // A cell's light yellow reaches to the next column (the table's right edge
    // for the last), leaving a white line.
    const auto cellRight = [&table](std::size_t col) {
        return col + 1 < table.columns.size() ? table.columns[col + 1].x : kTableRight;
    };
    for (std::size_t col = 0; col < table.columns.size(); ++col) {
        const TableColumn& column = table.columns[col];
        QFrame* head =
            filledBox(this, QStringLiteral("Head(%1)").arg(text(column.head)),
                      look::rect(column.x, top + kTableHeadsY,
                                 cellRight(col) - column.x - kGridLine, kTableHeadsHeight),
                      look::kButtonFace);
        QLabel* headLabel = look::label(this, text(column.head), text(column.headText),
                                        head->geometry(), look::promptFont(), Qt::black);
        headLabel->setAlignment(Qt::AlignCenter);
    }

    const char* rowHeads[][2] = {{"Label10", "1. Jahr"},
                                 {"Label12", "2. Jahr"},
                                 {"Label11", "3. Jahr"},
                                 {"Label14", "4. Jahr"},
                                 {"Label13", "5. Jahr"}};
    for (std::size_t row = 0; row < result.years.size(); ++row) {
        const int y = top + kTableFirstRowY + kTableRowPitch * static_cast<int>(row);
        look::label(this, text(rowHeads[row][0]), text(rowHeads[row][1]), 360, y + 15);
        // Where each cell of the row stands: in its column.
        std::vector<Area> cells;
        for (const TableColumn& column : table.columns) {
            cells.push_back(Area{column.x, y, column.width, kLineHeight});
        }
        for (std::size_t col = 0; col < table.columns.size(); ++col) {
            const TableColumn& column = table.columns[col];
            const QString name = QStringLiteral("Text%1%2").arg(row + 2).arg(column.digit);
            const int x = cells[col].x;
            const int width = cells[col].width;
            const int right = col + 1 < cells.size() ? cells[col + 1].x : kTableRight;
            filledBox(this, QStringLiteral("Cell(%1)").arg(name),
                      look::rect(x, y - kCellAbove, right - x - kGridLine,
                                 kTableRowPitch - kGridLine / 2),
                      look::kLightYellow);
            const QColor colour = column.red ? look::kRed : Qt::black;
            QTextEdit* cell = look::displayBox(this, name, look::rect(x, y, width, kLineHeight),
                                               Qt::AlignRight, look::promptFont(), colour);
            look::setColours(cell, colour, look::kLightYellow);
            look::setBoxText(cell, QString::fromStdString(result.years[row].*column.text));
            // Named by its column and its row, as a reader finds it in the table.
            cell->setAccessibleName(QStringLiteral("%1, %2").arg(
                look::withUnit(text(column.accessibleName), text(column.unit)),
                text(rowHeads[row][1])));
            look::makeTabStop(cell);
            QLabel* unit =
                unitLabel(this, QStringLiteral("Unit(%1)").arg(name), text(column.unit),
                          x + width + kUnitGap, y, column.red ? look::kRed : look::kDarkBlue);
            // Form33's last balance has the narrowest cell: a balance of
            // millions widens it into the free space on its right.
            fitOnOneLine({cell, unit});
        }
    }
}

void ResultScreen::buildHelpIcons(const ResultLayout& layout, WizardPort& wizard) {
    for (const IconPlace& icon : layout.icons) {
        helpIcon(this, text(icon.name), text(icon.tooltip), icon.x, icon.y, icon.window,
                 wizard.explanations());
    }
}

void ResultScreen::buildFoot(const ResultLayout& layout, const payback::PaybackResult& result,
                             WizardPort& wizard) {
    // A narrow foot text block at the left leaves room for the four buttons
    // in one row, left to right as the Tab order reaches them.
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 240, layout.footY,
                    1560);
    const int y = layout.footY;
    auto* chart = look::button(this, QStringLiteral("Command3"), QStringLiteral("Grafik"),
                               look::rect(4065, y, 870, 375));
    auto* pdf = look::button(this, QStringLiteral("Command4"), QStringLiteral("PDF speichern"),
                             look::rect(5025, y, 1620, 375));
    auto* recalculate =
        look::button(this, QStringLiteral("Command1"), QStringLiteral("Neu berechnen"),
                     look::rect(6735, y, 1695, 375));
    auto* print = look::button(this, QStringLiteral("Command2"), QStringLiteral("Drucken"),
                               look::rect(8520, y, 1095, 375));
    connect(recalculate, &QPushButton::clicked, this, [&wizard] { wizard.returnToStart(); });
    connect(chart, &QPushButton::clicked, this, &ResultScreen::openChart);
    // The proposed file names both vehicles and the comparison, so that a
    // petrol and a diesel result of one gas car are saved side by side.
    const auto named = [](const payback::VehicleColumn& column) {
        return QString::fromStdString(column.manufacturer + ' ' + column.model).simplified();
    };
    const QString compared = result.gas.manufacturer == payback::kConvertedCar
                                 ? QStringLiteral("Umrüstung auf Erdgas gegenüber %1")
                                       .arg(QString::fromStdString(result.comparison.engine))
                                 : QStringLiteral("%1 gegenüber %2 (%3)")
                                       .arg(named(result.gas), named(result.comparison),
                                            QString::fromStdString(result.comparison.engine));
    connect(print, &QPushButton::clicked, this, [this, compared] {
        if (QWidget* chart = chartWindow()) {
            chartAndPrint(this)->print(*page(), compared, chart);
        }
    });
    connect(pdf, &QPushButton::clicked, this, [this, compared] {
        if (QWidget* chart = chartWindow()) {
            chartAndPrint(this)->savePdf(*page(), compared, chart);
        }
    });
}

void ResultScreen::orderTabStops(const ResultLayout& layout) {
    // Top to bottom in reading order: the vehicles column by column, the
    // inputs, the result box, the link, the table row by row, the buttons;
    // each help icon right after what it explains.
    QList<QWidget*> order;
    QList<QWidget*> icons;
    for (const IconPlace& icon : layout.icons) {
        icons.append(findChild<QWidget*>(text(icon.name)));
    }
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (icons.contains(widget)) {
            continue;
        }
        order.append(widget);
        for (const IconPlace& icon : layout.icons) {
            if (icon.beside != nullptr && widget->objectName() == text(icon.beside)) {
                order.append(findChild<QWidget*>(text(icon.name)));
            }
        }
    }
    order.removeIf([](const QWidget* widget) {
        return widget->isWindow() || !(widget->focusPolicy() & Qt::TabFocus);
    });
    chainTabOrder(order);
}

QWidget* ResultScreen::chartWindow() {
    // Built on first use: the start of the program does not wait for Qt Charts.
    if (!chartWindow_) {
        if (ChartAndPrint* charts = chartAndPrint(this)) {
            chartWindow_ = charts->chartWindow(this, whatIf_);
        }
    }
    return chartWindow_;
}

void ResultScreen::openChart() {
    if (QWidget* chart = chartWindow()) {
        chartAndPrint(this)->showChart(chart);
    }
}

void ResultScreen::hideEvent(QHideEvent* event) {
    if (chartWindow_) {
        chartWindow_->close();
    }
    WizardScreen::hideEvent(event);
}

} // namespace amortisation
