// The one message box of both programs: what the user sees, and how a test
// answers it in advance and reads it back.

#include "desktop/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using desktop::MessageBox;

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        MessageBox::setCaption(QStringLiteral("Kalvaro -KONFIGURATION-"));
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    void questionHasYesAndNoWithNoAsDefault() {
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
            inspected = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        const auto answer = MessageBox::question(nullptr, QStringLiteral("Löschen"),
                                                 QStringLiteral("Möchten Sie wirklich löschen ?"));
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
            QCOMPARE(box->windowTitle(), QStringLiteral("Kalvaro -KONFIGURATION-"));
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            inspected = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        MessageBox::warning(nullptr, QStringLiteral("Die Datei fehlt."));
        QVERIFY(inspected);
    }

    void nextAnswerIsGivenOnceWithoutAsking() {
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Q1")),
                 MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::question(nullptr, QString(), QStringLiteral("Q2")),
                 MessageBox::Answer::No);
        QCOMPARE(MessageBox::shownTexts(), (QStringList{"Q1", "Q2"}));
        QCOMPARE(MessageBox::last().title, QStringLiteral("Kalvaro -KONFIGURATION-"));
    }

    void quietBoxesAreRecordedInOrder() {
        QCOMPARE(MessageBox::last().text, QString());
        MessageBox::information(nullptr, QStringLiteral("eins"));
        MessageBox::warning(nullptr, QStringLiteral("zwei"));
        QCOMPARE(MessageBox::shownTexts(), (QStringList{"eins", "zwei"}));
        MessageBox::clearShown();
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void saveDialogAnswersOnceAndIsCancelledWhenQuiet() {
        MessageBox::setNextSaveFileName(QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(MessageBox::saveFileName(nullptr, {}, {}, {}), QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(MessageBox::saveFileName(nullptr, {}, {}, {}), QString());
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
