#pragma once
// The calculator's units and its Arial, here so that konfig measures a name
// exactly as the calculator draws it (name_fields.h).
//
// Positions and sizes are placed at 15 units (1/1440 inch) per logical pixel
// (96 dpi). Font sizes are given in points and converted at the same 96 dpi,
// so that text and positions keep their proportions whatever the screen's own
// dpi is. Debian's fonts-liberation gives "Arial" Arial's widths.

#include <QFont>

namespace desktop {

inline constexpr int kUnitsPerPixel = 15;

// Units of 1/1440 inch to logical pixels (rounded to the nearest pixel).
int px(int units);

// Arial at `points` (9.75, 11.25, 8.25 ...), regular or bold.
QFont arial(double points, bool bold);

// Arial 9.75 bold: the calculator's prompts, buttons and the fields that
// show a vehicle's name.
QFont promptFont();

} // namespace desktop
