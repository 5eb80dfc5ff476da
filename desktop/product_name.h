#pragma once
// The product's name as both programs show it: the calculator's window
// titles and heading, the title of its messages and of its printed pages,
// and konfig's heading.

#include <QString>

namespace desktop {

inline const QString kProductName =
    QStringLiteral("Kalvaro – Betriebskosten- und Amortisationsrechner für Erdgasfahrzeuge");

// Who holds the copyright of both programs, in debian/copyright's words;
// --version says it.
inline const QString kCopyrightLine = QStringLiteral("\u00A9 2026 Seed c28f884a maintainers");

} // namespace desktop
