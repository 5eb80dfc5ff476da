#pragma once
// Between the catalogue's Windows-1252 bytes and the texts of the boxes, and
// the German messages for what cannot be read, written or stored.

#include "catalogue/errors.h"

#include <QString>

#include <string>
#include <string_view>

namespace konfig {

// An entry that the catalogue cannot take; the message names the field.
struct EntryRefused {
    QString message;
};

QString fromCatalogue(std::string_view bytes);

// The entry as Windows-1252 bytes. Throws EntryRefused naming `fieldLabel`
// when a character has no place in that code page.
std::string toCatalogue(const QString& text, const QString& fieldLabel);

// The message for an entry holding ";" or a line break.
QString separatorRefusedText(const QString& fieldLabel);

// "Die Datei „gas.txt“ fehlt im Katalogordner …", with `consequence` behind it.
QString fileErrorText(const catalogue::FileError& error, const QString& consequence);

// A number read from the catalogue as shown for editing: decimal comma, no
// grouping point, no trailing zeros.
QString numberText(double value);

} // namespace konfig
