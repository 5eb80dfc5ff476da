// What konfig's screens show: names that cannot be changed look so.

#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// The ground of a box as drawn, just inside its frame at the right.
QColor groundOf(QWidget* box) {
    return konfig_test::colourAt(box, QPoint(box->width() - 5, box->height() / 2));
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    void lockedNamesLookReadOnly() {
        for (const char* menuButton : {"Command3", "Command4"}) {
            KonfigSession session;
            session.start();
            const char* editor = QByteArray(menuButton) == "Command3" ? "Form4" : "Form5";
            session.openEditor(menuButton, 1);
            auto* maker = KonfigSession::control<QLineEdit>(editor, "Text1");
            auto* model = KonfigSession::control<QPlainTextEdit>(editor, "Text2");
            auto* price = KonfigSession::control<QLineEdit>(editor, "Text4");
            QVERIFY(maker->isReadOnly() && model->isReadOnly() && !price->isReadOnly());
            const QColor readOnly = QApplication::palette().color(QPalette::Window);
            QVERIFY(readOnly != groundOf(price));
            QCOMPARE(groundOf(maker), readOnly);
            QCOMPARE(
                konfig_test::colourAt(model->viewport(), QPoint(model->viewport()->width() - 5, 5)),
                readOnly);
            // The text stays as readable as in an editable box.
            QCOMPARE(maker->palette().color(QPalette::Text),
                     price->palette().color(QPalette::Text));
            KonfigSession::click(editor, "Command1");
            KonfigSession::settle();

            // A new vehicle: the names are open, and look so.
            session.openEditor(menuButton, 0);
            maker = KonfigSession::control<QLineEdit>(editor, "Text1");
            price = KonfigSession::control<QLineEdit>(editor, "Text4");
            QVERIFY(!maker->isReadOnly());
            QCOMPARE(groundOf(maker), groundOf(price));
        }
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
