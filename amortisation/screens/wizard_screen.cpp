#include "amortisation/screens/wizard_screen.h"

#include "amortisation/screens/look.h"

namespace amortisation {

WizardScreen::WizardScreen(const QString& name, int widthUnits, int heightUnits, CloseBox closeBox)
    : desktop::Window(nullptr, name, look::kCaption, closeBox) {
    look::setColours(this, Qt::black, Qt::white);
    setFixedSize(look::px(widthUnits), look::px(heightUnits));
    centre();
}

void WizardScreen::addHead(const QString& titleName, int logoX, int titleX) {
    look::logo(this, QStringLiteral("Picture1"), logoX, 0);
    look::label(this, titleName, look::kCaption, titleX, 480, look::titleFont(), Qt::black);
}

} // namespace amortisation
