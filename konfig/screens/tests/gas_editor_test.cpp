// The gas vehicle editor Form4 and its combined rewrites of the three vehicle
// catalogues.

#include "desktop/message_box.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/rewrite/step_hook.h"
#include "support/konfig_session.h"
#include "support/temp_file_log.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

QLineEdit* box(const char* name) {
    return KonfigSession::control<QLineEdit>("Form4", name);
}
QPlainTextEdit* modelBox() {
    return KonfigSession::control<QPlainTextEdit>("Form4", "Text2");
}

struct Catalogues {
    QByteArray gas;
    QByteArray petrol;
    QByteArray diesel;
    bool operator==(const Catalogues&) const = default;
};

Catalogues catalogues(const KonfigSession& session) {
    return {session.bytes("gas.txt"), session.bytes("benzin.txt"), session.bytes("diesel.txt")};
}

// The gas_ref field of every line of a comparison file.
QByteArrayList references(const KonfigSession& session, const char* file) {
    QByteArrayList refs;
    for (const auto& line : session.lines(file)) {
        refs << line.mid(line.lastIndexOf(';') + 1);
    }
    return refs;
}

// A new vehicle needs a maker and a model before anything else is stored.
void nameNewVehicle() {
    box("Text1")->setText(QStringLiteral("Neu"));
    modelBox()->setPlainText(QStringLiteral("Typ"));
}

// The editor closed, and the pick list shown again with line `line` chosen
// (any line when -1).
bool editorGoneAndListBack(int line = -1) {
    KonfigSession::settle();
    QWidget* list = KonfigSession::screen("Form2");
    return KonfigSession::screen("Form4") == nullptr && list != nullptr && list->isVisible() &&
           (line < 0 ||
            KonfigSession::control<QComboBox>("Form2", "Combo1")->currentData().toInt() == line);
}

// Makes the rewrite with the given number (1 = the first of this action) fail
// at its rename, as if the folder refused it.
int renamesLeft = 0;
int refuseNthRename(rewrite::testing::Step step) {
    if (step == rewrite::testing::Step::Rename && --renamesLeft == 0) {
        return EACCES;
    }
    return 0;
}

// Refuses the second rename, and blocks the way back of the first rewrite: a
// folder takes the name of its temporary file "zwi1.dat".
std::filesystem::path blockedFolder;
int refuseSecondRenameAndItsRestore(rewrite::testing::Step step) {
    if (step == rewrite::testing::Step::Rename && --renamesLeft == 0) {
        std::filesystem::create_directory(blockedFolder / "zwi1.dat");
        return EACCES;
    }
    return 0;
}

} // namespace

class GasEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void showsAStoredVehicleWithLockedNames() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 1);
        QVERIFY(KonfigSession::screen("Form2")->isHidden());
        QVERIFY(!KonfigSession::screen("Form4")->close());
        QCOMPARE(box("Text1")->text(), QStringLiteral("Opel"));
        QCOMPARE(modelBox()->toPlainText(), QStringLiteral("Zafira 1.6 CNG"));
        QVERIFY(box("Text1")->isReadOnly());
        QVERIFY(modelBox()->isReadOnly());
        QCOMPARE(box("Text3")->text(), QStringLiteral("1598"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("23450"));
        QCOMPARE(box("Text5")->text(), QStringLiteral("250"));
        QCOMPARE(box("Text6")->text(), QStringLiteral("4,9"));
        QCOMPARE(box("Text7")->text(), QStringLiteral("5,6"));
        QCOMPARE(box("Text8")->text(), QStringLiteral("7,4"));
        QVERIFY(KonfigSession::control<QWidget>("Form4", "Command3")->isVisible());
    }

    void newVehicleGoesInFrontOfTheConversionRecord() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 0);
        QVERIFY(KonfigSession::control<QWidget>("Form4", "Command3")->isHidden());
        QCOMPARE(box("Text3")->text(), QStringLiteral("0000"));
        QVERIFY(box("Text5")->text().isEmpty());
        QVERIFY(!box("Text1")->isReadOnly() && !modelBox()->isReadOnly());
        box("Text1")->setText(QStringLiteral(" Škoda "));
        QTest::keyClicks(modelBox(), QStringLiteral("Octavia G-TEC"));
        KonfigSession::click("Form4", "Command2");
        QVERIFY(MessageBox::last().title.isEmpty()); // no question for a new vehicle
        QVERIFY(editorGoneAndListBack(5));           // the new vehicle chosen

        QByteArrayList gas = konfig_test::gasLines();
        // The untouched boxes 0000, 00000 and 0,0 are numbers, written as the
        // catalogue writes numbers.
        gas.insert(4, "\x8A"
                      "koda;Octavia G-TEC;Erdgas;0;0;0;0;0;0;0;0;0;0;0;0;0");
        QCOMPARE(session.lines("gas.txt"), gas);
        QCOMPARE(references(session, "benzin.txt"), QByteArrayList({"1", "2", "3", "4", "6"}));
        QCOMPARE(session.lines("diesel.txt"), konfig_test::dieselLines());
    }

    void storingOverALineReplacesItInPlace() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 2);
        box("Text4")->setText(QStringLiteral(" 27.500 "));
        box("Text5")->setText(QStringLiteral("120,50"));
        box("Text6")->setText(QStringLiteral("5,5"));
        box("Text7")->setText(QStringLiteral("5,4"));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command2");
        QCOMPARE(MessageBox::last().title, QStringLiteral("Überschreiben"));
        QCOMPARE(MessageBox::last().text,
                 QStringLiteral("Möchten Sie das Erdgasfahrzeug „VW Touran EcoFuel“ wirklich "
                                "überschreiben?"));
        QVERIFY(editorGoneAndListBack(2));

        QByteArrayList gas = konfig_test::gasLines();
        gas[1] = "VW;Touran EcoFuel;Erdgas;1390;27500;5.5;5.4;7.1;0;0;0;0;0;0;120.5;0";
        QCOMPARE(session.lines("gas.txt"), gas);
        QCOMPARE(session.lines("benzin.txt"), konfig_test::petrolLines());

        // What was typed is what is read back, cents included.
        session.openEditor("Command3", 2);
        QCOMPARE(box("Text4")->text(), QStringLiteral("27500"));
        QCOMPARE(box("Text5")->text(), QStringLiteral("120,5"));
        QCOMPARE(box("Text6")->text(), QStringLiteral("5,5"));
    }

    // A price the calculator could not read, or one with cents, never reaches
    // the file: the maintainer is told which field, and the editor stays open.
    void entriesThatAreNoNumberAreRefusedNamingTheField_data() {
        QTest::addColumn<QByteArray>("boxName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("price in words")
            << QByteArray("Text4") << QStringLiteral("zwanzigtausend")
            << QStringLiteral(
                   "Bitte geben Sie bei „Preis“ eine ganze Zahl von 0 bis 2.000.000\u00A0€ "
                   "ein.\n\n„zwanzigtausend“ lässt sich nicht als Zahl lesen.\n\nEs "
                   "wurde nichts gespeichert.");
        QTest::newRow("price with cents")
            << QByteArray("Text4") << QStringLiteral("23450,50")
            << QStringLiteral(
                   "Bitte geben Sie bei „Preis“ eine ganze Zahl von 0 bis 2.000.000\u00A0€ "
                   "ein, ohne Nachkommastellen.\n\n„23450,50“ hat "
                   "Nachkommastellen.\n\nEs wurde nichts gespeichert.");
        QTest::newRow("maintenance with a unit")
            << QByteArray("Text5") << QStringLiteral("120 Euro")
            << QStringLiteral("Bitte geben Sie bei „Wartungsmehrkosten“ eine Zahl von -9.999,99 "
                              "bis 9.999,99\u00A0€ ein, mit Komma für Nachkommastellen (z. B. "
                              "0,85).\n\n„120 Euro“ lässt sich nicht als Zahl lesen.\n\nEs wurde "
                              "nichts gespeichert.");
    }

    void entriesThatAreNoNumberAreRefusedNamingTheField() {
        QFETCH(QByteArray, boxName);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        KonfigSession session;
        session.start();
        const Catalogues before = catalogues(session);
        for (const int selection : {1, 0}) {
            session.openEditor("Command3", selection);
            if (selection == 0) {
                nameNewVehicle();
            }
            box(boxName.constData())->setText(entry);
            MessageBox::clearShown();
            MessageBox::setNextAnswer(MessageBox::Answer::Yes);
            KonfigSession::click("Form4", "Command2");
            QCOMPARE(MessageBox::last().text, message);
            QVERIFY(KonfigSession::screen("Form4")->isVisible());
            QVERIFY(catalogues(session) == before);
            KonfigSession::click("Form4", "Command1");
            KonfigSession::settle();
        }
    }

    void conversionRecordCannotBeDeletedOrRenamed() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 5);
        QVERIFY(KonfigSession::control<QWidget>("Form4", "Command3")->isHidden());
        QVERIFY(box("Text1")->isReadOnly());
        QVERIFY(modelBox()->isReadOnly());
        box("Text5")->setText(QStringLiteral("175"));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command2");
        QByteArrayList gas = konfig_test::gasLines();
        // The consumption 8.0 was shown as 8 and is stored so.
        gas[4].replace(";8.0;", ";8;").replace(";150;0", ";175;0");
        QCOMPARE(session.lines("gas.txt"), gas);
    }

    void deletingRenumbersBothComparisonFiles() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 2);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command3");
        QCOMPARE(MessageBox::last().title, QStringLiteral("Löschen"));
        // The question names the petrol and diesel models that lose their gas vehicle.
        QCOMPARE(MessageBox::last().text,
                 QStringLiteral("Möchten Sie das Erdgasfahrzeug „VW Touran EcoFuel“ wirklich "
                                "löschen?\n\nDas Benzinfahrzeug „VW Touran 1.6“ und das "
                                "Dieselfahrzeug „VW Touran 1.9 TDI“ verlieren ihre Zuordnung zu "
                                "diesem Erdgasfahrzeug."));
        QVERIFY(editorGoneAndListBack(2)); // the vehicle now on the deleted one's line
        QByteArrayList gas = konfig_test::gasLines();
        gas.removeAt(1);
        QCOMPARE(session.lines("gas.txt"), gas);
        QCOMPARE(references(session, "benzin.txt"), QByteArrayList({"1", "0", "2", "3", "4"}));
        QCOMPARE(references(session, "diesel.txt"), QByteArrayList({"1", "0", "3"}));
    }

    // gas.txt through "zwi1.dat", the references of "benzin.txt" through
    // "zwi2.dat" and of "diesel.txt" through "zwi3.dat"; every file of a joint
    // change is written before the first rename, so each rename still sees the
    // temporary files of the renames behind it. A file whose references stay
    // (no diesel model of the conversion record) is not rewritten.
    void rewritesGoThroughTheirTemporaryFilesInOrder_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QStringList>("temporaryFiles");
        QTest::newRow("store over line 2")
            << 2 << QByteArray("Command2") << QStringList{"zwi1.dat:Erdgas"};
        QTest::newRow("store a new vehicle")
            << 0 << QByteArray("Command2") << QStringList{"zwi1.dat+zwi2.dat", "zwi2.dat:Benzin"};
        QTest::newRow("delete line 2")
            << 2 << QByteArray("Command3")
            << QStringList{"zwi1.dat+zwi2.dat+zwi3.dat", "zwi2.dat+zwi3.dat", "zwi3.dat:Diesel"};
    }

    void rewritesGoThroughTheirTemporaryFilesInOrder() {
        QFETCH(int, position);
        QFETCH(QByteArray, button);
        QFETCH(QStringList, temporaryFiles);
        KonfigSession session;
        session.start();
        session.openEditor("Command3", position);
        if (position == 0) {
            nameNewVehicle();
        } else {
            box("Text4")->setText(QStringLiteral("19999")); // a change to store
            MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        }
        konfig_test::TempFileLog log(session.dir());
        KonfigSession::click("Form4", button);
        QCOMPARE(log.names(), temporaryFiles);
        QVERIFY(editorGoneAndListBack());
    }

    void answeringNoChangesNothing_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("overwrite") << QByteArray("Command2");
        QTest::newRow("delete") << QByteArray("Command3");
    }

    void answeringNoChangesNothing() {
        QFETCH(QByteArray, button);
        KonfigSession session;
        session.start();
        const Catalogues before = catalogues(session);
        session.openEditor("Command3", 3);
        box("Text4")->setText(QStringLiteral("1"));
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        KonfigSession::click("Form4", button);
        QVERIFY(!MessageBox::last().title.isEmpty());
        QVERIFY(catalogues(session) == before);
        QVERIFY(KonfigSession::screen("Form4")->isVisible());
    }

    // "Abbrechen" asks before typed changes are lost, and leads back to the
    // list with the vehicle still chosen; without changes it does not ask.
    void cancelAsksBeforeDiscardingAndLeadsBackToTheList() {
        KonfigSession session;
        auto& menu = session.start();
        const Catalogues before = catalogues(session);
        session.openEditor("Command3", 1);
        KonfigSession::click("Form4", "Command1");
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(editorGoneAndListBack(1));
        session.openEditor("Command3", 1);
        box("Text4")->setText(QStringLiteral("1"));
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        KonfigSession::click("Form4", "Command1");
        QCOMPARE(MessageBox::last().title, QStringLiteral("Abbrechen"));
        QCOMPARE(MessageBox::last().text, QStringLiteral("Änderungen verwerfen?"));
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form4")->isVisible());
        QCOMPARE(box("Text4")->text(), QStringLiteral("1"));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command1");
        QVERIFY(editorGoneAndListBack(1));
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label10"))->text(), QStringLiteral("1"));
        QVERIFY(catalogues(session) == before);
    }

    void refusedEntryNamesTheFieldAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("boxName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("field");
        QTest::newRow("separator") << QByteArray("Text1") << "Opel;GmbH"
                                   << "„Hersteller“";
        QTest::newRow("line break") << QByteArray("Text2") << "Zafira\nTourer"
                                    << "„Fahrzeugtyp“";
        QTest::newRow("separator in maintenance") << QByteArray("Text5") << "1;2"
                                                  << "„Wartungsmehrkosten“";
        QTest::newRow("no Windows-1252 character") << QByteArray("Text1") << "Opel ✓"
                                                   << "„Hersteller“";
    }

    void refusedEntryNamesTheFieldAndWritesNothing() {
        QFETCH(QByteArray, boxName);
        QFETCH(QString, entry);
        QFETCH(QString, field);
        KonfigSession session;
        session.start();
        const Catalogues before = catalogues(session);
        session.openEditor("Command3", 0);
        nameNewVehicle();
        if (boxName == "Text2") {
            modelBox()->setPlainText(entry);
        } else {
            box(boxName)->setText(entry);
        }
        KonfigSession::click("Form4", "Command2");
        QVERIFY2(MessageBox::last().text.contains(field), qPrintable(MessageBox::last().text));
        QVERIFY(catalogues(session) == before);
        QVERIFY(KonfigSession::screen("Form4")->isVisible());
    }

    // A failure in a later rewrite of a combined action takes the earlier ones
    // back, so no gas_ref points at the wrong vehicle.
    void failedRewriteLeavesAllCataloguesAsTheyWere_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("failingRename");
        QTest::addColumn<QString>("file");
        QTest::newRow("new vehicle, gas.txt") << QByteArray("Command2") << 1 << "„gas.txt“";
        QTest::newRow("new vehicle, benzin.txt") << QByteArray("Command2") << 2 << "„benzin.txt“";
        QTest::newRow("new vehicle, diesel.txt") << QByteArray("Command2") << 3 << "„diesel.txt“";
        QTest::newRow("delete, benzin.txt") << QByteArray("Command3") << 2 << "„benzin.txt“";
        QTest::newRow("delete, diesel.txt") << QByteArray("Command3") << 3 << "„diesel.txt“";
    }

    void failedRewriteLeavesAllCataloguesAsTheyWere() {
        QFETCH(QByteArray, button);
        QFETCH(int, failingRename);
        QFETCH(QString, file);
        KonfigSession session;
        // A diesel model of the conversion record, so that its reference moves too.
        session.write("diesel.txt", konfig_test::dieselLines()
                                        << "Umr\xFCstungskalkulation;Diesel;Diesel;0;0;0;0;6;0;0;0;"
                                           "0;0;0;0;5");
        session.start();
        const Catalogues before = catalogues(session);
        const bool isNew = button == "Command2";
        session.openEditor("Command3", isNew ? 0 : 2);
        if (isNew) {
            nameNewVehicle();
        }
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        renamesLeft = failingRename;
        rewrite::testing::set_step_hook(refuseNthRename);
        KonfigSession::click("Form4", button);
        rewrite::testing::set_step_hook(nullptr);
        const QString message = MessageBox::last().text;
        QVERIFY2(message.contains(file) && message.contains(QStringLiteral("keine Berechtigung")),
                 qPrintable(message));
        QVERIFY(catalogues(session) == before);
        QVERIFY(KonfigSession::screen("Form4")->isVisible());
    }

    // The way back fails too: the message says so, and the catalogue is made
    // whole when konfig next opens it.
    void failedRestoreIsNotReportedAsNothingChanged() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 0);
        nameNewVehicle();
        blockedFolder = session.dir();
        renamesLeft = 2;
        rewrite::testing::set_step_hook(refuseSecondRenameAndItsRestore);
        KonfigSession::click("Form4", "Command2");
        rewrite::testing::set_step_hook(nullptr);
        const QString message = MessageBox::last().text;
        QVERIFY2(message.contains(QStringLiteral("nicht zurückgesetzt werden")) &&
                     message.contains(QStringLiteral("beim nächsten Öffnen")) &&
                     !message.contains(QStringLiteral("nichts geändert")),
                 qPrintable(message));
        QVERIFY(KonfigSession::screen("Form4")->isVisible());
        std::filesystem::remove(session.dir() / "zwi1.dat");
        rewrite::recover_catalogue(session.dir());
        QCOMPARE(session.lines("gas.txt").size(), konfig_test::gasLines().size() + 1);
        QCOMPARE(references(session, "benzin.txt"), QByteArrayList({"1", "2", "3", "4", "6"}));
    }

    // Another program changed a catalogue file since the pick list read it:
    // nothing is stored over it. The check comes before the overwrite
    // question; the editor reads the catalogue afresh, finds its vehicle on
    // its new line, keeps what was typed and says what changed, and storing
    // (or deleting) again works on the vehicle where it stands now.
    void changedCatalogueKeepsTheEntriesToStoreAgain_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("store over") << QByteArray("Command2");
        QTest::newRow("delete") << QByteArray("Command3");
    }

    void changedCatalogueKeepsTheEntriesToStoreAgain() {
        QFETCH(QByteArray, button);
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 3);                        // Fiat
        session.write("gas.txt", konfig_test::gasLines().mid(1)); // line 1 goes
        Catalogues before = catalogues(session);
        box("Text4")->setText(QStringLiteral("19999"));
        MessageBox::clearShown();
        KonfigSession::click("Form4", button);
        const QString message = MessageBox::last().text;
        QCOMPARE(MessageBox::shown().size(), 1); // not asked first
        QVERIFY2(message.contains(QStringLiteral("„gas.txt“")) &&
                     message.contains(QStringLiteral("geändert")) &&
                     message.contains(QStringLiteral("steht jetzt in Zeile 2")),
                 qPrintable(message));
        QVERIFY(catalogues(session) == before);
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form4")->isVisible());
        QCOMPARE(box("Text4")->text(), QStringLiteral("19999"));

        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", button);
        QByteArrayList gas = konfig_test::gasLines().mid(1);
        if (button == "Command2") {
            gas[1] = "Fiat;Punto Natural Power;Erdgas;1368;19999;4.3;4.9;6.2;0;0;0;0;0;0;0;0";
        } else {
            gas.removeAt(1);
        }
        QCOMPARE(session.lines("gas.txt"), gas);
        QVERIFY(editorGoneAndListBack(2));
    }

    // A vehicle gone from the catalogue meanwhile: the entries stay, and
    // storing them makes it a new vehicle again.
    void aVehicleGoneMeanwhileIsStoredAsANewOne() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 3); // Fiat
        QByteArrayList gas = konfig_test::gasLines();
        gas.removeAt(2);
        session.write("gas.txt", gas);
        box("Text4")->setText(QStringLiteral("17500"));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command2");
        QVERIFY2(MessageBox::last().text.contains(QStringLiteral("steht nicht mehr")),
                 qPrintable(MessageBox::last().text));
        QCOMPARE(session.lines("gas.txt"), gas);
        QVERIFY(!box("Text1")->isReadOnly());
        KonfigSession::click("Form4", "Command2");
        gas.insert(3, "Fiat;Punto Natural Power;Erdgas;1368;17500;4.3;4.9;6.2;0;0;0;0;0;0;0;0");
        QCOMPARE(session.lines("gas.txt"), gas);
        QVERIFY(editorGoneAndListBack(4));
    }

    // A new vehicle whose every box was typed: a refused save keeps them all.
    void aRefusedSaveKeepsEveryTypedEntry() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 0);
        const QStringList typed{"Nordlicht", "Blitz CNG", "1399", "24990",
                                "75,5",      "4,6",       "5,1",  "6,9"};
        const char* boxes[] = {"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
        box("Text1")->setText(typed[0]);
        modelBox()->setPlainText(typed[1]);
        for (int i = 1; i < 7; ++i) {
            box(boxes[i])->setText(typed[i + 1]);
        }
        // Another program adds a petrol vehicle meanwhile.
        session.write("benzin.txt", konfig_test::petrolLines()
                                        << "Neu;Auto;Benzin;1;1;0;0;1;0;0;0;0;0;0;0;0");
        KonfigSession::click("Form4", "Command2");
        QVERIFY2(MessageBox::last().text.contains(QStringLiteral("„benzin.txt“")),
                 qPrintable(MessageBox::last().text));
        QCOMPARE(box("Text1")->text(), typed[0]);
        QCOMPARE(modelBox()->toPlainText(), typed[1]);
        for (int i = 1; i < 7; ++i) {
            QCOMPARE(box(boxes[i])->text(), typed[i + 1]);
        }
        KonfigSession::click("Form4", "Command2");
        QCOMPARE(
            session.lines("gas.txt")[4],
            QByteArray("Nordlicht;Blitz CNG;Erdgas;1399;24990;4.6;5.1;6.9;0;0;0;0;0;0;75.5;0"));
        QVERIFY(editorGoneAndListBack(5));
    }

    // The gas editor names its petrol and diesel vehicles; a button opens
    // one, and the maintainer comes back to the gas vehicle afterwards.
    void showsAndOpensItsComparisonVehicles() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 2); // VW: petrol and diesel line 2
        auto* petrol = KonfigSession::control<QLabel>("Form4", "Label20");
        auto* diesel = KonfigSession::control<QLabel>("Form4", "Label21");
        QCOMPARE(petrol->text(), QStringLiteral("VW Touran 1.6 (Zeile 2)"));
        QCOMPARE(diesel->text(), QStringLiteral("VW Touran 1.9 TDI (Zeile 2)"));
        auto* open = KonfigSession::control<QPushButton>("Form4", "Command4");
        QCOMPARE(open->text(), QStringLiteral("Benzinfahrzeug öffnen"));
        KonfigSession::click("Form4", "Command4");
        KonfigSession::settle();
        QCOMPARE(KonfigSession::control<QLineEdit>("Form5", "Text1")->text(), QStringLiteral("VW"));
        QCOMPARE(KonfigSession::control<QLabel>("Form5", "Label19")->text(),
                 QStringLiteral("Benzinfahrzeuge erfassen und ändern"));
        KonfigSession::click("Form5", "Command1");
        KonfigSession::settle();
        QCOMPARE(box("Text1")->text(), QStringLiteral("VW"));
        QCOMPARE(session.menu().findChild<QLabel*>(QStringLiteral("Label10"))->text(),
                 QStringLiteral("1"));
        // The keyboard goes on to the diesel vehicle's button.
        QCOMPARE(KonfigSession::screen("Form4")->focusWidget(),
                 KonfigSession::control<QWidget>("Form4", "Command5"));
    }

    // A missing comparison vehicle is created with this gas vehicle chosen;
    // stored, it shows in the gas editor.
    void createsAMissingComparisonVehicleForThisGasVehicle() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 3); // Fiat: no diesel model
        QCOMPARE(KonfigSession::control<QLabel>("Form4", "Label21")->text(),
                 QStringLiteral("keines"));
        QCOMPARE(KonfigSession::control<QPushButton>("Form4", "Command5")->text(),
                 QStringLiteral("Dieselfahrzeug anlegen"));
        KonfigSession::click("Form4", "Command5");
        KonfigSession::settle();
        QVERIFY(KonfigSession::control<QWidget>("Form5", "Command3")->isHidden()); // a new one
        QCOMPARE(KonfigSession::control<QComboBox>("Form5", "Combo1")->currentIndex(), 3);
        KonfigSession::control<QLineEdit>("Form5", "Text1")->setText(QStringLiteral("Fiat"));
        KonfigSession::control<QPlainTextEdit>("Form5", "Text2")->setPlainText("Punto 1.3 JTD");
        KonfigSession::click("Form5", "Command2");
        KonfigSession::settle();
        QCOMPARE(session.lines("diesel.txt").last(),
                 QByteArray("Fiat;Punto 1.3 JTD;Diesel;0;0;0;0;0;0;0;0;0;0;0;0;3"));
        QCOMPARE(KonfigSession::control<QLabel>("Form4", "Label21")->text(),
                 QStringLiteral("Fiat Punto 1.3 JTD (Zeile 4)"));
        QCOMPARE(KonfigSession::control<QPushButton>("Form4", "Command5")->text(),
                 QStringLiteral("Dieselfahrzeug öffnen"));
    }

    // A new gas vehicle is stored before its comparison vehicle is created,
    // which then belongs to it.
    void aNewGasVehicleIsStoredBeforeItsComparisonVehicle() {
        KonfigSession session;
        session.start();
        session.openEditor("Command3", 0);
        QCOMPARE(KonfigSession::control<QLabel>("Form4", "Label20")->text(),
                 QStringLiteral("keines"));
        nameNewVehicle();
        KonfigSession::click("Form4", "Command4");
        KonfigSession::settle();
        QCOMPARE(session.lines("gas.txt")[4],
                 QByteArray("Neu;Typ;Erdgas;0;0;0;0;0;0;0;0;0;0;0;0;0"));
        QCOMPARE(KonfigSession::control<QComboBox>("Form5", "Combo1")->currentText(),
                 QStringLiteral("Neu Typ"));
        QCOMPARE(KonfigSession::control<QComboBox>("Form5", "Combo1")->currentIndex(), 5);
        // Abbrechen leads back to the gas vehicle, now stored on line 5.
        KonfigSession::click("Form5", "Command1");
        KonfigSession::settle();
        QCOMPARE(box("Text1")->text(), QStringLiteral("Neu"));
        QVERIFY(box("Text1")->isReadOnly());
        QVERIFY(KonfigSession::control<QWidget>("Form4", "Command3")->isVisible());
    }
};

QTEST_MAIN(GasEditorTest)
#include "gas_editor_test.moc"
