// The one message box of both programs: what the user sees, and how a test
// answers it in advance and reads it back.

#include "desktop/message_box.h"
#include "desktop/program.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A home folder of the test's own, with or without a documents folder.
class TemporaryHome {
  public:
    // Members are built before this body runs, so home_ already holds a fresh temporary folder
    // when the environment is pointed at it. XDG_CONFIG_HOME moves into it as well, so settings
    // are neither read from nor written to the real user's configuration. The Documents folder is
    // made only on request, which lets a test see where the save dialog falls back when it is
    // missing.
    explicit TemporaryHome(bool withDocuments)
        : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", QDir(home_.path()).filePath(".config").toUtf8());
        if (withDocuments) {
            QDir(home_.path()).mkdir(QStringLiteral("Documents"));
        }
    }
    // The destructor body runs before home_ is destroyed, so the saved HOME and XDG_CONFIG_HOME
    // are back in place before the temporary folder is removed.
    ~TemporaryHome() {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QString path() const { return home_.path(); }
    // Only builds the path; the folder exists only if the constructor was given true.
    QString documents() const { return QDir(home_.path()).filePath(QStringLiteral("Documents")); }

  private:
    QTemporaryDir home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

// Drops every '&' so a translated button text compares the same wherever its shortcut mark sits;
// for example "&Nein" becomes "Nein".
QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

using desktop::MessageBox;

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function. Every test starts with the same caption and in quiet mode
    // with an empty record, so no box from one test shows up in the next.
    void init() {
        MessageBox::setCaption(QStringLiteral("Kalvaro -KONFIGURATION-"));
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    // Runs once before all tests. Without the German Qt translations, every check on "Ja",
    // "Speichern" or "Suchen in:" would fail, so the whole run stops here with the package named.
    void initTestCase() {
        QVERIFY2(desktop::installGermanTranslations(*QCoreApplication::instance()),
                 "qtbase_de.qm is not installed (package qt6-translations-l10n)");
    }

    void questionHasYesAndNoWithNoAsDefault() {
        // Quiet mode is switched off so question() really opens a modal box. The zero-delay timer
        // then fires inside that box's own event loop, where activeModalWidget() is the box.
        MessageBox::setQuiet(false);
        bool inspected = false;
        QTimer::singleShot(0, [&inspected] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->windowTitle(), QStringLiteral("Löschen"));
            QCOMPARE(box->text(), QStringLiteral("Möchten Sie wirklich löschen ?"));
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QCOMPARE(withoutMnemonic(box->button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
            QCOMPARE(withoutMnemonic(box->button(QMessageBox::No)->text()), QStringLiteral("Nein"));
            inspected = true;
            // Return triggers the default button, so the answer checked below also proves No is
            // the default.
            QTest::keyClick(box, Qt::Key_Return);
        });
        const auto answer = MessageBox::question(nullptr, QStringLiteral("Löschen"),
                                                 QStringLiteral("Möchten Sie wirklich löschen ?"));
        // Fails if the timer never ran inside the box, for example if question() returned without
        // showing anything.
        QVERIFY(inspected);
        QCOMPARE(answer, MessageBox::Answer::No);
    }

    void warningIsTitledWithTheCaption() {
        MessageBox::setQuiet(false);
        bool inspected = false;
        QTimer::singleShot(0, [&inspected] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            // No title is passed to warning(), so the window takes the caption set in init().
            QCOMPARE(box->windowTitle(), QStringLiteral("Kalvaro -KONFIGURATION-"));
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            inspected = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        MessageBox::warning(nullptr, QStringLiteral("Die Datei fehlt."));
        QVERIFY(inspected);
    }

    void nextAnswerIsGivenOnceWithoutAsking() {
        // The preset answer is used by the first question only. The second question, still in
        // quiet mode and with nothing preset, gets No.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Q1")),
                 MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::question(nullptr, QString(), QStringLiteral("Q2")),
                 MessageBox::Answer::No);
        // Both questions are recorded, including the one answered in advance.
        QCOMPARE(MessageBox::shownTexts(), (QStringList{"Q1", "Q2"}));
        // Q2 was given an empty title, and its recorded title is the caption.
        QCOMPARE(MessageBox::last().title, QStringLiteral("Kalvaro -KONFIGURATION-"));
    }

    void quietBoxesAreRecordedInOrder() {
        // Empty because init() cleared the record, even though the test before this one asked
        // questions.
        QCOMPARE(MessageBox::last().text, QString());
        MessageBox::information(nullptr, QStringLiteral("eins"));
        MessageBox::warning(nullptr, QStringLiteral("zwei"));
        QCOMPARE(MessageBox::shownTexts(), (QStringList{"eins", "zwei"}));
        MessageBox::clearShown();
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void saveDialogAnswersOnceAndIsCancelledWhenQuiet() {
        MessageBox::setNextSaveFileName(QStringLiteral("/tmp/a.pdf"));
        // The preset name is used once; the second call is quiet with nothing preset, so it
        // returns an empty string, just as if the user had cancelled.
        QCOMPARE(MessageBox::saveFileName(nullptr, {}, {}, {}), QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(MessageBox::saveFileName(nullptr, {}, {}, {}), QString());
    }

    void pdfDialogIsGermanAndOpensInTheDocumentsFolder() {
        TemporaryHome home(true);
        MessageBox::setQuiet(false);
        bool inspected = false;
        // The checks below look up Qt's own widget file dialog by the object names of its parts.
        // They test that the dialog is shown translated and opens in the temporary Documents
        // folder.
        QTimer::singleShot(0, [&inspected, &home] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            // A failed check must not leave the dialog waiting.
            const auto closeOnFailure = qScopeGuard([dialog] {
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
            QCOMPARE(dialog->windowTitle(),
                     QStringLiteral("Ergebnis und Grafik als PDF-Datei speichern"));
            QCOMPARE(dialog->directory().absolutePath(), home.documents());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            // The proposed name is "Amortisation ", then the vehicle name passed below, then
            // ".pdf".
            QCOMPARE(name->text(), QStringLiteral("Amortisation Nordwerk Kompakt 1.6 CNG.pdf"));
            auto* nameLabel = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
            QCOMPARE(withoutMnemonic(nameLabel->text()), QStringLiteral("Dateiname:"));
            auto* lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
            QCOMPARE(withoutMnemonic(lookIn->text()), QStringLiteral("Suchen in:"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QCOMPARE(withoutMnemonic(buttons->button(QDialogButtonBox::Save)->text()),
                     QStringLiteral("Speichern"));
            QCOMPARE(withoutMnemonic(buttons->button(QDialogButtonBox::Cancel)->text()),
                     QStringLiteral("Abbrechen"));
            inspected = true;
            // A name typed without ".pdf" gets it.
            name->setText(QStringLiteral("Bericht"));
            buttons->button(QDialogButtonBox::Save)->click();
        });
        const QString chosen =
            MessageBox::savePdfFileName(nullptr, QStringLiteral("Nordwerk Kompakt 1.6 CNG"));
        QVERIFY(inspected);
        // "Bericht" typed in the Documents folder comes back as that folder plus "Bericht.pdf".
        QCOMPARE(chosen, QDir(home.documents()).filePath(QStringLiteral("Bericht.pdf")));
    }

    void pdfProposalIsAFileNameInTheDocumentsOrHomeFolder() {
        {
            TemporaryHome home(true);
            // The preset name answers the dialog, yet lastSaveProposal() still records what would
            // have been offered.
            MessageBox::setNextSaveFileName(QStringLiteral("/tmp/x.pdf"));
            // The name is cleaned before it becomes a file name. "Lumo  C/G: \"Eco\"" has its
            // double space reduced to one, and '/', ':' and each '"' turned into '-', which gives
            // "Lumo C-G- -Eco-".
            QCOMPARE(MessageBox::savePdfFileName(nullptr, QStringLiteral("Lumo  C/G: \"Eco\"")),
                     QStringLiteral("/tmp/x.pdf"));
            QCOMPARE(MessageBox::lastSaveProposal(),
                     QDir(home.documents())
                         .filePath(QStringLiteral("Amortisation Lumo C-G- -Eco-.pdf")));
        }
        {
            TemporaryHome home(false);
            // With no Documents folder, the proposal lies directly in the home folder. In quiet
            // mode with nothing preset, the dialog itself answers with an empty name.
            MessageBox::savePdfFileName(nullptr, QStringLiteral("Nordwerk Kompakt"));
            QCOMPARE(
                MessageBox::lastSaveProposal(),
                QDir(home.path()).filePath(QStringLiteral("Amortisation Nordwerk Kompakt.pdf")));
            // A 300-character name is cut to what a file system allows.
            MessageBox::savePdfFileName(nullptr, QString(300, QChar(0x00E4)));
            const QString fileName = QFileInfo(MessageBox::lastSaveProposal()).fileName();
            // Each 'ä' takes 2 bytes in UTF-8, so 300 of them take 600 bytes. Once "Amortisation "
            // (13 bytes) and ".pdf" (4 bytes) are counted, 238 bytes are left, which is room for
            // at most 119 of them. Both the start and the ending survive the cut.
            QVERIFY(fileName.toUtf8().size() <= 255);
            QVERIFY(fileName.startsWith(QStringLiteral("Amortisation \u00e4\u00e4")));
            QVERIFY(fileName.endsWith(QStringLiteral("\u00e4.pdf")));
        }
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
