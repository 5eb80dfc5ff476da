// Both programs on one catalogue folder: what konfig stores, the calculator
// shows on its next screen.

#include "amortisation/screens/form1.h"
#include "amortisation/screens/start.h"
#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

class BothProgramsTest : public QObject {
    Q_OBJECT

  private slots:
    void calculatorShowsWhatKonfigStored() {
        KonfigSession session;
        session.start();

        // A new gas vehicle; it takes line 5, in front of the conversion record.
        session.openEditor("Command3", 0);
        KonfigSession::control<QLineEdit>("Form4", "Text1")->setText(QStringLiteral("Nordlicht"));
        KonfigSession::control<QPlainTextEdit>("Form4", "Text2")->setPlainText("Blitz CNG");
        KonfigSession::control<QLineEdit>("Form4", "Text4")->setText(QStringLiteral("25000"));
        KonfigSession::control<QLineEdit>("Form4", "Text5")->setText(QStringLiteral("80"));
        KonfigSession::click("Form4", "Command2");
        KonfigSession::settle();

        // Its petrol model, tied to gas line 5.
        session.openEditor("Command4", 0);
        KonfigSession::control<QLineEdit>("Form5", "Text1")->setText(QStringLiteral("Nordlicht"));
        KonfigSession::control<QPlainTextEdit>("Form5", "Text2")->setPlainText("Blitz 1.4");
        KonfigSession::control<QLineEdit>("Form5", "Text4")->setText(QStringLiteral("22000"));
        KonfigSession::control<QComboBox>("Form5", "Combo1")->setCurrentIndex(5);
        KonfigSession::click("Form5", "Command2");
        KonfigSession::settle();

        // The VW's diesel model goes; new fuel prices.
        session.openEditor("Command5", 2);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form5", "Command3");
        KonfigSession::settle();
        KonfigSession::click("Form1", "Command2");
        const char* prices[] = {"1,09", "0,99", "1,49", "1,39"};
        for (int i = 0; i < 4; ++i) {
            KonfigSession::control<QLineEdit>("Form3",
                                              QByteArray("Text") + QByteArray::number(i + 1))
                ->setText(QString::fromLatin1(prices[i]));
        }
        KonfigSession::click("Form3", "Command2");
        KonfigSession::settle();

        MessageBox::clearShown();
        const auto wizard = amortisation::start(session.dir());
        QVERIFY(wizard != nullptr);
        QComboBox* list = wizard->form1().vehicleList();
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->itemText(4), QStringLiteral("Nordlicht Blitz CNG"));
        QCOMPARE(list->itemText(5), QStringLiteral("Umrüstungskalkulation Umbau eines Benziners"));

        list->setCurrentIndex(4);
        wizard->route();
        QVERIFY(wizard->form2() != nullptr);
        QCOMPARE(wizard->inputText(QStringLiteral("Text2")), QStringLiteral("25.000,00"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text3")), QStringLiteral("3.000,00"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text5")),
                 QStringLiteral("Kein vergleichbares Dieselfahrzeug vorhanden"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text8")), QStringLiteral("80,00"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text10")), QStringLiteral("1,09"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text11")), QStringLiteral("1,49"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text12")), QStringLiteral("1,39"));
        wizard->returnToStart();

        // The VW (line 2) lost its diesel model and keeps its petrol model.
        list->setCurrentIndex(1);
        wizard->route();
        QCOMPARE(wizard->inputText(QStringLiteral("Text5")),
                 QStringLiteral("Kein vergleichbares Dieselfahrzeug vorhanden"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text3")), QStringLiteral("2.400,00"));
        wizard->returnToStart();
        QVERIFY(desktop::MessageBox::shown().isEmpty());
    }
};

QTEST_MAIN(BothProgramsTest)
#include "both_programs_test.moc"
