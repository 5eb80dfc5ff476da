#pragma once
// The programs' own pictures (logos, help icon). Their SVG files in
// pictures/ are drawn at the size the screens show them when the programs
// are built (tools/render_picture.cpp), so a start only copies their pixels.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace desktop {

inline const QString kCalculatorLogo = QStringLiteral(":/pictures/amortisation-logo.argb32");
inline const QString kKonfigLogo = QStringLiteral(":/pictures/konfig-logo.argb32");
inline const QString kHelpIcon = QStringLiteral(":/pictures/help-icon.argb32");

// `resource` (one of the names above) at `size` on a transparent ground: the
// picture as drawn at the build, which is the size its screen shows.
QPixmap picture(const QString& resource, const QSize& size);

} // namespace desktop
