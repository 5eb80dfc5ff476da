// The maintainer's jobs by keyboard alone, on the real screens: every key
// goes to the control that has the focus on the window shown, as a
// maintainer presses it. Each job counts the keys it takes besides the
// typing itself (Tab, Enter, Escape, the arrows, and two for answering a
// question with "Ja": Shift+Tab and Enter); the README gives the counts.

#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QApplication>
#include <QTest>

#include <functional>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// The konfig window the maintainer sees now (one at a time), active as the
// window the keyboard types into.
QWidget* shownScreen() {
    KonfigSession::settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("konfig::KonfigWindow") && window->isVisible()) {
            if (!window->isActiveWindow()) {
                window->activateWindow();
                if (!QTest::qWaitForWindowActive(window)) {
                    qWarning("%s is not active", qPrintable(window->objectName()));
                }
            }
            return window;
        }
    }
    return nullptr;
}

QWidget* focused() {
    QWidget* screen = shownScreen();
    if (screen == nullptr) {
        return nullptr;
    }
    return screen->focusWidget() != nullptr ? screen->focusWidget() : screen;
}

class Keyboard {
  public:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focused();
        QVERIFY(target != nullptr);
        QTest::keyClick(target, key, modifiers);
        ++keys_;
    }
    void tab(int times = 1) {
        for (int i = 0; i < times; ++i) {
            press(Qt::Key_Tab);
        }
    }
    void type(const QString& text) {
        QWidget* target = focused();
        QVERIFY(target != nullptr);
        QTest::keyClicks(target, text);
    }
    // Typed into the box that has the focus, then Tab to the next.
    void fill(const QStringList& texts) {
        for (const QString& text : texts) {
            type(text);
            tab();
        }
    }
    // The next question is answered "Ja" (No is its default button).
    void answerYes() {
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        keys_ += 2;
    }
    int keys() const { return keys_; }

  private:
    int keys_ = 0;
};

// The shown window's name; with the last message, should it not be the one expected.
QString screenName() {
    QWidget* screen = shownScreen();
    const QString name = screen != nullptr ? screen->objectName() : QString();
    if (!MessageBox::shown().isEmpty()) {
        qInfo("on %s after: %s", qPrintable(name), qPrintable(MessageBox::last().text));
    }
    return name;
}

} // namespace

class KeyboardJobsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    // A gas vehicle with its petrol and its diesel model, from the menu on.
    void newGasVehicleWithBothComparisonVehicles() {
        KonfigSession session;
        session.start();
        Keyboard keyboard;
        keyboard.tab(); // "Erdgas-Fahrzeuge"
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form2"));
        keyboard.press(Qt::Key_Return); // "NEU erfassen" is chosen
        QCOMPARE(screenName(), QStringLiteral("Form4"));
        keyboard.fill({"Nordlicht", "Blitz CNG", "1399", "24990", "50", "4,6", "5,1"});
        keyboard.type(QStringLiteral("6,9"));
        keyboard.tab();                 // "Benzinfahrzeug anlegen"
        keyboard.press(Qt::Key_Return); // stores the gas vehicle first
        QCOMPARE(screenName(), QStringLiteral("Form5"));
        keyboard.fill({"Nordlicht", "Blitz 1.4", "1390", "21990"});
        keyboard.tab(2); // the gas consumptions of a petrol car stay 0
        keyboard.type(QStringLiteral("6,2"));
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form4"));
        keyboard.press(Qt::Key_Return); // "Dieselfahrzeug anlegen" has the focus
        QCOMPARE(screenName(), QStringLiteral("Form5"));
        keyboard.fill({"Nordlicht", "Blitz 1.6 TDI", "1598", "23490"});
        keyboard.tab(2);
        keyboard.type(QStringLiteral("4,8"));
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form4"));

        QCOMPARE(session.lines("gas.txt")[4],
                 QByteArray("Nordlicht;Blitz CNG;Erdgas;1399;24990;4.6;5.1;6.9;0;0;0;0;0;0;50;0"));
        QCOMPARE(session.lines("benzin.txt")[4],
                 QByteArray("Nordlicht;Blitz 1.4;Benzin;1390;21990;0;0;6.2;0;0;0;0;0;0;0;5"));
        QCOMPARE(session.lines("diesel.txt").last(),
                 QByteArray("Nordlicht;Blitz 1.6 TDI;Diesel;1598;23490;0;0;4.8;0;0;0;0;0;0;0;5"));
        qInfo("new gas vehicle with both comparison vehicles: %d keys", keyboard.keys());
    }

    // A price changed: the vehicle found by part of its name.
    void editAPrice() {
        KonfigSession session;
        session.start();
        Keyboard keyboard;
        keyboard.tab();
        keyboard.press(Qt::Key_Return);
        keyboard.type(QStringLiteral("punto"));
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form4"));
        keyboard.tab(); // from "Hubraum", the first box open for typing, to "Preis"
        keyboard.type(QStringLiteral("16490"));
        keyboard.answerYes();
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form2"));
        QVERIFY(
            session.lines("gas.txt")[2].startsWith("Fiat;Punto Natural Power;Erdgas;1368;16490;"));
        qInfo("edit a price: %d keys", keyboard.keys());
    }

    void deleteAVehicle() {
        KonfigSession session;
        session.start();
        Keyboard keyboard;
        keyboard.tab(3); // "Diesel-Fahrzeuge"
        keyboard.press(Qt::Key_Return);
        keyboard.type(QStringLiteral("touran"));
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form5"));
        // Back from "Hubraum" past the locked names and the buttons' row end.
        for (int i = 0; i < 5; ++i) {
            keyboard.press(Qt::Key_Backtab);
        }
        QCOMPARE(focused()->objectName(), QStringLiteral("Command3"));
        keyboard.answerYes();
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form2"));
        QByteArrayList diesel = konfig_test::dieselLines();
        diesel.removeAt(1);
        QCOMPARE(session.lines("diesel.txt"), diesel);
        qInfo("delete a vehicle: %d keys", keyboard.keys());
    }

    void fuelPrices() {
        KonfigSession session;
        session.start();
        Keyboard keyboard;
        keyboard.press(Qt::Key_Return); // "Kraftstoffpreise" has the focus
        QCOMPARE(screenName(), QStringLiteral("Form3"));
        keyboard.fill({"1,09", "0,99", "1,69"});
        keyboard.type(QStringLiteral("1,59"));
        keyboard.press(Qt::Key_Return);
        QCOMPARE(screenName(), QStringLiteral("Form1"));
        QCOMPARE(session.bytes("kraftstoff.txt"), QByteArray("1.09;0.99;1.69;1.59;2026-12-01\r\n"));
        qInfo("fuel prices: %d keys", keyboard.keys());
    }
};

QTEST_MAIN(KeyboardJobsTest)
#include "keyboard_jobs_test.moc"
