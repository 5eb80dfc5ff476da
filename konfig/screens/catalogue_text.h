#pragma once
// What the maintainer types, as catalogue bytes, and the German messages for
// entries the catalogue cannot take.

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

// The message for an entry holding ";" or a line break.
QString separatorRefusedText(const QString& fieldLabel);

} // namespace konfig
