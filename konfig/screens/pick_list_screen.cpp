#include "konfig/screens/pick_list_screen.h"

#include "catalogue/records.h"
#include "desktop/catalogue_text.h"
#include "desktop/long_text.h"
#include "desktop/message_box.h"
#include "konfig/screens/focus_frame.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace konfig {

PickListScreen::PickListScreen(std::filesystem::path catalogueDir, Mode mode)
    : KonfigWindow(QStringLiteral("Form2"), CloseBox::No), catalogueDir_(std::move(catalogueDir)),
      mode_(describe(mode)) {
    auto* layout = new QVBoxLayout(panel());
    layout->setContentsMargins(40, 20, 40, 24);
    layout->setSpacing(12);
    auto* prompt = boldLabel(QString::fromUtf8(mode_.prompt), panel());
    prompt->setObjectName(QStringLiteral("Label5"));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);
    // As wide as 50 characters, however long the names are.
    list_ = new FocusFramed<desktop::NameList>(panel(), QStringLiteral("Combo1"), 50);
    list_->setEditable(false); // pick only: a typed text would select no entry
    list_->setMaxVisibleItems(20);
    layout->addWidget(list_);
    // A screen reader names a list by its entry unless it has a name of its own.
    prompt->setBuddy(list_);
    list_->setAccessibleName(prompt->text());

    auto* back = commandButton(QStringLiteral("Command1"), QStringLiteral("<<<<<<zurück"), this);
    auto* next = commandButton(QStringLiteral("Command2"), QStringLiteral(">>>>>weiter"), this);
    footer()->addWidget(back);
    footer()->addWidget(next);
    connect(back, &QPushButton::clicked, this, &PickListScreen::backChosen);
    connect(next, &QPushButton::clicked, this, [this] { emit vehicleChosen(selection()); });
}

bool PickListScreen::load() {
    list_->clear();
    list_->addItem(QStringLiteral("NEU erfassen"));
    try {
        snapshot_ = rewrite::Snapshot::read_vehicle_files(catalogueDir_);
        const auto lines = snapshot_.lines(catalogueFile(mode_));
        for (const auto& entry : catalogue::vehicle_list(lines, catalogue::ListRule::EveryLine)) {
            list_->addItem(desktop::fromCatalogue(entry));
        }
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            nullptr,
            desktop::fileErrorText(error, QStringLiteral("Die Liste kann nicht gezeigt werden.")));
        return false;
    }
    list_->setCurrentIndex(0);
    return true;
}

int PickListScreen::selection() const {
    return list_->currentIndex();
}

} // namespace konfig
