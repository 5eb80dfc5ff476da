// Every konfig window on the screens people have: on a 1024 × 768 screen with
// a 32-pixel panel each fits with its title bar at the size its contents ask
// for, nothing squeezed, every button inside it; on a 2560 × 1440 screen at
// twice the scale the logo is drawn for the screen's pixels, not enlarged.

#include "desktop/message_box.h"
#include "desktop/pictures.h"
#include "desktop/testing/screens.h"
#include "support/konfig_session.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTest>

using konfig_test::KonfigSession;
using namespace desktop::testing;

namespace {

// The offscreen platform's screens, in logical pixels with their scale: the
// small one first, where every window opens; a large one, where nothing is
// squeezed; a high-density one.
const char* const kScreens = R"({
    "synchronousWindowSystemEvents": false,
    "windowFrameMargins": false,
    "screens": [
        {"name": "1024x768", "x": 0, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "2560x1600", "x": 1024, "y": 0, "width": 2560, "height": 1600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "2560x1440", "x": 3584, "y": 0, "width": 1280, "height": 720,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
    ]
})";

// Moves a shown window to `screen` and lets it take the size it takes there.
void moveTo(QWidget* window, QScreen* screen) {
    window->hide();
    window->setScreen(screen);
    window->move(screen->geometry().topLeft());
    window->layout()->invalidate();
    window->layout()->activate();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// Opens konfig's window `name` ("Form4 new" for a new gas vehicle) the way
// the maintainer gets there; the name of the window it opened.
const char* openWindow(KonfigSession& session, const QByteArray& name) {
    struct Way {
        const char* name;
        const char* window;
        const char* menuButton; // nullptr: the menu itself
        int position;           // in the pick list; -1: no pick list
    };
    static const Way ways[] = {
        {"Form1", "Form1", nullptr, -1},
        {"Form3", "Form3", "Command2", -1},
        {"Form2", "Form2", "Command3", -2},
        {"Form4", "Form4", "Command3", 1},
        {"Form4 new", "Form4", "Command3", 0},
        {"Form4 long", "Form4", "Command3", 1},
        {"Form5 petrol", "Form5", "Command4", 1},
        {"Form5 diesel new", "Form5", "Command5", 0},
        {"Form6", "Form6", "Command6", -1},
    };
    for (const Way& way : ways) {
        if (name != way.name) {
            continue;
        }
        if (way.position >= 0) {
            session.openEditor(way.menuButton, way.position);
        } else if (way.menuButton != nullptr) {
            KonfigSession::click("Form1", way.menuButton);
        }
        return way.window;
    }
    return nullptr;
}

QList<QByteArray> windowNames() {
    return {"Form1",        "Form3",        "Form2",            "Form4", "Form4 new",
            "Form4 long",   "Form5 petrol", "Form5 diesel new", "Form6"};
}

// The first vehicle of each file, and so the gas vehicle's twins, with a
// model name far longer than any place konfig shows it in.
void writeLongNames(KonfigSession& session) {
    const QByteArray model = QByteArray("Kompakt Erdgas Langversion ").repeated(6);
    const auto lengthen = [&](const char* file, QByteArrayList lines) {
        const int first = lines[0].indexOf(';');
        lines[0].replace(first + 1, lines[0].indexOf(';', first + 1) - first - 1, model);
        session.write(file, lines);
    };
    lengthen("gas.txt", konfig_test::gasLines());
    lengthen("benzin.txt", konfig_test::petrolLines());
    lengthen("diesel.txt", konfig_test::dieselLines());
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        desktop::MessageBox::setQuiet(true);
        session_ = std::make_unique<KonfigSession>();
    }
    void cleanup() { session_.reset(); }

    void fitsA1024x768ScreenWithAPanel_data() {
        QTest::addColumn<QByteArray>("name");
        for (const QByteArray& name : windowNames()) {
            QTest::newRow(name.constData()) << name;
        }
    }

    void fitsA1024x768ScreenWithAPanel() {
        QFETCH(QByteArray, name);
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("1024x768"));
        if (name.endsWith(" long")) {
            writeLongNames(*session_);
        }
        session_->start();
        const char* windowName = openWindow(*session_, name);
        QWidget* window = KonfigSession::screen(windowName);
        QVERIFY2(window, windowName);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize room(1024, 768 - kPanel);
        const QSize onSmall = window->size();
        QVERIFY2(framed(window).width() <= room.width() && framed(window).height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2 with its frame")
                                .arg(framed(window).width())
                                .arg(framed(window).height())));
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(window)) {
                const QRect where(button->mapTo(window, QPoint(0, 0)), button->size());
                QVERIFY2(window->rect().contains(where), qPrintable(button->objectName()));
            }
        }
        // Where there is room for everything, it takes the same size: on the
        // small screen nothing was squeezed.
        moveTo(window, screenNamed(QStringLiteral("2560x1600")));
        QCOMPARE(window->size(), onSmall);
    }

    void theLogoIsSharpAtTwiceTheScale() {
        session_->start();
        QWidget* menu = KonfigSession::screen("Form1");
        QScreen* scaled = screenNamed(QStringLiteral("2560x1440"));
        QVERIFY(scaled);
        moveTo(menu, scaled);
        QCOMPARE(menu->screen(), scaled);
        auto* logo = menu->findChild<QWidget*>(QStringLiteral("logo"));
        QVERIFY(logo);
        const QImage shown = logo->grab().toImage();
        QCOMPARE(shown.size(), logo->size() * 2);
        const double blurred = blurredShare(shown, desktop::kKonfigLogo, logo->size());
        QVERIFY2(blurred < 0.01,
                 qPrintable(QStringLiteral("%1 of the pixels blurred").arg(blurred)));
    }

  private:
    std::unique_ptr<KonfigSession> session_;
};

int main(int argc, char** argv) {
    return runOnScreens<ScreenFitTest>(kScreens, argc, argv);
}

#include "screen_fit_test.moc"
