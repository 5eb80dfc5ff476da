#include "desktop/pictures.h"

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
    QPixmap drawn(resource);
    // Each picture is drawn at the one size its screen shows it.
    return drawn.size() == size
               ? drawn
               : drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace desktop
