// The petrol and diesel vehicle editor Form5.

#include "desktop/message_box.h"
#include "support/konfig_session.h"
#include "support/temp_file_log.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// Looks the box up on Form5 again on each call, since every test opens a fresh editor.
QLineEdit* box(const char* name) {
    return KonfigSession::control<QLineEdit>("Form5", name);
}
QComboBox* gasChoice() {
    return KonfigSession::control<QComboBox>("Form5", "Combo1");
}

// Queues Yes before clicking Command2 so that the question storing asks is answered, then lets the
// editor close.
void storeWithYes() {
    MessageBox::setNextAnswer(MessageBox::Answer::Yes);
    KonfigSession::click("Form5", "Command2");
    KonfigSession::settle();
}

// "gas.txt" of twelve vehicles and the conversion record on line 13.
QByteArrayList longGasList() {
    QByteArrayList lines;
    for (int i = 1; i <= 12; ++i) {
        lines << "Marke" + QByteArray::number(i) + ";Typ;Erdgas;1000;20000;4;5;6;0;0;0;0;0;0;0;0";
    }
    return lines << konfig_test::gasLines().last();
}

} // namespace

class ComparisonEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void titlesAndFuelFollowTheMode_data() {
        QTest::addColumn<QByteArray>("menuButton");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("liquid");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("petrol") << QByteArray("Command4") << "Benzinfahrzeuge erfassen und ändern"
                                << "Benzin:" << QByteArray("benzin.txt")
                                << QByteArray("Opel;Zafira 1.6;Benzin;1598;21900;0;0;7.6;0;0;0;0;"
                                              "0;0;0;1");
        QTest::newRow("diesel") << QByteArray("Command5") << "Dieselfahrzeuge erfassen und ändern"
                                << "Diesel:" << QByteArray("diesel.txt")
                                << QByteArray("Opel;Zafira 1.9 CDTI;Diesel;1910;21900;0;0;6.4;0;0;"
                                              "0;0;0;0;0;1");
    }

    void titlesAndFuelFollowTheMode() {
        QFETCH(QByteArray, menuButton);
        QFETCH(QString, title);
        QFETCH(QString, liquid);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, line);
        KonfigSession session;
        session.start();
        session.openEditor(menuButton, 1);
        QCOMPARE(KonfigSession::control<QLabel>("Form5", "Label19")->text(), title);
        QCOMPARE(KonfigSession::control<QLabel>("Form5", "Label15")->text(), liquid);
        // close() returns false: the editor refuses to be closed directly while it is open.
        QVERIFY(!KonfigSession::screen("Form5")->close());
        // A price change gives the store something to write; the expected line carries 21900 in
        // its fifth field.
        box("Text4")->setText(QStringLiteral("21900"));
        storeWithYes();
        QCOMPARE(session.lines(file).first(), line);
    }

    void gasReferenceIsTheChosenPosition() {
        KonfigSession session;
        session.write("gas.txt", longGasList());
        session.write("benzin.txt", {"A;a;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;12",
                                     "B;b;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;0"});
        session.start();

        session.openEditor("Command4", 1);
        // 14 entries: "kein" at index 0 plus the 13 gas lines, so each index equals a gas line
        // number.
        QCOMPARE(gasChoice()->count(), 14);
        QCOMPARE(gasChoice()->itemText(0), QStringLiteral("kein"));
        QVERIFY(!gasChoice()->isEditable());
        QCOMPARE(gasChoice()->currentIndex(), 12);
        QCOMPARE(gasChoice()->currentText(), QStringLiteral("Marke12 Typ"));
        // A valid reference carries no "Fehler" in its description.
        QVERIFY(!gasChoice()->accessibleDescription().contains(QStringLiteral("Fehler")));
        // Index 0, "kein", is stored as reference 0.
        gasChoice()->setCurrentIndex(0);
        storeWithYes();

        // "kein" is stored as chosen, and said to be a fault when opened.
        session.openEditor("Command4", 2);
        // The second vehicle references 0, so "kein" is shown and described as a fault.
        QCOMPARE(gasChoice()->currentIndex(), 0);
        QVERIFY2(
            gasChoice()->accessibleDescription().contains(QStringLiteral("keinem Erdgasfahrzeug")),
            qPrintable(gasChoice()->accessibleDescription()));
        // Sets the second vehicle's reference to 12; together with the first store, lines one and
        // two have swapped references.
        gasChoice()->setCurrentIndex(12);
        storeWithYes();
        QCOMPARE(session.lines("benzin.txt"),
                 QByteArrayList({"A;a;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;0",
                                 "B;b;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;12"}));
    }

    // A reference that names no gas line is stored as it was, to the byte.
    void referenceToAMissingGasLineIsShownAndKept_data() {
        QTest::addColumn<QByteArray>("gasRef");
        QTest::addColumn<QString>("shown");
        QTest::newRow("beyond the list") << QByteArray("57") << "Zeile 57 – nicht vorhanden";
        QTest::newRow("beyond an int")
            << QByteArray("99999999999") << "Zeile 99999999999 – nicht vorhanden";
        QTest::newRow("negative") << QByteArray("-1") << "Zeile -1 – nicht vorhanden";
        QTest::newRow("not whole") << QByteArray("3.5") << "Zeile 3.5 – nicht vorhanden";
        // Read as 0 these would show "kein" and store 0, which nobody saw.
        QTest::newRow("no number") << QByteArray("abc") << "„abc“ – keine Zeilennummer";
        QTest::newRow("empty") << QByteArray("") << "leer – keine Zeilennummer";
    }

    void referenceToAMissingGasLineIsShownAndKept() {
        QFETCH(QByteArray, gasRef);
        QFETCH(QString, shown);
        KonfigSession session;
        session.write("benzin.txt", {"A;a;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;" + gasRef,
                                     "B;b;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;" + gasRef});
        session.start();
        session.openEditor("Command4", 1);
        // Seven entries: the usual choices plus one that shows the unusable reference as text.
        QCOMPARE(gasChoice()->count(), 7);
        QCOMPARE(gasChoice()->currentText(), shown);
        // Marked as a fault of the catalogue, with the focus on it.
        QVERIFY2(
            gasChoice()->accessibleDescription().startsWith(QStringLiteral("Fehler im Katalog")),
            qPrintable(gasChoice()->accessibleDescription()));
        QCOMPARE(KonfigSession::screen("Form5")->focusWidget(), gasChoice());
        box("Text4")->setText(QStringLiteral("2"));
        storeWithYes();
        // Only the price changed, to 2; the reference is written back exactly as read, for example
        // "99999999999" unclamped.
        QCOMPARE(session.lines("benzin.txt").first(),
                 "A;a;Benzin;1;2;0;0;7;0;0;0;0;0;0;0;" + gasRef);

        session.openEditor("Command4", 2);
        // Choosing a real entry, index 3, replaces the broken reference with 3.
        gasChoice()->setCurrentIndex(3);
        storeWithYes();
        QCOMPARE(session.lines("benzin.txt").last(), "B;b;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;3");
    }

    void newVehicleLandsWhereItsCatalogueWantsIt_data() {
        QTest::addColumn<QByteArray>("menuButton");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("stored");
        // Petrol: the new line goes in at index 4, in front of the counterpart line.
        QTest::newRow("petrol in front of the counterpart")
            << QByteArray("Command4") << QByteArray("benzin.txt") << 4
            << QByteArray("Dacia;Sandero;Benzin;0;0;0;0;5.5;0;0;0;0;0;0;0;3");
        // Diesel: the new line is appended at index 3, after the three existing lines.
        QTest::newRow("diesel at the end")
            << QByteArray("Command5") << QByteArray("diesel.txt") << 3
            << QByteArray("Dacia;Sandero;Diesel;0;0;0;0;5.5;0;0;0;0;0;0;0;3");
    }

    void newVehicleLandsWhereItsCatalogueWantsIt() {
        QFETCH(QByteArray, menuButton);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QByteArray, stored);
        KonfigSession session;
        session.start();
        const QByteArrayList before = session.lines(file);
        // Position 0 opens an empty editor for a new vehicle, so there is nothing to delete and
        // Command3 is hidden.
        session.openEditor(menuButton, 0);
        QVERIFY(KonfigSession::control<QWidget>("Form5", "Command3")->isHidden());
        QCOMPARE(gasChoice()->currentIndex(), 0);
        box("Text1")->setText(QStringLiteral("Dacia"));
        KonfigSession::control<QPlainTextEdit>("Form5", "Text2")->setPlainText("Sandero");
        box("Text8")->setText(QStringLiteral("5,5"));
        gasChoice()->setCurrentIndex(3);
        KonfigSession::click("Form5", "Command2");
        // Storing a new vehicle asks no question, so the last box recorded has no title.
        QVERIFY(MessageBox::last().title.isEmpty());
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form5") == nullptr);
        // Back to the list, with the new vehicle chosen.
        QVERIFY(KonfigSession::screen("Form2")->isVisible());
        // The list's item data is one more than the insertion index: petrol inserted at index 4 is
        // chosen as 5.
        QCOMPARE(KonfigSession::control<QComboBox>("Form2", "Combo1")->currentData().toInt(),
                 line + 1);
        QByteArrayList expected = before;
        // Inserting the stored line at that index must give the whole new file.
        expected.insert(line, stored);
        QCOMPARE(session.lines(file), expected);
    }

    void deleteMovesLaterLinesUpAndKeepsReferences() {
        KonfigSession session;
        session.start();
        const QByteArray gasBefore = session.bytes("gas.txt");
        session.openEditor("Command4", 2);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        // Yes is queued for the delete question, which names the make and type of vehicle 2.
        KonfigSession::click("Form5", "Command3");
        QCOMPARE(
            MessageBox::last().text,
            QStringLiteral("Möchten Sie das Benzinfahrzeug „VW Touran 1.6“ wirklich löschen?"));
        QByteArrayList petrol = konfig_test::petrolLines();
        petrol.removeAt(1);
        // The later lines move up by one, and gas.txt stays byte-for-byte unchanged.
        QCOMPARE(session.lines("benzin.txt"), petrol);
        QCOMPARE(session.bytes("gas.txt"), gasBefore);
    }

    // Storing goes through "zwi1.dat", deleting through "zwi.dat", in both modes.
    void rewritesGoThroughTheirTemporaryFile_data() {
        QTest::addColumn<QByteArray>("menuButton");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("temporaryFile");
        QTest::newRow("petrol, store over")
            << QByteArray("Command4") << 1 << QByteArray("Command2") << "zwi1.dat:Benzin";
        QTest::newRow("petrol, new")
            << QByteArray("Command4") << 0 << QByteArray("Command2") << "zwi1.dat:Benzin";
        QTest::newRow("petrol, delete")
            << QByteArray("Command4") << 2 << QByteArray("Command3") << "zwi.dat:Benzin";
        QTest::newRow("diesel, store over")
            << QByteArray("Command5") << 1 << QByteArray("Command2") << "zwi1.dat:Diesel";
        QTest::newRow("diesel, new")
            << QByteArray("Command5") << 0 << QByteArray("Command2") << "zwi1.dat:Diesel";
        QTest::newRow("diesel, delete")
            << QByteArray("Command5") << 2 << QByteArray("Command3") << "zwi.dat:Diesel";
    }

    void rewritesGoThroughTheirTemporaryFile() {
        QFETCH(QByteArray, menuButton);
        QFETCH(int, position);
        QFETCH(QByteArray, button);
        QFETCH(QString, temporaryFile);
        KonfigSession session;
        session.start();
        session.openEditor(menuButton, position);
        // A new vehicle needs a make and a type. Otherwise the price is changed and Yes is queued,
        // which answers either the overwrite question or the delete question.
        if (position == 0) {
            box("Text1")->setText(QStringLiteral("Neu"));
            KonfigSession::control<QPlainTextEdit>("Form5", "Text2")->setPlainText("Typ");
        } else {
            box("Text4")->setText(QStringLiteral("19999")); // a change to store
            MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        }
        // The log starts only after the editor is open, so it records only the temporary files the
        // click uses, as "file:mode".
        konfig_test::TempFileLog log(session.dir());
        KonfigSession::click("Form5", button);
        QCOMPARE(log.names(), QStringList{temporaryFile});
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form5") == nullptr);
        QVERIFY(KonfigSession::screen("Form2")->isVisible());
    }

    void counterpartOfTheConversionRecordIsProtected() {
        KonfigSession session;
        session.start();
        session.openEditor("Command4", 5);
        QVERIFY(KonfigSession::control<QWidget>("Form5", "Command3")->isHidden());
        QVERIFY(box("Text1")->isReadOnly());
        QVERIFY(KonfigSession::control<QPlainTextEdit>("Form5", "Text2")->isReadOnly());
        QCOMPARE(gasChoice()->currentIndex(), 5);
    }

    void answeringNoWritesNothing_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("overwrite, No") << QByteArray("Command2");
        QTest::newRow("delete, No") << QByteArray("Command3");
        QTest::newRow("Abbrechen, discard No") << QByteArray("Command1");
    }

    // No to any question (discarding the changes included) leaves the editor
    // open with what was typed, and writes nothing.
    void answeringNoWritesNothing() {
        QFETCH(QByteArray, button);
        KonfigSession session;
        session.start();
        const QByteArray before = session.bytes("diesel.txt");
        session.openEditor("Command5", 2);
        box("Text4")->setText(QStringLiteral("1"));
        // The same No answers whichever question the button asks: overwrite, delete or discard.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        KonfigSession::click("Form5", button);
        KonfigSession::settle();
        QCOMPARE(session.bytes("diesel.txt"), before);
        QVERIFY(KonfigSession::screen("Form5")->isVisible());
        QCOMPARE(box("Text4")->text(), QStringLiteral("1"));
        // The menu's Label10 still reads "3" when nothing was written.
        QCOMPARE(session.menu().findChild<QLabel*>(QStringLiteral("Label10"))->text(),
                 QStringLiteral("3"));
    }

    void refusedEntryNamesTheFieldAndWritesNothing() {
        KonfigSession session;
        session.start();
        const QByteArray before = session.bytes("diesel.txt");
        session.openEditor("Command5", 1);
        // "6;4" contains the field separator, so storing is refused and names „Verbrauch Diesel“.
        box("Text8")->setText(QStringLiteral("6;4"));
        storeWithYes();
        QVERIFY2(MessageBox::last().text.contains(QStringLiteral("„Verbrauch Diesel“")),
                 qPrintable(MessageBox::last().text));
        QCOMPARE(session.bytes("diesel.txt"), before);
        QVERIFY(KonfigSession::screen("Form5")->isVisible());
    }
};

QTEST_MAIN(ComparisonEditorTest)
#include "comparison_editor_test.moc"
