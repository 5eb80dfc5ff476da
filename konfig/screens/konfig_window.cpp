#include "konfig/screens/konfig_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace konfig {

namespace {

constexpr const char* kHeadline = "Betriebskosten- und Kalvaro für Erdgasfahrzeuge";
constexpr const char* kSubheading = "- Konfiguration -";
constexpr const char* kCreditLine = "Katalogpflege: Kalvaro-Werkstatt · 2026";
constexpr int kLogoWidth = 147;
constexpr int kLogoHeight = 56;

Qt::WindowFlags flagsFor(CloseBox closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

QLabel* logo(QWidget* parent) {
    QPixmap picture(kLogoWidth, kLogoHeight);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/konfig/images/logo.svg"));
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setPixmap(picture);
    label->setFixedSize(kLogoWidth, kLogoHeight);
    return label;
}

QLabel* heading(const char* text, int pointSize, const QString& colour, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont font(QStringLiteral("Arial"), pointSize, QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

} // namespace

KonfigWindow::KonfigWindow(QWidget* owner, const QString& name, CloseBox closeBox)
    : QWidget(owner, flagsFor(closeBox)), closeBox_(closeBox) {
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(kCaption));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(logo(this), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(heading(kHeadline, 14, QStringLiteral("rgb(0, 64, 128)"), this));
    titles->addWidget(heading(kSubheading, 12, QStringLiteral("rgb(255, 0, 0)"), this));
    header->addLayout(titles, 1);
    header->addSpacing(kLogoWidth / 2);
    layout->addLayout(header);

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("panel"));
    panel_->setStyleSheet(QStringLiteral("QFrame#panel { background-color: rgb(255, 255, 203);"
                                         " border: 2px solid rgb(255, 194, 13); }"));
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

void KonfigWindow::showCentred() {
    adjustSize();
    QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where != nullptr) {
        move(where->availableGeometry().center() - rect().center());
    }
    show();
    activateWindow();
}

QLabel* KonfigWindow::boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    return label;
}

QPushButton* KonfigWindow::commandButton(const QString& name, const QString& caption,
                                         QWidget* parent, const QString& background) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(110);
    if (!background.isEmpty()) {
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray;"
                           " padding: 4px 10px; }"
                           " QPushButton:pressed { background-color: lightgray; }")
                .arg(background));
    }
    return button;
}

void KonfigWindow::closeEvent(QCloseEvent* event) {
    if (closeBox_ == CloseBox::None) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace konfig
