// The frame, the pictures and the start path both programs share.

#include "desktop/look.h"
#include "desktop/pictures.h"
#include "desktop/program.h"
#include "desktop/window.h"
#include "testsupport/temp_folder.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// Restores the working directory a test moved away from.
class WorkingDirectory {
  public:
    // Saves the current folder at construction and goes back to it on destruction, even when a
    // check ends the test early.
    WorkingDirectory() : saved_(std::filesystem::current_path()) {}
    ~WorkingDirectory() { std::filesystem::current_path(saved_); }

  private:
    std::filesystem::path saved_;
};

// Only the command name is filled in; the tests use kProgram.command as the program's first
// argument.
const desktop::Program kProgram{QStringLiteral("amortisation"), QString(), QString()};

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void startsInADeletedWorkingFolder() {
        WorkingDirectory restore;
        std::filesystem::path seen;
        {
            // The temporary folder is deleted at the end of this block, so the process is left
            // working in a folder that no longer exists.
            QTemporaryDir gone;
            std::filesystem::current_path(gone.path().toStdString());
        }
        // workingFolder() still gives a usable answer, ".", instead of failing on the missing
        // folder.
        QCOMPARE(QString::fromStdString(desktop::workingFolder().string()), QStringLiteral("."));
        // Nothing to find there: the user's folder is where the program starts.
        testsupport::TempFolder user;
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        const desktop::CataloguePlaces places{desktop::workingFolder(), user.path(), {}};
        const int code =
            desktop::run(*app, kProgram, {kProgram.command}, places,
                         [&seen](const std::filesystem::path& folder) {
                             seen = folder;
                             auto session = std::make_unique<desktop::Session>();
                             QTimer::singleShot(0, session.get(), &desktop::Session::finished);
                             return session;
                         });
        QCOMPARE(code, 0);
        // The user's folder was chosen, not the deleted working folder.
        QCOMPARE(seen, user.path());
    }

    void helpAndVersionNeedNoDisplay_data() {
        // Each row gives a command line and the QT_QPA_PLATFORM value expected after
        // answerWithoutDisplay(), starting from "xcb". A request for help or the version turns the
        // value into "offscreen". A "-v" that is the value of --katalog is a folder name, and a
        // plain start keeps "xcb". So does a command line that names Qt's own -platform option,
        // even with --help.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("--help") << QStringList{"konfig", "--help"} << QByteArray("offscreen");
        QTest::newRow("-v") << QStringList{"konfig", "-v"} << QByteArray("offscreen");
        QTest::newRow("with a folder")
            << QStringList{"konfig", "--katalog", "k", "--version"} << QByteArray("offscreen");
        QTest::newRow("a folder named -v")
            << QStringList{"konfig", "--katalog", "-v"} << QByteArray("xcb");
        QTest::newRow("a start") << QStringList{"konfig"} << QByteArray("xcb");
        QTest::newRow("Qt's own option")
            << QStringList{"konfig", "-platform", "xcb", "--help"} << QByteArray("xcb");
    }

    void helpAndVersionNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, platform);
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& argument : arguments) {
            // All byte arrays are stored before any pointer is taken. push_back may move the
            // arrays it holds, and that would leave earlier data() pointers dangling.
            bytes.push_back(argument.toLocal8Bit());
        }
        for (QByteArray& argument : bytes) {
            argv.push_back(argument.data());
        }
        const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
        // Starting from "xcb" means that "offscreen" can only have been set by
        // answerWithoutDisplay().
        qputenv("QT_QPA_PLATFORM", "xcb");
        desktop::answerWithoutDisplay(static_cast<int>(argv.size()), argv.data());
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        // Restored before the comparison, so a failing row does not leave its platform behind for
        // later tests.
        qputenv("QT_QPA_PLATFORM", saved);
        QCOMPARE(chosen, platform);
    }

    void aProgramThatCannotStartEndsWithOne() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        testsupport::TempFolder work;
        work.write("gas.txt", "");
        // The user folder is a "k" folder inside the working folder, and a gas.txt lies in the
        // working folder.
        const desktop::CataloguePlaces places{work.path(), work.path() / "k", {}};
        // A factory that gives no session makes run() return 1.
        QCOMPARE(desktop::run(*app, kProgram, {kProgram.command}, places,
                              [](const std::filesystem::path&) { return nullptr; }),
                 1);
    }

    void windowWithoutCloseBoxRefusesToClose() {
        // CloseBox::No drops both the close and the maximise hints, and close() is refused,
        // leaving the window shown.
        desktop::Window fixed(nullptr, QStringLiteral("Form2"), QStringLiteral("Titel"),
                              desktop::CloseBox::No);
        QCOMPARE(fixed.objectName(), QStringLiteral("Form2"));
        QCOMPARE(fixed.windowTitle(), QStringLiteral("Titel"));
        QVERIFY(!(fixed.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(fixed.windowFlags() & Qt::WindowMaximizeButtonHint));
        fixed.show();
        QVERIFY(!fixed.close());
        QVERIFY(fixed.isVisible());

        desktop::Window closable(nullptr, QStringLiteral("Form1"), QStringLiteral("Titel"),
                                 desktop::CloseBox::Yes);
        QVERIFY(closable.windowFlags() & Qt::WindowCloseButtonHint);
        closable.show();
        QVERIFY(closable.close());
    }

    void enterAndEscapePressTheirButtons() {
        desktop::Window window(nullptr, QStringLiteral("Form2"), QString(), desktop::CloseBox::No);
        auto* back = new QPushButton(QStringLiteral("zurück"), &window);
        auto* next = new QPushButton(QStringLiteral("weiter"), &window);
        window.setCancelButton(back);
        window.setDefaultButton(next);
        int backs = 0;
        int nexts = 0;
        connect(back, &QPushButton::clicked, [&backs] { ++backs; });
        connect(next, &QPushButton::clicked, [&nexts] { ++nexts; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setFocus();
        // The window itself has focus, so Return presses the default button and Escape the cancel
        // button, once each.
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(nexts, 1);
        QCOMPARE(backs, 1);
        // A focused button takes Enter itself.
        back->setFocus();
        QTest::keyClick(back, Qt::Key_Return);
        QCOMPARE(backs, 2);
        QCOMPARE(nexts, 1);
    }

    void centrePutsTheWindowInTheMiddle() {
        desktop::Window window(nullptr, QStringLiteral("Form1"), QString(), desktop::CloseBox::Yes);
        window.setFixedSize(300, 200);
        window.centre();
        const QRect area = window.screen()->availableGeometry();
        // A tolerance of one pixel allows for rounding when the difference between the sizes is
        // odd.
        QVERIFY(qAbs(window.geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(window.geometry().center().y() - area.center().y()) <= 1);
        window.showCentred();
        QVERIFY(window.isVisible());
    }

    // A result screen is taller than a 1024 x 768 screen once the title bar
    // counts: its top stays on the screen, not its middle.
    void windowLargerThanTheScreenKeepsItsTopOnIt() {
        desktop::Window window(nullptr, QStringLiteral("Form3"), QString(), desktop::CloseBox::No);
        const QRect area = window.screen()->availableGeometry();
        // 100 pixels wider and 60 taller than the available area, so a centred window would
        // overhang on every side.
        window.setFixedSize(area.width() + 100, area.height() + 60);
        window.centre();
        // frameGeometry() includes the title bar, so this checks that the title bar itself starts
        // at the area's top left corner.
        QCOMPARE(window.frameGeometry().topLeft(), area.topLeft());
    }

    void panelShowsItsFillInsideItsBorder() {
        QWidget ground;
        ground.resize(100, 100);
        desktop::setColours(&ground, Qt::black, Qt::white);
        // The panel covers x 10 to 59 and y 10 to 49. With a border 2 pixels wide, columns 10 and
        // 11 are amber and the fill starts at (12,12). The corner (59,49) is the last border
        // pixel.
        auto* panel = new desktop::Panel(&ground, QStringLiteral("panel"), desktop::kLightYellow,
                                         desktop::kAmber, 2);
        panel->setGeometry(10, 10, 50, 40);
        auto* frame =
            new desktop::Panel(&ground, QStringLiteral("frame"), QColor(), desktop::kAmber);
        frame->setGeometry(70, 10, 20, 20);
        const QImage image = ground.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), desktop::kAmber);
        QCOMPARE(image.pixelColor(11, 30), desktop::kAmber);
        QCOMPARE(image.pixelColor(12, 12), desktop::kLightYellow);
        QCOMPARE(image.pixelColor(35, 30), desktop::kLightYellow);
        QCOMPARE(image.pixelColor(59, 49), desktop::kAmber);
        QCOMPARE(image.pixelColor(70, 20), desktop::kAmber);
        QCOMPARE(image.pixelColor(80, 20), QColor(Qt::white)); // a frame alone is hollow
    }

    void picturesAreDrawnFromTheResources() {
        for (const QString& name : {desktop::kCalculatorLogo, desktop::kKonfigLogo}) {
            const QImage logo = desktop::picture(name, QSize(147, 56)).toImage();
            QCOMPARE(logo.size(), QSize(147, 56));
            // A visible pixel at (27,28) shows the resource was found and drew something; the
            // picture's name is printed if it was not.
            QVERIFY2(logo.pixelColor(27, 28).alpha() > 0, qPrintable(name));
        }
        const QImage icon = desktop::picture(desktop::kHelpIcon, QSize(18, 18)).toImage();
        QVERIFY(icon.pixelColor(9, 9).alpha() > 0);
    }

    // Each program is an application of its own to the desktop: its name is
    // the window class X11 gets and its menu entry's StartupWMClass, its
    // desktop entry's name the application id, its icon the windows' icon.
    // Only the catalogue folder is shared.
    void eachProgramNamesItselfToTheDesktop_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("amortisation") << QStringLiteral("amortisation");
        QTest::newRow("konfig") << QStringLiteral("konfig");
    }

    void eachProgramNamesItselfToTheDesktop() {
        QFETCH(QString, command);
        testsupport::TempFolder data;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // With XDG_DATA_HOME pointed at a temporary folder, installedPlaces() puts the user
        // catalogue under it, and it is read before the variable is restored.
        qputenv("XDG_DATA_HOME", data.path().string().c_str());
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        const desktop::Program program{command, QString(), QString()};
        // With --version and no factory, run() answers and returns 0 without starting a session.
        QCOMPARE(desktop::run(*app, program, {command, QStringLiteral("--version")},
                              desktop::installedPlaces(), nullptr),
                 0);
        const std::filesystem::path userFolder = desktop::installedPlaces().userFolder;
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(QCoreApplication::applicationName(), command);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.kalvaro.") + command);
        QCOMPARE(userFolder, data.path() / "kalvaro" / "katalog");
        const QImage icon = QApplication::windowIcon().pixmap(QSize(64, 64)).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        QVERIFY(icon.pixelColor(32, 32).alpha() > 0);
        // The application icon must be exactly the icon windowIcon() gives for this command.
        QCOMPARE(icon, desktop::windowIcon(command).pixmap(QSize(64, 64)).toImage());
    }

    // The pictures drawn at the build are their SVG files as a program drew
    // them when it started, lettering and all, pixel for pixel, at each scale.
    void picturesAreTheirSvgFilesDrawn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        // Each scale in kDrawnScales gets one row per picture, named for example "Hilfe " followed
        // by the scale and "x".
        for (const qreal scale : desktop::kDrawnScales) {
            const QByteArray times = QByteArray::number(scale) + "x";
            QTest::newRow("Rechner " + times) << desktop::kCalculatorLogo << QSize(147, 56) << scale;
            QTest::newRow("konfig " + times) << desktop::kKonfigLogo << QSize(147, 56) << scale;
            QTest::newRow("Hilfe " + times) << desktop::kHelpIcon << QSize(18, 18) << scale;
        }
    }
    void picturesAreTheirSvgFilesDrawn() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        // The image has size times scale pixels, and its pixel ratio is set to scale. Rendering
        // into the logical rectangle of the given size therefore fills every pixel at that scale,
        // like a fresh draw of the SVG source.
        QImage drawn(size * scale, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(KALVARO_PICTURES_SOURCE "/%1.svg").arg(name));
        QVERIFY(renderer.isValid());
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        const QPixmap shown = desktop::picture(name, size, scale);
        QCOMPARE(shown.devicePixelRatio(), scale);
        // Both images are converted to unpremultiplied ARGB32, so a difference in pixel format
        // alone cannot fail the comparison.
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }

    // A label paints the drawing for its screen pixel for pixel; a page
    // that is no screen gets it from whoever draws the pictures for paper.
    void pictureLabelPaintsForItsDevice() {
        QWidget ground;
        auto* label = new desktop::PictureLabel(desktop::kHelpIcon, QSize(18, 18), &ground);
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage pixels = desktop::picture(desktop::kHelpIcon, QSize(18, 18))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        // The centre pixel of the label matches the picture drawn for the screen.
        QCOMPARE(shown.pixelColor(9, 9), pixels.pixelColor(9, 9));

        // Static, because the lambda below captures nothing and can still reach a static local.
        static QStringList drawnOnPaper;
        desktop::setVectorPictures([](QPainter&, const QString& name, const QRectF&) {
            drawnOnPaper.append(name);
        });
        QPicture page;
        QPainter painter(&page);
        // Painting into a QPicture goes through the installed vector drawer instead of pixels,
        // which records the picture's name.
        label->render(&painter);
        painter.end();
        // Cleared again so that later tests draw pictures the usual way.
        desktop::setVectorPictures(nullptr);
        // Exactly one call, for the help icon.
        QCOMPARE(drawnOnPaper, QStringList{desktop::kHelpIcon});
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
