/*
 * Applies fixed colours in two ways. setColours writes one text colour into a widget's palette
 * and, for a valid background, fills the widget with it. Panel paints its own rectangle, the fill
 * first and then four border strips over its edges, and lets mouse events pass through to what
 * lies below.
 */
#include "desktop/look.h"

#include <QPainter>
#include <QPalette>

namespace desktop {

void setColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    // The same colour goes to all three text roles, so labels, edit fields and buttons show it
    // alike.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Button, background);
        // Without auto-fill the widget does not paint its background role, so the background
        // colour set above would not show.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

Panel::Panel(QWidget* parent, const QString& name, const QColor& fill, const QColor& border,
             int borderWidth)
    : QFrame(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The border lies inside the rectangle; what the panel holds starts behind it.
    if (border_.isValid()) {
        setContentsMargins(borderWidth_, borderWidth_, borderWidth_, borderWidth_);
    }
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An invalid border colour means no border, so the width counts as zero and the fill reaches
    // every edge.
    const int width = border_.isValid() ? borderWidth_ : 0;
    const QRect all = rect();
    if (fill_.isValid()) {
        painter.fillRect(all.adjusted(width, width, -width, -width), fill_);
    }
    if (width > 0) {
        // Top, bottom, left and right strips in turn. bottom() and right() are the last pixels
        // inside the rectangle, hence the +1: with width 2 and height 10, bottom() is 9 and the
        // bottom strip covers rows 8 and 9.
        painter.fillRect(QRect(all.left(), all.top(), all.width(), width), border_);
        painter.fillRect(QRect(all.left(), all.bottom() - width + 1, all.width(), width), border_);
        painter.fillRect(QRect(all.left(), all.top(), width, all.height()), border_);
        painter.fillRect(QRect(all.right() - width + 1, all.top(), width, all.height()), border_);
    }
}

} // namespace desktop
