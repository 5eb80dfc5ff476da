#pragma once
// What the maintainer types, as catalogue bytes, and the German messages for
// entries the catalogue cannot take.

#include "catalogue/errors.h"
#include "catalogue/rulebook.h"

#include <QString>

#include <string>

namespace konfig {

// An entry that the catalogue cannot take; the message names the field, a
// record field's name ("price_eur").
struct EntryRefused {
    QString message;
    std::string field;
};

// The entry as Windows-1252 bytes. Throws EntryRefused naming the field
// (`fieldName` as the screens call it) when a character has no place in that
// code page.
std::string toCatalogue(const QString& text, const char* field, const QString& fieldName);

// How a screen reader names a box of the field: its name with its unit in
// words ("Preis in €", "Verbrauch H-Gas in kg je 100 km").
QString spokenName(const catalogue::FieldRule& rule);

// The line writers' message for an entry they refused (";" or a line break,
// empty, no number, a price with cents, out of range, a name too long).
QString refusedText(const catalogue::FieldError& error);

} // namespace konfig
