#include "amortisation/screens/wizard_screen.h"

#include "amortisation/screens/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace amortisation {

WizardScreen::WizardScreen(const QString& name, int widthUnits, int heightUnits, CloseBox closeBox)
    : closeBox_(closeBox) {
    setObjectName(name);
    setWindowTitle(look::kCaption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Yes) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    look::setColours(this, Qt::black, Qt::white);
    setFixedSize(look::px(widthUnits), look::px(heightUnits));
    centre();
}

void WizardScreen::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void WizardScreen::setCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void WizardScreen::centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect area(QPoint(0, 0), size());
    area.moveCenter(screen->availableGeometry().center());
    move(area.topLeft());
}

void WizardScreen::addHead(const QString& titleName, int logoX, int titleX) {
    look::logo(this, QStringLiteral("Picture1"), logoX, 0);
    look::label(this, titleName, look::kCaption, titleX, 480, look::titleFont(), Qt::black);
}

void WizardScreen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // A focused push button takes Enter itself; anywhere else it means "weiter".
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

void WizardScreen::closeEvent(QCloseEvent* event) {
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

} // namespace amortisation
