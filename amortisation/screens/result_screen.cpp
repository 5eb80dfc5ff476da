#include "amortisation/screens/result_screen.h"

#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/result_printing.h"
#include "amortisation/screens/wizard.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <functional>

namespace amortisation {

namespace {

// Units of 1/1440 inch.
constexpr int kLineHeight = 285; // one line of a field
constexpr int kNextLine = 240;   // from one line of text to the next
constexpr int kUnitGap = 45;     // between a field and its unit label
constexpr int kResultBoxText = 5400;
constexpr int kResultBoxLabelWidth = 3900;
constexpr int kBalanceX = 8280; // the balance column of the table
constexpr int kBalanceWidth = 1215;
constexpr int kTableRight = 9705;
constexpr int kGridLine = 30; // the white line between two cells

int fieldHeight(int lines) {
    return kLineHeight + kNextLine * (lines - 1);
}

const QColor kResultBoxFill = look::kButtonFace;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The underlined link to the other comparison: a label that acts on a click,
// and on Enter or Space while it has the keyboard focus.
class LinkLabel : public QLabel {
  public:
    LinkLabel(QWidget* parent, const QString& caption, std::function<void()> action)
        : QLabel(caption, parent), action_(std::move(action)) {
        setObjectName(QStringLiteral("Label99"));
        QFont font = look::promptFont();
        font.setUnderline(true);
        setFont(font);
        look::setColours(this, look::kDarkBlue);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(caption);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            action_();
            return;
        }
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space) {
            action_();
            return;
        }
        QLabel::keyPressEvent(event);
    }

  private:
    std::function<void()> action_;
};

// A filled box: the grey result box with its light orange border, the cells
// and column heads of the table.
QFrame* filledBox(QWidget* parent, const QString& name, const QRect& area, const QColor& fill,
                  const QColor& border = QColor()) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setGeometry(area);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    look::setColours(box, Qt::black, fill);
    if (border.isValid()) {
        box->setFrameShape(QFrame::Box);
        box->setLineWidth(1);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, border);
        box->setPalette(palette);
    }
    return box;
}

QLabel* unitLabel(QWidget* parent, const QString& name, const QString& unit, int x, int y,
                  const QColor& colour = look::kDarkBlue) {
    return look::label(parent, name, unit, x, y + 15, look::promptFont(), colour);
}

} // namespace

ResultScreen::ResultScreen(const ResultLayout& layout, const payback::PaybackResult& result,
                           Wizard& wizard)
    : WizardScreen(text(layout.name), layout.width, layout.height, CloseBox::No),
      kind_(layout.kind) {
    addHead(QStringLiteral("Label1(0)"), 240, 2520);
    look::amberFrame(this, QStringLiteral("Shape1"),
                     look::rect(240, 840, 9495, layout.frameHeight));
    buildVehiclesAndInputs(layout);
    buildResultBox(layout);
    buildLink(layout, wizard);
    buildTable(layout);
    buildHelpIcons(layout, wizard);
    buildFoot(layout, wizard);
    place(result);
    // The keyboard starts on "Drucken" rather than on the first help icon.
    print_->setFocus();
}

QTextEdit* ResultScreen::field(const char* name, const QRect& area, const QString& accessibleName,
                               Qt::Alignment alignment) {
    QTextEdit* box = look::displayBox(this, text(name), area, alignment);
    box->setAccessibleName(accessibleName);
    return box;
}

void ResultScreen::buildVehiclesAndInputs(const ResultLayout& layout) {
    for (const HeadingPlace& heading : layout.headings) {
        QLabel* label = look::label(this, text(heading.name), text(heading.text), heading.x,
                                    heading.y, look::promptFont(), Qt::black);
        look::setColours(label, Qt::black, look::kLightYellow);
    }
    for (const ValueRow& row : layout.rows) {
        const int promptLines = row.promptY == row.y ? 1 : 2;
        look::label(this, text(row.promptName), text(row.promptText),
                    look::rect(row.promptX, row.promptY, row.promptWidth,
                               fieldHeight(std::max(promptLines, row.lines))));
        field(row.field, look::rect(row.x, row.y, row.width, fieldHeight(row.lines)),
              text(row.accessibleName));
        if (row.unit != nullptr) {
            unitLabel(this, QStringLiteral("Unit(%1)").arg(text(row.field)), text(row.unit),
                      row.x + row.width + kUnitGap, row.y);
        }
    }
}

QTextEdit* ResultScreen::redResult(const char* name, const ResultPlace& place, int lines,
                                   bool rightAligned, const QString& accessibleName) {
    const int width = place.unitName != nullptr
                          ? std::min(place.width, place.unitX - place.x - kUnitGap)
                          : place.width;
    QTextEdit* box = field(name, look::rect(place.x, place.y, width, kLineHeight * lines),
                           accessibleName, rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    look::setColours(box, look::kRed, kResultBoxFill);
    QWidget* unit = nullptr;
    if (place.unitName != nullptr) {
        unit = unitLabel(this, text(place.unitName), text(place.unit), place.unitX, place.y,
                         look::kRed);
    }
    redResults_.push_back({box, unit});
    return box;
}

void ResultScreen::fitOnOneLine(const RedResult& result) {
    QTextEdit* box = result.box;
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
    if (result.unit != nullptr) {
        result.unit->move(result.unit->x() + grown, result.unit->y());
    }
}

void ResultScreen::buildResultBox(const ResultLayout& layout) {
    const ResultBoxLayout& box = layout.box;
    filledBox(this, QStringLiteral("Shape2"), look::rect(box.x, box.y, box.width, box.height),
              kResultBoxFill, look::kLightOrange);

    look::label(this, QStringLiteral("Label17"), text(payback::kPaybackSentence),
                look::rect(box.label17X, box.label17Y, box.label17Width, box.label17Height),
                look::promptFont(), Qt::black);
    redResult("Text81", ResultPlace{box.text81X, box.text81Y, 1200, nullptr, nullptr, 0}, 1, false,
              QStringLiteral("Amortisationsjahr"));

    look::label(this, QStringLiteral("Label15"),
                QStringLiteral("Ihre jährliche Kraftstoff-Ersparnis beträgt"),
                look::rect(kResultBoxText, box.label15Y, kResultBoxLabelWidth, 480),
                look::promptFont(), Qt::black);
    redResult("Text82", box.saving, 1, box.rightAligned,
              QStringLiteral("Kraftstoff-Ersparnis pro Jahr"));

    look::label(this, QStringLiteral("Label16"), text(payback::kCo2Caption),
                look::rect(kResultBoxText, box.label16Y, box.label16Width, box.label16Height),
                look::promptFont(), Qt::black);
    redResult("Text83", box.co2, 1, box.rightAligned, QStringLiteral("CO2-Reduzierung"));

    if (box.taxSaving) {
        look::label(this, QStringLiteral("Label19"),
                    QStringLiteral("Ihre Kfz-Steuerersparnis beträgt etwa"),
                    look::rect(kResultBoxText, box.label19Y, 3015, 495), look::promptFont(),
                    Qt::black);
        redResult("Text84", box.tax, 1, box.rightAligned,
                  QStringLiteral("Kfz-Steuerersparnis pro Jahr"));
    }
}

void ResultScreen::buildLink(const ResultLayout& layout, Wizard& wizard) {
    if (layout.link.text == nullptr) {
        return;
    }
    const ResultKind other = kind_ == ResultKind::Petrol ? ResultKind::Diesel : ResultKind::Petrol;
    auto* link =
        new LinkLabel(this, text(layout.link.text), [&wizard, other] { wizard.openResult(other); });
    link->move(look::px(layout.link.x), look::px(layout.link.y));
    link->adjustSize();
    helpIcon(this, text(layout.link.iconName), QString(), layout.link.iconX, layout.link.iconY, 64,
             wizard.explanations());
}

void ResultScreen::buildTable(const ResultLayout& layout) {
    const int top = layout.tableTop;
    look::amberFrame(this, QStringLiteral("Shape3"), look::rect(240, top, 9495, 3495));
    look::label(this, QStringLiteral("Label2(17)"),
                QStringLiteral("Amortisationsrechnung für die ersten fünf Jahre"), 2520, top + 120,
                look::promptFont(), Qt::black);

    struct Column {
        int x;
        int width;        // of the field
        const char* head; // name and text of the column head
        const char* headText;
        const char* unit;
        const char* accessible; // the cells' accessible name before "1. Jahr"
    };
    const Column columns[] = {
        {1800, 1020, "Label4", "Verbrauch Erdgas", "kg", "Verbrauch Erdgas"},
        {3240, 1245, "Label5", "Kosten Erdgasfahrzeug", "€", "Kosten Erdgasfahrzeug"},
        {5160, 1020, "Label6", layout.otherQuantityHead, "l", layout.otherQuantityHead},
        {6720, 1245, "Label8", layout.otherCostHead, "€", layout.otherCostHead},
        {kBalanceX, kBalanceWidth, "Label9", "Gesamtkosten bilanz", "€", "Bilanz"},
    };
    // The light yellow cell reaches to the next column, leaving a white line.
    const auto cellWidth = [&columns](int col, int balanceX) {
        const int next = col == 3 ? balanceX : col == 4 ? kTableRight : columns[col + 1].x;
        return next - columns[col].x - kGridLine;
    };

    for (int col = 0; col < 5; ++col) {
        const Column& column = columns[col];
        QFrame* head = filledBox(this, QStringLiteral("Head(%1)").arg(text(column.head)),
                                 look::rect(column.x, top + 480, cellWidth(col, kBalanceX), 540),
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
    for (int row = 0; row < 5; ++row) {
        const int y = top + 1200 + 480 * row;
        look::label(this, text(rowHeads[row][0]), text(rowHeads[row][1]), 360, y + 15);
        for (int col = 0; col < 5; ++col) {
            const Column& column = columns[col];
            const bool balance = col == 4;
            // Form33 sets its last balance a little to the left.
            const int balanceX = row == 4 ? layout.lastBalanceX : kBalanceX;
            const int x = balance ? balanceX : column.x;
            const int width = balance && row == 4 ? layout.lastBalanceWidth : column.width;
            const QString name = QStringLiteral("Text%1%2").arg(row + 2).arg(col + 1);
            filledBox(this, QStringLiteral("Cell(%1)").arg(name),
                      look::rect(x, y - 75, cellWidth(col, balanceX) + column.x - x, 435),
                      look::kLightYellow);
            const QString accessible =
                QStringLiteral("%1 %2. Jahr").arg(text(column.accessible)).arg(row + 1);
            QTextEdit* cell =
                look::displayBox(this, name, look::rect(x, y, width, kLineHeight), Qt::AlignRight,
                                 look::promptFont(), balance ? look::kRed : Qt::black);
            look::setColours(cell, balance ? look::kRed : Qt::black, look::kLightYellow);
            cell->setAccessibleName(accessible);
            unitLabel(this, QStringLiteral("Unit(%1)").arg(name), text(column.unit),
                      x + width + kUnitGap, y, balance ? look::kRed : look::kDarkBlue);
        }
    }
}

void ResultScreen::buildHelpIcons(const ResultLayout& layout, Wizard& wizard) {
    for (const IconPlace& icon : layout.icons) {
        helpIcon(this, text(icon.name), text(icon.tooltip), icon.x, icon.y, icon.window,
                 wizard.explanations());
    }
}

void ResultScreen::buildFoot(const ResultLayout& layout, Wizard& wizard) {
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 240, layout.footY,
                    3960);
    auto* recalculate =
        look::button(this, QStringLiteral("Command1"), QStringLiteral("Neu berechnen"),
                     look::rect(6600, layout.footY, 1695, 375));
    print_ = look::button(this, QStringLiteral("Command2"), QStringLiteral("Drucken"),
                          look::rect(8520, layout.footY, 1095, 375));
    connect(recalculate, &QPushButton::clicked, &wizard, &Wizard::returnToStart);
    connect(print_, &QPushButton::clicked, this, [this] { printResultScreen(*this); });
}

void ResultScreen::place(const payback::PaybackResult& result) {
    for (const auto& [name, value] : result.texts) {
        auto* box = findChild<QTextEdit*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(box != nullptr, "ResultScreen", name.c_str());
        if (box != nullptr) {
            look::setBoxText(box, QString::fromStdString(value));
        }
    }
    const auto setVisible = [this](const char* name, bool visible) {
        if (auto* widget = findChild<QWidget*>(text(name), Qt::FindDirectChildrenOnly)) {
            widget->setVisible(visible);
        }
    };
    setVisible("Label99", result.link_visible);
    setVisible("Image4", kind_ == ResultKind::Diesel || result.link_visible);
    setVisible("Image5", result.link_visible);
    setVisible("Text83", result.co2_visible);
    setVisible("Label20", result.co2_visible);
    setVisible("Text81", result.text81_visible);
    // The spaces are sized for everyday figures; a larger one (a loss of
    // thousands of euros, a CO2 figure of six digits) must still be read whole.
    for (const RedResult& red : redResults_) {
        fitOnOneLine(red);
    }
    findChild<QLabel*>(QStringLiteral("Label16"))
        ->setText(QString::fromStdString(result.label16_caption));
    findChild<QLabel*>(QStringLiteral("Label17"))
        ->setText(QString::fromStdString(result.label17_caption));
}

} // namespace amortisation
