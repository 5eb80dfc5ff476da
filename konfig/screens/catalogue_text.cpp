#include "konfig/screens/catalogue_text.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

namespace konfig {

QString fromCatalogue(std::string_view bytes) {
    return QString::fromStdString(catalogue::cp1252_to_utf8(bytes));
}

std::string toCatalogue(const QString& text, const QString& fieldLabel) {
    auto bytes = catalogue::utf8_to_cp1252(text.toStdString());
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

QString fileErrorText(const catalogue::FileError& error, const QString& consequence) {
    return QStringLiteral("Die Datei „%1“ %2\n\n%3")
        .arg(QString::fromStdString(error.file()), QString::fromStdString(error.reason()),
             consequence);
}

QString numberText(double value) {
    return QString::fromStdString(catalogue::LocaleNumberText(value));
}

} // namespace konfig
