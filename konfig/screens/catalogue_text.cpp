#include "konfig/screens/catalogue_text.h"

#include "desktop/catalogue_text.h"

namespace konfig {

std::string toCatalogue(const QString& text, const QString& fieldLabel) {
    auto bytes = desktop::toCatalogue(text);
    if (!bytes) {
        throw EntryRefused{QStringLiteral("Das Feld „%1“ enthält ein Zeichen, das die "
                                          "Katalogdateien nicht speichern können (nur "
                                          "Windows-1252). Es wurde nichts gespeichert.")
                               .arg(fieldLabel)};
    }
    return std::move(*bytes);
}

QString separatorRefusedText(const QString& fieldLabel) {
    return QStringLiteral("Das Feld „%1“ darf weder „;“ noch einen Zeilenumbruch enthalten, "
                          "sonst verrutschen die Felder im Katalog. Es wurde nichts "
                          "gespeichert.")
        .arg(fieldLabel);
}

} // namespace konfig
