#pragma once
// The programs' own pictures (logos, help icon), drawn from their SVG files
// at the size a screen needs.

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace desktop {

inline const QString kCalculatorLogo = QStringLiteral(":/pictures/amortisation-logo.svg");
inline const QString kKonfigLogo = QStringLiteral(":/pictures/konfig-logo.svg");
inline const QString kHelpIcon = QStringLiteral(":/pictures/help-icon.svg");

// `resource` (one of the names above) drawn at `size` on a transparent ground.
QPixmap picture(const QString& resource, const QSize& size);

// `resource` drawn into `area` by `painter`: as sharp as the device it paints
// on, a screen at any scale or a printer, where it stays lines and areas.
void drawPicture(QPainter& painter, const QString& resource, const QRectF& area);

// A label that shows a picture at a fixed size in logical pixels, drawn from
// its SVG file each time it is painted, so that it is sharp at 1.5 or 2
// times the scale, and a printed page gets the picture, not its pixels.
class PictureLabel : public QLabel {
    Q_OBJECT
  public:
    PictureLabel(const QString& resource, const QSize& size, QWidget* parent);
    QSize sizeHint() const override { return size_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString resource_;
    QSize size_;
};

} // namespace desktop
