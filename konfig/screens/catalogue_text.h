#pragma once
// What the maintainer types, as catalogue bytes, and the German messages for
// entries the catalogue cannot take.

#include "catalogue/errors.h"

#include <QString>

#include <string>

namespace konfig {

// An entry that the catalogue cannot take; the message names the field.
struct EntryRefused {
    QString message;
};

// The entry as Windows-1252 bytes. Throws EntryRefused naming `fieldLabel`
// when a character has no place in that code page.
std::string toCatalogue(const QString& text, const QString& fieldLabel);

// The line writers' message for an entry they refused (";" or a line break,
// no number, a price with cents), naming the field by its label on screen.
QString refusedText(const catalogue::FieldError& error, const QString& fieldLabel);

} // namespace konfig
