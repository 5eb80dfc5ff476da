#pragma once
// The programs' own pictures (logos, help icon), drawn from their SVG files
// at the size a screen needs.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace desktop {

inline const QString kCalculatorLogo = QStringLiteral(":/pictures/amortisation-logo.svg");
inline const QString kKonfigLogo = QStringLiteral(":/pictures/konfig-logo.svg");
inline const QString kHelpIcon = QStringLiteral(":/pictures/help-icon.svg");

// `resource` (one of the names above) drawn at `size` on a transparent ground.
QPixmap picture(const QString& resource, const QSize& size);

} // namespace desktop
