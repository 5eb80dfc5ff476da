// The menu Form1 and the fuel-price editor Form3.

#include "desktop/message_box.h"
#include "konfig/rewrite/step_hook.h"
#include "konfig/screens/start.h"
#include "support/konfig_session.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cerrno>

using konfig_test::KonfigSession;

namespace {

// Looks up Form3's price box by the object name "Text" followed by i, so i runs from 1 to 4. Both
// helpers below use the result directly, so Form3 must already be open when either of them runs.
QLineEdit* priceBox(int i) {
    return KonfigSession::control<QLineEdit>("Form3", QByteArray("Text") + QByteArray::number(i));
}

// Collects the texts of boxes 1 to 4 in that order, so comparing against a four-element list
// checks both the values and which box holds each one.
QStringList shownPrices() {
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
        shown << priceBox(i)->text();
    }
    return shown;
}

// Fills box i from entries[i - 1], so entries must hold at least four strings; any extra entries
// are ignored.
void enterPrices(const QStringList& entries) {
    for (int i = 1; i <= 4; ++i) {
        priceBox(i)->setText(entries[i - 1]);
    }
}

} // namespace

class MenuAndFuelPricesTest : public QObject {
    Q_OBJECT

  private slots:
    // A started session alone must show Form1 with its title and a close box. Its hidden mode
    // label Label10 must read "0", the value the other tests expect whenever the menu is in no
    // mode.
    void menuStartsInModeNoneWithTheCommonLook() {
        KonfigSession session;
        auto& menu = session.start();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("Kalvaro – Katalogpflege"));
        QVERIFY(menu.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        auto* mode = KonfigSession::control<QLabel>("Form1", "Label10");
        QVERIFY(mode != nullptr);
        QCOMPARE(mode->text(), QStringLiteral("0"));
        QVERIFY(mode->isHidden());
        // Each row pairs a button's object name with the caption it must show. Command2 opens the
        // fuel-price editor and Command1 ends the program, as the tests below rely on.
        const char* captions[][2] = {{"Command2", "Kraftstoffpreise"},
                                     {"Command3", "Erdgas-Fahrzeuge"},
                                     {"Command4", "Benzin-Fahrzeuge"},
                                     {"Command5", "Diesel-Fahrzeuge"},
                                     {"Command1", "Beenden"}};
        for (const auto& [name, caption] : captions) {
            auto* button = KonfigSession::control<QAbstractButton>("Form1", name);
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), QString::fromUtf8(caption));
        }
        // The panel: light yellow inside an amber border.
        auto* panel = menu.findChild<QWidget*>(QStringLiteral("panel"));
        QCOMPARE(konfig_test::colourAt(panel, {0, 0}), QColor(255, 194, 13));
        QCOMPARE(konfig_test::colourAt(panel, {4, 4}), QColor(255, 255, 203));
    }

    // Command2 on the menu opens Form3 and hides the menu but leaves the mode label at "0". A
    // false return from close(), with the window still visible, shows that the editor refuses to
    // be closed that way.
    void fuelPriceEditorHasNoCloseBoxAndRefusesClosing() {
        KonfigSession session;
        auto& menu = session.start();
        KonfigSession::click("Form1", "Command2");
        QWidget* prices = KonfigSession::screen("Form3");
        QVERIFY(prices != nullptr && prices->isVisible());
        QVERIFY(menu.isHidden());
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label10"))->text(), QStringLiteral("0"));
        QVERIFY(!prices->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!prices->close());
        QVERIFY(prices->isVisible());
        // The prices from the session's prepared kraftstoff.txt are shown with decimal commas in
        // boxes 1 to 4.
        QCOMPARE(shownPrices(), QStringList({"0,85", "0,72", "1,15", "0,99"}));
    }

    // The prices read the same with and without their day behind them; the
    // day, or that it is unknown, stands under them, and storing puts today's
    // day in its place.
    void theDayOfThePricesIsShownAndStoredWithThem_data() {
        // The two rows differ only in whether a fifth field with the day follows the four prices.
        // Both rows must show the same prices; only the first line of Label5 changes.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shownDay");
        QTest::newRow("four fields") << QByteArray("1.55;1.49;1.74;1.65")
                                     << QStringLiteral("Stand der Kraftstoffpreise unbekannt.");
        QTest::newRow("with the day") << QByteArray("1.55;1.49;1.74;1.65;2024-12-31")
                                      << QStringLiteral("Kraftstoffpreise vom 31. Dezember 2024.");
    }

    void theDayOfThePricesIsShownAndStoredWithThem() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shownDay);
        KonfigSession session;
        // The file is written before start(), so Form3 reads this line when it opens.
        session.writeBytes("kraftstoff.txt", line + "\r\n");
        session.start();
        KonfigSession::click("Form1", "Command2");
        QCOMPARE(shownPrices(), QStringList({"1,55", "1,49", "1,74", "1,65"}));
        const QString day = KonfigSession::control<QLabel>("Form3", "Label5")->text();
        // Label5 holds at least two lines: the state of the stored day, a newline, and then the
        // note about storing with today's day. Only the start and the end are checked.
        QVERIFY2(day.startsWith(shownDay + QLatin1Char('\n')) &&
                     day.endsWith(QStringLiteral("mit dem heutigen Datum, dem 1. Dezember 2026.")),
                 qPrintable(day));
        // Command2 on Form3 stores the prices. The commas become dots again, and the fifth field
        // is always today's day, whether the file had one before or not.
        KonfigSession::click("Form3", "Command2");
        QCOMPARE(session.bytes("kraftstoff.txt"), QByteArray("1.55;1.49;1.74;1.65;2026-12-01\r\n"));
    }

    // Each row gives what is typed into boxes 1 to 4, the stored prices before the day field, and
    // what the boxes show when reopened. For example, ",9" is stored as "0.9" and shown again as
    // "0,9", and the blanks around " 1,05" are dropped.
    void storesAndShowsAgain_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("shownAgain");
        QTest::newRow("decimal commas")
            << QStringList{"0,85", "0,72", "1,15", "0,99"} << QByteArray("0.85;0.72;1.15;0.99")
            << QStringList{"0,85", "0,72", "1,15", "0,99"};
        QTest::newRow("leading comma and blanks")
            << QStringList{",9", " 1,05", "1,5 ", "2"} << QByteArray("0.9;1.05;1.5;2")
            << QStringList{"0,9", "1,05", "1,5", "2"};
        // The edges of what the calculator's price fields take.
        QTest::newRow("edges") << QStringList{"0", "5", "0,001", "4,999"}
                               << QByteArray("0;5;0.001;4.999")
                               << QStringList{"0", "5", "0,001", "4,999"};
    }

    void storesAndShowsAgain() {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, line);
        QFETCH(QStringList, shownAgain);
        KonfigSession session;
        auto& menu = session.start();
        KonfigSession::click("Form1", "Command2");
        enterPrices(entries);
        KonfigSession::click("Form3", "Command2");
        // settle() lets pending events run, and the check that Form3 no longer exists depends on
        // that.
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form3") == nullptr);
        QVERIFY(menu.isVisible());
        // The stored line is the four prices, then konfig_test::kTodayField, then CRLF.
        QCOMPARE(session.bytes("kraftstoff.txt"), line + konfig_test::kTodayField + "\r\n");

        // Reopening the editor reads the file just written, so shownAgain checks the round trip
        // from the screen to the file and back.
        KonfigSession::click("Form1", "Command2");
        QCOMPARE(shownPrices(), shownAgain);
    }

    void cancelWritesNothing() {
        KonfigSession session;
        auto& menu = session.start();
        const QByteArray before = session.bytes("kraftstoff.txt");
        KonfigSession::click("Form1", "Command2");
        enterPrices({"9", "9", "9", "9"});
        // The preset Yes answers the discard question that typed prices raise; the file must stay
        // byte for byte as it was before.
        desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes); // discard them
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form3") == nullptr);
        QVERIFY(menu.isVisible());
        QCOMPARE(session.bytes("kraftstoff.txt"), before);
    }

    // Another program changed the prices since the screen read them: nothing
    // is stored over them, the maintainer reads what the file holds now, the
    // typed prices stay, and storing again stores them.
    void changedPriceFileIsReportedAndTheTypedPricesKept() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command2");
        // The file is written after Form3 has read it, so the file now differs from what the
        // editor was built from, and the store must notice that.
        session.writeBytes("kraftstoff.txt", "1.5;1.4;1.3;1.2\r\n");
        enterPrices({"2", "2,1", "2,2", "2,3"});
        KonfigSession::click("Form3", "Command2");
        const QString message = desktop::MessageBox::last().text;
        // The message must say the file changed and list its current prices with decimal commas,
        // joined by ", " and " und ", with the euro sign after the last one.
        QVERIFY2(message.contains(QStringLiteral("geändert")) &&
                     message.contains(QStringLiteral("1,5, 1,4, 1,3 und 1,2 €")),
                 qPrintable(message));
        QCOMPARE(session.bytes("kraftstoff.txt"), QByteArray("1.5;1.4;1.3;1.2\r\n"));
        QCOMPARE(shownPrices(), QStringList({"2", "2,1", "2,2", "2,3"}));
        QVERIFY(KonfigSession::screen("Form3")->isVisible());
        // The second store is not refused again, so after the report the changed file counts as
        // the one the editor read.
        KonfigSession::click("Form3", "Command2");
        QCOMPARE(session.bytes("kraftstoff.txt"), QByteArray("2;2.1;2.2;2.3;2026-12-01\r\n"));
    }

    // "Abbrechen" after a change asks first; No keeps the typed price.
    void cancelAsksBeforeDiscardingTypedPrices() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command2");
        KonfigSession::click("Form3", "Command1");
        // With nothing typed, Command1 raises no question at all.
        QVERIFY(desktop::MessageBox::shown().isEmpty());
        KonfigSession::settle();
        KonfigSession::click("Form1", "Command2");
        // Changing a single box is enough to make Command1 ask before closing.
        priceBox(1)->setText(QStringLiteral("1,11"));
        desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::No);
        KonfigSession::click("Form3", "Command1");
        QCOMPARE(desktop::MessageBox::last().text, QStringLiteral("Änderungen verwerfen?"));
        QCOMPARE(priceBox(1)->text(), QStringLiteral("1,11"));
        desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form3") == nullptr);
        QVERIFY(session.menu().isVisible());
    }

    // One maintainer at a time: a second konfig on the same folder says that
    // the catalogue is being edited, by which process, and does not start.
    void secondKonfigOnTheSameFolderEnds() {
        KonfigSession session;
        session.start();
        // Clearing the recorded messages means a message left over from the first start cannot
        // satisfy the check below.
        desktop::MessageBox::clearShown();
        // A second konfig::start on the folder the first session holds must return nullptr. Its
        // message names this process's own pid, because both starts run in this test process.
        QVERIFY(konfig::start(session.dir()) == nullptr);
        const QString message = desktop::MessageBox::last().text;
        QVERIFY2(message.contains(QStringLiteral("wird gerade mit konfig bearbeitet")) &&
                     message.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(message));
    }

    // The "missing" row removes the file and the "empty" row leaves it at zero bytes. Both cases
    // must be reported by file name and show four prices of "0,00".
    void missingOrEmptyPriceFileIsReportedAndCanBeWrittenAnew_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << true;
        QTest::newRow("empty") << false;
    }

    void missingOrEmptyPriceFileIsReportedAndCanBeWrittenAnew() {
        QFETCH(bool, missing);
        KonfigSession session;
        if (missing) {
            session.remove("kraftstoff.txt");
        } else {
            session.writeBytes("kraftstoff.txt", {});
        }
        session.start();
        KonfigSession::click("Form1", "Command2");
        QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("kraftstoff.txt")));
        QCOMPARE(shownPrices(), QStringList({"0,00", "0,00", "0,00", "0,00"}));
        priceBox(3)->setText(QStringLiteral("1,59"));
        KonfigSession::click("Form3", "Command2");
        // The untouched "0,00" boxes are stored as "0", next to the one typed price.
        QCOMPARE(session.bytes("kraftstoff.txt"), QByteArray("0;0;1.59;0;2026-12-01\r\n"));
    }

    // Each row gives a box, the text typed into it, and a part of the message that must appear.
    // The expected messages tie box 1 to H-Gas per kg, box 2 to L-Gas, box 3 to Benzin per litre
    // and box 4 to Diesel per litre.
    void refusedEntryNamesTheFieldAndWritesNothing_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("field");
        QTest::newRow("separator")
            << 2 << QStringLiteral("0;72") << QStringLiteral("„Preis L-Gas“ darf weder");
        // "≈" cannot be written in Windows-1252, the encoding this check is about.
        QTest::newRow("no Windows-1252 character")
            << 4 << QStringLiteral("0,99 ≈")
            << QStringLiteral("„Preis Diesel“ enthält ein Zeichen");
        // Today's entries are numbers as the input screens read them, or a message.
        const QString noNumber = QStringLiteral(
            "Bitte geben Sie bei „%1“ eine Zahl von 0 bis 5\u00A0€\u00A0je\u00A0%2 ein, mit Komma "
            "für Nachkommastellen (z. B. 0,85).\n\n„%3“ lässt sich nicht als Zahl "
            "lesen.\n\nEs wurde nichts gespeichert.");
        QTest::newRow("letters") << 1 << QStringLiteral("abc")
                                 << noNumber.arg("Preis H-Gas", "kg", "abc");
        // An empty box gets its own message, without the part about not being readable as a
        // number.
        QTest::newRow("empty") << 3 << QString()
                               << QStringLiteral("Bitte geben Sie bei „Preis Benzin“ einen Wert "
                                                 "von 0 bis 5\u00A0€\u00A0je\u00A0Liter ein.");
        QTest::newRow("two commas")
            << 4 << QStringLiteral("0,9,9") << noNumber.arg("Preis Diesel", "Liter", "0,9,9");
        // 5,01 lies just above 5, the upper edge that storesAndShowsAgain accepts.
        QTest::newRow("above the range")
            << 1 << QStringLiteral("5,01")
            << QStringLiteral("„5,01“ liegt außerhalb dieses Bereichs.");
    }

    void refusedEntryNamesTheFieldAndWritesNothing() {
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, field);
        KonfigSession session;
        session.start();
        const QByteArray before = session.bytes("kraftstoff.txt");
        KonfigSession::click("Form1", "Command2");
        priceBox(box)->setText(entry);
        KonfigSession::click("Form3", "Command2");
        QVERIFY2(desktop::MessageBox::last().text.contains(field),
                 qPrintable(desktop::MessageBox::last().text));
        // Besides the message, a refused entry must leave the file unchanged and the editor open.
        QCOMPARE(session.bytes("kraftstoff.txt"), before);
        QVERIFY(KonfigSession::screen("Form3")->isVisible());
        // The refused box has the focus, its text chosen to be typed over.
        QCOMPARE(KonfigSession::screen("Form3")->focusWidget(), priceBox(box));
        QCOMPARE(priceBox(box)->selectedText(), entry);
    }

    void failedRewriteIsReportedAndTheEditorStaysOpen() {
        KonfigSession session;
        session.start();
        const QByteArray before = session.bytes("kraftstoff.txt");
        KonfigSession::click("Form1", "Command2");
        priceBox(1)->setText(QStringLiteral("2"));
        // The hook returns EACCES for the Rename step and 0 for every other step, so only the
        // rename fails. The message must report that as missing permission.
        rewrite::testing::set_step_hook([](rewrite::testing::Step step) {
            return step == rewrite::testing::Step::Rename ? EACCES : 0;
        });
        KonfigSession::click("Form3", "Command2");
        // The hook is reset right after the click so that it cannot affect the checks below.
        rewrite::testing::set_step_hook(nullptr);
        const QString message = desktop::MessageBox::last().text;
        QVERIFY2(message.contains(QStringLiteral("kraftstoff.txt")) &&
                     message.contains(QStringLiteral("keine Berechtigung")),
                 qPrintable(message));
        // The failed rename must leave the old bytes of the file in place, and the typed price
        // must stay in its box.
        QCOMPARE(session.bytes("kraftstoff.txt"), before);
        QVERIFY(KonfigSession::screen("Form3")->isVisible());
        QCOMPARE(priceBox(1)->text(), QStringLiteral("2"));
    }

    // The program ends either through the Beenden button or through the window's close box; both
    // ways must leave the event loop with code 0.
    void endingTheProgram_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Beenden") << false;
        QTest::newRow("close box") << true;
    }

    void endingTheProgram() {
        QFETCH(bool, closeBox);
        KonfigSession session;
        auto& menu = session.start();
        // The end is triggered from a zero timer because quitting only takes effect once exec() is
        // running the loop.
        QTimer::singleShot(0, &menu, [&menu, closeBox] {
            if (closeBox) {
                menu.close();
            } else {
                KonfigSession::click("Form1", "Command1");
            }
        });
        // As a fallback, exit(1) after five seconds ends a loop that never quits, so the QCOMPARE
        // fails instead of the test hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(menu.isHidden());
    }
};

QTEST_MAIN(MenuAndFuelPricesTest)
#include "menu_and_fuel_prices_test.moc"
