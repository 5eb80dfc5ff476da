// The Yes/No question as the maintainer sees it, and the logo from the
// library's resources.

#include "konfig/screens/message_box.h"
#include "support/konfig_session.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using konfig::MessageBox;

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void questionHasYesAndNoWithNoAsDefault() {
        // With silent mode off, question() shows a real modal box. That box is inspected from a
        // zero timer that runs inside the box's own event loop.
        MessageBox::setSilent(false);
        bool inspected = false;
        QTimer::singleShot(0, [&inspected] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->windowTitle(), QStringLiteral("Löschen"));
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            inspected = true;
            // Return presses the default button, so an answer of No confirms that No is the
            // default.
            QTest::keyClick(box, Qt::Key_Return);
        });
        const auto answer = MessageBox::question(nullptr, QStringLiteral("Löschen"),
                                                 QStringLiteral("Möchten Sie wirklich löschen ?"));
        QVERIFY(inspected);
        QCOMPARE(answer, MessageBox::No);
    }

    void nextAnswerIsGivenOnceWithoutAsking() {
        // In silent mode a preset answer is used for one question only. The next question answers
        // No, and its text is still recorded in last().
        MessageBox::setSilent(true);
        MessageBox::setNextAnswer(MessageBox::Yes);
        QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Q")),
                 MessageBox::Yes);
        QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Q")),
                 MessageBox::No);
        QCOMPARE(MessageBox::last().text, QStringLiteral("Q"));
    }

    void logoIsDrawn() {
        konfig_test::KonfigSession session;
        auto& menu = session.start();
        auto* logo = menu.findChild<QLabel*>(QStringLiteral("logo"));
        QVERIFY(logo != nullptr);
        const QImage picture = logo->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(147, 56));
        // (73, 28) is the centre of the 147×56 image, so this check fails if the logo is empty or
        // fully transparent there.
        QVERIFY(picture.pixelColor(73, 28).alpha() > 0);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
