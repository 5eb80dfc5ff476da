#include "desktop/testing/screens.h"

#include "desktop/window.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include <cstdlib>

namespace desktop::testing {

bool describeScreens(const QTemporaryDir& folder, const char* screens) {
    const QString file = folder.filePath(QStringLiteral("screens.json"));
    QFile config(file);
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly) || config.write(screens) < 0) {
        return false;
    }
    config.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(file).toUtf8());
    return true;
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

QSize framed(const QWidget* window) {
    return window->size().grownBy(kAssumedFrame);
}

double blurredShare(const QImage& shown, const QString& name, const QSizeF& logical) {
    QImage sharp(shown.size(), shown.format());
    sharp.setDevicePixelRatio(shown.devicePixelRatio());
    sharp.fill(shown.pixelColor(0, 0));
    {
        QSvgRenderer drawing(QStringLiteral(KALVARO_PICTURES_SOURCE "/%1.svg").arg(name));
        if (!drawing.isValid()) {
            return 1;
        }
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter, QRectF(QPointF(0, 0), logical));
    }
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            const QColor q = sharp.pixelColor(x, y);
            differ += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                          std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha()) >
                      96;
        }
    }
    return double(differ) / (shown.width() * shown.height());
}

} // namespace desktop::testing
