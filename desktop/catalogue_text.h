#pragma once
// Between the catalogue's Windows-1252 bytes and the texts on screen, and the
// German message for a catalogue file that cannot be used.

#include "catalogue/errors.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// Catalogue bytes as a screen text.
QString fromCatalogue(std::string_view bytes);

// A screen text as catalogue bytes; no value when it holds a character that
// Windows-1252 cannot write.
std::optional<std::string> toCatalogue(const QString& text);

// The error's own sentence, which names the file and the catalogue folder,
// and behind it what follows for the user ("Die Liste kann nicht gezeigt werden.").
QString fileErrorText(const catalogue::FileError& error, const QString& consequence);

// A number read from the catalogue as shown for editing (N2): decimal comma,
// no grouping point, no trailing zeros.
QString numberText(double value);

} // namespace desktop
