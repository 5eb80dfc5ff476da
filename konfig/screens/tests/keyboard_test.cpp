// konfig by keyboard alone and with a screen reader: Enter presses the
// focused button on every screen, Escape is "Abbrechen" in the editors and
// the fuel-price screen, Tab runs through each screen from top to bottom, and
// every box and list is named by its label.

#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// The names of the controls Tab reaches on `screen`, starting from its first.
QStringList tabChain(QWidget* screen) {
    QWidget* first = screen->nextInFocusChain();
    while (first != screen && !(first->focusPolicy() & Qt::TabFocus && first->isVisible())) {
        first = first->nextInFocusChain();
    }
    QStringList names;
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisible() && widget->isEnabled()) {
            names.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != first && names.size() < 100);
    return names;
}

// Tab order as the maintainer sees it, from the screen's first focusable control.
QStringList tabOrder(const char* screenName) {
    QWidget* screen = KonfigSession::screen(screenName);
    return screen == nullptr ? QStringList() : tabChain(screen);
}

void pressEnterOn(const char* screenName, const char* buttonName) {
    auto* button = KonfigSession::control<QPushButton>(screenName, buttonName);
    QVERIFY(button != nullptr);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
}

// The name a screen reader gives each text box and list of the screen.
QMap<QString, QString> accessibleNames(const char* screenName) {
    QMap<QString, QString> names;
    QWidget* screen = KonfigSession::screen(screenName);
    if (screen == nullptr) {
        return names;
    }
    const auto inputs = screen->findChildren<QWidget*>();
    for (QWidget* input : inputs) {
        if (qobject_cast<QLineEdit*>(input) || qobject_cast<QPlainTextEdit*>(input) ||
            qobject_cast<QComboBox*>(input)) {
            if (input->parentWidget() && qobject_cast<QComboBox*>(input->parentWidget())) {
                continue; // a list's own parts
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
            QString name = accessible ? accessible->text(QAccessible::Name) : QString();
            // On Linux a list's name is its entry; its label comes as a relation.
            if (accessible && qobject_cast<QComboBox*>(input)) {
                name.clear();
                for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
                    name = label->text(QAccessible::Name);
                }
            }
            names.insert(input->objectName(), name);
        }
    }
    return names;
}

using Names = QMap<QString, QString>;

// What a screen reader says for a button of a loaded screen.
QString spokenButton(const char* screenName, const char* buttonName) {
    auto* button = KonfigSession::control<QPushButton>(screenName, buttonName);
    QAccessibleInterface* accessible =
        button == nullptr ? nullptr : QAccessible::queryAccessibleInterface(button);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    void enterPressesTheFocusedButtonOnEveryScreen() {
        KonfigSession session;
        session.start();
        pressEnterOn("Form1", "Command2"); // Kraftstoffpreise
        QVERIFY(KonfigSession::screen("Form3"));
        pressEnterOn("Form3", "Command1"); // Abbrechen
        KonfigSession::settle();
        QVERIFY(!KonfigSession::screen("Form3"));
        pressEnterOn("Form1", "Command4"); // Benzin-Fahrzeuge
        QVERIFY(KonfigSession::screen("Form2"));
        KonfigSession::control<QComboBox>("Form2", "Combo1")->setCurrentIndex(1);
        pressEnterOn("Form2", "Command2"); // weiter
        QVERIFY(KonfigSession::screen("Form5"));
        // Abspeichern asks first; the quiet box answers No.
        pressEnterOn("Form5", "Command2");
        QCOMPARE(MessageBox::last().text,
                 QStringLiteral("Möchten Sie das Benzinfahrzeug „Opel Zafira 1.6“ wirklich "
                                "überschreiben?"));
        pressEnterOn("Form5", "Command3");
        QCOMPARE(MessageBox::last().text,
                 QStringLiteral("Möchten Sie das Benzinfahrzeug „Opel Zafira 1.6“ wirklich "
                                "löschen?"));
        pressEnterOn("Form5", "Command1");
        KonfigSession::settle();
        QVERIFY(!KonfigSession::screen("Form5"));
        QVERIFY(KonfigSession::screen("Form2")->isVisible()); // back to the list
        pressEnterOn("Form2", "Command1");
        KonfigSession::settle();
        QVERIFY(session.menu().isVisible());
        pressEnterOn("Form1", "Command3"); // Erdgas-Fahrzeuge
        pressEnterOn("Form2", "Command1"); // zurück
        KonfigSession::settle();
        QVERIFY(!KonfigSession::screen("Form2"));
        QVERIFY(session.menu().isVisible());
    }

    void escapeCancelsEditorsAndFuelPrices() {
        KonfigSession session;
        const QByteArray prices = (session.start(), session.bytes("kraftstoff.txt"));
        KonfigSession::click("Form1", "Command2");
        auto* field = KonfigSession::control<QWidget>("Form3", "Text1");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("9"));
        // A typed price is discarded only after the question.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(MessageBox::last().text, QStringLiteral("Änderungen verwerfen?"));
        MessageBox::clearShown();
        KonfigSession::settle();
        QVERIFY(!KonfigSession::screen("Form3"));
        QCOMPARE(session.bytes("kraftstoff.txt"), prices);

        for (const char* menuButton : {"Command3", "Command4", "Command5"}) {
            const char* editor = QByteArray(menuButton) == "Command3" ? "Form4" : "Form5";
            session.openEditor(menuButton, 1);
            for (const char* focused : {"Text1", "Text2", "Text6", "Command2"}) {
                QWidget* where = KonfigSession::control<QWidget>(editor, focused);
                QVERIFY2(where != nullptr, focused);
                where->setFocus();
                QTest::keyClick(where, Qt::Key_Escape);
                KonfigSession::settle();
                QVERIFY2(!KonfigSession::screen(editor), focused);
                // Back to the list; Escape there goes back to the menu.
                QVERIFY(KonfigSession::screen("Form2")->isVisible());
                if (QByteArray(focused) != "Command2") {
                    session.openEditor(menuButton, 1);
                }
            }
        }
        QWidget* list = KonfigSession::screen("Form2");
        QTest::keyClick(list->focusWidget(), Qt::Key_Escape);
        KonfigSession::settle();
        QVERIFY(session.menu().isVisible());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void tabRunsFromTopToBottom() {
        KonfigSession session;
        session.start();
        QCOMPARE(tabOrder("Form1"), (QStringList{"Command2", "Command3", "Command4", "Command5",
                                                 "Command6", "Command1"}));
        KonfigSession::click("Form1", "Command2");
        QCOMPARE(tabOrder("Form3"),
                 (QStringList{"Text1", "Text2", "Text3", "Text4", "Command2", "Command1"}));
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        KonfigSession::click("Form1", "Command3");
        QCOMPARE(tabOrder("Form2"), (QStringList{"Text1", "Combo1", "Command1", "Command2"}));
        KonfigSession::control<QComboBox>("Form2", "Combo1")->setCurrentIndex(1);
        KonfigSession::click("Form2", "Command2");
        QCOMPARE(tabOrder("Form4"), (QStringList{"Text1", "Text2", "Text3", "Text4", "Text5",
                                                 "Text6", "Text7", "Text8", "Command4", "Command5",
                                                 "Command3", "Command2", "Command1"}));
        KonfigSession::click("Form4", "Command1");
        KonfigSession::settle();
        session.openEditor("Command5", 1);
        QCOMPARE(tabOrder("Form5"),
                 (QStringList{"Text1", "Text2", "Text3", "Text4", "Text6", "Text7", "Text8",
                              "Combo1", "Command3", "Command2", "Command1"}));
    }

    // The arrow signs of "weiter" and "zurück" are drawn for the eye; a
    // screen reader says the word alone.
    void arrowButtonsAreReadAsTheirWord() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command3");
        QCOMPARE(spokenButton("Form2", "Command1"), QStringLiteral("zurück"));
        QCOMPARE(spokenButton("Form2", "Command2"), QStringLiteral("weiter"));
        KonfigSession::backToMenu();
        KonfigSession::settle();
        KonfigSession::click("Form1", "Command6");
        QCOMPARE(spokenButton("Form6", "Command1"), QStringLiteral("zurück"));
    }

    // A screen reader names every box by its field with the unit, so that
    // "H-Gas" as a price per kg and as a consumption per 100 km are told apart.
    void everyBoxIsNamedByItsFieldWithTheUnit() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command2");
        QCOMPARE(accessibleNames("Form3"), (Names{{"Text1", "Preis H-Gas in € je kg"},
                                                  {"Text2", "Preis L-Gas in € je kg"},
                                                  {"Text3", "Preis Benzin in € je Liter"},
                                                  {"Text4", "Preis Diesel in € je Liter"}}));
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        KonfigSession::click("Form1", "Command3");
        QCOMPARE(accessibleNames("Form2").value("Combo1"),
                 QStringLiteral("Wählen Sie bitte ein Gas-Fahrzeug aus:"));
        KonfigSession::click("Form2", "Command2");
        const Names shared{{"Text1", "Hersteller"},
                           {"Text2", "Fahrzeugtyp"},
                           {"Text3", "Hubraum in ccm"},
                           {"Text4", "Preis in €"},
                           {"Text6", "Verbrauch H-Gas in kg je 100 km"},
                           {"Text7", "Verbrauch L-Gas in kg je 100 km"}};
        Names gas = shared;
        gas.insert({{"Text5", "Wartungsmehrkosten in €"},
                    {"Text8", "Verbrauch Benzin in Liter je 100 km"}});
        QCOMPARE(accessibleNames("Form4"), gas);
        KonfigSession::click("Form4", "Command1");
        KonfigSession::settle();
        session.openEditor("Command5", 1);
        Names diesel = shared;
        diesel.insert(
            {{"Text8", "Verbrauch Diesel in Liter je 100 km"}, {"Combo1", "Vergleichsfahrzeug:"}});
        QCOMPARE(accessibleNames("Form5"), diesel);
        auto* gasVehicles = KonfigSession::control<QComboBox>("Form5", "Combo1");
        QVERIFY(gasVehicles->accessibleDescription().contains(QStringLiteral("Erdgasfahrzeug")));
        KonfigSession::click("Form5", "Command1");
        KonfigSession::settle();
        // The conversion counterpart's price is the conversion cost.
        session.openEditor("Command4", 5);
        QCOMPARE(accessibleNames("Form5").value("Text4"), QStringLiteral("Umrüstkosten in €"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
