/*
 * Draws a help picture as a focusable button that opens explanation window window_ through
 * ExplanationWindows. A click opens it, and so do Return, Enter or Space. helpIcon creates an icon
 * and places it, converting positions from 1/1440 inch to pixels with look::px.
 */
#include "amortisation/screens/help_icon.h"

#include "amortisation/screens/explanation_windows.h"
#include "amortisation/screens/look.h"

#include "desktop/pictures.h"

#include <QKeyEvent>
#include <QPainter>

namespace amortisation {

HelpIcon::HelpIcon(QWidget* parent, const QString& name, const QString& tooltip, int window,
                   ExplanationWindows& windows)
    : QAbstractButton(parent), window_(window) {
    setObjectName(name);
    setToolTip(tooltip);
    setAccessibleName(QStringLiteral("Erläuterung: ") + ExplanationWindows::heading(window));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    resize(kSize, kSize);
    connect(this, &QAbstractButton::clicked, this,
            [this, &windows] { windows.open(window_, this); });
}

QSize HelpIcon::sizeHint() const {
    return QSize(kSize, kSize);
}

void HelpIcon::paintEvent(QPaintEvent*) {
    // The picture drawn for the screen's scale: sharp at 1, 1.5 and 2 times.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    desktop::drawPicture(painter, desktop::kHelpIcon, QRectF(rect()));
    if (hasFocus()) {
        look::drawFocusFrame(painter, rect());
    }
}

void HelpIcon::keyPressEvent(QKeyEvent* event) {
    // Return and Enter go through click(), which emits clicked just like a mouse click; other
    // keys, Space among them, are left to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event); // Space
}

HelpIcon* helpIcon(QWidget* parent, const QString& name, const QString& tooltip, int x, int y,
                   int window, ExplanationWindows& windows) {
    auto* icon = new HelpIcon(parent, name, tooltip, window, windows);
    icon->move(look::px(x), look::px(y));
    return icon;
}

} // namespace amortisation
