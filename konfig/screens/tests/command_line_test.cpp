// Both programs started as a terminal starts them where no display can be
// reached (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM): a mistake on
// the command line, a folder that is none, or a start that needs a window is
// said in German on the error stream and ends with 1, never inside Qt.

#include "testsupport/temp_folder.h"

#include <QProcess>
#include <QTest>

namespace {

// finished is true only for a normal exit within the time limit, so a program that aborts inside
// Qt also counts as not finished.
struct Run {
    bool finished;
    int exitCode;
    QString err;
};

// Removes every way of reaching a display, as well as XDG_DATA_HOME, and sets both HOME and the
// working directory to the temporary folder. Relative arguments such as "gas.txt" or "fehlt"
// therefore resolve inside that folder.
Run runWithoutDisplay(const QString& program, const QStringList& arguments,
                      const testsupport::TempFolder& home) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    // The user's own catalogue folder lies in this test's folder.
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(home.path().string()));
    process.start(program, arguments);
    // Waits up to 30 seconds; on timeout the process is killed and reaped, and finished stays
    // false.
    const bool finished = process.waitForFinished(30000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    // A crash gives an exit status other than NormalExit; the exit code is then not the program's
    // own, which is why finished folds the status in.
    return {finished && process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void aMistakeIsSaidWithoutADisplay_data() {
        // Both macros must expand to string literals that give the program paths.
        const QString konfig = QStringLiteral(KALVARO_KONFIG_PROGRAM);
        const QString amortisation = QStringLiteral(KALVARO_AMORTISATION_PROGRAM);
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("konfig, an unknown option")
            << konfig << QStringList{"--bogus"} << QStringLiteral("Unbekannte Option „bogus“");
        QTest::newRow("amortisation, an unknown option")
            << amortisation << QStringList{"--bogus"}
            << QStringLiteral("Unbekannte Option „bogus“");
        QTest::newRow("amortisation, --katalog without its folder")
            << amortisation << QStringList{"--katalog"}
            << QStringLiteral("Nach --katalog fehlt der Ordner.");
        QTest::newRow("konfig, --katalog without its folder")
            << konfig << QStringList{"--katalog"}
            << QStringLiteral("Nach --katalog fehlt der Ordner.");
        // A bare word where no option is expected is rejected and quoted back.
        QTest::newRow("konfig, an argument too many")
            << konfig << QStringList{"Ordner"} << QStringLiteral("Unerwartetes Argument „Ordner“");
        QTest::newRow("amortisation, a folder that does not exist")
            << amortisation << QStringList{"--katalog", "fehlt"}
            << QStringLiteral("existiert nicht");
        // "gas.txt" resolves against the working directory, where the test wrote it as a file.
        QTest::newRow("konfig, a file for a folder")
            << konfig << QStringList{"--katalog", "gas.txt"}
            << QStringLiteral("ist kein Ordner, sondern eine Datei");
        // With no arguments the program would open its window, which cannot work without a
        // display.
        QTest::newRow("konfig, a start that needs its window")
            << konfig << QStringList{} << QStringLiteral("keine grafische Sitzung erreichbar");
        QTest::newRow("amortisation, a start that needs its window")
            << amortisation << QStringList{}
            << QStringLiteral("keine grafische Sitzung erreichbar");
    }

    void aMistakeIsSaidWithoutADisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        testsupport::TempFolder home;
        // Writes gas.txt into the temporary folder; the "file for a folder" rows name exactly this
        // file.
        home.write("gas.txt", "Nordwerk;Kompakt 1.6 CNG;Erdgas;1598;21990;4,7;5,2;0;0;0;0;0;0;0;"
                              "0;0\r\n");
        const Run run = runWithoutDisplay(program, arguments, home);
        // The message shows the error stream, so a Qt abort is visible in the failure output.
        QVERIFY2(run.finished,
                 qPrintable(QStringLiteral("ended inside Qt or not at all: ") + run.err));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }

    // What needs no window still answers, as before.
    void helpNeedsNoDisplay() {
        testsupport::TempFolder home;
        // --help must end with 0 even without any display.
        const Run run = runWithoutDisplay(QStringLiteral(KALVARO_KONFIG_PROGRAM), {"--help"}, home);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
