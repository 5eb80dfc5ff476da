// Where both programs find their catalogue: the folder the command line
// names, else the working folder when it holds catalogue files, else the
// user's own folder, filled from the installed example the first time.

#include "desktop/catalogue_location.h"
#include "desktop/message_box.h"
#include "desktop/program.h"
#include "testsupport/temp_folder.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

namespace fs = std::filesystem;
using testsupport::TempFolder;

namespace {

// No windowless tasks are given; the caption is what failure messages are checked to carry as
// their title.
const desktop::Program kProgram{QStringLiteral("amortisation"), QStringLiteral("Rechnet."),
                                QStringLiteral("Titel")};

// Bytes as a catalogue holds them: Windows-1252 ("ü" is FC) and CR LF.
const std::string kExampleGas =
    "Nordwerk;Kompakt CNG;Erdgas\r\nUmr\xFCstungskalkulation;;Erdgas\r\n";

// The four files the tests treat as a complete example catalogue.
void writeExample(const TempFolder& folder) {
    folder.write("gas.txt", kExampleGas);
    folder.write("benzin.txt", "Nordwerk;Kompakt;Benzin;1400;18000;;;7;;;;;;;;1\r\n");
    folder.write("diesel.txt", "Nordwerk;Kompakt D;Diesel;1600;20000;;;5;;;;;;;;1\r\n");
    folder.write("kraftstoff.txt", "0,799;0,72;1,1;0,95\r\n");
}

// A working folder, a home for the user's folder and an installed example.
struct Places {
    TempFolder work;
    TempFolder home;
    TempFolder example;

    // Each Places makes three fresh temporary folders and fills only the example, so the working
    // folder holds no catalogue and the user's folder does not exist yet.
    Places() { writeExample(example); }
    // Two levels below the home, so the tests can check the modes of both levels and what is left
    // beside katalog.
    fs::path userFolder() const { return home.path() / "kalvaro" / "katalog"; }
    desktop::CataloguePlaces places() const {
        // The examples are a list; tests insert or replace entries to check which one fills the
        // user's folder.
        return {work.path(), userFolder(), {example.path()}};
    }
};

struct Outcome {
    // Stays -1 only if run never returns; `folder` stays empty when the start function was never
    // called.
    int code = -1;
    std::optional<fs::path> folder; // where the program was started, if it was
};

// Runs a program that ends as soon as it has started.
Outcome runWith(const QStringList& options, const desktop::CataloguePlaces& places) {
    Outcome outcome;
    // QTEST_MAIN has made a QApplication, so the running instance is cast back to hand it to run.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    outcome.code =
        desktop::run(*app, kProgram, QStringList{kProgram.command} + options, places,
                     [&outcome](const fs::path& folder) {
                         outcome.folder = folder;
                         auto session = std::make_unique<desktop::Session>();
                         // The finished signal is queued for the next turn of the event loop, so
                         // run's loop starts and ends at once, and run returns 0.
                         QTimer::singleShot(0, session.get(), &desktop::Session::finished);
                         return session;
                     });
    return outcome;
}

QString text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

std::string bytes(const fs::path& file) {
    QFile in(text(file));
    // A missing file reads as "<missing>", which no expected content equals, so the comparison
    // fails with a readable value.
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : "<missing>";
}

} // namespace

class CatalogueLocationTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test: the recorded boxes are cleared and boxes are kept quiet, so last() is
    // this test's box.
    void init() {
        desktop::MessageBox::clearShown();
        desktop::MessageBox::setQuiet(true);
    }

    void optionNamesTheFolder_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("below"); // the folder expected, below the shared folder
        // "<shared>" is replaced by the shared folder's path; in the relative row %1 is filled
        // with that folder's own name, so the path climbs one level and comes back down into k.
        QTest::newRow("absolute") << QStringLiteral("<shared>/k") << QStringLiteral("k");
        QTest::newRow("relative to the working folder")
            << QStringLiteral("../%1/k") << QStringLiteral("k");
        QTest::newRow("with a slash at the end")
            << QStringLiteral("<shared>/k/") << QStringLiteral("k");
    }

    void optionNamesTheFolder() {
        QFETCH(QString, given);
        QFETCH(QString, below);
        Places places;
        places.work.write("gas.txt", kExampleGas); // the option wins over it
        TempFolder shared;
        fs::create_directory(shared.path() / "k");
        given.replace(QStringLiteral("<shared>"), text(shared.path()));
        given = given.arg(text(shared.path().filename()));

        const Outcome outcome = runWith({QStringLiteral("--katalog"), given}, places.places());
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.folder);
        // The expected path has no trailing slash, even for the row given with one.
        QCOMPARE(text(*outcome.folder), text(shared.path() / below.toStdString()));
        // A folder named by the option leaves the user's folder uncreated.
        QVERIFY(!fs::exists(places.userFolder()));
    }

    void workingFolderWithCatalogueFilesIsUsed() {
        Places places;
        places.work.write("diesel.txt", ""); // one file of the four is enough
        const Outcome outcome = runWith({}, places.places());
        QCOMPARE(outcome.code, 0);
        QCOMPARE(text(*outcome.folder), text(places.work.path()));
        QVERIFY(!fs::exists(places.userFolder()));
    }

    void firstStartFillsTheUserFolder() {
        Places places;
        // A .txt file that is not one of the four catalogue names does not make the working folder
        // the catalogue.
        places.work.write("notiz.txt", "kein Katalog");
        const Outcome outcome = runWith({}, places.places());
        QCOMPARE(outcome.code, 0);
        QCOMPARE(text(*outcome.folder), text(places.userFolder()));
        for (const char* name : {"gas.txt", "benzin.txt", "diesel.txt", "kraftstoff.txt"}) {
            // The copy is byte for byte and keeps the Windows-1252 bytes and the CR LF endings.
            QCOMPARE(bytes(places.userFolder() / name), places.example.read(name));
        }
        // Nothing of the copy is left beside the folder.
        QCOMPARE(places.home.entries(), std::vector<std::string>{"kalvaro"});
        std::vector<std::string> beside;
        // The order of directory_iterator is unspecified, which does not matter here because
        // exactly one entry is expected.
        for (const auto& entry : fs::directory_iterator(places.home.path() / "kalvaro")) {
            beside.push_back(entry.path().filename().string());
        }
        QCOMPARE(beside, std::vector<std::string>{"katalog"});
    }

    // The filled folder and its files get the permissions of anything else
    // the user makes: what the umask leaves of 0777 and 0666.
    void userFolderFollowsTheUmask_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        // Worked example: with umask 022, 0777 & ~022 gives 0755 for folders and 0666 & ~022 gives
        // 0644 for files; 077 leaves 0700 and 0600.
        QTest::newRow("022") << 0022 << 0755 << 0644;
        QTest::newRow("002") << 0002 << 0775 << 0664;
        QTest::newRow("077") << 0077 << 0700 << 0600;
    }

    void userFolderFollowsTheUmask() {
        QFETCH(int, mask);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        Places places;
        // The umask belongs to the whole process, so it is restored right after the run, before
        // any QCOMPARE can return early from the test.
        const mode_t saved = ::umask(static_cast<mode_t>(mask));
        const Outcome outcome = runWith({}, places.places());
        ::umask(saved);
        QCOMPARE(outcome.code, 0);
        const auto mode = [](const fs::path& path) {
            // Keeps only the permission bits.
            return static_cast<int>(fs::status(path).permissions() & fs::perms::all);
        };
        QCOMPARE(mode(places.userFolder()), folderMode);
        // The parent kalvaro folder, made at the same time, gets the same mode as katalog.
        QCOMPARE(mode(places.userFolder().parent_path()), folderMode);
        QCOMPARE(mode(places.userFolder() / "gas.txt"), fileMode);
    }

    void secondStartKeepsTheUserFolder() {
        Places places;
        QCOMPARE(runWith({}, places.places()).code, 0);
        // The maintainer changes a price; the example changes with a new version.
        const std::string edited = "0,899;0,72;1,1;0,95\r\n";
        // The user's prices and the example's gas file both change; the second start has to use
        // the folder as it is and copy nothing.
        QFile prices(text(places.userFolder() / "kraftstoff.txt"));
        QVERIFY(prices.open(QIODevice::WriteOnly));
        prices.write(edited.data(), static_cast<qint64>(edited.size()));
        prices.close();
        places.example.write("gas.txt", "Anders;Neu;Erdgas\r\n");

        const Outcome second = runWith({}, places.places());
        QCOMPARE(second.code, 0);
        QCOMPARE(text(*second.folder), text(places.userFolder()));
        // Both the edit and the old gas bytes survive: a user's folder that already holds the
        // catalogue is not filled again.
        QCOMPARE(bytes(places.userFolder() / "kraftstoff.txt"), edited);
        QCOMPARE(bytes(places.userFolder() / "gas.txt"), kExampleGas);
    }

    void userFolderWithOtherFilesIsFilled() {
        Places places;
        fs::create_directories(places.userFolder());
        // The folder exists but holds only a note without .txt, so it is still filled, and the
        // note is kept.
        QFile note(text(places.userFolder() / "notiz"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.close();
        const Outcome outcome = runWith({}, places.places());
        QCOMPARE(text(*outcome.folder), text(places.userFolder()));
        QCOMPARE(bytes(places.userFolder() / "gas.txt"), kExampleGas);
        QVERIFY(fs::exists(places.userFolder() / "notiz"));
    }

    void onlyACompleteExampleFillsTheUserFolder() {
        Places places;
        TempFolder incomplete;
        // Only gas.txt: this example comes first in the search but is passed over for the complete
        // one, whereas one file is enough for a working folder.
        incomplete.write("gas.txt", "Halb;Fertig;Erdgas\r\n");
        desktop::CataloguePlaces search = places.places();
        search.examples.insert(search.examples.begin(), incomplete.path());
        QCOMPARE(runWith({}, search).code, 0);
        QCOMPARE(bytes(places.userFolder() / "gas.txt"), kExampleGas);
    }

    void withoutExampleTheEmptyUserFolderIsNamed() {
        Places places;
        desktop::CataloguePlaces search = places.places();
        // The only example place does not exist, so nothing is copied; the program still starts in
        // the user's folder, which holds no catalogue.
        search.examples = {places.home.path() / "nicht-installiert"};
        const Outcome outcome = runWith({}, search);
        QCOMPARE(outcome.code, 0);
        QCOMPARE(text(*outcome.folder), text(places.userFolder()));
        QVERIFY(!desktop::holdsCatalogue(places.userFolder()));
    }

    void failedCopyIsReportedAndNothingStarts() {
        Places places;
        // A plain file named kalvaro sits where the user's folder's parent has to be, so making
        // the folder fails.
        places.home.write("kalvaro", "eine Datei, kein Ordner");
        const Outcome outcome = runWith({}, places.places());
        QCOMPARE(outcome.code, 1);
        QVERIFY(!outcome.folder);
        const QString shown = desktop::MessageBox::last().text;
        // The message names the user's folder, begins by speaking of the example catalogue and
        // carries the program's caption as its title.
        QVERIFY2(shown.contains(desktop::quotedFolder(places.userFolder())), qPrintable(shown));
        QVERIFY2(shown.startsWith(QStringLiteral("Der Beispielkatalog")), qPrintable(shown));
        QCOMPARE(desktop::MessageBox::last().title, kProgram.caption);
    }

    void commandLineMistakesStartNothing_data() {
        QTest::addColumn<QStringList>("options");
        // Each row has to end with 1 before the start function is called and before the user's
        // folder is made; a word without dashes is not taken as a folder.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--ordner")};
        QTest::newRow("folder missing") << QStringList{QStringLiteral("--katalog")};
        QTest::newRow("argument without option") << QStringList{QStringLiteral("katalog")};
        QTest::newRow("folder does not exist")
            << QStringList{QStringLiteral("--katalog"), QStringLiteral("/gibt/es/nicht")};
    }

    void commandLineMistakesStartNothing() {
        QFETCH(QStringList, options);
        Places places;
        const Outcome outcome = runWith(options, places.places());
        QCOMPARE(outcome.code, 1);
        QVERIFY(!outcome.folder);
        QVERIFY(!fs::exists(places.userFolder()));
    }

    // Started from a menu entry nothing shows the error stream: a folder that
    // cannot be the catalogue folder is told in a message box as well.
    void unusableFolderIsShownInAMessageBox_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("not there")
            << QStringLiteral("missing") << QStringLiteral("existiert nicht");
        QTest::newRow("a file") << QStringLiteral("file")
                                << QStringLiteral("ist kein Ordner, sondern eine Datei");
        QTest::newRow("unreadable")
            << QStringLiteral("unreadable") << QStringLiteral("kann nicht gelesen werden");
    }

    void unusableFolderIsShownInAMessageBox() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        Places places;
        TempFolder shared;
        const fs::path given = shared.path() / "k";
        if (kind == QStringLiteral("file")) {
            shared.write("k", "kein Ordner");
        } else if (kind == QStringLiteral("unreadable")) {
            fs::create_directory(given);
            // perms::none removes every right, the owner's too; root can still read the folder,
            // hence the check and the skip.
            fs::permissions(given, fs::perms::none);
            if (QFileInfo(text(given)).isReadable()) {
                // The rights are given back before skipping so that the temporary folder can be
                // removed.
                fs::permissions(given, fs::perms::owner_all);
                QSKIP("the permissions of a folder do not hold for this user (root)");
            }
        }
        const Outcome outcome =
            runWith({QStringLiteral("--katalog"), text(given)}, places.places());
        if (kind == QStringLiteral("unreadable")) {
            // Restored before the comparisons, which return early on failure and would otherwise
            // leave a folder that cannot be removed.
            fs::permissions(given, fs::perms::owner_all);
        }
        QCOMPARE(outcome.code, 1);
        QVERIFY(!outcome.folder);
        const desktop::MessageBox::Shown box = desktop::MessageBox::last();
        QVERIFY2(box.text.contains(desktop::quotedFolder(given)), qPrintable(box.text));
        QVERIFY2(box.text.contains(said), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(QStringLiteral("Das Programm wird beendet.")),
                 qPrintable(box.text));
        QCOMPARE(box.title, kProgram.caption);
    }

    void helpAndVersionStartNothing_data() {
        QTest::addColumn<QString>("option");
        // -h and -v are the short forms; each row has to end with 0 without starting and without
        // making the user's folder.
        for (const char* option : {"--help", "-h", "--version", "-v"}) {
            QTest::newRow(option) << QString::fromLatin1(option);
        }
    }

    void helpAndVersionStartNothing() {
        QFETCH(QString, option);
        Places places;
        const Outcome outcome = runWith({option}, places.places());
        QCOMPARE(outcome.code, 0);
        QVERIFY(!outcome.folder);
        QVERIFY(!fs::exists(places.userFolder()));
    }

    void helpSaysTheOrder() {
        Places places;
        const QString help = desktop::helpText(kProgram, places.places());
        // The usage line comes first, and the three search steps have to appear in this order
        // after it.
        QVERIFY(help.startsWith(QStringLiteral("Aufruf: amortisation [--katalog ORDNER]")));
        const qsizetype option = help.indexOf(QStringLiteral("1. im Ordner, den --katalog nennt"));
        const qsizetype working = help.indexOf(QStringLiteral("2. sonst im Arbeitsordner"));
        const qsizetype user = help.indexOf(QStringLiteral("3. sonst im eigenen Katalogordner"));
        QVERIFY(option > 0 && working > option && user > working);
        // The user's folder appears in the help as quotedFolder renders it.
        QVERIFY(help.contains(desktop::quotedFolder(places.userFolder())));
    }

    void installedProgramUsesItsDataFolders() {
        TempFolder data;
        // XDG_DATA_HOME is saved and restored around the calls because it belongs to the whole
        // process.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().string().c_str());
        Places places;
        QCOMPARE(runWith({QStringLiteral("--version")}, places.places()).code, 0);
        const desktop::CataloguePlaces installed = desktop::installedPlaces();
        qputenv("XDG_DATA_HOME", saved);
        // With XDG_DATA_HOME set, the user's folder is kalvaro/katalog below it, and the working
        // folder is the process's current path.
        QCOMPARE(text(installed.userFolder), text(data.path() / "kalvaro" / "katalog"));
        QCOMPARE(text(installed.workingFolder), text(fs::current_path()));
        QVERIFY(!installed.examples.empty());
        // The first example is share/kalvaro/katalog one level above the executable's folder;
        // lexically_normal resolves the ".." without touching the disk.
        QCOMPARE(text(installed.examples.front().lexically_normal()),
                 text((fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." /
                       "share" / "kalvaro" / "katalog")
                          .lexically_normal()));
    }
};

// QTEST_MAIN makes the QApplication that the tests reach through QCoreApplication::instance().
QTEST_MAIN(CatalogueLocationTest)
#include "catalogue_location_test.moc"
