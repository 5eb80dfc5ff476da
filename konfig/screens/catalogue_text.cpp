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

QString refusedText(const catalogue::FieldError& error) {
    return QString::fromStdString(catalogue::refusal_text(error));
}

} // namespace konfig
