#pragma once
// "Drucken" on the result screens: the window's contents, without its two
// buttons, on the system's default printer, without a printer dialog, at the
// top of an A4 page and as wide as the page. Without a printer the user may
// save the same page as a PDF file.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace amortisation {

// Prints `screen`: hides its buttons "Neu berechnen" (Command1) and
// "Drucken" (Command2), puts the window on the page and shows the buttons
// again. Tells the user when no printer is set up, the job cannot start or
// the printer refuses it; without a printer and after a refusal it offers
// the page as a PDF file named after `vehicle`.
void printResultScreen(QWidget& screen, const QString& vehicle);

// Prints `screen` as above on `printer`. False when the print job could not
// start; the screen is unchanged either way.
bool printResultScreenOn(QWidget& screen, QPrinter& printer);

// Where "Drucken" prints: by default the system's default printer (nullptr
// when none is set up). Tests put a PDF printer or "no printer" here; an empty
// function restores the default.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterSource(PrinterSource source);

// The messages of the failures.
QString noPrinterQuestion();
QString printRefusedQuestion(const QString& printerName);
QString printFailedMessage(const QString& printerName);

} // namespace amortisation
