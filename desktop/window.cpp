#include "desktop/window.h"

#include "desktop/accessibility.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace desktop {

namespace {

Qt::WindowFlags flagsFor(CloseBox closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Yes) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

} // namespace

Window::Window(QWidget* owner, const QString& name, const QString& caption, CloseBox closeBox)
    : QWidget(owner, flagsFor(closeBox)), closeBox_(closeBox) {
    setObjectName(name);
    setWindowTitle(caption);
    setAccessibleWindowRole(this, QAccessible::Window);
    showFocusFromTheStart(this);
}

void showFocusFromTheStart(QWidget* window) {
    // Styles draw the focus frame only once the keyboard has moved the
    // focus, a mark that Qt clears each time the window is shown: a control
    // that has the focus from the start would look unfocused.
    class Keeper : public QObject {
      public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            }
            return false;
        }
    };
    window->installEventFilter(new Keeper(window));
}

void Window::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void Window::setCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void Window::centre() {
    const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) {
        return;
    }
    // The frame the window manager draws around it counts, once it is known.
    const QRect available = where->availableGeometry();
    QRect area(QPoint(0, 0), frameGeometry().size());
    area.moveCenter(available.center());
    // A window larger than the screen keeps its title bar on it, so that it
    // can still be moved to reach what lies below.
    area.moveTop(std::max(area.top(), available.top()));
    area.moveLeft(std::max(area.left(), available.left()));
    move(area.topLeft());
}

QSize Window::roomOnScreen() const {
    const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) {
        frame = QSize(kAssumedFrame.left() + kAssumedFrame.right(),
                      kAssumedFrame.top() + kAssumedFrame.bottom());
    }
    return where->availableGeometry().size() - frame;
}

void Window::showCentred() {
    adjustSize();
    centre();
    show();
    raise();
    activateWindow();
}

void Window::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // A focused push button takes Enter itself; anywhere else it means the default button.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused != nullptr && focused->isVisible()) {
            focused->click();
            return;
        }
        if (defaultButton_ != nullptr && defaultButton_->isVisible()) {
            defaultButton_->click();
            return;
        }
    }
    if (key == Qt::Key_Escape && cancelButton_ != nullptr && cancelButton_->isVisible()) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
    if (closeBox_ == CloseBox::No) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void chainTabOrder(const QList<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace desktop
