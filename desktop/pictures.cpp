#include "desktop/pictures.h"

#include <QImage>
#include <QResource>

#include <cstring>

// The pictures live in this static library's resources, which have to be
// registered by hand, and outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace desktop {

QPixmap picture(const QString& resource, const QSize& size) {
    static const bool registered = [] {
        registerPictures();
        return true;
    }();
    (void)registered;
    // Width and height, then the pixels (tools/render_picture.cpp).
    const QByteArray drawn = QResource(resource).uncompressedData();
    quint32 stored[2] = {0, 0};
    if (drawn.size() >= qsizetype(sizeof stored)) {
        std::memcpy(stored, drawn.constData(), sizeof stored);
    }
    const QSize drawnSize{int(stored[0]), int(stored[1])};
    if (drawnSize.isEmpty() ||
        drawn.size() != qsizetype(sizeof stored) + qsizetype(stored[0]) * stored[1] * 4) {
        return QPixmap();
    }
    const QImage pixels(reinterpret_cast<const uchar*>(drawn.constData() + sizeof stored),
                        drawnSize.width(), drawnSize.height(), QImage::Format_ARGB32_Premultiplied);
    // A copy: the image must not outlive the bytes it was made on.
    QPixmap result = QPixmap::fromImage(pixels.copy());
    // Each picture is drawn at the one size its screen shows it.
    return drawnSize == size ? result
                             : result.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace desktop
