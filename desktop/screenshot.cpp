#include "desktop/screenshot.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace desktop {

bool saveScreenshot(QWidget* window, const QString& path) {
    if (window == nullptr || !window->isVisible()) {
        std::fprintf(stderr, "kein Fenster für %s\n", qPrintable(path));
        return false;
    }
    QEventLoop settle;
    QTimer::singleShot(150, &settle, &QEventLoop::quit);
    settle.exec();
    QPixmap picture = window->screen()->grabWindow(window->winId());
    if (picture.isNull()) {
        picture = window->grab();
    }
    if (!picture.save(path)) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace desktop
