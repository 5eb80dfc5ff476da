// What every konfig screen says: caption, headline and red subheading, the
// labels and button captions letter for letter, the close box only on the menu,
// and the initial texts of an editor for a new vehicle.

#include "desktop/product_name.h"
#include "support/konfig_session.h"

#include "desktop/product_name.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using konfig_test::KonfigSession;

namespace {

// "name=text" pairs, so that a table row stays readable.
using NamedTexts = QStringList;

// Gathers the text of every QLabel below the window, nested ones included, since findChildren
// searches the whole tree; the test only asks whether a text is among them, so their order does
// not matter.
QStringList labelTexts(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// Returns the first label whose text matches exactly, or nullptr; where two labels share a text,
// only the first is ever checked for bold.
const QLabel* labelWithText(const QWidget* window, const QString& text) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

class ScreenTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // A row's path to its screen: an empty menuButton means the menu itself, position -1 means a
    // single click on that menu button, and a position of 0 or more goes through the pick list to
    // the editor at that position. Position 0 gives the editor for a new vehicle, whose boxes the
    // initialBoxes column checks.
    void everyScreenSaysWhatItShould_data() {
        QTest::addColumn<QByteArray>("menuButton");
        QTest::addColumn<int>("position"); // pick list position; -1: no pick list
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QStringList>("labels");
        // Buttons and boxes are "name=text" strings; the test splits off the name before the first
        // '=' and compares the whole string back, so a failure shows name and text together.
        QTest::addColumn<NamedTexts>("buttons");
        QTest::addColumn<NamedTexts>("initialBoxes");

        // The menu lists no labels, buttons or boxes, so for it only the caption, the close box,
        // the product name and the red subheading are checked.
        QTest::newRow("menu") << QByteArray() << -1 << QByteArray("Form1") << true << QStringList{}
                              << NamedTexts{} << NamedTexts{};
        QTest::newRow("fuel prices")
            << QByteArray("Command2") << -1 << QByteArray("Form3") << false
            << QStringList{"H-Gas:", "L-Gas:", "Benzin:", "Diesel:", "€"}
            << NamedTexts{"Command2=Abspeichern", "Command1=Abbrechen"} << NamedTexts{};
        // Position -1: only Command3 is clicked and the pick list itself is checked, with no
        // boxes.
        QTest::newRow("pick list")
            << QByteArray("Command3") << -1 << QByteArray("Form2") << false << QStringList{}
            << NamedTexts{"Command1=<<<<<<zurück", "Command2=>>>>>weiter"} << NamedTexts{};
        QTest::newRow("gas vehicle editor")
            << QByteArray("Command3") << 0 << QByteArray("Form4") << false
            << QStringList{"Erdgasfahrzeuge erfassen und ändern",
                           "Hersteller:",
                           "Fahrzeugtyp:",
                           "Hubraum:",
                           "ccm",
                           "Preis:",
                           "€",
                           "Wartungsmehrkosten:",
                           "Spritverbrauch",
                           "H-Gas:",
                           "L-Gas:",
                           "Benzin:",
                           "kg/100 km",
                           "Liter/100 km"}
            << NamedTexts{"Command3=Löschen", "Command2=Abspeichern", "Command1=Abbrechen"}
            << NamedTexts{"Text1=",    "Text3=0000", "Text4=00000", "Text5=",
                          "Text6=0,0", "Text7=0,0",  "Text8=0,0"};
        // Command4 at position 0 opens Form5 for a new vehicle; the headline and Text5 are not
        // listed for this editor, so they go unchecked here.
        QTest::newRow("petrol and diesel vehicle editor")
            << QByteArray("Command4") << 0 << QByteArray("Form5") << false
            << QStringList{"Hersteller:",    "Fahrzeugtyp:",
                           "Hubraum:",       "ccm",
                           "Preis:",         "€",
                           "Spritverbrauch", "H-Gas:",
                           "L-Gas:",         "kg/100 km",
                           "Liter/100 km",   "Vergleichsfahrzeug:"}
            << NamedTexts{"Command3=Löschen", "Command2=Abspeichern", "Command1=Abbrechen"}
            << NamedTexts{"Text1=",    "Text3=0000", "Text4=00000",
                          "Text6=0,0", "Text7=0,0",  "Text8=0,0"};
    }

    void everyScreenSaysWhatItShould() {
        QFETCH(QByteArray, menuButton);
        QFETCH(int, position);
        QFETCH(QByteArray, screen);
        QFETCH(bool, closeBox);
        QFETCH(QStringList, labels);
        QFETCH(NamedTexts, buttons);
        QFETCH(NamedTexts, initialBoxes);
        KonfigSession session;
        session.start();
        // Position is tested first, so a row with a menu button and position 0 goes on to the
        // editor instead of stopping at the pick list.
        if (position >= 0) {
            session.openEditor(menuButton, position);
        } else if (!menuButton.isEmpty()) {
            KonfigSession::click("Form1", menuButton);
        }
        QWidget* window = KonfigSession::screen(screen);
        // The nullptr test comes first; && stops there, so isVisible is never called on a missing
        // screen.
        QVERIFY(window != nullptr && window->isVisible());

        QCOMPARE(window->windowTitle(), QStringLiteral("Kalvaro – Katalogpflege"));
        // Only the menu row expects the close button hint; every other screen must lack it.
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint), closeBox);
        QVERIFY(labelWithText(window, desktop::kProductName));
        const QLabel* subheading = labelWithText(window, "- Konfiguration -");
        QVERIFY(subheading != nullptr);
        // The const_cast is needed because showsColour takes a non-const widget in order to grab
        // it; it passes if at least one drawn pixel is exactly pure red.
        QVERIFY(konfig_test::showsColour(const_cast<QLabel*>(subheading), QColor(255, 0, 0)));

        const QStringList shown = labelTexts(window);
        for (const QString& label : labels) {
            // Once contains has passed, labelWithText finds a label with the same exact text, so
            // the bold check never dereferences nullptr.
            QVERIFY2(shown.contains(label), qPrintable(label));
            QVERIFY2(labelWithText(window, label)->font().bold(), qPrintable(label));
        }
        for (const QString& button : buttons) {
            const QString name = button.section(QLatin1Char('='), 0, 0);
            // control returns nullptr both when the name is missing and when the object is not a
            // button, and either case fails here.
            auto* control = KonfigSession::control<QAbstractButton>(screen, qPrintable(name));
            QVERIFY2(control != nullptr, qPrintable(name));
            QCOMPARE(name + QLatin1Char('=') + control->text(), button);
        }
        for (const QString& box : initialBoxes) {
            const QString name = box.section(QLatin1Char('='), 0, 0);
            auto* edit = KonfigSession::control<QLineEdit>(screen, qPrintable(name));
            QVERIFY2(edit != nullptr, qPrintable(name));
            QCOMPARE(name + QLatin1Char('=') + edit->text(), box);
        }
    }
};

QTEST_MAIN(ScreenTextsTest)
#include "screen_texts_test.moc"
