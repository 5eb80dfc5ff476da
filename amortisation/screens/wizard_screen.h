#pragma once
// The frame of every wizard window (start screen, input screens, notice and
// result screens): the common caption, white background, fixed size, centred
// on the screen, and the shared window rules (keyboard, close box) of
// desktop::Window, with the logo and the bold title at the top.

#include "desktop/window.h"

namespace amortisation {

using desktop::chainTabOrder;
using desktop::CloseBox;

class WizardScreen : public desktop::Window {
    Q_OBJECT
  public:
    // `name` is the window's name ("Form2"); the size is in units of 1/1440 inch.
    WizardScreen(const QString& name, int widthUnits, int heightUnits, CloseBox closeBox);

  protected:
    // The logo `Picture1` at (logoX, 0) and the caption text as the bold title
    // `titleName` at (titleX, 480), units of 1/1440 inch.
    void addHead(const QString& titleName, int logoX, int titleX);
};

} // namespace amortisation
