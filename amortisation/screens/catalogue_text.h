#pragma once
// Catalogue bytes (Windows-1252) as screen texts, and the German messages for
// catalogue files that cannot be used.

#include <QString>

#include <exception>
#include <string>

namespace amortisation {

// Catalogue bytes as a screen text.
QString fromCatalogue(const std::string& bytes);

// The message shown for a catalogue error: the error's own German sentence,
// which names the file and the folder.
QString catalogueErrorText(const std::exception& error);

} // namespace amortisation
