#include "amortisation/screens/catalogue_text.h"

#include "catalogue/cp1252.h"

namespace amortisation {

QString fromCatalogue(const std::string& bytes) {
    return QString::fromStdString(catalogue::cp1252_to_utf8(bytes));
}

QString vehicleName(const catalogue::VehicleRecord& record) {
    return fromCatalogue(record.manufacturer + " " + record.model);
}

catalogue::FileError noVehicleError(const std::filesystem::path& directory) {
    return catalogue::FileError(catalogue::kGasFile,
                                "im Katalogordner „" + directory.string() +
                                    "“ enthält kein Fahrzeug: Schon ihre erste Zeile lässt sich "
                                    "nicht als Fahrzeug lesen (sie fehlt oder hat kein „;“).");
}

QString catalogueErrorText(const std::exception& error) {
    return QString::fromUtf8(error.what()) +
           QStringLiteral("\n\nBitte lassen Sie die Fahrzeugdaten mit dem Konfigurationsprogramm "
                          "prüfen.");
}

} // namespace amortisation
