// The explanation windows: which icon opens which window, one window per kind,
// windows that outlive the wizard's moves, and their fixed texts.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/explanation_windows.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/help_icon.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// Tests the explanation windows behind the help icons of the wizard's screens. They check which
// icon opens which numbered window, that the wizard's ExplanationWindows keeps one window per
// number across screen changes and reopens it after closing, and that keyboard, placement, focus
// and fixed texts behave. openWindowCount counts the visible top-level widgets titled
// "Erläuterung", the title each tested window carries, so a test sees how many explanations are on
// screen whichever screen opened them. Each test builds a fresh Catalogue and wizard with startOn.
// choose moves to an input screen by position (0 for Form2, 3 for Form5), and click presses a
// named child. explanations().window(n) returns the open window or null, and open(n) shows one
// directly.
int openWindowCount() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // In Qt, close() hides a widget unless it is deleted on close, so a closed window can
        // still be listed among the top-level widgets; only visible ones count here.
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Erläuterung")) {
            ++count;
        }
    }
    return count;
}

} // namespace

class ExplanationWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void iconsOpenTheirWindows_data();
    void iconsOpenTheirWindows();
    void twoClicksGiveOneWindow();
    void windowsSurviveWizardMoves();
    void closedWindowOpensAgain();
    void keyboardOpensIcon();
    void windowStandsBesideItsIconAndGivesTheFocusBack();
    void headingsAndFigures_data();
    void headingsAndFigures();
};

// Each row names the screen position, the icon's object name, its expected tooltip and the window
// number its click must open. Form2 and Form5 share the numbers 56 to 59 for the same topics, so
// one window serves both screens. Form5's Image2 carries an empty tooltip.
void ExplanationWindowsTest::iconsOpenTheirWindows_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("window");
    // Position -1: the icon on Form1.
    QTest::newRow("Form1 vehicle") << -1 << "Image1(0)"
                                   << "Fahrzeugauswahl" << 51;
    QTest::newRow("Form1 fuel") << -1 << "Image2(1)"
                                << "Vergleichskraftstoff" << 52;
    QTest::newRow("Form1 gas type") << -1 << "Image3(0)"
                                    << "Erdgastyp" << 53;
    QTest::newRow("Form2 price") << 0 << "Image1(0)"
                                 << "Anschaffungspreis" << 54;
    QTest::newRow("Form2 extra cost") << 0 << "Image2(1)"
                                      << "Mehrkosten" << 55;
    QTest::newRow("Form2 subsidy") << 0 << "Image3(2)"
                                   << "Förderung" << 56;
    QTest::newRow("Form2 insurance") << 0 << "Image4(3)"
                                     << "Versicherung" << 57;
    QTest::newRow("Form2 maintenance") << 0 << "Image7(4)"
                                       << "Wartungsmehrkosten" << 58;
    QTest::newRow("Form2 mileage") << 0 << "Image9(5)"
                                   << "Kilometerleistung" << 59;
    QTest::newRow("Form5 cost") << 3 << "Image1(0)"
                                << "Umrüstkosten" << 66;
    QTest::newRow("Form5 subsidy") << 3 << "Image3(2)"
                                   << "Förderung" << 56;
    QTest::newRow("Form5 insurance") << 3 << "Image4(3)"
                                     << "Versicherung" << 57;
    QTest::newRow("Form5 maintenance") << 3 << "Image7(4)"
                                       << "Wartungsmehrkosten" << 58;
    QTest::newRow("Form5 mileage") << 3 << "Image9(5)"
                                   << "Kilometerleistung" << 59;
    QTest::newRow("Form5 consumptions") << 3 << "Image2"
                                        << "" << 65;
}

void ExplanationWindowsTest::iconsOpenTheirWindows() {
    QFETCH(int, position);
    QFETCH(QString, icon);
    QFETCH(QString, tooltip);
    QFETCH(int, window);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // Rows with position -1 test Form1, the screen startOn leaves the wizard on, so no choice is
    // made.
    if (position >= 0) {
        choose(*wizard, position);
    }
    QWidget* screen = wizard->currentScreen();
    auto* help = child<HelpIcon>(screen, icon);
    QVERIFY(help);
    QCOMPARE(help->toolTip(), tooltip);
    // Every help icon has the fixed size 18 by 18; conversionLayout checks the same size at each
    // icon's place.
    QCOMPARE(help->size(), QSize(18, 18));
    click(screen, icon);
    QWidget* opened = wizard->explanations().window(window);
    QVERIFY(opened);
    // The number fixes the object name, so window 66 must be "Form66"; this catches an icon wired
    // to a neighbouring number.
    QCOMPARE(opened->objectName(), QStringLiteral("Form%1").arg(window));
    // Each row starts a fresh wizard and clicks once, so exactly one explanation may be visible.
    QCOMPARE(openWindowCount(), 1);
    QVERIFY(screen->isVisible()); // the screen stays as it was
}

// A second click on an icon whose window is open must hand back the same widget rather than a
// copy. A different icon adds its own window, which raises the count from 1 to 2.
void ExplanationWindowsTest::twoClicksGiveOneWindow() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    click(&wizard->form1(), QStringLiteral("Image1(0)"));
    QWidget* first = wizard->explanations().window(51);
    click(&wizard->form1(), QStringLiteral("Image1(0)"));
    QCOMPARE(wizard->explanations().window(51), first);
    QCOMPARE(openWindowCount(), 1);
    click(&wizard->form1(), QStringLiteral("Image2(1)"));
    QCOMPARE(openWindowCount(), 2);
}

// Window 59 is opened from Form2 and must survive moving to the result and "Neu berechnen", which
// unloads Form2. Form5's mileage icon must then reuse that same instance.
void ExplanationWindowsTest::windowsSurviveWizardMoves() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Image9(5)"));
    QWidget* mileage = wizard->explanations().window(59);
    QVERIFY(mileage);
    click(wizard->form2(), QStringLiteral("Command1(0)")); // on to the result
    QVERIFY(wizard->resultScreen());
    QVERIFY(mileage->isVisible());
    click(wizard->resultScreen(), QStringLiteral("Command1")); // "Neu berechnen"
    QTest::qWait(0);                                           // let the unloaded screens go
    // Comparing pointers after the unloaded screens were deleted shows the registry still holds
    // the window opened from Form2.
    QCOMPARE(wizard->explanations().window(59), mileage);
    QVERIFY(mileage->isVisible());
    // Form5 opens the same window, still the one instance.
    choose(*wizard, 3);
    click(wizard->form5(), QStringLiteral("Image9(5)"));
    QCOMPARE(wizard->explanations().window(59), mileage);
    // Going back from Form5 must not close the window either. A count of 1 confirms that Form5's
    // click did not open a second one.
    click(wizard->form5(), QStringLiteral("Command2(1)"));
    QVERIFY(mileage->isVisible());
    QCOMPARE(openWindowCount(), 1);
}

void ExplanationWindowsTest::closedWindowOpensAgain() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // open() needs no click, so the window exists before any icon is pressed.
    QWidget* window = wizard->explanations().open(53);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    // close() returning true means the close was accepted. After it the registry answers null for
    // 53, and the later icon click must build and show the window again.
    QVERIFY(window->close());
    QVERIFY(!wizard->explanations().window(53));
    QCOMPARE(openWindowCount(), 0);
    click(&wizard->form1(), QStringLiteral("Image3(0)"));
    QVERIFY(wizard->explanations().window(53));
    QCOMPARE(openWindowCount(), 1);
}

// Icons must take focus by Tab and by click (StrongFocus). The accessible name carries the heading
// of the window behind the icon: Image2(1) opens 52, headed "Auswahl Vergleichsfahrzeug".
void ExplanationWindowsTest::keyboardOpensIcon() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    auto* icon = child<HelpIcon>(&wizard->form1(), "Image2(1)");
    QCOMPARE(icon->focusPolicy(), Qt::StrongFocus);
    QVERIFY(icon->accessibleName().contains(QStringLiteral("Auswahl Vergleichsfahrzeug")));
    QTest::keyClick(icon, Qt::Key_Space);
    QVERIFY(wizard->explanations().window(52));
    // Return on an icon whose window is already open adds nothing, so after Enter on Image3(0) the
    // count is 2, not 3.
    QTest::keyClick(icon, Qt::Key_Return);
    QTest::keyClick(child<HelpIcon>(&wizard->form1(), "Image3(0)"), Qt::Key_Enter);
    QVERIFY(wizard->explanations().window(53));
    QCOMPARE(openWindowCount(), 2);
    // Enter on an icon opens the window, it does not route on.
    QVERIFY(wizard->form1().isVisible());
    // Form2 stays unloaded: the Enter key went to the icon and not to a default button of Form1.
    QVERIFY(!wizard->form2());
}

// The window opens beside the icon the user pressed, not somewhere else on
// the screen, and closing it puts the focus back on that icon.
void ExplanationWindowsTest::windowStandsBesideItsIconAndGivesTheFocusBack() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // Form1 must be the active window before the test, or neither the explanation window taking
    // focus nor the focus coming back could be observed.
    wizard->form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard->form1()));
    auto* icon = child<HelpIcon>(&wizard->form1(), "Image3(0)");
    icon->setFocus();
    QTest::keyClick(icon, Qt::Key_Space);
    QWidget* window = wizard->explanations().window(53);
    QVERIFY(window);
    // The explanation window takes focus when it opens, and the later Escape is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The icon's rectangle is mapped to screen coordinates to compare with frameGeometry, which
    // includes the window frame and title bar.
    const QRect iconAt(icon->mapToGlobal(QPoint(0, 0)), icon->size());
    const QRect windowAt = window->frameGeometry();
    // Beside it: right or left of the icon, next to it, at its height.
    const int gap = windowAt.left() > iconAt.right() ? windowAt.left() - iconAt.right()
                                                     : iconAt.left() - windowAt.right();
    // For example, an icon whose right edge is at 650 and a window whose left edge is at 660 give
    // a gap of 10. A gap of 0 or less would mean the two overlap.
    QVERIFY2(gap > 0 && gap < 40, qPrintable(QStringLiteral("gap %1").arg(gap)));
    // The vertical ranges must overlap, so the window stands at the icon's height and not above or
    // below it.
    QVERIFY2(windowAt.top() <= iconAt.bottom() && windowAt.bottom() >= iconAt.top(),
             qPrintable(QStringLiteral("window %1,%2 icon %3,%4")
                            .arg(windowAt.top())
                            .arg(windowAt.bottom())
                            .arg(iconAt.top())
                            .arg(iconAt.bottom())));
    // Escape closes the window, and the registry forgets it at once.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!wizard->explanations().window(53));
    // Focus returns through queued events, so the comparison is retried until it holds.
    QTRY_COMPARE(QApplication::focusWidget(), icon);
}

void ExplanationWindowsTest::headingsAndFigures_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("51") << 51 << "Auswahl Erdgasfahrzeug & Umrüstung"
                        << QStringList{
                               "Neukauf:", "Umrüstung:", "zwischen 3.500 und 6.500\u00A0Euro"};
    QTest::newRow("52") << 52 << "Auswahl Vergleichsfahrzeug"
                        << QStringList{"Neukauf:", "Umrüstung:"};
    QTest::newRow("53") << 53 << "Verbrauchstyp"
                        << QStringList{"H-Gas", "L-Gas", "„high“", "„low“", "CH4"};
    QTest::newRow("54") << 54 << "Anschaffungspreis Erdgasfahrzeug"
                        << QStringList{"1.500,- bis 3.500,-\u00A0Euro"};
    QTest::newRow("55") << 55 << "Differenzsumme der Anschaffungskosten"
                        << QStringList{"NICHT", "KEINE"};
    QTest::newRow("56") << 56 << "Förderung Energieversorger"
                        << QStringList{"1.300\u00A0Euro", "1.000\u00A0kg bis 2.000\u00A0kg",
                                       "650,- bis 1.300,-\u00A0Euro", "30.000\u00A0km",
                                       "0\u00A0Euro"};
    QTest::newRow("57") << 57 << "Kfz-Versicherungstarif"
                        << QStringList{"15\u00A0%", "10\u00A0%", "0\u00A0Euro"};
    QTest::newRow("58") << 58 << "Wartungsmehraufwand" << QStringList{"50\u00A0Euro"};
    QTest::newRow("59") << 59 << "Jahreskilometerleistung"
                        << QStringList{"seit 2024 Schritt für Schritt verringert",
                                       "endet mit dem Jahr 2026", "„Grafik“", "„Was wäre, wenn …“",
                                       "den Erdgaspreis ein, mit dem Sie rechnen"};
    QTest::newRow("60") << 60 << "Verbrauch Vergleichsfahrzeug" << QStringList{};
    QTest::newRow("61") << 61 << "CO2-Einsparung" << QStringList{"Richtlinie 93/116/EG"};
    QTest::newRow("62") << 62 << "Amortisationsrechnung" << QStringList{"Kfz-Steuer"};
    QTest::newRow("63") << 63 << "Kfz-Steuerersparnis"
                        << QStringList{"1.1.2004", "6,75\u00A0Euro", "100\u00A0ccm",
                                       "15,44\u00A0Euro", "16,05\u00A0Euro"};
    QTest::newRow("64") << 64 << "Berechnung für das alternative Vergleichsfahrzeug"
                        << QStringList{"Jetzt mit einem Diesel vergleichen",
                                       "Jetzt mit einem Benziner vergleichen"};
    QTest::newRow("65") << 65 << "Verbräuche nach der Umrüstung" << QStringList{"Werkstatt"};
    QTest::newRow("66") << 66 << "Umrüstkosten"
                        << QStringList{"3.500 und 6.500\u00A0Euro", "Werkstatt", "ersten Jahr"};
}

void ExplanationWindowsTest::headingsAndFigures() {
    QFETCH(int, window);
    QFETCH(QString, heading);
    QFETCH(QStringList, figures);
    // A standalone ExplanationWindows is used: the texts do not depend on a wizard or catalogue.
    ExplanationWindows windows;
    QWidget* shown = windows.open(window);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Erläuterung"));
    QCOMPARE(text(shown, "Text1"), heading);
    QString all;
    // All label texts are joined with newlines, so a figure may sit in any label but must not be
    // split across two.
    for (const QLabel* label : shown->findChildren<QLabel*>()) {
        all += label->text() + QLatin1Char('\n');
    }
    for (const QString& figure : figures) {
        QVERIFY2(all.contains(figure), qPrintable(figure));
    }
    // The user is addressed: "Sie" or "Ihr..." inside a sentence, where it cannot
    // be the plural "they" at a sentence's start.
    static const QRegularExpression address(QStringLiteral("[a-zäöüß,] (Sie|Ihr\\w*|Ihnen)\\b"));
    QVERIFY2(all.contains(address), "the body does not address the user");
    // Fixed size: the window cannot be resized.
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    // The background colour is compared as an exact RGB value, so any change to the window palette
    // fails here.
    QCOMPARE(shown->palette().color(QPalette::Window), QColor(255, 255, 203));

    // The heading in Arial 12 bold: centred in Form64 and Form65, over two lines
    // in Form64, on one line elsewhere.
    const auto* title = child<QLabel>(shown, "Text1");
    // 12 pt at 96 pixels per inch gives 16 px.
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());
    QCOMPARE(bool(title->alignment() & Qt::AlignHCenter), window == 64 || window == 65);
    // Integer division counts whole lines. A contents height of 40 with a line spacing of 19 gives
    // 2.
    QCOMPARE(title->contentsRect().height() / title->fontMetrics().lineSpacing(),
             window == 64 ? 2 : 1);

    // Form51 and Form52 split their body under two bold headings.
    const auto* newCar = child<QLabel>(shown, "Label1");
    const auto* conversion = child<QLabel>(shown, "Label2");
    if (window == 51 || window == 52) {
        QVERIFY(newCar && conversion);
        QCOMPARE(newCar->text(), QStringLiteral("Neukauf:"));
        QCOMPARE(conversion->text(), QStringLiteral("Umrüstung:"));
        // "Neukauf:" must stand above "Umrüstung:".
        QVERIFY(newCar->y() < conversion->y());
        QCOMPARE(conversion->font().pixelSize(), 13); // 9.75 pt
        QVERIFY(conversion->font().bold());
    } else {
        QVERIFY(!newCar && !conversion);
    }
}

QTEST_MAIN(ExplanationWindowsTest)
#include "explanation_windows_test.moc"
