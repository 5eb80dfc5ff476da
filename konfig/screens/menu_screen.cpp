#include "konfig/screens/menu_screen.h"

#include "catalogue/records.h"
#include "konfig/screens/fuel_price_screen.h"
#include "konfig/screens/pick_list_screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace konfig {

MenuScreen::MenuScreen(std::filesystem::path catalogueDir)
    : KonfigWindow(nullptr, QStringLiteral("Form1"), CloseBox::Shown),
      catalogueDir_(std::move(catalogueDir)) {
    auto* buttons = new QVBoxLayout(panel());
    buttons->setContentsMargins(60, 20, 60, 20);
    buttons->setSpacing(12);
    struct Choice {
        const char* name;
        const char* caption;
        std::function<void()> open;
    };
    const Choice choices[] = {
        {"Command2", "Treibstoffpreise", [this] { openFuelPrices(); }},
        {"Command3", "Erdgas-Fahrzeuge", [this] { openPickList(Mode::Gas); }},
        {"Command4", "Benzin-Fahrzeuge", [this] { openPickList(Mode::Petrol); }},
        {"Command5", "Diesel-Fahrzeuge", [this] { openPickList(Mode::Diesel); }}};
    for (const auto& choice : choices) {
        auto* button = commandButton(QString::fromUtf8(choice.name),
                                     QString::fromUtf8(choice.caption), panel());
        button->setMinimumSize(260, 34);
        button->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, choice.open);
    }

    auto* end = commandButton(QStringLiteral("Command1"), QStringLiteral("Beenden"), this,
                              QStringLiteral("rgb(192, 224, 255)"));
    connect(end, &QPushButton::clicked, this, &QWidget::close);
    footer()->addWidget(end);
    footer()->addStretch(1);

    modeLabel_ = new QLabel(QStringLiteral("0"), this);
    modeLabel_->setObjectName(QStringLiteral("Label10"));
    modeLabel_->setVisible(false);
    footer()->addWidget(modeLabel_);
}

Mode MenuScreen::mode() const {
    return static_cast<Mode>(
        static_cast<int>(catalogue::read_number(modeLabel_->text().toStdString())));
}

void MenuScreen::setMode(Mode mode) {
    modeLabel_->setText(QString::number(static_cast<int>(mode)));
}

void MenuScreen::comeBack() {
    showCentred();
}

void MenuScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

void MenuScreen::openFuelPrices() {
    auto* prices = new FuelPriceScreen(*this);
    hide();
    prices->showCentred();
    prices->load();
}

void MenuScreen::openPickList(Mode mode) {
    setMode(mode);
    auto* pickList = new PickListScreen(*this);
    if (!pickList->load()) {
        // The message is shown; the maintainer stays on the menu.
        delete pickList;
        setMode(Mode::None);
        return;
    }
    hide();
    pickList->showCentred();
}

} // namespace konfig
