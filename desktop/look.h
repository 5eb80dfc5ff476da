#pragma once
// The house colours of both programs, and the two ways a window shows them:
// as the text and background colours of a widget, and as a filled panel
// with a coloured border.

#include <QColor>
#include <QFrame>

namespace desktop {

inline const QColor kDarkBlue{0, 64, 128};
inline const QColor kAmber{255, 194, 13};
inline const QColor kLightYellow{255, 255, 203};
inline const QColor kLightOrange{255, 192, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kLightBlue{192, 224, 255};
inline const QColor kLightRed{255, 192, 192};
// The light grey of the system's buttons and of boxes on the button face.
inline const QColor kButtonFace{212, 208, 200};

// Gives `widget` a fixed colour for its text and, when `background` is
// valid, a filled background in that colour.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());

// A rectangle filled with `fill` (left transparent when invalid) inside a
// border of `borderWidth` pixels in `border` (none when invalid). Clicks go
// through it to what lies below.
class Panel : public QFrame {
    Q_OBJECT
  public:
    Panel(QWidget* parent, const QString& name, const QColor& fill, const QColor& border,
          int borderWidth = 1);

    QColor fill() const { return fill_; }
    QColor border() const { return border_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor border_;
    int borderWidth_;
};

} // namespace desktop
