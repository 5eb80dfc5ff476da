#include "amortisation/screens/result_screens.h"

#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"
#include "amortisation/screens/wizard_screen.h"

#include <QLabel>
#include <QPushButton>

namespace amortisation {

// Until the result screens are built: a plain window per kind with the way
// back to the start screen, so that the wizard can be walked end to end.
std::unique_ptr<QWidget> loadResultScreen(ResultKind kind, Wizard& wizard) {
    QString name;
    switch (kind) {
    case ResultKind::Petrol:
        name = QStringLiteral("Form3");
        break;
    case ResultKind::Diesel:
        name = QStringLiteral("Form33");
        break;
    case ResultKind::Conversion:
        name = QStringLiteral("Form333");
        break;
    }
    auto screen = std::make_unique<WizardScreen>(name, 6000, 2400, WizardScreen::CloseBox::No);
    look::label(screen.get(), QStringLiteral("Label1(0)"), QStringLiteral("Ergebnis folgt."), 480,
                480, look::titleFont(), Qt::black);
    QPushButton* recalculate =
        look::button(screen.get(), QStringLiteral("Command1"), QStringLiteral("Neu berechnen"),
                     look::rect(3840, 1440, 1695, 375));
    QObject::connect(recalculate, &QPushButton::clicked, &wizard, &Wizard::returnToStart);
    screen->setDefaultButton(recalculate);
    return screen;
}

} // namespace amortisation
