// No konfig screen or question says a text in its older wording: the menu,
// the fuel prices, every pick list and editor, the check window and the
// questions of storing and deleting, each read whole.

#include "desktop/message_box.h"
#include "desktop/testing/screens.h"
#include "support/konfig_session.h"
#include "testsupport/replaced_texts.h"

#include <QApplication>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

QStringList allWindowTexts() {
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        texts << desktop::testing::shownTexts(window);
    }
    return texts;
}

QStringList replacedIn(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        for (const std::string& old : testsupport::replaced_texts_in(text.toStdString())) {
            found << QStringLiteral("„%1“ in „%2“").arg(QString::fromStdString(old), text);
        }
    }
    return found;
}

} // namespace

class ReplacedTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void noScreenShowsAReplacedText() {
        KonfigSession session;
        session.start();
        QStringList texts = allWindowTexts();
        KonfigSession::click("Form1", "Command2"); // the fuel prices
        texts << allWindowTexts();
        KonfigSession::click("Form3", "Command1");
        KonfigSession::settle();
        // Each catalogue's pick list, with a search, and its editor for a
        // stored vehicle, asked to store over it and to delete it.
        for (const char* menuButton : {"Command3", "Command4", "Command5"}) {
            session.openEditor(menuButton, 2);
            texts << allWindowTexts();
            const char* editor = std::string_view(menuButton) == "Command3" ? "Form4" : "Form5";
            MessageBox::setNextAnswer(MessageBox::Answer::No);
            KonfigSession::click(editor, "Command2");
            MessageBox::setNextAnswer(MessageBox::Answer::No);
            KonfigSession::click(editor, "Command3");
            KonfigSession::click(editor, "Command1");
            KonfigSession::settle();
            texts << allWindowTexts();
            KonfigSession::backToMenu();
            KonfigSession::settle();
        }
        KonfigSession::click("Form1", "Command6"); // the check
        KonfigSession::settle();
        texts << allWindowTexts();
        texts << MessageBox::shownTexts();
        QVERIFY(texts.size() > 100);
        const QStringList found = replacedIn(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(ReplacedTextsTest)
#include "replaced_texts_test.moc"
