#pragma once
// Catalogue bytes (Windows-1252) as screen texts, and the German messages for
// catalogue files that cannot be used.

#include "catalogue/errors.h"
#include "catalogue/records.h"

#include <QString>

#include <exception>
#include <filesystem>
#include <string>

namespace amortisation {

// Catalogue bytes as a screen text.
QString fromCatalogue(const std::string& bytes);

// manufacturer, one blank, model — as the list and the input screens show a vehicle.
QString vehicleName(const catalogue::VehicleRecord& record);

// "gas.txt" holds no line that can be listed or read as a vehicle.
catalogue::FileError noVehicleError(const std::filesystem::path& directory);

// The message shown for a catalogue error: the error's own German sentence,
// which names the file and the folder.
QString catalogueErrorText(const std::exception& error);

} // namespace amortisation
