#include "desktop/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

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
    QPixmap result(size);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&result);
    renderer.render(&painter);
    return result;
}

} // namespace desktop
