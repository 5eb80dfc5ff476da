#pragma once
// "Drucken" and "PDF speichern" on the result screens: the window's contents,
// without its buttons, at the top of an A4 page and as wide as the page, and
// the result's chart on a second page in the same way. "Drucken" prints on
// the system's default printer without a printer dialog; without a printer
// the user may save the same pages as a PDF file, which "PDF speichern" does
// straight away.

#include "amortisation/screens/chart_and_print.h"

#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace amortisation {

// Prints `screen`: hides its buttons ("Neu berechnen", "Drucken", "Grafik",
// "PDF speichern"), puts the window on the first page and `chart` (the chart
// window's page, its "Zurücksetzen" hidden as well), when given, on the
// second, and shows the buttons again. Tells the user which printer took the
// pages, or when no printer is set up, the job cannot start or the printer
// refuses it; without a printer and after a refusal it offers the pages as a
// PDF file named after `vehicle`.
void printResultScreen(QWidget& screen, const QString& vehicle, QWidget* chart = nullptr);

// Saves the same pages as a PDF file the user names in the save dialog
// (proposed: "Amortisation <vehicle>.pdf" in the documents folder). Tells the
// user where the file went, or why it cannot be written (the folder is not
// there, no right to write, the disk is full).
void saveResultAsPdf(QWidget& screen, const QString& vehicle, QWidget* chart = nullptr);

// Prints `screen` and `chart` as above on `printer` (or a PDF writer). False
// when the print job could not start; the screen is unchanged either way.
bool printResultScreenOn(QWidget& screen, QPagedPaintDevice& printer, QWidget* chart = nullptr);

// Prints what `draw` puts on the pages on the printer "Drucken" prints on
// (see setPrinterSource), and says how that went.
PrintOutcome printOnDefaultPrinter(const std::function<void(QPagedPaintDevice&)>& draw);

// Where "Drucken" prints: by default the system's default printer (nullptr
// when none is set up). Tests put a PDF printer or "no printer" here; an empty
// function restores the default.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterSource(PrinterSource source);

// The name of the property of the first page (the result screen's page)
// that holds the line about the fuel prices printed under it; none is
// printed without it.
inline constexpr char kFuelPriceLineProperty[] = "kalvaroFuelPriceLine";

// The messages of the failures.
QString noPrinterQuestion();
QString printRefusedQuestion(const QString& printerName);
QString printFailedMessage(const QString& printerName);
// `reason` ends the sentence: "der Datenträger ist voll" (desktop/saved_file.h).
QString pdfNotSavedMessage(const QString& fileName, const QString& reason);
// Where the pages went.
QString printedMessage(const QString& printerName);
QString pdfSavedMessage(const QString& fileName);

} // namespace amortisation
