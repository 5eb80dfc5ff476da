#pragma once
// How many pages a PDF file has, as pdfinfo reads it; 0 when it cannot be read.

#include <QString>

namespace amortisation::testing {

int pdfPageCount(const QString& file);

} // namespace amortisation::testing
