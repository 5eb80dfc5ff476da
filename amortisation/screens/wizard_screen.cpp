#include "amortisation/screens/wizard_screen.h"

#include "amortisation/screens/look.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace amortisation {

WizardScreen::WizardScreen(const QString& name, int widthUnits, int heightUnits, CloseBox closeBox)
    : desktop::Window(nullptr, name, look::kCaption, closeBox),
      pageSize_(look::px(widthUnits), look::px(heightUnits)) {
    look::setColours(this, Qt::black, Qt::white);
    setFixedSize(pageSize_);
    centre();
}

void WizardScreen::addHead(const QString& titleName, int logoX, int titleX) {
    look::logo(this, QStringLiteral("Picture1"), logoX, 0);
    // The product's name takes two lines beside the logo.
    const int left = look::px(titleX);
    QLabel* title = look::label(
        this, titleName, look::kCaption,
        QRect(left, 0, pageSize_.width() - left - look::px(240), look::px(look::kLogoHeightUnits)),
        look::titleFont(), Qt::black);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QWidget* WizardScreen::page() {
    return scroll_ != nullptr ? scroll_->widget() : this;
}

void WizardScreen::showEvent(QShowEvent* event) {
    fitIntoScreen();
    desktop::Window::showEvent(event);
}

void WizardScreen::fitIntoScreen() {
    const QSize room = roomOnScreen();
    if (pageSize_.width() <= room.width() && pageSize_.height() <= room.height()) {
        setFixedSize(pageSize_);
        centre();
        return;
    }
    if (scroll_ == nullptr) {
        // Everything the screen placed moves onto a page inside a scroll
        // area, as it stands: places, visibility, stacking and Tab order
        // (which stays, as the widgets stay in their window).
        const QPointer<QWidget> focused = focusWidget();
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Seite"));
        page->setFixedSize(pageSize_);
        look::setColours(page, Qt::black, Qt::white);
        const auto placed = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("Rollbereich"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus); // the page's controls take the Tab stops
        for (QWidget* widget : placed) {
            if (widget->isWindow()) {
                continue;
            }
            const bool hidden = widget->isHidden();
            widget->setParent(page);
            widget->setVisible(!hidden);
        }
        scroll_->setWidget(page);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll_);
        if (focused) {
            focused->setFocus();
        }
    }
    // Room for the scroll bar beside (or below) the page, where the screen has it.
    QSize size = pageSize_;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    if (size.height() > room.height()) {
        size.rwidth() += bar;
    }
    if (size.width() > room.width()) {
        size.rheight() += bar;
    }
    setFixedSize(size.boundedTo(room));
    centre();
}

} // namespace amortisation
