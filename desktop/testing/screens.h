#pragma once
// What the screen-fit tests of both programs share: screens of chosen sizes
// and scales on the offscreen platform, the window manager's frame, and the
// comparison of a shown picture with its SVG file drawn at the screen's pixels.

#include <QApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class QScreen;
class QWidget;

namespace desktop::testing {

// The panel a desktop keeps at the screen's edge, in pixels.
inline constexpr int kPanel = 32;

// Describes the offscreen platform's screens by `screens`, its JSON
// configuration, in a file in `folder`; to be called before the application
// is made. False when the file cannot be written.
bool describeScreens(const QTemporaryDir& folder, const char* screens);

// The screen named so in the configuration, or nullptr.
QScreen* screenNamed(const QString& name);

// The window with its title bar and border, as the window manager frames it.
QSize framed(const QWidget* window);

// The share of the pixels of `shown` (a picture widget of `logical` size,
// grabbed at its screen's scale) that differ visibly from the SVG file of the
// picture `name` (desktop/pictures.h) drawn at those pixels on the same ground.
double blurredShare(const QImage& shown, const QString& name, const QSizeF& logical);

// Every text `window` shows or names: its title, and each child's text
// (labels, buttons, boxes, list entries, text areas), tooltip and the names
// a screen reader says.
QStringList shownTexts(const QWidget* window);

// Runs the Qt Test object `Test` on the offscreen platform with `screens`.
template <typename Test> int runOnScreens(const char* screens, int argc, char** argv) {
    const QTemporaryDir folder;
    if (!describeScreens(folder, screens)) {
        return 1;
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace desktop::testing
