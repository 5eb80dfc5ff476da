// Writing a file the user chose: what is written, and why not, in the user's words.

#include "desktop/saved_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class SavedFileTest : public QObject {
    Q_OBJECT

  private slots:
    void writesTheBytesAndReplacesAnOlderFile() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Amortisation.pdf"));
        QVERIFY(!desktop::writeChosenFile(file, "alt, und länger als das neue"));
        QVERIFY(!desktop::writeChosenFile(file, "%PDF-1.4"));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("%PDF-1.4"));
    }

    // A write that fails half-way (here: past the process's file size limit,
    // as on a full disk) leaves the older file whole and no temporary beside it.
    void keepsTheOlderFileWhenTheWriteFails() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Amortisation.pdf"));
        const QByteArray older("%PDF-1.4 die ältere Berechnung");
        QVERIFY(!desktop::writeChosenFile(file, older));

        struct rlimit before {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        small.rlim_cur = 4096;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto problem = desktop::writeChosenFile(file, QByteArray(100000, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(problem.has_value());
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), older);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Amortisation.pdf")});
    }

    void saysWhyNot_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder not there")
            << QStringLiteral("<tmp>/fehlt/Amortisation.pdf")
            << QStringLiteral("Den Ordner „<tmp>/fehlt“ gibt es nicht");
        QTest::newRow("a folder of that name")
            << QStringLiteral("<tmp>")
            << QStringLiteral("Unter diesem Namen gibt es schon einen Ordner");
        // /dev/full takes no byte: the system says the disk is full.
        QTest::newRow("disk full")
            << QStringLiteral("/dev/full") << QStringLiteral("Der Datenträger ist voll");
        // The system's own folder of devices and drivers takes no file, not even root's.
        QTest::newRow("no right") << QStringLiteral("/sys/Amortisation.pdf")
                                  << QStringLiteral("Sie dürfen im Ordner „/sys“ nicht schreiben");
    }

    void saysWhyNot() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        file.replace(QStringLiteral("<tmp>"), folder.path());
        reason.replace(QStringLiteral("<tmp>"), folder.path());
        if (file.startsWith(QStringLiteral("/dev/")) && !QFileInfo(file).isWritable()) {
            QSKIP("this machine has no writable /dev/full");
        }
        QCOMPARE(desktop::writeChosenFile(file, QByteArray(100000, 'x')).value_or(QString()),
                 reason);
    }
};

QTEST_MAIN(SavedFileTest)
#include "saved_file_test.moc"
