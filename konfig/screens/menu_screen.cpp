/*
 * The menu window lays out one column of bold choice buttons on the panel: fuel prices, then one
 * button per entry of catalogueModes(), then the catalogue check. Each button only emits a signal.
 * "Beenden" in the footer closes the window, and closeEvent reports that as closed(). The current
 * mode is kept as a number in the hidden Label10: setMode writes it, and mode() reads it back.
 */
#include "konfig/screens/menu_screen.h"

#include "catalogue/records.h"
#include "catalogue/rulebook.h"
#include "desktop/look.h"
#include "konfig/screens/focus_frame.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace konfig {

namespace {

// autoDefault is off, so none of these buttons becomes the default button that Enter triggers.
QPushButton* choiceButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new FocusFramed<QPushButton>(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoDefault(false);
    button->setMinimumSize(260, 34);
    button->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    return button;
}

} // namespace

MenuScreen::MenuScreen() : KonfigWindow(QStringLiteral("Form1"), CloseBox::Yes) {
    auto* buttons = new QVBoxLayout(panel());
    buttons->setContentsMargins(60, 20, 60, 20);
    buttons->setSpacing(12);
    QPushButton* prices = choiceButton("Command2", "Kraftstoffpreise", panel());
    buttons->addWidget(prices);
    connect(prices, &QPushButton::clicked, this, &MenuScreen::fuelPricesChosen);
    for (const CatalogueMode& described : catalogueModes()) {
        QPushButton* button = choiceButton(described.button, described.caption, panel());
        buttons->addWidget(button);
        // The mode is copied into the lambda, so each button emits its own mode rather than the
        // loop variable.
        const Mode mode = described.mode;
        connect(button, &QPushButton::clicked, this, [this, mode] { emit catalogueChosen(mode); });
    }
    QPushButton* check = choiceButton("Command6", catalogue::kCheckMenuEntry, panel());
    buttons->addWidget(check);
    connect(check, &QPushButton::clicked, this, &MenuScreen::checkChosen);
    prices->setFocus(Qt::OtherFocusReason); // the first choice, for Enter

    auto* end = commandButton(QStringLiteral("Command1"), QStringLiteral("Beenden"), this,
                              desktop::kLightBlue);
    connect(end, &QPushButton::clicked, this, &QWidget::close);
    footer()->addWidget(end);
    footer()->addStretch(1);

    // The label starts at "0", so mode() before any setMode gives Mode 0.
    modeLabel_ = new QLabel(QStringLiteral("0"), this);
    modeLabel_->setObjectName(QStringLiteral("Label10"));
    modeLabel_->setVisible(false);
    footer()->addWidget(modeLabel_);
}

Mode MenuScreen::mode() const {
    // The text goes through read_number, then int, then Mode; it holds only what setMode wrote or
    // the initial "0".
    return static_cast<Mode>(
        static_cast<int>(catalogue::read_number(modeLabel_->text().toStdString())));
}

void MenuScreen::setMode(Mode mode) {
    modeLabel_->setText(QString::number(static_cast<int>(mode)));
}

void MenuScreen::closeEvent(QCloseEvent* event) {
    // The event is accepted, so the close always goes ahead; closed() follows after that.
    event->accept();
    emit closed();
}

} // namespace konfig
