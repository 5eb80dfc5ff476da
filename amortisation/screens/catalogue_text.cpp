/*
 * Turns Windows-1252 catalogue bytes into UTF-8 QStrings and builds the message shown for an
 * unusable catalogue file.
 */
#include "amortisation/screens/catalogue_text.h"

#include "catalogue/cp1252.h"

namespace amortisation {

QString fromCatalogue(const std::string& bytes) {
    return QString::fromStdString(catalogue::cp1252_to_utf8(bytes));
}

QString catalogueErrorText(const std::exception& error) {
    // Appends a request to have the vehicle data checked.
    return QString::fromUtf8(error.what()) +
           QStringLiteral("\n\nBitte lassen Sie die Fahrzeugdaten mit dem Konfigurationsprogramm "
                          "prüfen.");
}

} // namespace amortisation
