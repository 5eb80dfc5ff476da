#pragma once
// What the input screens Form2 and Form5 show after loading: their texts,
// taken from the catalogue files by the number-text rules. Kept apart from the
// screens so that the screens only place these texts.

#include <QString>

#include <filesystem>

namespace amortisation {

// The texts Form2 shows instead of an extra cost when a comparison is missing;
// the result screens compare against them as well.
inline const QString kNoPetrolVehicle =
    QStringLiteral("Kein vergleichbares Benzinfahrzeug vorhanden");
inline const QString kNoDieselVehicle =
    QStringLiteral("Kein vergleichbares Dieselfahrzeug vorhanden");

// The initial texts of the fields that no file fills.
inline const QString kZeroAmount = QStringLiteral("0,00");
inline const QString kDefaultMileage = QStringLiteral("30.000");

struct NewVehicleDefaults {
    QString vehicle;         // Text1: manufacturer, blank, model
    QString price;           // Text2
    QString petrolExtraCost; // Text3, or kNoPetrolVehicle
    QString dieselExtraCost; // Text5, or kNoDieselVehicle
    QString maintenance;     // Text8
    QString gasPrice;        // Text10
    QString petrolPrice;     // Text11
    QString dieselPrice;     // Text12
};

struct ConversionDefaults {
    QString vehicle;        // Text1
    QString conversionCost; // Text2, empty without a petrol counterpart
    QString maintenance;    // Text8
    QString petrolBefore;   // Text20, empty without a petrol counterpart
    QString petrolAfter;    // Text21
    QString gasAfter;       // Text22
    QString gasPrice;       // Text10
    QString petrolPrice;    // Text11
};

// Both read gas record n, "kraftstoff.txt" and the comparison files of
// `directory`. They throw catalogue::FileError when a file is missing or
// unreadable, when line n cannot be read as a vehicle, or when a price_eur they
// need is no number.
NewVehicleDefaults loadNewVehicleDefaults(const std::filesystem::path& directory, int n);
ConversionDefaults loadConversionDefaults(const std::filesystem::path& directory, int n);

} // namespace amortisation
