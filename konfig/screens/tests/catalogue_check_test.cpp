// "Katalog prüfen" and `konfig --pruefen`: every problem of a faulty
// catalogue, by file and line, in the window and on standard output; a row
// of the window opens what it names, and the list is checked afresh after.

#include "catalogue/catalogue_check.h"
#include "desktop/message_box.h"
#include "support/konfig_session.h"
#include "testsupport/faulty_catalogues.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

Q_DECLARE_METATYPE(testsupport::FaultyCatalogue)

namespace {

QByteArrayList bytes(const std::vector<std::string>& lines) {
    QByteArrayList list;
    for (const std::string& line : lines) {
        list << QByteArray::fromStdString(line);
    }
    return list;
}

void write(KonfigSession& session, const testsupport::FaultyCatalogue& catalogue) {
    session.write("gas.txt", bytes(catalogue.files.gas));
    session.write("benzin.txt", bytes(catalogue.files.petrol));
    session.write("diesel.txt", bytes(catalogue.files.diesel));
    session.write("kraftstoff.txt", {QByteArray::fromStdString(catalogue.files.fuel_prices)});
    for (const std::string& file : catalogue.missing) {
        session.remove(file.c_str());
    }
}

QTableWidget* problemList() {
    return KonfigSession::control<QTableWidget>("Form6", "List1");
}

// The installed way a script runs it: konfig with --pruefen, without any
// display to connect to.
struct Run {
    int exitCode;
    QString out;
    QString err;
};
Run pruefen(const std::filesystem::path& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KALVARO_KONFIG_PROGRAM),
                  {QStringLiteral("--pruefen"), QStringLiteral("--katalog"),
                   QString::fromStdString(folder.string())});
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class CatalogueCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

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
        QCOMPARE(list->rowCount(), static_cast<int>(catalogue.problems.size()));
        const Run run = pruefen(session.dir());
        QCOMPARE(run.exitCode, 1);
        const QStringList printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), static_cast<int>(catalogue.problems.size()));
        for (int i = 0; i < list->rowCount(); ++i) {
            const auto& expected = catalogue.problems[static_cast<std::size_t>(i)];
            const QString file = QString::fromStdString(expected.file);
            const QString line = expected.line > 0 ? QString::number(expected.line) : QString();
            const QString reason = QString::fromStdString(expected.reason);
            QCOMPARE(list->item(i, 0)->text(), file);
            QCOMPARE(list->item(i, 1)->text(), line);
            QVERIFY2(list->item(i, 3)->text().contains(reason),
                     qPrintable(list->item(i, 3)->text()));
            const QString place = line.isEmpty()
                                      ? file + QStringLiteral(": ")
                                      : file + QLatin1Char(':') + line + QStringLiteral(": ");
            QVERIFY2(printed[i].startsWith(place) && printed[i].contains(reason),
                     qPrintable(printed[i]));
        }
        QVERIFY2(run.err.contains(QStringLiteral("Problem")), qPrintable(run.err));
    }

    void aSoundCatalogueHasNoProblem() {
        KonfigSession session;
        session.start();
        KonfigSession::click("Form1", "Command6");
        QCOMPARE(problemList()->rowCount(), 0);
        QVERIFY(KonfigSession::control<QLabel>("Form6", "Label2")
                    ->text()
                    .startsWith(QStringLiteral("Keine Probleme gefunden")));
        QVERIFY(!KonfigSession::control<QPushButton>("Form6", "Command2")->isEnabled());
        const Run run = pruefen(session.dir());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QStringLiteral("Keine Probleme im Katalog")),
                 qPrintable(run.err));
        KonfigSession::click("Form6", "Command1");
        KonfigSession::settle();
        QVERIFY(session.menu().isVisible());
    }

    // A catalogue written before konfig kept the prices' day: a note in the
    // window and in --pruefen's output, which still ends with 0.
    void aMissingPricesDayIsANoteNotAProblem() {
        KonfigSession session;
        session.writeBytes("kraftstoff.txt", "0.85;0.72;1.15;0.99\r\n");
        session.start();
        KonfigSession::click("Form1", "Command6");
        QCOMPARE(problemList()->rowCount(), 1);
        QVERIFY(problemList()->item(0, 3)->text().startsWith(
            QStringLiteral("Hinweis: Das Datum der Preise fehlt")));
        const QString summary = KonfigSession::control<QLabel>("Form6", "Label2")->text();
        QVERIFY2(summary.startsWith(QStringLiteral("Keine Probleme gefunden")) &&
                     summary.contains(QStringLiteral("1 Hinweis")),
                 qPrintable(summary));
        const Run run = pruefen(session.dir());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("kraftstoff.txt:1: Hinweis: ")),
                 qPrintable(run.out));
        QVERIFY2(run.err.contains(QStringLiteral("Keine Probleme im Katalog")) &&
                     run.err.contains(QStringLiteral("(1 Hinweis)")),
                 qPrintable(run.err));
        // "Abspeichern" on the prices stores the day: nothing left to note.
        QTest::keyClick(problemList(), Qt::Key_Return);
        KonfigSession::click("Form3", "Command2");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        QCOMPARE(problemList()->rowCount(), 0);
    }

    // A row opens the vehicle it names; stored, the maintainer is back at the
    // list, checked afresh.
    void aRowOpensItsVehicleAndTheListIsCheckedAfresh() {
        KonfigSession session;
        for (const auto& catalogue : testsupport::faulty_catalogues()) {
            if (QByteArray(catalogue.name) == "consumption beyond its range") {
                write(session, catalogue);
            }
        }
        session.start();
        KonfigSession::click("Form1", "Command6");
        QTableWidget* list = problemList();
        QCOMPARE(list->rowCount(), 1);
        QTest::keyClick(list, Qt::Key_Return);
        auto* consumption = KonfigSession::control<QLineEdit>("Form4", "Text6");
        QVERIFY(consumption != nullptr);
        QVERIFY(KonfigSession::screen("Form6")->isHidden());
        QCOMPARE(consumption->text(), QStringLiteral("1000"));
        consumption->setText(QStringLiteral("5,6"));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form4", "Command2");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form4") == nullptr);
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        QCOMPARE(problemList()->rowCount(), 0);
    }

    void rowsOfOtherFilesOpenWhatTheyName() {
        KonfigSession session;
        session.write("diesel.txt", konfig_test::dieselLines()
                                        << "Solo;Diesel;Diesel;1;1;0;0;5;0;0;"
                                           "0;0;0;0;0;0");
        session.writeBytes("kraftstoff.txt", "9;0.72;1.15;0.99;2026-11-02\r\n");
        session.remove("benzin.txt");
        session.start();
        KonfigSession::click("Form1", "Command6");
        QTableWidget* list = problemList();
        QCOMPARE(list->rowCount(), 3);
        // benzin.txt as a whole: only explained.
        list->setCurrentCell(0, 0);
        KonfigSession::click("Form6", "Command2");
        QVERIFY(MessageBox::last().text.contains(QStringLiteral("„benzin.txt“ als Ganzes")));
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        // diesel.txt line 4: the diesel editor on it; Abbrechen leads back.
        list->setCurrentCell(1, 0);
        KonfigSession::click("Form6", "Command2");
        QCOMPARE(KonfigSession::control<QLineEdit>("Form5", "Text1")->text(),
                 QStringLiteral("Solo"));
        KonfigSession::click("Form5", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        // kraftstoff.txt: the fuel prices.
        list = problemList();
        list->setCurrentCell(2, 0);
        KonfigSession::click("Form6", "Command2");
        QCOMPARE(KonfigSession::control<QLineEdit>("Form3", "Text1")->text(), QStringLiteral("9"));
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        QVERIFY(KonfigSession::screen("Form6")->isVisible());
        QCOMPARE(session.menu().findChild<QLabel*>(QStringLiteral("Label10"))->text(),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(CatalogueCheckTest)
#include "catalogue_check_test.moc"
