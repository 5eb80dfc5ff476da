#include "konfig/screens/konfig_window.h"

#include "desktop/look.h"
#include "desktop/pictures.h"
#include "desktop/product_name.h"
#include "konfig/screens/focus_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace konfig {

namespace {

constexpr const char* kSubheading = "- Konfiguration -";
constexpr const char* kCreditLine = "Katalogpflege: Kalvaro-Werkstatt · 2026";
constexpr int kLogoWidth = 147;
constexpr int kLogoHeight = 56;

// Drawn from its SVG file whenever it is painted: sharp at any scale.
QLabel* logo(QWidget* parent) {
    auto* label =
        new desktop::PictureLabel(desktop::kKonfigLogo, QSize(kLogoWidth, kLogoHeight), parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setAccessibleName(QStringLiteral("Kalvaro"));
    return label;
}

QLabel* heading(const QString& text, int pointSize, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), pointSize, QFont::Bold));
    label->setAlignment(Qt::AlignCenter);
    desktop::setColours(label, colour);
    return label;
}

// The frame's layout: the window takes the size its contents ask for, but
// never more than the available area of its screen, less the window
// manager's frame where that is known. Contents that ask for more are
// squeezed into it, so the buttons stay on the screen whatever a catalogue holds.
class ScreenBoundLayout : public QVBoxLayout {
  public:
    using QVBoxLayout::QVBoxLayout;

    QSize sizeHint() const override { return QVBoxLayout::sizeHint().boundedTo(room()); }
    QSize minimumSize() const override { return QVBoxLayout::minimumSize().boundedTo(room()); }
    int heightForWidth(int width) const override {
        const int height = QVBoxLayout::heightForWidth(width);
        return height < 0 ? height : std::min(height, room().height());
    }

  private:
    QSize room() const {
        const QWidget* window = parentWidget();
        const QScreen* screen = window->screen();
        if (screen == nullptr) {
            return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
        }
        const QSize frame = window->frameGeometry().size() - window->size();
        return screen->availableGeometry().size() - frame;
    }
};

} // namespace

KonfigWindow::KonfigWindow(const QString& name, CloseBox closeBox)
    : desktop::Window(nullptr, name, QString::fromUtf8(kCaption), closeBox) {
    auto* layout = new ScreenBoundLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(logo(this), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    // The product's name as the calculator shows it, in two lines beside the
    // logo where one would widen the window.
    QLabel* product = heading(desktop::kProductName, 14, desktop::kDarkBlue, this);
    product->setObjectName(QStringLiteral("productName"));
    product->setWordWrap(true);
    titles->addWidget(product);
    titles->addWidget(heading(QString::fromUtf8(kSubheading), 12, desktop::kRed, this));
    header->addLayout(titles, 1);
    header->addSpacing(kLogoWidth / 2);
    layout->addLayout(header);

    panel_ = new desktop::Panel(this, QStringLiteral("panel"), desktop::kLightYellow,
                                desktop::kAmber, 2);
    layout->addWidget(panel_);

    footer_ = new QHBoxLayout;
    auto* credit = new QLabel(QString::fromUtf8(kCreditLine), this);
    credit->setObjectName(QStringLiteral("credit"));
    QFont small(QStringLiteral("Arial"), 8);
    small.setItalic(true);
    credit->setFont(small);
    footer_->addWidget(credit);
    footer_->addStretch(1);
    layout->addLayout(footer_);
}

void KonfigWindow::showEvent(QShowEvent* event) {
    desktop::Window::showEvent(event);
    // Shown, the window has the frame of the window manager: it is fitted
    // into the screen with it.
    if (frameGeometry().size() != size()) {
        layout()->invalidate();
        layout()->activate();
        centre();
    }
}

QLabel* KonfigWindow::boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    return label;
}

QLineEdit* KonfigWindow::lineBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new FocusFramed<QLineEdit>(text, parent);
    box->setObjectName(name);
    box->setMinimumWidth(110);
    return box;
}

QPushButton* KonfigWindow::commandButton(const QString& name, const QString& caption,
                                         QWidget* parent, const QColor& background) {
    auto* button = new FocusFramed<QPushButton>(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(110);
    if (background.isValid()) {
        desktop::setColours(button, Qt::black, background);
    }
    return button;
}

} // namespace konfig
