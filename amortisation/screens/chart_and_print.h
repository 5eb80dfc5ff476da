#pragma once
// "Grafik", "Drucken" and "PDF speichern" of the result screens. They draw
// with Qt Charts and print with Qt's printing and CUPS: two dozen libraries
// (OpenGL, Kerberos, TLS among them) that the dynamic linker would otherwise
// load before the start screen appears, for a chart or a print job that many
// runs never ask for. So the chart window and the printing live in a plugin
// library of their own (libkalvaro_chart_print.so, chart_and_print_plugin.h),
// loaded the first time a result screen needs one of them. The tests and
// tools link the same code into the program instead (Q_IMPORT_PLUGIN).

#include "amortisation/payback/what_if.h"

#include <QString>
#include <QtPlugin>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QWidget;

namespace amortisation {

// How pages sent to the system's default printer fared.
struct PrintOutcome {
    enum class Kind {
        Printed,   // the printer took them
        NoPrinter, // no printer is set up
        Failed,    // the print job could not start
        Refused,   // the printer refused the job
    };
    Kind kind = Kind::Printed;
    QString printer; // its name (for a PDF printer, the file's)
};

class ChartAndPrint {
  public:
    virtual ~ChartAndPrint() = default;

    // The chart window of the result screen `owner`, built hidden from the
    // result's values; the screen keeps it alive.
    virtual QWidget* chartWindow(QWidget* owner, const payback::WhatIfBasis& basis) = 0;
    // Shows a window chartWindow made, centred, in front.
    virtual void showChart(QWidget* chart) = 0;
    // "Drucken" and "PDF speichern" (result_printing.h) of `screen`, with the
    // page of its chart window `chart` as the second page.
    virtual void print(QWidget& screen, const QString& vehicle, QWidget* chart) = 0;
    virtual void savePdf(QWidget& screen, const QString& vehicle, QWidget* chart) = 0;
    // The picture `name` (desktop/pictures.h) drawn from its SVG file into
    // `area`: lines and areas on a printed page instead of the screen's pixels.
    virtual void drawVectorPicture(QPainter& painter, const QString& name, const QRectF& area) = 0;
    // Pages that `draw` puts on a device, printed on the printer "Drucken"
    // prints on (the system's default printer), without a printer dialog.
    virtual PrintOutcome printPages(const std::function<void(QPagedPaintDevice&)>& draw) = 0;
};

// The chart and the printing, loaded on the first call, which also hands
// their pictures for paper to desktop::setVectorPictures. When the library
// cannot be loaded, the user reads why (over `parent`) and gets nullptr.
ChartAndPrint* chartAndPrint(QWidget* parent);

// The file the program loads them from: in the private library folder of
// the installation, found from the program's own folder (so that a relocated
// installation and the build tree work), else where the build installs it.
QString chartAndPrintFile();

} // namespace amortisation

#define KALVARO_CHART_AND_PRINT_IID "de.kalvaro.amortisation.ChartAndPrint/2"
Q_DECLARE_INTERFACE(amortisation::ChartAndPrint, KALVARO_CHART_AND_PRINT_IID)
