#pragma once
// The frame of every wizard window (start screen, input screens, notice and
// result screens): the common caption, white background, fixed size, centred
// on the screen, and the shared window rules (keyboard, close box) of
// desktop::Window, with the logo and the bold title at the top.
//
// A window never reaches beyond its screen: where the screen's available
// area, less the window manager's frame, is smaller than the window, the
// window takes what there is and its page scrolls (a small screen, or a
// large scale on a high-resolution one).

#include "desktop/window.h"

class QScrollArea;

namespace amortisation {

using desktop::chainTabOrder;
using desktop::CloseBox;

class WizardScreen : public desktop::Window {
    Q_OBJECT
  public:
    // `name` is the window's name ("Form2"); the size is in units of 1/1440 inch.
    WizardScreen(const QString& name, int widthUnits, int heightUnits, CloseBox closeBox);

    // What the window shows at its full size, which a printout draws: the
    // window itself, or its scrolling page when the screen is too small.
    QWidget* page();
    // Whether the page scrolls inside a window smaller than it.
    bool scrolls() const { return scroll_ != nullptr; }

  protected:
    // The logo `Picture1` at (logoX, 0) and the caption text as the bold title
    // `titleName` from titleX to the window's right margin, centred on the
    // logo's height (units of 1/1440 inch).
    void addHead(const QString& titleName, int logoX, int titleX);

    void showEvent(QShowEvent* event) override;

  private:
    // Takes the window's size, or what its screen has room for with the
    // page scrolling inside, and centres it.
    void fitIntoScreen();

    QSize pageSize_;
    QScrollArea* scroll_ = nullptr;
};

} // namespace amortisation
