#include "desktop/pictures.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>

#include <cmath>
#include <cstring>

// The pictures live in this static library's resources, which have to be
// registered by hand, and outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace desktop {

namespace {

VectorPictures vectorPictures = nullptr;

// The build's file for `name` at `scale` (desktop/CMakeLists.txt).
QString drawnFile(const QString& name, qreal scale) {
    return QStringLiteral(":/pictures/%1-x%2.argb32").arg(name, QString::number(scale));
}

// Width and height, then the pixels (tools/render_picture.cpp); a null image
// when the resource is missing or not whole.
QImage drawnPixels(const QString& name, qreal scale) {
    static const bool registered = [] {
        registerPictures();
        return true;
    }();
    (void)registered;
    const QByteArray drawn = QResource(drawnFile(name, scale)).uncompressedData();
    quint32 stored[2] = {0, 0};
    if (drawn.size() >= qsizetype(sizeof stored)) {
        std::memcpy(stored, drawn.constData(), sizeof stored);
    }
    const QSize size{int(stored[0]), int(stored[1])};
    if (size.isEmpty() ||
        drawn.size() != qsizetype(sizeof stored) + qsizetype(stored[0]) * stored[1] * 4) {
        return QImage();
    }
    const QImage pixels(reinterpret_cast<const uchar*>(drawn.constData() + sizeof stored),
                        size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
    // A copy: the image must not outlive the bytes it was made on.
    return pixels.copy();
}

qreal drawnScaleFor(qreal scale) {
    for (const qreal drawn : kDrawnScales) {
        if (drawn >= scale - 0.01) {
            return drawn;
        }
    }
    return kDrawnScales[std::size(kDrawnScales) - 1];
}

bool onPaper(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() != QPaintEngine::Raster &&
           engine->type() != QPaintEngine::OpenGL2;
}

} // namespace

QPixmap picture(const QString& name, const QSize& size, qreal scale) {
    const qreal drawnScale = drawnScaleFor(scale);
    QImage pixels = drawnPixels(name, drawnScale);
    if (pixels.isNull()) {
        return QPixmap();
    }
    // The build draws each picture at the size its screen shows it; another
    // size or scale is the nearest drawing resized.
    const QSize wanted = size * scale;
    if (pixels.size() != wanted) {
        pixels = pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap result = QPixmap::fromImage(std::move(pixels));
    result.setDevicePixelRatio(scale);
    return result;
}

QIcon windowIcon(const QString& command) {
    QIcon icon;
    for (const qreal scale : kDrawnScales) {
        icon.addPixmap(picture(QStringLiteral("de.kalvaro.") + command, QSize(64, 64), scale));
    }
    return icon;
}

void drawPicture(QPainter& painter, const QString& name, const QRectF& area) {
    if (onPaper(painter)) {
        if (vectorPictures != nullptr) {
            vectorPictures(painter, name, area);
        } else {
            const QPixmap pixels = picture(name, area.size().toSize(), 2.0);
            painter.drawPixmap(area, pixels, QRectF(pixels.rect()));
        }
        return;
    }
    const QPaintDevice* device = painter.paintEngine() != nullptr
                                     ? painter.paintEngine()->paintDevice()
                                     : painter.device();
    const qreal scale = device != nullptr ? device->devicePixelRatioF() : 1.0;
    const QPixmap pixels = picture(name, area.size().toSize(), scale);
    // At the scale it was drawn for, a picture is copied pixel for pixel.
    painter.drawPixmap(area.topLeft(), pixels);
}

void setVectorPictures(VectorPictures draw) {
    vectorPictures = draw;
}

PictureLabel::PictureLabel(const QString& name, const QSize& size, QWidget* parent)
    : QLabel(parent), name_(name), size_(size) {
    setFixedSize(size);
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawPicture(painter, name_, QRectF(rect()));
}

} // namespace desktop
