#pragma once
// Pictures of the programs' windows for reviewing the layout by eye
// (scripts/screenshots, scripts/screenshots-konfig); not used by the programs.

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace desktop {

// Lets the window system draw what is pending, then saves `window` as the
// PNG file `path`, framed as the window system shows it where it can. Says
// on standard output which file it wrote, or on standard error why not.
bool saveScreenshot(QWidget* window, const QString& path);

// Opens a modal box or dialog through `open`, shown even where message boxes
// are quiet, saves a picture of it as `path` and closes it unanswered (a
// question answers "Nein", a dialog "Abbrechen"). Message boxes are quiet
// afterwards.
bool saveModalScreenshot(const QString& path, const std::function<void()>& open);

// Opens `list` and saves the part of the screen that shows its window with
// the open list over it; closes the list again.
bool saveOpenListScreenshot(QComboBox* list, const QString& path);

// Rests the pointer on `widget` and saves the part of the screen that shows
// its window with the widget's tooltip; hides the tooltip again.
bool saveTooltipScreenshot(QWidget* widget, const QString& path);

} // namespace desktop
