// What konfig's screens show: names that cannot be changed look so, and a
// 300-character name keeps every window within 1024 × 768 and within the
// screen with its buttons inside, cut with "…" and shown whole as a tooltip.
// CTest runs this test on an 800 × 600 screen (support/small_screen.json),
// narrower than the gas editor asks to be.

#include "catalogue/rulebook.h"
#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// The ground of a box as drawn, just inside its frame at the right.
QColor groundOf(QWidget* box) {
    // Samples the box 5 px inside its right edge, halfway down, where text rarely reaches, so the
    // colour is the box's ground; a 200 × 24 box is sampled at (195, 12).
    return konfig_test::colourAt(box, QPoint(box->width() - 5, box->height() / 2));
}

// Repeats the 27-character phrase until the name is at least 300 bytes long: 11 copies give 297,
// so a 12th gives 324, and the name is cut back to exactly 300. It is plain ASCII, so fromLatin1
// below reads it unchanged.
const QByteArray kLongModel = [] {
    QByteArray model;
    while (model.size() < 300) {
        model += "Kompakt Erdgas Langversion ";
    }
    return model.left(300);
}();

// The screen of that name fits 1024 × 768, lies with its frame within the
// available area of its screen and holds every shown button whole.
void expectWithinScreen(const char* screenName) {
    QWidget* screen = KonfigSession::screen(screenName);
    QVERIFY2(screen, screenName);
    // The size limit is fixed at 1024 × 768 whatever the screen is; the test below checks against
    // the screen the test actually runs on.
    QVERIFY2(screen->width() <= 1024 && screen->height() <= 768,
             qPrintable(QStringLiteral("%1 is %2 × %3")
                            .arg(QString::fromUtf8(screenName))
                            .arg(screen->width())
                            .arg(screen->height())));
    // The frame geometry includes the title bar and border, so the window's decorations must fit
    // inside the available area as well.
    const QRect frame = screen->frameGeometry();
    const QRect area = screen->screen()->availableGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4 × %5 on %6 × %7")
                                                  .arg(QString::fromUtf8(screenName))
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    // isVisibleTo counts buttons the window would show, so hidden ones are skipped. Each button's
    // rectangle in window coordinates must lie wholly inside the window, so a button that is only
    // partly cut off still fails.
    for (const QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(screen)) {
            const QRect where(button->mapTo(screen, QPoint(0, 0)), button->size());
            QVERIFY2(screen->rect().contains(where), qPrintable(button->objectName()));
        }
    }
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test function, so last() and shown() only ever report this test's own
    // questions.
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    void lockedNamesLookReadOnly() {
        // Each pass gets a fresh session. Command3 opens the Form4 editor and Command4 opens the
        // Form5 editor.
        for (const char* menuButton : {"Command3", "Command4"}) {
            KonfigSession session;
            session.start();
            const char* editor = QByteArray(menuButton) == "Command3" ? "Form4" : "Form5";
            // Entry 1 opens an existing vehicle, whose maker and model are locked; entry 0, used
            // further down, opens a new one.
            session.openEditor(menuButton, 1);
            auto* maker = KonfigSession::control<QLineEdit>(editor, "Text1");
            auto* model = KonfigSession::control<QPlainTextEdit>(editor, "Text2");
            auto* price = KonfigSession::control<QLineEdit>(editor, "Text4");
            QVERIFY(maker->isReadOnly() && model->isReadOnly() && !price->isReadOnly());
            // The window colour is the expected ground of a locked box. Checking that the price
            // box differs from it first keeps the comparison on the next line from passing
            // trivially.
            const QColor readOnly = QApplication::palette().color(QPalette::Window);
            QVERIFY(readOnly != groundOf(price));
            QCOMPARE(groundOf(maker), readOnly);
            // A plain-text edit draws on its viewport, so the model box is sampled there rather
            // than on the widget itself.
            QCOMPARE(
                konfig_test::colourAt(model->viewport(), QPoint(model->viewport()->width() - 5, 5)),
                readOnly);
            // The text stays as readable as in an editable box.
            QCOMPARE(maker->palette().color(QPalette::Text),
                     price->palette().color(QPalette::Text));
            // Settling lets the editor close completely before the next openEditor, which expects
            // the list screen to be showing.
            KonfigSession::click(editor, "Command1");
            KonfigSession::settle();

            // A new vehicle: the names are open, and look so.
            session.openEditor(menuButton, 0);
            // The controls are fetched again from the reopened editor rather than reusing the
            // pointers taken from the closed one.
            maker = KonfigSession::control<QLineEdit>(editor, "Text1");
            price = KonfigSession::control<QLineEdit>(editor, "Text4");
            QVERIFY(!maker->isReadOnly());
            QCOMPARE(groundOf(maker), groundOf(price));
        }
    }

    void aLongNameKeepsEveryWindowOnTheScreen() {
        KonfigSession session;
        QByteArrayList gas = konfig_test::gasLines();
        // The long model replaces the first data line of each file. The files are written before
        // start(), so the screens load them from the beginning.
        gas[0] = "Opel;" + kLongModel + ";Erdgas;1598;23450;4.9;5.6;7.4;0;0;0;0;0;0;250;0";
        QByteArrayList petrol = konfig_test::petrolLines();
        petrol[0] = "Opel;" + kLongModel + ";Benzin;1598;21500;0;0;7.6;0;0;0;0;0;0;0;1";
        session.write("gas.txt", gas);
        session.write("benzin.txt", petrol);
        session.start();
        expectWithinScreen("Form1");
        // Lists show the maker, a space and the model; this is the text every list entry and
        // tooltip below must hold in full.
        const QString wholeName = QStringLiteral("Opel ") + QString::fromLatin1(kLongModel);
        for (const char* menuButton : {"Command3", "Command4"}) {
            KonfigSession::click("Form1", menuButton);
            expectWithinScreen("Form2");
            auto* list = KonfigSession::control<QComboBox>("Form2", "Combo1");
            // Index 1 is the file's first vehicle, so its entry begins "Zeile 1: Opel Kompakt…".
            list->setCurrentIndex(1);
            // The open list stays within the screen's available area, even
            // from a window the maintainer moved half off the screen.
            QWidget* window = KonfigSession::screen("Form2");
            // Half the window is pushed past the right edge of the available area. The popup must
            // still open fully on the screen, and the window is put back at home afterwards.
            const QPoint home = window->pos();
            window->move(list->screen()->availableGeometry().right() - window->width() / 2,
                         home.y());
            list->showPopup();
            // The popup's top-level window is the frame that holds the list view, so its frame
            // geometry is what gets checked.
            const QWidget* popup = list->view()->window();
            QVERIFY(popup->isVisible());
            QVERIFY2(list->screen()->availableGeometry().contains(popup->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(popup->x())
                                    .arg(popup->y())
                                    .arg(popup->width())
                                    .arg(popup->height())));
            list->hidePopup();
            window->move(home);
            const QString entry = list->currentText();
            QVERIFY2(entry.startsWith(QStringLiteral("Zeile 1: ") + wholeName), qPrintable(entry));
            // Both the combo box and its item 1 carry the entry as a tooltip, so the uncut text
            // stays readable wherever it is shown.
            QCOMPARE(list->toolTip(), entry);
            QCOMPARE(list->itemData(1, Qt::ToolTipRole).toString(), entry);
            KonfigSession::click("Form2", "Command2");
            const char* editor = QByteArray(menuButton) == "Command3" ? "Form4" : "Form5";
            expectWithinScreen(editor);
            // The model box's tooltip holds the full 300-character model, without the maker.
            QCOMPARE(KonfigSession::control<QPlainTextEdit>(editor, "Text2")->toolTip(),
                     QString::fromLatin1(kLongModel));
            // Only Form5 has the comparison list; it must show the long gas vehicle's whole name.
            if (QByteArray(editor) == "Form5") {
                auto* gasVehicles = KonfigSession::control<QComboBox>(editor, "Combo1");
                QCOMPARE(gasVehicles->currentText(), wholeName);
                QCOMPARE(gasVehicles->toolTip(), wholeName);
            }
            KonfigSession::click(editor, "Command1");
            KonfigSession::settle();
            // Returns from the list screen to Form1, so the next pass can click the next menu
            // button.
            KonfigSession::backToMenu();
        }
        session.click("Form1", "Command2");
        expectWithinScreen("Form3");
    }

    // A new name longer than the calculator shows uncut is never cut while
    // typed or pasted: the hint beside the box counts down, then says how
    // many characters are too many, and storing refuses the name.
    void aNewNameTooLongIsShownAndRefusedNotCut() {
        KonfigSession session;
        session.start();
        // This snapshot is used to prove that each refused store leaves gas.txt byte for byte
        // unchanged.
        const QByteArray gasBefore = session.bytes("gas.txt");
        session.openEditor("Command3", 0);
        auto* maker = KonfigSession::control<QLineEdit>("Form4", "Text1");
        auto* model = KonfigSession::control<QPlainTextEdit>("Form4", "Text2");
        auto* makerHint = KonfigSession::control<QLabel>("Form4", "Text1Hint");
        auto* modelHint = KonfigSession::control<QLabel>("Form4", "Text2Hint");
        // The limits are read from the catalogue rules, so the test follows them if they change.
        const auto makerLimit = static_cast<int>(catalogue::kManufacturerRule.max_length);
        const auto modelLimit = static_cast<int>(catalogue::kModelRule.max_length);
        QCOMPARE(makerHint->text(), QStringLiteral("noch %1 Zeichen").arg(makerLimit));
        maker->setFocus();
        // Typing 3 characters past the limit keeps all of them; a limit of 40 would leave 43 in
        // the box.
        QTest::keyClicks(maker, QString(makerLimit + 3, QLatin1Char('M')));
        QCOMPARE(maker->text(), QString(makerLimit + 3, QLatin1Char('M')));
        QCOMPARE(makerHint->text(), QStringLiteral("3 Zeichen zu viel"));
        QVERIFY(makerHint->isVisible());
        QVERIFY(maker->accessibleDescription().contains(QStringLiteral("3 Zeichen zu viel")));
        // insertPlainText adds the text all at once, the way a paste does, and none of it is cut.
        model->insertPlainText(QString(modelLimit + 5, QLatin1Char('x')));
        QCOMPARE(model->toPlainText(), QString(modelLimit + 5, QLatin1Char('x')));
        QCOMPARE(modelHint->text(), QStringLiteral("5 Zeichen zu viel"));

        // Storing is refused with the field's name, its limit and the current length, and the
        // focus is put on the box that is too long.
        KonfigSession::click("Form4", "Command2");
        QVERIFY2(
            MessageBox::last().text.startsWith(
                QStringLiteral("Bitte kürzen Sie „Hersteller“ auf höchstens %1 Zeichen (jetzt %2)")
                    .arg(makerLimit)
                    .arg(makerLimit + 3)),
            qPrintable(MessageBox::last().text));
        QCOMPARE(KonfigSession::screen("Form4")->focusWidget(), maker);
        QCOMPARE(session.bytes("gas.txt"), gasBefore);

        // Exactly at the limit the maker is accepted, so the next store is refused only for the
        // model, which gets the focus. This shows the maker is checked before the model.
        maker->setText(QString(makerLimit, QLatin1Char('M')));
        QCOMPARE(makerHint->text(), QStringLiteral("noch 0 Zeichen"));
        KonfigSession::click("Form4", "Command2");
        QVERIFY2(MessageBox::last().text.contains(QStringLiteral("„Fahrzeugtyp“")),
                 qPrintable(MessageBox::last().text));
        QCOMPARE(KonfigSession::screen("Form4")->focusWidget(), model);
        QCOMPARE(session.bytes("gas.txt"), gasBefore);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(LookTest)
#include "look_test.moc"
