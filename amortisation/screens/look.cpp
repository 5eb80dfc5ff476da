/*
 * Creates and styles the calculator's widgets, converting unit positions to pixels with px, each
 * widget parented to the given parent and given its object name. FocusFramed adds the dotted focus
 * frame over what a label, text box or button paints; paintSurface picks where it draws, and the
 * focus hooks of DisplayBox repaint the viewport so the frame comes and goes with the focus.
 */
#include "amortisation/screens/look.h"

#include "desktop/name_fields.h"
#include "desktop/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace amortisation::look {

namespace {

// Where a widget paints: a text box on its viewport, any other on itself.
QWidget* paintSurface(QWidget* widget) {
    return widget;
}
// Overload resolution picks this one for a text box, since QTextEdit derives from
// QAbstractScrollArea; a text box paints its contents on the viewport, so the frame is drawn there
// too.
QWidget* paintSurface(QAbstractScrollArea* area) {
    return area->viewport();
}

// `Base` with the house's focus frame over what it paints, `inset` pixels
// inside its edge, while it has the keyboard focus.
template <typename Base, int inset = 0> class FocusFramed : public Base {
  public:
    using Base::Base;

  protected:
    // The base paints first so the frame lies over its contents; inset moves it inside the edge,
    // three pixels for buttons.
    void paintEvent(QPaintEvent* event) override {
        Base::paintEvent(event);
        if (this->hasFocus()) {
            QWidget* surface = paintSurface(this);
            QPainter painter(surface);
            drawFocusFrame(painter, surface->rect().adjusted(inset, inset, -inset, -inset));
        }
    }
};

// A display box that shows the focus frame when the keyboard reaches it.
class DisplayBox : public FocusFramed<QTextEdit> {
  public:
    using FocusFramed::FocusFramed;

  protected:
    // The viewport is repainted on each focus change so that the frame drawn on it appears and
    // disappears with the focus.
    void focusInEvent(QFocusEvent* event) override {
        QTextEdit::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTextEdit::focusOutEvent(event);
        viewport()->update();
    }
};

using TabStopLabel = FocusFramed<QLabel>;

// A push button that shows the focus by the house's frame inside its edge:
// the style marks the default button ("weiter") exactly as it marks a
// focused one, so a focused "weiter" would look like any other.
using Button = FocusFramed<QPushButton, 3>;

// Gives a label a fixed area in which its text wraps from the top left.
QLabel* placeLabel(QLabel* result, const QString& name, const QRect& area, const QFont& font,
                   const QColor& colour) {
    result->setObjectName(name);
    result->setFont(font);
    setColours(result, colour);
    result->setWordWrap(true);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result->setGeometry(area);
    return result;
}

} // namespace

// Each value is converted on its own, so the width is px(width), not the difference of the
// converted edges as in amberLine.
QRect rect(int x, int y, int width, int height) {
    return QRect(px(x), px(y), px(width), px(height));
}

QFont titleFont() {
    return arial(11.25, true);
}

QFont disclaimerFont() {
    return arial(8.25, false);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y,
              const QFont& font, const QColor& colour) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setFont(font);
    setColours(result, colour);
    result->move(px(x), px(y));
    result->adjustSize();
    return result;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& area,
              const QFont& font, const QColor& colour) {
    return placeLabel(new QLabel(text, parent), name, area, font, colour);
}

// Example: an area of (100, 50, 200, 30) pixels becomes (98, 48, 204, 34) with two-pixel margins,
// so the text stays at (100, 50) and the frame at the edge has room around it. Qt::TabFocus lets
// only the keyboard, not a click, give it the focus.
QLabel* tabStopLabel(QWidget* parent, const QString& name, const QString& text, const QRect& area,
                     const QFont& font, const QColor& colour) {
    // The focus frame stands two pixels around the text, which stays in its place.
    constexpr int kFrameRoom = 2;
    QLabel* result =
        placeLabel(new TabStopLabel(text, parent), name,
                   area.adjusted(-kFrameRoom, -kFrameRoom, kFrameRoom, kFrameRoom), font, colour);
    result->setContentsMargins(kFrameRoom, kFrameRoom, kFrameRoom, kFrameRoom);
    result->setFocusPolicy(Qt::TabFocus);
    return result;
}

// The buddy lets a shortcut in the prompt's text move the focus to the input; addInput later
// replaces the accessible name set here with the prompt and unit.
QLabel* prompt(QWidget* parent, const QString& name, const QString& text, const QRect& area,
               QWidget* input) {
    QLabel* result = label(parent, name, text, area);
    result->setBuddy(input);
    input->setAccessibleName(text);
    return result;
}

// Example: "Kilometerleistung:" with "km/Jahr" is trimmed, loses its colon and becomes
// "Kilometerleistung in Kilometern pro Jahr". The unit is looked up trimmed, and one not in the
// table is spoken as written, trimmed.
QString withUnit(QString name, const QString& unit) {
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    if (unit.isEmpty()) {
        return name;
    }
    // The units as a screen reader should say them, not letter by letter.
    static const QHash<QString, QString> spokenUnits{
        {QStringLiteral("€"), QStringLiteral("Euro")},
        {QStringLiteral("€/Jahr"), QStringLiteral("Euro pro Jahr")},
        {QStringLiteral("km/Jahr"), QStringLiteral("Kilometern pro Jahr")},
        {QStringLiteral("l / 100 km"), QStringLiteral("Litern pro 100 Kilometer")},
        {QStringLiteral("kg / 100 km"), QStringLiteral("Kilogramm pro 100 Kilometer")},
        {QStringLiteral("kg"), QStringLiteral("Kilogramm")},
        {QStringLiteral("l"), QStringLiteral("Litern")},
        {QStringLiteral("km"), QStringLiteral("Kilometern")},
        {QStringLiteral("ccm"), QStringLiteral("Kubikzentimetern")},
    };
    const QString spoken = spokenUnits.value(unit.trimmed(), unit.trimmed());
    return name + QStringLiteral(" in ") + spoken;
}

QLineEdit* inputBox(QWidget* parent, const QString& name, const QRect& area,
                    Qt::Alignment alignment) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(promptFont());
    // Vertical centring is always added to the horizontal alignment the caller gives.
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setGeometry(area);
    setColours(box, Qt::black, Qt::white);
    return box;
}

// Starts with no focus and no frame, and takes the parent's window colour as its background, so it
// reads as plain text on the screen.
QTextEdit* displayBox(QWidget* parent, const QString& name, const QRect& area,
                      Qt::Alignment alignment, const QFont& font, const QColor& colour) {
    auto* box = new DisplayBox(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFont(font);
    box->document()->setDocumentMargin(desktop::kTextMargin);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(alignment);
    box->document()->setDefaultTextOption(option);
    box->setGeometry(area);
    setColours(box, colour, parent->palette().color(QPalette::Window));
    return box;
}

void setBoxText(QTextEdit* box, const QString& text) {
    box->setPlainText(text);
}

void makeTabStop(QTextEdit* box) {
    box->setFocusPolicy(Qt::TabFocus);
    // Tab then moves to the next stop instead of being taken by the box.
    box->setTabChangesFocus(true);
}

void drawFocusFrame(QPainter& painter, const QRect& area) {
    painter.setPen(QPen(kDarkBlue, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen on drawRect covers one pixel more than the rectangle's width and height, so
    // the shrink keeps the frame inside area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// Anything but a QLineEdit or QTextEdit, null included, gives an empty string.
QString boxText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    if (const auto* multi = qobject_cast<const QTextEdit*>(box)) {
        return multi->toPlainText();
    }
    return {};
}

QFrame* amberFrame(QWidget* parent, const QString& name, const QRect& area) {
    auto* frame = new desktop::Panel(parent, name, QColor(), kAmber);
    frame->setGeometry(area);
    // Lowered below its siblings, so the controls inside the frame stay on top.
    frame->lower();
    return frame;
}

QFrame* amberLine(QWidget* parent, const QString& name, int x1, int x2, int y) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    // The width is the difference of the converted ends, so the line meets the pixels of x1 and
    // x2; it is one pixel high and filled with amber as its window colour.
    line->setGeometry(px(x1), px(y), px(x2) - px(x1), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kAmber);
    line->setPalette(palette);
    return line;
}

QLabel* logo(QWidget* parent, const QString& name, int x, int y) {
    auto* box = new desktop::PictureLabel(desktop::kCalculatorLogo, QSize(147, 56), parent);
    box->setObjectName(name);
    box->move(px(x), px(y));
    box->setAccessibleName(QStringLiteral("Kalvaro"));
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& area) {
    auto* result = new Button(text, parent);
    result->setObjectName(name);
    result->setFont(promptFont());
    result->setGeometry(area);
    setColours(result, Qt::black, kButtonFace);
    return result;
}

void footLines(QWidget* parent, const QString& sponsorName, const QString& creditName, int x, int y,
               int disclaimerX) {
    const QFont small = arial(8.25, false);
    label(parent, sponsorName, kSponsorLine, x, y, small, Qt::black);
    // The credit line is 240 units below the sponsor line, and the disclaimer shares the credit
    // line's height at disclaimerX.
    label(parent, creditName, kCreditLine, x, y + 240, small, Qt::black);
    label(parent, QStringLiteral("Label18"), kDisclaimer, disclaimerX, y + 240, disclaimerFont(),
          Qt::black);
}

} // namespace amortisation::look
