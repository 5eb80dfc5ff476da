/*
 * Turns the maintainer's entries into catalogue bytes, and the catalogue's field rules and
 * refusals into German text for the screens. toCatalogue throws EntryRefused, carrying the message
 * and the record field, when the conversion yields nothing.
 */
#include "konfig/screens/catalogue_text.h"

#include "catalogue/line_writers.h"
#include "desktop/catalogue_text.h"

namespace konfig {

std::string toCatalogue(const QString& text, const char* field, const QString& fieldName) {
    auto bytes = desktop::toCatalogue(text);
    if (!bytes) {
        throw EntryRefused{QStringLiteral("Das Feld „%1“ enthält ein Zeichen, das die "
                                          "Katalogdateien nicht speichern können (nur "
                                          "Windows-1252).\n\nEs wurde nichts gespeichert.")
                               .arg(fieldName),
                           field};
    }
    return std::move(*bytes);
}

QString spokenName(const catalogue::FieldRule& rule) {
    QString unit = QString::fromUtf8(rule.unit);
    if (unit.isEmpty()) {
        return QString::fromUtf8(rule.name);
    }
    // The longer pattern goes first; otherwise the second replacement would turn "l/100 km" into
    // "l je 100 km".
    unit.replace(QStringLiteral("l/100 km"), QStringLiteral("Liter je 100 km"));
    unit.replace(QStringLiteral("/100 km"), QStringLiteral(" je 100 km"));
    return QStringLiteral("%1 in %2").arg(QString::fromUtf8(rule.name), unit);
}

QString refusedText(const catalogue::FieldError& error) {
    return QString::fromStdString(catalogue::refusal_text(error));
}

} // namespace konfig
