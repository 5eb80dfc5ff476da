// Keyboard and assistive use of the wizard: Enter goes on, Escape goes back,
// Tab runs top to bottom from where the keyboard starts, the focus shows
// from the first moment, every input and every figure is named by its
// caption, and a screen reader finds windows, buttons and sentences as a
// reader would read them.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form4.h"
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
#include <QTextEdit>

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
    void resultFiguresAreReachedInReadingOrder();
    void focusShowsFromTheFirstMoment();
    void buttonsAreReadWithoutArrows();
    void resultFiguresAreLabelledByTheirCaptions();
    void noticeIsReadWhenItOpens();
    void windowsAreAnnouncedAsWindows();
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
        // The keyboard starts on the payback sentence, no button; the Enter
        // that opened the screen is pressed once more.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(result, "Label17"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(printRequests, 0);
        QCOMPARE(wizard->resultScreen(), result);
        // "Drucken" is reached by Tab and pressed by Enter or Space.
        auto* print = child<QPushButton>(result, "Command2");
        for (int tabs = 0; tabs < 60 && QApplication::focusWidget() != print; ++tabs) {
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
    // Each screen starts with the focus at its top; Tab runs down to its
    // last button, each help icon after what it explains.
    QCOMPARE(wizard->form1().focusWidget(), wizard->form1().vehicleList());
    QCOMPARE(tabChain(wizard->form1().focusWidget()),
             (QStringList{"Combo1", "Image1(0)", "Option1", "Option2", "Image2(1)", "Image3(0)",
                          "Command2", "Command3", "Command1"}));
    choose(*wizard, 0);
    QCOMPARE(wizard->form2()->focusWidget(), child<QWidget>(wizard->form2(), "Text1"));
    QCOMPARE(
        tabChain(wizard->form2()->focusWidget()),
        (QStringList{"Text1", "Text2", "Image1(0)", "Text3", "Image2(1)", "Text5", "Text6",
                     "Image3(2)", "Text7", "Image4(3)", "Text8", "Image7(4)", "Text9", "Image9(5)",
                     "Text10", "Text11", "Text12", "Command2(1)", "Command1(0)"}));
    click(wizard->form2(), QStringLiteral("Command2(1)"));
    choose(*wizard, 3);
    QCOMPARE(wizard->form5()->focusWidget(), child<QWidget>(wizard->form5(), "Text1"));
    QCOMPARE(tabChain(wizard->form5()->focusWidget()),
             (QStringList{"Text1", "Text2", "Image1(0)", "Text6", "Image3(2)", "Text7", "Image4(3)",
                          "Text8", "Image7(4)", "Text9", "Image9(5)", "Text20", "Text21", "Image2",
                          "Text22", "Text10", "Text11", "Command2(1)", "Command1(0)"}));
    click(wizard->form5(), QStringLiteral("Command2(1)"));
    choose(*wizard, 3, true);
    QCOMPARE(wizard->form4()->focusWidget(), child<QWidget>(wizard->form4(), "Text1"));
    QCOMPARE(tabChain(wizard->form4()->focusWidget()), (QStringList{"Text1", "Command2(1)"}));
}

// A result screen is read like a page: the two vehicles column by column,
// the inputs, the result box, the link, the table row by row, the buttons
// left to right; each help icon after what it explains.
void KeyboardTest::resultFiguresAreReachedInReadingOrder() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* result = wizard->resultScreen();
    QVERIFY(result);
    QStringList expected{"Text1",  "Text2",     "Text3",   "Text4",     "Text5",
                         "Text6",  "Text7",     "Text8",   "Text9",     "Text10",
                         "Text11", "Text12",    "Text13",  "Image1(0)", "Text14",
                         "Text15", "Text16",    "Text17",  "Label17",   "Text82",
                         "Text83", "Image2(1)", "Label99", "Image4",    "Image3(2)"};
    for (int row = 2; row <= 6; ++row) {
        for (int column = 1; column <= 5; ++column) {
            expected.append(QStringLiteral("Text%1%2").arg(row).arg(column));
        }
    }
    expected.append({"Command3", "Command4", "Command1", "Command2"});
    QStringList chain = tabChain(child<QWidget>(result, "Text1"));
    chain.removeAll(QString()); // the window itself
    QCOMPARE(chain, expected);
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

// Each option is named by its fuel and labelled by the question, "Diesel"
// as well as "Benzin".
void KeyboardTest::fuelOptionsAreNamedByTheirFuel() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QAccessibleInterface* question =
        QAccessible::queryAccessibleInterface(child<QLabel>(&wizard->form1(), "Label2(1)"));
    QCOMPARE(question->text(QAccessible::Name),
             QStringLiteral("Wollen Sie mit einem Benziner oder einem Diesel vergleichen?"));
    const struct {
        catalogue::Comparison comparison;
        const char* name;
    } options[] = {{catalogue::Comparison::Petrol, "Benzin"},
                   {catalogue::Comparison::Diesel, "Diesel"}};
    for (const auto& option : options) {
        QRadioButton* button = wizard->form1().option(option.comparison);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(option.name));
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), question->object());
        QCOMPARE(accessible->state().checked, button->isChecked());
        // A screen reader's "press" chooses the option.
        if (!button->isChecked()) {
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(button->isChecked());
        }
    }
}

// The focus frame shows on whatever has the focus when a window opens, before
// any Tab: the list on Form1, the first figure of Form2, a focused "weiter".
void KeyboardTest::focusShowsFromTheFirstMoment() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QWidget* list = wizard->form1().vehicleList();
    QVERIFY(QTest::qWaitForWindowActive(&wizard->form1()));
    QVERIFY(list->hasFocus());
    const QImage focusedList = list->grab().toImage();
    auto* next = child<QPushButton>(&wizard->form1(), "Command1");
    const QImage unfocusedNext = next->grab().toImage();
    next->setFocus();
    QVERIFY(next->hasFocus());
    QVERIFY(list->grab().toImage() != focusedList);
    QVERIFY(next->grab().toImage() != unfocusedNext);

    choose(*wizard, 0);
    QVERIFY(QTest::qWaitForWindowActive(wizard->form2()));
    auto* vehicle = child<QWidget>(wizard->form2(), "Text1");
    QVERIFY(vehicle->hasFocus());
    const QImage focusedVehicle = vehicle->grab().toImage();
    child<QWidget>(wizard->form2(), "Text6")->setFocus();
    QVERIFY(vehicle->grab().toImage() != focusedVehicle);
}

// ">>>>>>> weiter" and "<<<<<< zurück" show their arrows; a screen reader
// reads the word alone.
void KeyboardTest::buttonsAreReadWithoutArrows() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    const auto name = [](const QWidget* screen, const char* button) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(screen, button))
            ->text(QAccessible::Name);
    };
    QCOMPARE(name(&wizard->form1(), "Command1"), QStringLiteral("weiter"));
    QCOMPARE(text(&wizard->form1(), "Command1"), QStringLiteral(">>>>>>> weiter"));
    choose(*wizard, 0);
    QCOMPARE(name(wizard->form2(), "Command1(0)"), QStringLiteral("weiter"));
    QCOMPARE(name(wizard->form2(), "Command2(1)"), QStringLiteral("zurück"));
    click(wizard->form2(), QStringLiteral("Command2(1)"));
    choose(*wizard, 3);
    QCOMPARE(name(wizard->form5(), "Command1(0)"), QStringLiteral("weiter"));
    QCOMPARE(name(wizard->form5(), "Command2(1)"), QStringLiteral("zurück"));
    click(wizard->form5(), QStringLiteral("Command2(1)"));
    choose(*wizard, 3, true);
    QCOMPARE(name(wizard->form4(), "Command2(1)"), QStringLiteral("zurück"));
}

// Every figure of a result is a Tab stop, labelled by its caption; the
// payback sentence is one text.
void KeyboardTest::resultFiguresAreLabelledByTheirCaptions() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0, true);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* result = wizard->resultScreen();
    QVERIFY(result);
    QCOMPARE(result->objectName(), QStringLiteral("Form33"));
    QVERIFY(QTest::qWaitForWindowActive(result));
    const auto labelOf = [result](const char* field) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(child<QWidget>(result, field));
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->object()->objectName();
    };
    const char* const captioned[][2] = {
        {"Text1", "Label2(7)"},   {"Text9", "Label2(8)"},   {"Text13", "Label3"},
        {"Text14", "Label2(12)"}, {"Text17", "Label2(15)"}, {"Text82", "Label15"},
        {"Text83", "Label16"},    {"Text84", "Label19"},
    };
    for (const auto& [field, caption] : captioned) {
        QCOMPARE(labelOf(field), QString::fromUtf8(caption));
    }
    for (const QTextEdit* figure : result->findChildren<QTextEdit*>()) {
        if (figure->isVisibleTo(result)) {
            QVERIFY2(figure->focusPolicy() & Qt::TabFocus, qPrintable(figure->objectName()));
            QVERIFY2(!figure->accessibleName().isEmpty(), qPrintable(figure->objectName()));
        }
    }
    // A table cell is named by its column and its row.
    QCOMPARE(child<QWidget>(result, "Text43")->accessibleName(),
             QStringLiteral("Verbrauch Diesel in Litern, 3. Jahr"));

    QAccessibleInterface* sentence =
        QAccessible::queryAccessibleInterface(child<QWidget>(result, "Label17"));
    QCOMPARE(sentence->text(QAccessible::Name),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich im %1 Jahr.")
                 .arg(text(result, "Text81")));
    QVERIFY(sentence->state().focusable);
    QVERIFY(sentence->state().focused);
    QVERIFY(!child<QWidget>(result, "Text81")->isVisibleTo(result));
}

// The notice of Form4 has the focus when the screen opens, so that a screen
// reader reads it at once; the screen is a dialog, whose text is read too.
void KeyboardTest::noticeIsReadWhenItOpens() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3, true);
    QVERIFY(QTest::qWaitForWindowActive(wizard->form4()));
    QWidget* notice = child<QWidget>(wizard->form4(), "Text1");
    QCOMPARE(wizard->form4()->focusWidget(), notice);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Hinweis"));
    QVERIFY(accessible->text(QAccessible::Description)
                .startsWith(QStringLiteral("Sie haben sich für eine Umrüstung entschieden")));
    QVERIFY(accessible->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(wizard->form4())->role(), QAccessible::Dialog);
}

// Every window is announced as a window (or a dialog), named by its title,
// not as a "filler".
void KeyboardTest::windowsAreAnnouncedAsWindows() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QList<QPair<QWidget*, QAccessible::Role>> windows{{&wizard->form1(), QAccessible::Window}};
    choose(*wizard, 0);
    windows.append({wizard->form2(), QAccessible::Window});
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    windows.append({wizard->resultScreen(), QAccessible::Window});
    windows.append({wizard->explanations().open(61), QAccessible::Dialog});
    for (const auto& [window, role] : windows) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle());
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
