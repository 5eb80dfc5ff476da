#include "desktop/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in this static library's resources, which have to be
// registered by hand, and outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace desktop {

namespace {

QSvgRenderer& renderer(const QString& resource) {
    static const bool registered = [] {
        registerPictures();
        return true;
    }();
    (void)registered;
    // Each picture is read once; the renderers live as long as the program.
    static QHash<QString, QSvgRenderer*> renderers;
    QSvgRenderer*& found = renderers[resource];
    if (found == nullptr) {
        found = new QSvgRenderer(resource);
    }
    return *found;
}

} // namespace

QPixmap picture(const QString& resource, const QSize& size) {
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    drawPicture(painter, resource, QRectF(QPointF(0, 0), size));
    return result;
}

void drawPicture(QPainter& painter, const QString& resource, const QRectF& area) {
    renderer(resource).render(&painter, area);
}

PictureLabel::PictureLabel(const QString& resource, const QSize& size, QWidget* parent)
    : QLabel(parent), resource_(resource), size_(size) {
    setFixedSize(size);
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPicture(painter, resource_, QRectF(rect()));
}

} // namespace desktop
