// "Katalog prüfen" and `konfig --pruefen`: every problem of a faulty
// catalogue, by file and line, in the window and on standard output; a row
// of the window opens what it names, and the list is checked afresh after.

#include "catalogue/catalogue_check.h"
#include "desktop/look.h"
#include "desktop/message_box.h"
#include "support/konfig_session.h"
#include "testsupport/faulty_catalogues.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

// Lets QTest::addColumn and QFETCH carry a whole FaultyCatalogue in a QVariant; without this
// declaration the data-driven test below would not compile.
Q_DECLARE_METATYPE(testsupport::FaultyCatalogue)

namespace {

// Converts each line in order; an empty vector gives an empty list, so the file is written with no
// lines at all.
QByteArrayList bytes(const std::vector<std::string>& lines) {
    QByteArrayList list;
    for (const std::string& line : lines) {
        list << QByteArray::fromStdString(line);
    }
    return list;
}

// Writes all four catalogue files first and then removes every file named in catalogue.missing, so
// a catalogue can lack a file that the steps above just wrote. The fuel prices are one string and
// become a single line.
void write(KonfigSession& session, const testsupport::FaultyCatalogue& catalogue) {
    session.write("gas.txt", bytes(catalogue.files.gas));
    session.write("benzin.txt", bytes(catalogue.files.petrol));
    session.write("diesel.txt", bytes(catalogue.files.diesel));
    session.write("kraftstoff.txt", {QByteArray::fromStdString(catalogue.files.fuel_prices)});
    for (const std::string& file : catalogue.missing) {
        session.remove(file.c_str());
    }
}

// Looks the table up again on every call instead of keeping a pointer, because tests come back to
// the list after an editor has closed and the list has been checked afresh.
QTableWidget* problemList() {
    return KonfigSession::control<QTableWidget>("Form6", "List1");
}

// "Katalog prüfen", then "Öffnen" on its only problem.
void openTheOnlyProblem() {
    KonfigSession::click("Form1", "Command6");
    // A failing QCOMPARE here returns from this helper only; the test is still marked failed, but
    // its caller goes on to the next step.
    QCOMPARE(problemList()->rowCount(), 1);
    KonfigSession::click("Form6", "Command2");
}

// What a screen reader says of a control besides its name.
QString spokenDescription(QWidget* widget) {
    // queryAccessibleInterface can return null; that case gives an empty string, which later
    // checks read as "no mark".
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Description);
}

// The installed way a script runs it: konfig with --pruefen, without any
// display to connect to.
struct Run {
    // True only if the process ended within the 30-second wait; otherwise the exit code and the
    // captured output say nothing.
    bool finished;
    int exitCode;
    // Standard output decoded as UTF-8; each problem or note is printed as one line here, while
    // the summary goes to err.
    QString out;
    QString err;
};
// Removes QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY so the child process cannot reach any
// display. On timeout it kills the process and waits again so that the process is reaped before
// QProcess is destroyed.
Run pruefen(const std::filesystem::path& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    // KALVARO_KONFIG_PROGRAM must expand to a string literal, because QStringLiteral only accepts
    // literals.
    process.start(QStringLiteral(KALVARO_KONFIG_PROGRAM),
                  {QStringLiteral("--pruefen"), QStringLiteral("--katalog"),
                   QString::fromStdString(folder.string())});
    const bool finished = process.waitForFinished(30000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return {finished, process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class CatalogueCheckTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls init before every test function, so each test starts with a quiet MessageBox and
    // an empty record of shown boxes, and MessageBox::last() reflects only what that test did.
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    // One-line rows are one line high from the first display on, as they
    // are after "Neu prüfen".
    void rowsHaveTheirHeightOnFirstDisplay() {
        KonfigSession session;
        // at(1) takes the second faulty catalogue and throws if the collection has fewer than two.
        write(session, testsupport::faulty_catalogues().at(1));
        session.start();
        KonfigSession::click("Form1", "Command6");
        QVERIFY(QTest::qWaitForWindowExposed(KonfigSession::screen("Form6")));
        // Lets any pending layout work finish after the window is exposed, so the heights read
        // below are the ones the user first sees.
        QCoreApplication::processEvents();
        QTableWidget* list = problemList();
        QVERIFY(list->rowCount() > 0);
        QList<int> first;
        for (int row = 0; row < list->rowCount(); ++row) {
            first << list->rowHeight(row);
        }
        // Command3 is "Neu prüfen"; the heights after the recheck must equal those from the first
        // display, row by row.
        KonfigSession::click("Form6", "Command3");
        QList<int> again;
        for (int row = 0; row < list->rowCount(); ++row) {
            again << list->rowHeight(row);
        }
        QCOMPARE(first, again);
        // A one-line row must stay under two text lines plus 8 pixels; with a font height of 16,
        // for example, every height of 40 or more fails.
        QVERIFY2(first.front() < 2 * list->fontMetrics().height() + 8,
                 qPrintable(QString::number(first.front())));
    }

    // Adds one data row per faulty catalogue, named by catalogue.name; QTest needs these names to
    // be distinct.
    void everyProblemIsListedByFileAndLine_data() {
        QTest::addColumn<testsupport::FaultyCatalogue>("catalogue");
        for (const auto& catalogue : testsupport::faulty_catalogues()) {
            QTest::newRow(catalogue.name) << catalogue;
        }
    }

    void everyProblemIsListedByFileAndLine() {
        QFETCH(testsupport::FaultyCatalogue, catalogue);
        KonfigSession session;
        write(session, catalogue);
        session.start();
        KonfigSession::click("Form1", "Command6");
        QTableWidget* list = problemList();
        QVERIFY(list != nullptr);
        // The window must list exactly as many rows as the catalogue declares problems.
        QCOMPARE(list->rowCount(), static_cast<int>(catalogue.problems.size()));
        // The same folder is then checked through the command line; exit code 1 means at least one
        // problem was found.
        const Run run = pruefen(session.dir());
        QCOMPARE(run.exitCode, 1);
        // SkipEmptyParts drops the empty piece after the final newline, so each element is one
        // printed problem.
        const QStringList printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), static_cast<int>(catalogue.problems.size()));
        // Window rows and printed lines are matched pairwise, in the order of catalogue.problems.
        for (int i = 0; i < list->rowCount(); ++i) {
            const auto& expected = catalogue.problems[static_cast<std::size_t>(i)];
            const QString file = QString::fromStdString(expected.file);
            // A line of 0 or less marks a problem with the file as a whole. The line column is
            // then empty, and the printed prefix becomes "gas.txt: " instead of, for example,
            // "gas.txt:3: ".
            const QString line = expected.line > 0 ? QString::number(expected.line) : QString();
            const QString reason = QString::fromStdString(expected.reason);
            QCOMPARE(list->item(i, 0)->text(), file);
            QCOMPARE(list->item(i, 1)->text(), line);
            // Column 3 holds the message; only containment of the reason is checked, not its exact
            // wording.
            QVERIFY2(list->item(i, 3)->text().contains(reason),
                     qPrintable(list->item(i, 3)->text()));
            const QString place = line.isEmpty()
                                      ? file + QStringLiteral(": ")
                                      : file + QLatin1Char(':') + line + QStringLiteral(": ");
            QVERIFY2(printed[i].startsWith(place) && printed[i].contains(reason),
                     qPrintable(printed[i]));
        }
        // The closing count is written to the error stream, so stdout holds nothing but problem
        // lines.
        QVERIFY2(run.err.contains(QStringLiteral("Problem")), qPrintable(run.err));
    }

    // A script is told on the terminal that the folder it named is none;
    // no message box waits for an answer nobody can give.
    void aFolderThatIsNoneIsSaidOnTheTerminal_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        // "fehlt" is never created inside the session folder.
        QTest::newRow("missing") << QStringLiteral("fehlt") << QStringLiteral("existiert nicht");
        // This row relies on gas.txt existing as a plain file in the session folder.
        QTest::newRow("a file") << QStringLiteral("gas.txt")
                                << QStringLiteral("ist kein Ordner, sondern eine Datei");
    }

    void aFolderThatIsNoneIsSaidOnTheTerminal() {
        QFETCH(QString, name);
        QFETCH(QString, said);
        KonfigSession session;
        // The session is never started; only the command-line check runs, with the named path
        // joined onto the session folder.
        const Run run = pruefen(session.dir() / name.toStdString());
        QVERIFY2(run.finished, "konfig --pruefen did not end");
        QCOMPARE(run.exitCode, 1);
        // Nothing at all may reach stdout; the complaint goes only to the error stream.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Mehr dazu: konfig --help")), qPrintable(run.err));
    }

    void aSoundCatalogueHasNoProblem() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command6");
        QCOMPARE(problemList()->rowCount(), 0);
        QVERIFY(KonfigSession::control<QLabel>("Form6", "Label2")
                    ->text()
                    .startsWith(QStringLiteral("Keine Probleme gefunden")));
        // With no rows there is nothing to open, so Command2 must be disabled.
        QVERIFY(!KonfigSession::control<QPushButton>("Form6", "Command2")->isEnabled());
        const Run run = pruefen(session.dir());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QStringLiteral("Keine Probleme im Katalog")),
                 qPrintable(run.err));
        // Command1 leaves the check window; after settle the main menu must be showing again.
        KonfigSession::click("Form6", "Command1");
        KonfigSession::settle();
        QVERIFY(session.menu().isVisible());
    }

    // A catalogue written before konfig kept the prices' day: a note in the
    // window and in --pruefen's output, which still ends with 0.
    void aMissingPricesDayIsANoteNotAProblem() {
        KonfigSession session;
        // Four prices and no fifth field, which the five-field lines elsewhere in this document
        // carry; this must yield a note rather than a problem.
        session.writeBytes("kraftstoff.txt", "0.85;0.72;1.15;0.99\r\n");
        session.start();
        KonfigSession::click("Form1", "Command6");
        // The note still takes a row, yet the summary starts with "Keine Probleme gefunden" and
        // counts it as "1 Hinweis".
        QCOMPARE(problemList()->rowCount(), 1);
        QVERIFY(problemList()->item(0, 3)->text().startsWith(
            QStringLiteral("Hinweis: Das Datum der Preise fehlt")));
        const QString summary = KonfigSession::control<QLabel>("Form6", "Label2")->text();
        QVERIFY2(summary.startsWith(QStringLiteral("Keine Probleme gefunden")) &&
                     summary.contains(QStringLiteral("1 Hinweis")),
                 qPrintable(summary));
        const Run run = pruefen(session.dir());
        // A note alone does not change the exit code: it stays 0.
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("kraftstoff.txt:1: Hinweis: ")),
                 qPrintable(run.out));
        QVERIFY2(run.err.contains(QStringLiteral("Keine Probleme im Katalog")) &&
                     run.err.contains(QStringLiteral("(1 Hinweis)")),
                 qPrintable(run.err));
        // "Abspeichern" on the prices stores the day: nothing left to note.
        QTest::keyClick(problemList(), Qt::Key_Return);
        // Return on the list opened the only row in Form3; Command2 stores the prices, and with
        // them the missing day.
        KonfigSession::click("Form3", "Command2");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        // The list was checked again after storing, and the note is gone.
        QCOMPARE(problemList()->rowCount(), 0);
    }

    // A row opens the vehicle it names; stored, the maintainer is back at the
    // list, checked afresh.
    void aRowOpensItsVehicleAndTheListIsCheckedAfresh() {
        KonfigSession session;
        // Only the catalogue with this exact name is written; if none matched, nothing would be
        // written and the row-count check would fail.
        for (const auto& catalogue : testsupport::faulty_catalogues()) {
            if (QByteArray(catalogue.name) == "consumption beyond its range") {
                write(session, catalogue);
            }
        }
        session.start();
        KonfigSession::click("Form1", "Command6");
        QTableWidget* list = problemList();
        QCOMPARE(list->rowCount(), 1);
        // Return on the list opens the current row, just as Command2 does.
        QTest::keyClick(list, Qt::Key_Return);
        auto* consumption = KonfigSession::control<QLineEdit>("Form4", "Text6");
        QVERIFY(consumption != nullptr);
        // The list window is hidden while the editor it opened is open.
        QVERIFY(KonfigSession::screen("Form6")->isHidden());
        // The editor shows the out-of-range value exactly as the file holds it.
        QCOMPARE(consumption->text(), QStringLiteral("1000"));
        // The editor takes a comma as the decimal separator.
        consumption->setText(QStringLiteral("5,6"));
        // Storing asks a question, so the answer is queued before the click.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command2");
        KonfigSession::settle();
        // The editor closes after storing: screen() returns null once the window no longer exists.
        QVERIFY(KonfigSession::screen("Form4") == nullptr);
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        QCOMPARE(problemList()->rowCount(), 0);
    }

    // An editor opened on a faulty field shows the text as the file holds
    // it, never the number a reader made of it, marks it for the eye and the
    // screen reader, and has the focus there; storing refuses it while it is
    // still faulty, so that nothing unseen is written.
    void aFaultyFieldOpensAsStoredAndIsNeverWrittenUnseen_data() {
        // Data columns: the file and its exact bytes, the editor screen, the faulty box, its
        // spoken field name, its raw text, another box to change, and a valid replacement value.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("otherBox");
        QTest::addColumn<QString>("mended");
        // The fourth price is "abc"; a trailing date field keeps the missing-day note out of this
        // case.
        QTest::newRow("diesel price")
            << QByteArray("kraftstoff.txt") << QByteArray("0.85;0.72;1.15;abc;2026-11-30\r\n")
            << QByteArray("Form3") << QByteArray("Text4") << QStringLiteral("Preis Diesel")
            << QStringLiteral("abc") << QByteArray("Text1") << QStringLiteral("1,05");
        // The first diesel vehicle has "abc" in its eighth field; the other two lines are valid,
        // so only one problem is listed.
        QTest::newRow("diesel consumption")
            << QByteArray("diesel.txt")
            << QByteArray("Opel;Zafira 1.9 CDTI;Diesel;1910;24500;0;0;abc;0;0;0;0;0;0;0;1\r\n"
                          "VW;Touran 1.9 TDI;Diesel;1896;26500;0;0;5.9;0;0;0;0;0;0;0;2\r\n"
                          "Mercedes;E 220 CDI;Diesel;2148;40500;0;0;6.5;0;0;0;0;0;0;0;4\r\n")
            << QByteArray("Form5") << QByteArray("Text8") << QStringLiteral("Verbrauch Diesel")
            << QStringLiteral("abc") << QByteArray("Text4") << QStringLiteral("6,4");
        // The first gas vehicle's price is "ca. 2000"; the other lines must raise no problem.
        QTest::newRow("gas vehicle's price")
            << QByteArray("gas.txt")
            << QByteArray(
                   "Opel;Zafira 1.6 CNG;Erdgas;1598;ca. 2000;4.9;5.6;7.4;0;0;0;0;0;0;250;0\r\n"
                   "VW;Touran EcoFuel;Erdgas;1390;26900;4.7;5.4;7.1;0;0;0;0;0;0;120;0\r\n"
                   "Fiat;Punto Natural Power;Erdgas;1368;16990;4.3;4.9;6.2;0;0;0;0;0;0;0;0\r\n"
                   "Mercedes;E 200 NGT;Erdgas;1796;41000;6.1;7.0;9.0;0;0;0;0;0;0;300;0\r\n"
                   "Umr\xfcstungskalkulation;Umbau eines Benziners;Erdgas;0;0;6.5;7.2;8.0;0;0;"
                   "0;0;0;0;150;0\r\n")
            << QByteArray("Form4") << QByteArray("Text4") << QStringLiteral("Preis")
            << QStringLiteral("ca. 2000") << QByteArray("Text6") << QStringLiteral("23450");
    }

    void aFaultyFieldOpensAsStoredAndIsNeverWrittenUnseen() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, screen);
        QFETCH(QByteArray, box);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QByteArray, otherBox);
        QFETCH(QString, mended);
        KonfigSession session;
        // The bytes are written exactly as given, CR LF included, so the byte comparison further
        // down detects any rewrite.
        session.writeBytes(file, bytes);
        session.start();
        // Each row is built to produce exactly one problem, and the helper asserts that.
        openTheOnlyProblem();
        auto* faulty = KonfigSession::control<QLineEdit>(screen, box);
        QVERIFY(faulty != nullptr);
        QCOMPARE(faulty->text(), stored);
        QCOMPARE(KonfigSession::screen(screen)->focusWidget(), faulty);
        QVERIFY2(spokenDescription(faulty).contains(field), qPrintable(spokenDescription(faulty)));
        // kLightRed as the base colour is the visible mark; a description containing the field
        // name is the mark a screen reader gives.
        QCOMPARE(faulty->palette().color(QPalette::Base), desktop::kLightRed);
        // Label24 is the notice that repeats the stored text.
        auto* notice = KonfigSession::control<QLabel>(screen, "Label24");
        QVERIFY(notice != nullptr && notice->isVisible());
        QVERIFY2(notice->text().contains(stored), qPrintable(notice->text()));

        // Another field mended, the faulty one left: refused, nothing written.
        auto* other = KonfigSession::control<QLineEdit>(screen, otherBox);
        // Appending "1" gives the editor a real change to store, so the refusal can only come from
        // the faulty field.
        other->setText(other->text() + QStringLiteral("1"));
        // Clears the record so that last() below is the box raised by this click.
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click(screen, "Command2");
        // The refusal names the field in German quotes, for example „Preis Diesel“.
        QVERIFY2(MessageBox::last().text.contains(QStringLiteral("„%1“").arg(field)),
                 qPrintable(MessageBox::last().text));
        // The file is byte-for-byte unchanged after the refusal.
        QCOMPARE(session.bytes(file), bytes);
        // The refusal puts the focus back on the faulty field.
        QCOMPARE(KonfigSession::screen(screen)->focusWidget(), faulty);

        // Typed anew, the mark goes and the value is stored.
        faulty->clear();
        // Typed as key presses, the way a user enters text, after the box was cleared.
        QTest::keyClicks(faulty, mended);
        QCOMPARE(spokenDescription(faulty), QString());
        QVERIFY(faulty->palette().color(QPalette::Base) != desktop::kLightRed);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click(screen, "Command2");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        QCOMPARE(problemList()->rowCount(), 0);
        // The raw faulty text no longer appears anywhere in the file; every stored value in the
        // rows is ASCII, so toLatin1 suffices.
        QVERIFY(!session.bytes(file).contains(stored.toLatin1()));
    }

    // "7,4" in a consumption is read as 7 by the calculator: the editor
    // shows "7,4", marked, and stores what it shows, 7.4, never the 7.
    void aConsumptionWithACommaIsStoredAsShown() {
        KonfigSession session;
        QByteArrayList gas = konfig_test::gasLines();
        // The sixth field is written "7,4" with a comma, while the eighth field uses "7.4" with a
        // dot; only the comma form is a problem.
        gas[0] = "Opel;Zafira 1.6 CNG;Erdgas;1598;23450;7,4;5.6;7.4;0;0;0;0;0;0;250;0";
        session.write("gas.txt", gas);
        session.start();
        openTheOnlyProblem();
        auto* consumption = KonfigSession::control<QLineEdit>("Form4", "Text6");
        QCOMPARE(consumption->text(), QStringLiteral("7,4"));
        QCOMPARE(KonfigSession::screen("Form4")->focusWidget(), consumption);
        QVERIFY2(spokenDescription(consumption).contains(QStringLiteral("liest daraus 7")),
                 qPrintable(spokenDescription(consumption)));
        // Changing the price gives the store something to write; the expected line shows 23000 in
        // field five and "7,4" written as 7.4.
        KonfigSession::control<QLineEdit>("Form4", "Text4")->setText(QStringLiteral("23000"));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command2");
        KonfigSession::settle();
        QCOMPARE(session.lines("gas.txt").first(),
                 QByteArray("Opel;Zafira 1.6 CNG;Erdgas;1598;23000;7.4;5.6;7.4;0;0;0;0;0;0;250;0"));
        QCOMPARE(problemList()->rowCount(), 0);
    }

    void rowsOfOtherFilesOpenWhatTheyName() {
        KonfigSession session;
        // Appends a fourth diesel line, "Solo", after the three standard lines.
        session.write("diesel.txt", konfig_test::dieselLines()
                                        << "Solo;Diesel;Diesel;1;1;0;0;5;0;0;"
                                           "0;0;0;0;0;0");
        session.writeBytes("kraftstoff.txt", "9;0.72;1.15;0.99;2026-11-02\r\n");
        // Without benzin.txt the first row names the whole file and carries no line number.
        session.remove("benzin.txt");
        session.start();
        KonfigSession::click("Form1", "Command6");
        QTableWidget* list = problemList();
        // The three rows are expected in this order: benzin.txt, diesel.txt, kraftstoff.txt.
        QCOMPARE(list->rowCount(), 3);
        // benzin.txt as a whole: only explained.
        list->setCurrentCell(0, 0);
        KonfigSession::click("Form6", "Command2");
        // A row about a whole file opens no editor: a message box explains it, and the list stays
        // on screen.
        QVERIFY(MessageBox::last().text.contains(QStringLiteral("„benzin.txt“ als Ganzes")));
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        // diesel.txt line 4: the diesel editor on it; Abbrechen leads back.
        list->setCurrentCell(1, 0);
        KonfigSession::click("Form6", "Command2");
        QCOMPARE(KonfigSession::control<QLineEdit>("Form5", "Text1")->text(),
                 QStringLiteral("Solo"));
        // Command1 is "Abbrechen": it closes the editor without storing and returns to the list.
        KonfigSession::click("Form5", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        // kraftstoff.txt: the fuel prices.
        list = problemList();
        list->setCurrentCell(2, 0);
        KonfigSession::click("Form6", "Command2");
        // The prices editor shows the first price as stored: "9".
        QCOMPARE(KonfigSession::control<QLineEdit>("Form3", "Text1")->text(), QStringLiteral("9"));
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        // After both editors were left without storing, the menu's Label10 reads "0" while
        // benzin.txt is absent.
        QCOMPARE(session.menu().findChild<QLabel*>(QStringLiteral("Label10"))->text(),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(CatalogueCheckTest)
#include "catalogue_check_test.moc"
