#include "amortisation/screens/page_printer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QWidget>

namespace amortisation {

bool printWindow(QWidget& window, QPagedPaintDevice& device) {
    // QWidget::render onto a printer goes through a screen-resolution pixmap;
    // recording into a QPicture first keeps every label as text.
    QPicture picture;
    {
        QPainter recorder(&picture);
        window.render(&recorder, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }

    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const double pageWidth = device.width();
    const double scale = pageWidth / window.width();
    painter.scale(scale, scale);
    picture.play(&painter);
    return painter.end();
}

} // namespace amortisation
