#include "konfig/screens/pick_list_screen.h"

#include "catalogue/records.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/comparison_editor_screen.h"
#include "konfig/screens/gas_editor_screen.h"
#include "konfig/screens/menu_screen.h"
#include "konfig/screens/message_box.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace konfig {

namespace {

struct Catalogue {
    const char* file;
    const char* prompt;
};

Catalogue catalogueOf(Mode mode) {
    switch (mode) {
    case Mode::Gas:
        return {catalogue::kGasFile, "Wählen Sie bitte ein Gas-Fahrzeug aus:"};
    case Mode::Petrol:
        return {catalogue::kPetrolFile, "Wählen Sie bitte ein Benzin-Fahrzeug aus:"};
    default:
        return {catalogue::kDieselFile, "Wählen Sie bitte ein Diesel-Fahrzeug aus:"};
    }
}

} // namespace

PickListScreen::PickListScreen(MenuScreen& menu)
    : KonfigWindow(&menu, QStringLiteral("Form2"), CloseBox::None), menu_(menu) {
    auto* layout = new QVBoxLayout(panel());
    layout->setContentsMargins(40, 20, 40, 24);
    layout->setSpacing(12);
    auto* prompt = boldLabel(QString(), panel());
    prompt->setObjectName(QStringLiteral("Label5"));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);
    list_ = new QComboBox(panel());
    list_->setObjectName(QStringLiteral("Combo1"));
    list_->setEditable(false); // pick only: a typed text would select no entry
    list_->setMinimumWidth(420);
    list_->setMaxVisibleItems(20);
    layout->addWidget(list_);

    auto* back = commandButton(QStringLiteral("Command1"), QStringLiteral("<<<<<<zurück"), this);
    auto* next = commandButton(QStringLiteral("Command2"), QStringLiteral(">>>>>weiter"), this);
    footer()->addWidget(back);
    footer()->addWidget(next);
    connect(back, &QPushButton::clicked, this, &PickListScreen::back);
    connect(next, &QPushButton::clicked, this, &PickListScreen::next);
}

bool PickListScreen::load() {
    const Catalogue shown = catalogueOf(menu_.mode());
    findChild<QLabel*>(QStringLiteral("Label5"))->setText(QString::fromUtf8(shown.prompt));
    list_->clear();
    list_->addItem(QStringLiteral("NEU erfassen"));
    try {
        const auto lines = catalogue::read_lines(menu_.catalogueDir(), shown.file);
        for (const auto& entry : catalogue::vehicle_list(lines, catalogue::ListRule::EveryLine)) {
            list_->addItem(fromCatalogue(entry));
        }
    } catch (const catalogue::FileError& error) {
        MessageBox::warning(menu_.isVisible() ? static_cast<QWidget*>(&menu_) : this,
                            fileErrorText(error, QStringLiteral("Die Liste kann nicht gezeigt "
                                                                "werden.")));
        return false;
    }
    list_->setCurrentIndex(0);
    return true;
}

int PickListScreen::selection() const {
    return list_->currentIndex();
}

void PickListScreen::back() {
    hide();
    deleteLater();
    menu_.setMode(Mode::None);
    menu_.comeBack();
}

void PickListScreen::next() {
    hide();
    if (menu_.mode() == Mode::Gas) {
        GasEditorScreen::open(menu_, *this);
    } else {
        ComparisonEditorScreen::open(menu_, *this);
    }
}

} // namespace konfig
