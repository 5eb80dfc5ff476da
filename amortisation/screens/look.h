#pragma once
// The common look of the calculator's windows: positions in units of 1/1440
// inch, Arial fonts (both shared with konfig, desktop/calculator_metrics.h),
// the house colours, amber frames and the foot lines.

#include "desktop/calculator_metrics.h"
#include "desktop/look.h"
#include "desktop/product_name.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPainter;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace amortisation::look {

using desktop::arial;
using desktop::kUnitsPerPixel;
using desktop::promptFont; // Arial 9.75 bold
using desktop::px;

// A rectangle given in units, in logical pixels.
QRect rect(int x, int y, int width, int height);

QFont titleFont();      // Arial 11.25 bold
QFont disclaimerFont(); // Arial 8.25

// The house colours, shared with konfig.
using desktop::kAmber;
using desktop::kButtonFace;
using desktop::kDarkBlue;
using desktop::kLightOrange;
using desktop::kLightYellow;
using desktop::kRed;
using desktop::setColours;

// The caption of every wizard window and its heading: the product's name.
inline const QString kCaption = desktop::kProductName;
inline const QString kDisclaimer = QStringLiteral("(Alle Angaben ohne Gewähr)");
// Short enough that the result screens' four buttons stand beside them in one row.
inline const QString kSponsorLine = QStringLiteral("Mit Unterstützung regionaler Erdgasversorger");
inline const QString kCreditLine = QStringLiteral("© Kalvaro-Team");

// A label at (x, y) in units. Without a size it takes the size its text needs;
// with a width it wraps its text inside that width.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y,
              const QFont& font = promptFont(), const QColor& colour = kDarkBlue);
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& area,
              const QFont& font = promptFont(), const QColor& colour = kDarkBlue);

// The prompt of an input: dark blue bold, the input as its buddy and the
// prompt as the input's accessible name.
QLabel* prompt(QWidget* parent, const QString& name, const QString& text, const QRect& area,
               QWidget* input);

// A box's name as a screen reader says it, with the unit shown beside the
// box: "Kilometerleistung:" and "km/Jahr" give "Kilometerleistung in km pro
// Jahr"; without a unit the name alone, without its colon.
QString withUnit(QString name, const QString& unit);

// An editable single-line box in the prompt font.
QLineEdit* inputBox(QWidget* parent, const QString& name, const QRect& area,
                    Qt::Alignment alignment = Qt::AlignLeft);

// A read-only, borderless, multi-line box without scroll bars; its text is
// set with setBoxText. The keyboard passes it by unless it is made a Tab stop.
QTextEdit* displayBox(QWidget* parent, const QString& name, const QRect& area,
                      Qt::Alignment alignment = Qt::AlignLeft, const QFont& font = promptFont(),
                      const QColor& colour = Qt::black);
void setBoxText(QTextEdit* box, const QString& text);

// Makes a display box a stop of the Tab order, so that the keyboard, and a
// screen reader with it, reaches the figure it shows; the box shows the
// focus frame while it has the focus.
void makeTabStop(QTextEdit* box);

// A wrapping label that is a stop of the Tab order and shows the focus frame
// while it has the focus: a sentence that is itself a result.
QLabel* tabStopLabel(QWidget* parent, const QString& name, const QString& text, const QRect& area,
                     const QFont& font, const QColor& colour);

// The dotted dark blue frame inside `area` by which the controls the
// calculator draws itself show that they have the keyboard focus.
void drawFocusFrame(QPainter& painter, const QRect& area);

// The text of a single- or multi-line box (empty for other widgets).
QString boxText(const QWidget* box);

// An amber rectangle outline, or a horizontal amber line from x1 to x2.
QFrame* amberFrame(QWidget* parent, const QString& name, const QRect& area);
QFrame* amberLine(QWidget* parent, const QString& name, int x1, int x2, int y);

// The logo's height in units: 56 pixels.
inline constexpr int kLogoHeightUnits = 840;

// The logo (147 x 56 pixels) with its top-left corner at (x, y) in units.
QLabel* logo(QWidget* parent, const QString& name, int x, int y);

// A push button in Arial 9.75 bold on the button face colour.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& area);

// The sponsor line, the credit line and the disclaimer, at the positions of the
// given units (sponsor at (x, y), credit below it, disclaimer beside the credit).
void footLines(QWidget* parent, const QString& sponsorName, const QString& creditName, int x, int y,
               int disclaimerX);

} // namespace amortisation::look
