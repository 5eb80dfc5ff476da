#pragma once
// The focus frame of konfig's controls, drawn over what the style paints, so
// that the maintainer sees at once which control the keyboard is on: a
// box (a text box or a list) gets a dark-blue frame two pixels wide along its
// edge, a push button a dotted dark-blue frame inside its edge, as the
// calculator's buttons show it. The style's own mark is a faint line that
// some styles show only after the first key press.

#include "desktop/look.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPushButton>

namespace konfig {

namespace focus_frame {

// Where a control paints: a scroll area (a multi-line box, a table) on its
// viewport, any other on itself.
inline QWidget* surface(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        return area->viewport();
    }
    return widget;
}

inline void draw(QWidget* widget) {
    QWidget* target = surface(widget);
    QPainter painter(target);
    painter.setBrush(Qt::NoBrush);
    if (qobject_cast<QPushButton*>(widget) != nullptr) {
        painter.setPen(QPen(desktop::kDarkBlue, 1, Qt::DotLine));
        painter.drawRect(target->rect().adjusted(3, 3, -4, -4));
        return;
    }
    painter.setPen(QPen(desktop::kDarkBlue, 2));
    painter.drawRect(target->rect().adjusted(1, 1, -1, -1));
}

} // namespace focus_frame

// `Base` with konfig's focus frame while it has the keyboard focus.
template <typename Base> class FocusFramed : public Base {
  public:
    using Base::Base;

  protected:
    void paintEvent(QPaintEvent* event) override {
        Base::paintEvent(event);
        if (this->hasFocus()) {
            focus_frame::draw(this);
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        focus_frame::surface(this)->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Base::focusOutEvent(event);
        focus_frame::surface(this)->update();
    }
};

} // namespace konfig
