#pragma once
// The programs' own pictures (logos, help icon). Their SVG files in
// pictures/ are drawn when the programs are built (tools/render_picture.cpp)
// at the size the screens show them, for screens at 1, 1.5 and 2 times the
// scale, so a start only copies their pixels: it loads neither Qt SVG nor
// the fonts of the logo's lettering. A printed page gets the drawing itself
// as lines and areas, from whoever prints (setVectorPictures).

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

namespace desktop {

// The pictures by name; pictures/<name>.svg is each one's drawing.
inline const QString kCalculatorLogo = QStringLiteral("amortisation-logo");
inline const QString kKonfigLogo = QStringLiteral("konfig-logo");
inline const QString kHelpIcon = QStringLiteral("help-icon");

// The window icon of a program ("amortisation", "konfig"): its menu entry's
// icon (packaging/icons/de.kalvaro.<command>.svg) as the build drew it.
QIcon windowIcon(const QString& command);

// The scales each picture is drawn at by the build.
inline constexpr qreal kDrawnScales[] = {1.0, 1.5, 2.0};

// `name` at `size` logical pixels for a device of `scale` (its device pixel
// ratio set), on a transparent ground: the pixels drawn at the build for the
// nearest scale at or above `scale`, enlarged or reduced only where the
// screen's scale or the size is one the build did not draw.
QPixmap picture(const QString& name, const QSize& size, qreal scale = 1.0);

// `name` drawn into `area` by `painter`: on a screen the build's pixels for
// its scale, on a printer or PDF page the drawing through the vector
// pictures when they are set.
void drawPicture(QPainter& painter, const QString& name, const QRectF& area);

// Who draws a picture as lines and areas on paper (the calculator's printing,
// which loads Qt SVG with it). Without one, paper gets the pixels for 2 times
// the scale.
using VectorPictures = void (*)(QPainter& painter, const QString& name, const QRectF& area);
void setVectorPictures(VectorPictures draw);

// A label that shows a picture at a fixed size in logical pixels, sharp at
// 1.5 or 2 times the scale, and as a drawing on a printed page.
class PictureLabel : public QLabel {
    Q_OBJECT
  public:
    PictureLabel(const QString& name, const QSize& size, QWidget* parent);
    QSize sizeHint() const override { return size_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString name_;
    QSize size_;
};

} // namespace desktop
