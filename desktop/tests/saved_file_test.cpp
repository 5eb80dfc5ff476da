// Writing a file the user chose: what is written, and why not, in the user's words.

#include "desktop/saved_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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

    void saysWhyNot_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder not there")
            << QStringLiteral("<tmp>/fehlt/Amortisation.pdf")
            << QStringLiteral("den Ordner „<tmp>/fehlt“ gibt es nicht");
        QTest::newRow("a folder of that name")
            << QStringLiteral("<tmp>")
            << QStringLiteral("unter diesem Namen gibt es schon einen Ordner");
        // /dev/full takes no byte: the system says the disk is full.
        QTest::newRow("disk full")
            << QStringLiteral("/dev/full") << QStringLiteral("der Datenträger ist voll");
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
