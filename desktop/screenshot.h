#pragma once
// Pictures of the programs' windows for reviewing the layout by eye
// (scripts/screenshots, scripts/screenshots-konfig); not used by the programs.

#include <QString>

class QWidget;

namespace desktop {

// Lets the window system draw what is pending, then saves `window` as the
// PNG file `path`, framed as the window system shows it where it can. Says
// on standard output which file it wrote, or on standard error why not.
bool saveScreenshot(QWidget* window, const QString& path);

} // namespace desktop
