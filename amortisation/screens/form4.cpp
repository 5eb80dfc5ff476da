/*
 * Shows a fixed notice that a conversion works with petrol cars only, with one back button that
 * returns to the start screen. The notice box is a Tab stop and takes the focus on open, so a
 * screen reader reads it first. The back button answers both Enter and Escape.
 */
#include "amortisation/screens/form4.h"

#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard_port.h"

#include "desktop/accessibility.h"

#include <QPushButton>
#include <QTextEdit>

namespace amortisation {

namespace {

const QString kNotice = QStringLiteral(
    "Sie haben sich für eine Umrüstung entschieden und möchten \n"
    "als Vergleichsfahrzeug einen Diesel nehmen.\n"
    "Da eine Umrüstung generell nur bei Benzinmodellen möglich ist, gehen Sie bitte zurück und "
    "wählen als Vergleich „Benzin“, damit Ihre Berechnung korrekt wird.\n");

} // namespace

Form4::Form4(WizardPort& wizard)
    : WizardScreen(QStringLiteral("Form4"), 10530, 5760, CloseBox::No) {
    addHead(QStringLiteral("Label1(0)"), 480, 3000);
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 3960));
    QTextEdit* notice =
        look::displayBox(this, QStringLiteral("Text1"), look::rect(720, 1200, 9135, 2640),
                         Qt::AlignHCenter, look::arial(14.25, true), look::kDarkBlue);
    look::setBoxText(notice, kNotice);
    notice->setAccessibleName(QStringLiteral("Hinweis"));
    // The notice is what the screen says: it has the focus when the screen
    // opens, and a screen reader, which reads a dialog's texts and the
    // focused control, reads it at once.
    notice->setAccessibleDescription(kNotice.simplified());
    look::makeTabStop(notice);
    desktop::setAccessibleWindowRole(this, QAccessible::Dialog);

    QPushButton* back =
        look::button(this, QStringLiteral("Command2(1)"), QStringLiteral("<<<<<< zurück"),
                     look::rect(8280, 4200, 1695, 375));
    // The back button is both the default and the cancel button, so Enter and Escape both go back.
    // It is the only way on, since the screen is built with CloseBox::No.
    setDefaultButton(back);
    setCancelButton(back);
    // wizard is captured by reference, so the WizardPort must outlive this screen.
    connect(back, &QPushButton::clicked, this, [&wizard] { wizard.returnToStart(); });
    back->setAccessibleName(QStringLiteral("zurück"));
    look::footLines(this, QStringLiteral("Label40"), QStringLiteral("Label7"), 480, 5160, 4200);
    chainTabOrder({notice, back});
    notice->setFocus();
}

} // namespace amortisation
