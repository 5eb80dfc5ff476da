#include "desktop/calculator_metrics.h"

#include <cmath>

namespace desktop {

int px(int units) {
    return static_cast<int>(std::lround(static_cast<double>(units) / kUnitsPerPixel));
}

QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Points at 96 dpi, the scale of every position on the windows.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont promptFont() {
    return arial(9.75, true);
}

} // namespace desktop
