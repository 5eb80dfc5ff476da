// Keyboard and assistive use of the wizard: Enter goes on, Escape goes back,
// Tab runs top to bottom, and every input is named by its prompt.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/result_printing.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// The names of the widgets reached by Tab from `first`, until the chain comes back.
QStringList tabChain(QWidget* first) {
    QStringList names;
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            names.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != first && names.size() < 100);
    return names;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void enterGoesOnEscapeGoesBack();
    void enterInAFieldGoesOn();
    void focusedButtonTakesEnter();
    void resultIgnoresACarriedOverEnter();
    void tabRunsTopToBottom();
    void promptsNameTheirInputs();
    void fuelOptionsAreNamedByTheirFuel();
    void switchLinkIsALinkForScreenReaders();
};

void KeyboardTest::enterGoesOnEscapeGoesBack() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QTest::keyClick(&wizard->form1(), Qt::Key_Return);
    QVERIFY(wizard->form2());
    QTest::keyClick(wizard->form2(), Qt::Key_Escape);
    QVERIFY(!wizard->form2());
    QVERIFY(wizard->form1().isVisible());
    // The notice answers Enter and Escape with its only button, "zurück".
    wizard->form1().vehicleList()->setCurrentIndex(3);
    wizard->form1().option(catalogue::Comparison::Diesel)->setChecked(true);
    QTest::keyClick(wizard->form1().vehicleList(), Qt::Key_Enter);
    QVERIFY(wizard->form4());
    QTest::keyClick(wizard->currentScreen(), Qt::Key_Escape);
    QVERIFY(!wizard->form4());
    QVERIFY(wizard->form1().option(catalogue::Comparison::Petrol)->isChecked());
}

void KeyboardTest::enterInAFieldGoesOn() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    auto* mileage = child<QLineEdit>(wizard->form5(), "Text9");
    QTest::keyClick(mileage, Qt::Key_Return);
    QVERIFY(wizard->resultScreen());
    QCOMPARE(wizard->resultScreen()->objectName(), QStringLiteral("Form333"));
}

void KeyboardTest::focusedButtonTakesEnter() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    auto* back = child<QPushButton>(wizard->form2(), "Command2(1)");
    QVERIFY(child<QPushButton>(wizard->form2(), "Command1(0)")->isDefault());
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Return);
    QVERIFY(!wizard->form2());
    QVERIFY(!wizard->resultScreen());
}

void KeyboardTest::resultIgnoresACarriedOverEnter() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    int printRequests = 0;
    setPrinterSource([&printRequests] {
        ++printRequests;
        return std::unique_ptr<QPrinter>(); // no printer: the PDF offer is declined
    });
    const auto restore = qScopeGuard([] { setPrinterSource({}); });
    for (const bool diesel : {false, true}) {
        choose(*wizard, 0, diesel);
        QTest::keyClick(child<QLineEdit>(wizard->form2(), "Text9"), Qt::Key_Return);
        QWidget* result = wizard->resultScreen();
        QVERIFY(result);
        QVERIFY(QTest::qWaitForWindowActive(result));
        // The Enter that opened the screen is pressed once more.
        QCOMPARE(QApplication::focusWidget(), result);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(printRequests, 0);
        QCOMPARE(wizard->resultScreen(), result);
        // "Drucken" is reached by Tab and pressed by Enter or Space.
        auto* print = child<QPushButton>(result, "Command2");
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != print; ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), print);
        QTest::keyClick(print, Qt::Key_Return);
        QCOMPARE(printRequests, 1);
        QTest::keyClick(print, Qt::Key_Space);
        QCOMPARE(printRequests, 2);
        printRequests = 0;
        click(result, QStringLiteral("Command1"));
    }
}

void KeyboardTest::tabRunsTopToBottom() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QCOMPARE(tabChain(wizard->form1().vehicleList()),
             (QStringList{"Combo1", "Image1(0)", "Option1", "Option2", "Image2(1)", "Image3(0)",
                          "Command2", "Command1"}));
    choose(*wizard, 0);
    QCOMPARE(tabChain(child<QWidget>(wizard->form2(), "Image1(0)")),
             (QStringList{"Image1(0)", "Image2(1)", "Text6", "Image3(2)", "Text7", "Image4(3)",
                          "Text8", "Image7(4)", "Text9", "Image9(5)", "Text10", "Text11", "Text12",
                          "Command2(1)", "Command1(0)"}));
    click(wizard->form2(), QStringLiteral("Command2(1)"));
    choose(*wizard, 3);
    QCOMPARE(tabChain(child<QWidget>(wizard->form5(), "Text2")),
             (QStringList{"Text2", "Image1(0)", "Text6", "Image3(2)", "Text7", "Image4(3)", "Text8",
                          "Image7(4)", "Text9", "Image9(5)", "Text20", "Text21", "Image2", "Text22",
                          "Text10", "Text11", "Command2(1)", "Command1(0)"}));
}

void KeyboardTest::promptsNameTheirInputs() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QCOMPARE(child<QLabel>(&wizard->form1(), "Label1(0)")->buddy(), wizard->form1().vehicleList());
    QCOMPARE(wizard->form1().vehicleList()->accessibleName(),
             QStringLiteral("Bitte wählen Sie ein Erdgasfahrzeug aus:"));
    choose(*wizard, 0);
    for (const QLineEdit* field : wizard->form2()->findChildren<QLineEdit*>()) {
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
    }
    QCOMPARE(child<QLabel>(wizard->form2(), "Label2(7)")->buddy(),
             child<QWidget>(wizard->form2(), "Text9"));
    for (const HelpIcon* icon : wizard->form2()->findChildren<HelpIcon*>()) {
        QVERIFY(icon->accessibleName().startsWith(QStringLiteral("Erläuterung: ")));
    }
}

void KeyboardTest::fuelOptionsAreNamedByTheirFuel() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    const QString question =
        QStringLiteral("Wollen Sie mit einem Benziner oder einem Diesel vergleichen?");
    const struct {
        catalogue::Comparison comparison;
        const char* name;
    } options[] = {{catalogue::Comparison::Petrol, "Benzin"},
                   {catalogue::Comparison::Diesel, "Diesel"}};
    for (const auto& option : options) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(wizard->form1().option(option.comparison));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(option.name));
        QCOMPARE(accessible->text(QAccessible::Description), question);
    }
}

void KeyboardTest::switchLinkIsALinkForScreenReaders() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* petrol = wizard->resultScreen();
    QVERIFY(petrol);
    QCOMPARE(petrol->objectName(), QStringLiteral("Form3"));
    auto* link = child<QLabel>(petrol, "Label99");
    QVERIFY(link && link->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(petrol));

    // A focus frame, drawn in the link's colour around its text, shows where the keyboard is.
    const QImage unfocused = link->grab().toImage();
    link->setFocus();
    QVERIFY(link->hasFocus());
    const QImage focused = link->grab().toImage();
    QVERIFY(unfocused != focused);
    const auto frameDots = [](const QImage& image) {
        int dots = 0;
        for (int x = 0; x < image.width(); ++x) {
            dots += image.pixelColor(x, 0) == look::kDarkBlue;
        }
        return dots;
    };
    QCOMPARE(frameDots(unfocused), 0);
    QVERIFY(frameDots(focused) > focused.width() / 4);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("Jetzt mit einem Diesel vergleichen"));
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->state().focused);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(wizard->resultScreen());
    QCOMPARE(wizard->resultScreen()->objectName(), QStringLiteral("Form33"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
