/*
 * Passes catalogue text through UTF-8 in both directions between Windows-1252 bytes and QString.
 * Also joins a file error's message and its consequence with a blank line, and gives locale number
 * text.
 */
#include "desktop/catalogue_text.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

namespace desktop {

QString fromCatalogue(std::string_view bytes) {
    return QString::fromStdString(catalogue::cp1252_to_utf8(bytes));
}

std::optional<std::string> toCatalogue(const QString& text) {
    return catalogue::utf8_to_cp1252(text.toStdString());
}

QString fileErrorText(const catalogue::FileError& error, const QString& consequence) {
    return QString::fromUtf8(error.what()) + QStringLiteral("\n\n") + consequence;
}

QString numberText(double value) {
    return QString::fromStdString(catalogue::LocaleNumberText(value));
}

} // namespace desktop
