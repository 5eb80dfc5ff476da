// Every window of the calculator on the screens people have: a 1024 x 768
// screen with a 32-pixel panel, where each window fits with its title bar
// and every button lies inside it; and a 2560 x 1440 screen at twice the
// scale and a 1920 x 1080 one at 1.5 times (1280 x 720 logical pixels each),
// where a window larger than the screen scrolls rather than cuts, and the
// pictures are drawn at the screen's own resolution.

#include "support/result_catalogue.h"

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form4.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/wizard.h"
#include "amortisation/screens/wizard_screen.h"
#include "desktop/pictures.h"
#include "desktop/testing/screens.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace amortisation;
using namespace amortisation::testing;
using namespace desktop::testing;

namespace {

// The offscreen platform's screens, in logical pixels with their scale.
const char* const kScreens = R"({
    "synchronousWindowSystemEvents": false,
    "windowFrameMargins": false,
    "screens": [
        {"name": "1024x768", "x": 0, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "2560x1440", "x": 1024, "y": 0, "width": 1280, "height": 720,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "1920x1080", "x": 2304, "y": 0, "width": 1280, "height": 720,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}
    ]
})";

// Object names of every window under test: the seven fixed screens, the chart window, then one
// "Form<n>" for each explanation number from ExplanationWindows::kFirst to kLast inclusive. Both
// data functions build their rows from this list, so a window added here is checked on all three
// screens.
QStringList windowNames() {
    QStringList names{"Form1", "Form2",  "Form4",   "Form5",
                      "Form3", "Form33", "Form333", kChartWindowName};
    for (int number = ExplanationWindows::kFirst; number <= ExplanationWindows::kLast; ++number) {
        names.append(QStringLiteral("Form%1").arg(number));
    }
    return names;
}

// Opens the calculator's window `name` the way a user gets there.
QWidget* openWindow(Wizard& wizard, const QString& name) {
    // Form1 is the start screen and is already shown after the start, so it needs no choice; every
    // other branch drives the wizard through the choices that reach the window.
    if (name == QStringLiteral("Form1")) {
        return &wizard.form1();
    }
    if (name == QStringLiteral("Form2")) {
        choose(wizard, kZafira);
        return wizard.form2();
    }
    if (name == QStringLiteral("Form4")) {
        // The conversion entry with the Diesel comparison leads to Form4; the same entry with
        // Benzin leads to Form5 in the next branch.
        choose(wizard, kConversion, true);
        return wizard.form4();
    }
    if (name == QStringLiteral("Form5")) {
        choose(wizard, kConversion);
        return wizard.form5();
    }
    // Form3 and Form33 are both results for the kZafira entry; the last argument of openResult is
    // true only for Form33, and the test later checks the returned window's object name.
    if (name == QStringLiteral("Form3") || name == QStringLiteral("Form33")) {
        return openResult(wizard, kZafira, name == QStringLiteral("Form33"));
    }
    if (name == QStringLiteral("Form333")) {
        return openResult(wizard, kConversion, false);
    }
    if (name == kChartWindowName) {
        // The chart is not reached from the start screen: it opens with Command3 on the Form33
        // result and is found as a child of that window by its object name.
        QWidget* diesel = openResult(wizard, kZafira, true);
        click(diesel, QStringLiteral("Command3"));
        return diesel->findChild<QWidget*>(kChartWindowName);
    }
    // Any other name is an explanation window: mid(4) drops the "Form" prefix, so "Form51" opens
    // explanation 51.
    return wizard.explanations().open(name.mid(4).toInt());
}

// Every button and every Tab stop of `window` lies inside what the window
// shows, once its page has scrolled to it.
void expectEveryControlInReach(QWidget* window) {
    // The visible area in window coordinates: the viewport of the first scroll area when the
    // window has one, otherwise the whole window.
    auto* scroll = window->findChild<QScrollArea*>();
    const QRect shown = scroll != nullptr ? QRect(scroll->viewport()->mapTo(window, QPoint(0, 0)),
                                                  scroll->viewport()->size())
                                          : window->rect();
    int controls = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // A control is any button, or any widget that takes focus by Tab.
        const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                               (control->focusPolicy() & Qt::TabFocus) != 0;
        // Separate windows, hidden widgets and, in a scrolling window, widgets outside the
        // scrolled page are neither checked nor counted.
        if (!isControl || control->isWindow() || !control->isVisibleTo(window) ||
            (scroll != nullptr && !scroll->widget()->isAncestorOf(control))) {
            continue;
        }
        if (scroll != nullptr) {
            // Scrolls, with zero margins, just far enough to bring the control into the viewport,
            // so the position measured next is the one it has once scrolled to.
            scroll->ensureWidgetVisible(control, 0, 0);
        }
        // Mapped into window coordinates, the same system as `shown`, so a control cut by the
        // viewport edge fails the containment check.
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(shown.contains(at),
                 qPrintable(QStringLiteral("%1 %2 at (%3, %4) %5 x %6 outside %7 x %8")
                                .arg(window->objectName(), control->objectName())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(shown.width())
                                .arg(shown.height())));
        ++controls;
    }
    // Every wizard screen has its buttons; an explanation window only text.
    QVERIFY(controls > 0 || !qobject_cast<WizardScreen*>(window));
}

} // namespace

// Two data-driven checks, one row per window and, in the second, per scaled screen; init and
// cleanup give each row a fresh catalogue and wizard, so no window state carries from row to row.
class ScreenFitTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void fitsA1024x768ScreenWithAPanel_data();
    void fitsA1024x768ScreenWithAPanel();
    void staysOnAScreenAtAHigherScale_data();
    void staysOnAScreenAtAHigherScale();

  private:
    // Declared before wizard_, so on destruction the wizard goes first, the same order cleanup
    // uses.
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
};

void ScreenFitTest::init() {
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    // startOn yields an empty pointer when the catalogue cannot be used, and the QVERIFY then
    // fails the row before any window opens.
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
}

void ScreenFitTest::cleanup() {
    // Explanation windows opened during the row are closed while the wizard still exists.
    wizard_->explanations().closeAll();
    wizard_.reset();
    catalogue_.reset();
}

void ScreenFitTest::fitsA1024x768ScreenWithAPanel_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : windowNames()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void ScreenFitTest::fitsA1024x768ScreenWithAPanel() {
    QFETCH(QString, name);
    // The rows rely on the first screen in kScreens being the primary one; this guards that before
    // anything is measured.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    QWidget* window = openWindow(*wizard_, name);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), name);
    // Usable height is the screen less the panel: with a 32-pixel panel the room is 1024 x 736,
    // and the window with its frame must fit inside it.
    const QSize room(1024, 768 - kPanel);
    QVERIFY2(framed(window).width() <= room.width() && framed(window).height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 with its frame")
                            .arg(framed(window).width())
                            .arg(framed(window).height())));
    if (auto* screen = qobject_cast<WizardScreen*>(window)) {
        // On this screen a wizard screen must fit without falling back to scrolling.
        QVERIFY(!screen->scrolls());
    }
    expectEveryControlInReach(window);
}

void ScreenFitTest::staysOnAScreenAtAHigherScale_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"2560x1440", "1920x1080"}) {
        for (const QString& name : windowNames()) {
            // Row names pair window and screen, for example "Form2 1920x1080".
            QTest::addRow("%s %s", qPrintable(name), screen) << name << QString::fromUtf8(screen);
        }
    }
}

void ScreenFitTest::staysOnAScreenAtAHigherScale() {
    QFETCH(QString, name);
    QFETCH(QString, screen);
    QScreen* scaled = screenNamed(screen);
    QVERIFY(scaled);
    QWidget* window = openWindow(*wizard_, name);
    QVERIFY(window);
    // The size the window had on the primary screen, taken before the move; a scrolling page must
    // keep it.
    const QSize full = window->size();
    // The window is moved while hidden and shown again, so the exposure wait below refers to its
    // showing on the scaled screen.
    window->hide();
    window->setScreen(scaled);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->screen(), scaled);
    // Both scaled screens are 1280 x 720 logical pixels in kScreens, whatever their device pixels.
    const QSize room = scaled->availableGeometry().size();
    QVERIFY2(framed(window).width() <= room.width() && framed(window).height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 with its frame")
                            .arg(framed(window).width())
                            .arg(framed(window).height())));
    expectEveryControlInReach(window);
    // A page that scrolls keeps its full size: a printout shows it whole.
    if (auto* wizardScreen = qobject_cast<WizardScreen*>(window); wizardScreen != nullptr) {
        QCOMPARE(wizardScreen->page()->size(), full);
        // Scrolling is required exactly when the full height exceeds the room less the assumed
        // frame top and bottom; with 720 of room and 30 pixels of assumed frame in all, a 700-high
        // page scrolls and a 690-high one does not.
        QCOMPARE(wizardScreen->scrolls(), full.height() > room.height() -
                                                              desktop::kAssumedFrame.top() -
                                                              desktop::kAssumedFrame.bottom());
    }

    // The logo and the help icons are drawn for the screen's pixels, as
    // their SVG files drawn there, not enlarged from a picture of their
    // logical size.
    const qreal scale = scaled->devicePixelRatio();
    // Only the logo, found by the name Picture1, and HelpIcon widgets are compared; every other
    // child is skipped.
    for (QWidget* picture : window->findChildren<QWidget*>()) {
        QString resource;
        if (picture->objectName() == QStringLiteral("Picture1")) {
            resource = desktop::kCalculatorLogo;
        } else if (picture->inherits("amortisation::HelpIcon")) {
            resource = desktop::kHelpIcon;
        } else {
            continue;
        }
        const QImage shown = picture->grab().toImage();
        // grab renders at the device pixel ratio, so a 32 x 32 icon gives 64 x 64 on the 2560x1440
        // screen and 48 x 48 on the 1920x1080 one.
        QCOMPARE(shown.size(), picture->size() * scale);
        // The share of blurred pixels that blurredShare reports for this grab against the resource
        // must stay below one per cent.
        const double blurred = blurredShare(shown, resource, picture->size());
        QVERIFY2(blurred < 0.01, qPrintable(QStringLiteral("%1 %2: %3 of the pixels blurred")
                                                .arg(name, picture->objectName())
                                                .arg(blurred)));
    }
}

int main(int argc, char** argv) {
    // The test object runs under runOnScreens with the screen description kScreens and the
    // command-line arguments.
    return runOnScreens<ScreenFitTest>(kScreens, argc, argv);
}

#include "screen_fit_test.moc"
