// The pick list Form2: one list per catalogue mode, and the way to the editors.

#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using konfig_test::KonfigSession;

namespace {

// Reads a combo box's texts in order, including the "NEU erfassen" entry at index 0.
QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

} // namespace

class PickListTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the menu button, the value Label10 must take (1 gas, 2 petrol, 3 diesel),
    // Form2's prompt and the full list. After the fixed first entry, each line appears as "Zeile
    // n:" in catalogue order.
    void listsTheModesCatalogue_data() {
        QTest::addColumn<QByteArray>("menuButton");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("gas") << QByteArray("Command3") << "1"
                             << "Wählen Sie bitte ein Gas-Fahrzeug aus:"
                             << QStringList{"NEU erfassen",
                                            "Zeile 1: Opel Zafira 1.6 CNG",
                                            "Zeile 2: VW Touran EcoFuel",
                                            "Zeile 3: Fiat Punto Natural Power",
                                            "Zeile 4: Mercedes E 200 NGT",
                                            "Zeile 5: Umrüstungskalkulation Umbau eines Benziners"};
        QTest::newRow("petrol") << QByteArray("Command4") << "2"
                                << "Wählen Sie bitte ein Benzin-Fahrzeug aus:"
                                // Each with the gas vehicle it belongs to.
                                << QStringList{
                                       "NEU erfassen",
                                       "Zeile 1: Opel Zafira 1.6  →  Opel Zafira 1.6 CNG",
                                       "Zeile 2: VW Touran 1.6  →  VW Touran EcoFuel",
                                       "Zeile 3: Fiat Punto 1.4  →  Fiat Punto Natural Power",
                                       "Zeile 4: Mercedes E 200  →  Mercedes E 200 NGT",
                                       "Zeile 5: Umrüstungskalkulation Benziner vor dem Umbau  →  "
                                       "Umrüstungskalkulation Umbau eines Benziners"};
        QTest::newRow("diesel") << QByteArray("Command5") << "3"
                                << "Wählen Sie bitte ein Diesel-Fahrzeug aus:"
                                << QStringList{
                                       "NEU erfassen",
                                       "Zeile 1: Opel Zafira 1.9 CDTI  →  Opel Zafira 1.6 CNG",
                                       "Zeile 2: VW Touran 1.9 TDI  →  VW Touran EcoFuel",
                                       "Zeile 3: Mercedes E 220 CDI  →  Mercedes E 200 NGT"};
    }

    void listsTheModesCatalogue() {
        QFETCH(QByteArray, menuButton);
        QFETCH(QString, mode);
        QFETCH(QString, prompt);
        QFETCH(QStringList, list);
        KonfigSession session;
        auto& menu = session.start();
        KonfigSession::click("Form1", menuButton);
        QVERIFY(menu.isHidden());
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label10"))->text(), mode);
        QCOMPARE(KonfigSession::control<QLabel>("Form2", "Label5")->text(), prompt);
        auto* combo = KonfigSession::control<QComboBox>("Form2", "Combo1");
        QCOMPARE(entries(combo), list);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
        // Form2 refuses close() just as Form3 does.
        QVERIFY(!KonfigSession::screen("Form2")->close());
    }

    void emptyCatalogueOffersOnlyANewVehicle() {
        KonfigSession session;
        // Unlike a removed catalogue (see missingCatalogueIsReportedAndTheMenuStays), an empty
        // diesel.txt still opens the list, with only the new-vehicle entry.
        session.writeBytes("diesel.txt", {});
        session.start();
        KonfigSession::click("Form1", "Command5");
        QCOMPARE(entries(KonfigSession::control<QComboBox>("Form2", "Combo1")),
                 QStringList{"NEU erfassen"});
        // Command2 with "NEU erfassen" chosen opens Form5 with an empty Text1 and a hidden
        // Command3. When an existing line is opened, Command3 is visible.
        KonfigSession::click("Form2", "Command2");
        QVERIFY(KonfigSession::screen("Form2")->isHidden());
        QVERIFY(KonfigSession::screen("Form5")->isVisible());
        QVERIFY(KonfigSession::control<QWidget>("Form5", "Command3")->isHidden());
        QVERIFY(KonfigSession::control<QLineEdit>("Form5", "Text1")->text().isEmpty());
    }

    void positionThreeEditsLineThree_data() {
        QTest::addColumn<QByteArray>("menuButton");
        QTest::addColumn<QByteArray>("editor");
        QTest::addColumn<QString>("manufacturer");
        QTest::newRow("gas") << QByteArray("Command3") << QByteArray("Form4") << "Fiat";
        QTest::newRow("petrol") << QByteArray("Command4") << QByteArray("Form5") << "Fiat";
        QTest::newRow("diesel") << QByteArray("Command5") << QByteArray("Form5") << "Mercedes";
    }

    void positionThreeEditsLineThree() {
        QFETCH(QByteArray, menuButton);
        QFETCH(QByteArray, editor);
        QFETCH(QString, manufacturer);
        KonfigSession session;
        session.start();
        session.openEditor(menuButton, 3);
        QCOMPARE(KonfigSession::control<QLineEdit>(editor, "Text1")->text(), manufacturer);
        QVERIFY(KonfigSession::control<QWidget>(editor, "Command3")->isVisible());
    }

    void backReturnsToTheMenuInModeNone() {
        KonfigSession session;
        auto& menu = session.start();
        KonfigSession::click("Form1", "Command4");
        // Command1 leads back: after settle() Form2 is gone, and the mode label is reset to "0".
        KonfigSession::click("Form2", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form2") == nullptr);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label10"))->text(), QStringLiteral("0"));
    }

    void missingCatalogueIsReportedAndTheMenuStays() {
        KonfigSession session;
        // With benzin.txt removed, Form2 is never left on screen, the menu stays visible in mode
        // "0", and the message names the file in German quotation marks.
        session.remove("benzin.txt");
        auto& menu = session.start();
        KonfigSession::click("Form1", "Command4");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form2") == nullptr);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label10"))->text(), QStringLiteral("0"));
        QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("„benzin.txt“")));
    }

    // The editor is built from the files as the list read them; storing over
    // a file that vanished since stores nothing, says which file is gone, and
    // keeps the editor open with what was typed.
    void editorStoresNothingOverAVanishedFile() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command4");
        // gas.txt is removed after the list has read it but before the editor opens, so Form5
        // still opens and only storing meets the missing file.
        session.remove("gas.txt"); // the petrol editor lists the gas vehicles
        const QByteArray petrol = session.bytes("benzin.txt");
        KonfigSession::control<QComboBox>("Form2", "Combo1")->setCurrentIndex(1);
        KonfigSession::click("Form2", "Command2");
        QVERIFY(KonfigSession::screen("Form5")->isVisible());
        // The preset Yes answers the question raised when storing, so the store actually tries to
        // write.
        desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
        KonfigSession::click("Form5", "Command2");
        QVERIFY2(desktop::MessageBox::last().text.contains(QStringLiteral("„gas.txt“")),
                 qPrintable(desktop::MessageBox::last().text));
        QCOMPARE(session.bytes("benzin.txt"), petrol);
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form5")->isVisible());
        QVERIFY(KonfigSession::screen("Form2")->isHidden());
    }

    // The search box keeps the entries whose maker or model holds what is
    // typed, anywhere in it and with umlauts written either way; the first
    // found is chosen, Up and Down choose among them, Enter opens it.
    void searchFindsAnyPartOfTheName_data() {
        // Each row gives a query and the catalogue line numbers expected to remain, in list order.
        // An empty list means only "NEU erfassen" is left.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("middle of a name") << QStringLiteral("uran") << QList<int>{2};
        QTest::newRow("maker and a model's start") << QStringLiteral("Opel Z") << QList<int>{1};
        QTest::newRow("case") << QStringLiteral("mercedes e") << QList<int>{4};
        QTest::newRow("umlaut without its dots") << QStringLiteral("Umrustung") << QList<int>{5};
        QTest::newRow("umlaut as ue") << QStringLiteral("umruestung") << QList<int>{5};
        QTest::newRow("words in any order") << QStringLiteral("z opel") << QList<int>{1};
        QTest::newRow("every word must match") << QStringLiteral("opel trabant") << QList<int>{};
        QTest::newRow("no match") << QStringLiteral("Trabant") << QList<int>{};
    }

    void searchFindsAnyPartOfTheName() {
        QFETCH(QString, query);
        QFETCH(QList<int>, lines);
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command3");
        auto* search = KonfigSession::control<QLineEdit>("Form2", "Text1");
        auto* list = KonfigSession::control<QComboBox>("Form2", "Combo1");
        QCOMPARE(KonfigSession::screen("Form2")->focusWidget(), search);
        QTest::keyClicks(search, query);
        QList<int> listed;
        // Counting starts at 1 to skip "NEU erfassen"; each entry's itemData holds its catalogue
        // line number.
        for (int i = 1; i < list->count(); ++i) {
            listed << list->itemData(i).toInt();
        }
        QCOMPARE(listed, lines);
        QCOMPARE(list->itemText(0), QStringLiteral("NEU erfassen")); // always there
        const auto* found = KonfigSession::control<QLabel>("Form2", "Label7");
        // With no match, index 0 stays current and Label7 quotes the query.
        if (lines.isEmpty()) {
            QCOMPARE(list->currentIndex(), 0);
            QCOMPARE(found->text(), QStringLiteral("Kein Fahrzeug passt zu „%1“.").arg(query));
            // Enter opens no empty new-vehicle editor for a search that found nothing.
            QTest::keyClick(search, Qt::Key_Return);
            KonfigSession::settle();
            QVERIFY(KonfigSession::screen("Form4") == nullptr ||
                    !KonfigSession::screen("Form4")->isVisible());
            QVERIFY(KonfigSession::screen("Form2")->isVisible());
            return;
        }
        if (lines.size() == 1) {
            QVERIFY2(found->text().contains(QStringLiteral(" Fahrzeugen passt; mit ↑ und ↓ "
                                                           "auswählen.")),
                     qPrintable(found->text()));
        }
        // The first match is chosen at once, without any arrow key.
        QCOMPARE(list->currentData().toInt(), lines.first());
        // Up from the first match reaches index 0, "NEU erfassen". Down goes back to the first
        // match, so Return opens an existing gas vehicle in Form4.
        QTest::keyClick(search, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), 0);
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(search, Qt::Key_Return);
        KonfigSession::settle();
        const char* editor = "Form4";
        QVERIFY(KonfigSession::screen(editor)->isVisible());
        QVERIFY(KonfigSession::screen("Form2")->isHidden());
    }

    // Escape in the search box goes back to the menu.
    void escapeGoesBack() {
        KonfigSession session;
        auto& menu = session.start();
        KonfigSession::click("Form1", "Command5");
        // The key goes straight to the search box, which has the focus once Form2 opens.
        QTest::keyClick(KonfigSession::control<QLineEdit>("Form2", "Text1"), Qt::Key_Escape);
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form2") == nullptr);
        QVERIFY(menu.isVisible());
    }

    // The list says which file of which folder it shows.
    void theListNamesItsFileAndFolder() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command4");
        const QString place = KonfigSession::control<QLabel>("Form2", "Label6")->text();
        // Label6 must contain the file name in quotation marks and the session folder's path as
        // given by session.dir().string().
        QVERIFY2(place.contains(QStringLiteral("„benzin.txt“")) &&
                     place.contains(QString::fromStdString(session.dir().string())),
                 qPrintable(place));
    }
};

QTEST_MAIN(PickListTest)
#include "pick_list_test.moc"
