#include "amortisation/screens/result_printing.h"

#include "amortisation/screens/print_job.h"

#include "desktop/message_box.h"
#include "desktop/product_name.h"
#include "desktop/saved_file.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

namespace amortisation {

namespace {

PrinterSource& printerSource() {
    static PrinterSource source;
    return source;
}

std::unique_ptr<QPrinter> systemDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void prepareA4(QPagedPaintDevice& device) {
    // The printed page and the PDF file carry the product's name.
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->setDocName(desktop::kProductName);
        printer->setCreator(desktop::kProductName);
    } else if (auto* pdf = dynamic_cast<QPdfWriter*>(&device)) {
        pdf->setTitle(desktop::kProductName);
        pdf->setCreator(desktop::kProductName);
    }
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
}

// Under the result's window, in the printer's own units: the line about the
// fuel prices the result was computed with, when the window has one.
void drawFuelPriceLine(QPainter& painter, const QWidget& window, QPagedPaintDevice& printer) {
    const QString line = window.property(kFuelPriceLineProperty).toString();
    if (line.isEmpty()) {
        return;
    }
    painter.resetTransform();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int windowBottom = window.height() * printer.width() / window.width();
    const int gap = printer.logicalDpiY() / 6; // a sixth of an inch
    painter.drawText(QRect(0, windowBottom + gap, printer.width(), printer.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
}

// Each window's contents at the top of a page of its own, as wide as the
// printable area, drawn as vector graphics at the printer's resolution.
// QWidget::render straight onto a printer would go through a screen-resolution
// pixmap; recorded into a QPicture first, every label stays text. Playing a
// picture back scales it by the device's resolution over the picture's own, so
// the page scale is divided by that ratio. A window need not be shown.
bool drawWindowsOnPages(const QList<QWidget*>& windows, QPagedPaintDevice& printer) {
    QPainter painter;
    for (qsizetype page = 0; page < windows.size(); ++page) {
        QWidget& window = *windows[page];
        QPicture picture;
        {
            QPainter recorder(&picture);
            window.render(&recorder, QPoint(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        if (page == 0 ? !painter.begin(&printer) : !printer.newPage()) {
            return false;
        }
        const double playbackScale = double(printer.logicalDpiX()) / picture.logicalDpiX();
        const double scale = double(printer.width()) / window.width() / playbackScale;
        painter.resetTransform();
        painter.scale(scale, scale);
        picture.play(&painter);
        drawFuelPriceLine(painter, window, printer);
    }
    return painter.end();
}

// A page as it is printed: without its buttons ("Neu berechnen", "Drucken",
// "Grafik", "PDF speichern"; "Zurücksetzen" on the chart's page), and without
// a focus frame. Hiding the focused button would hand the focus, and its focus
// frame, to a help icon on the page; the window keeps it meanwhile.
class WithoutButtons {
  public:
    explicit WithoutButtons(QWidget& page) : focused_(page.window()->focusWidget()) {
        page.window()->setFocus();
        for (QPushButton* button : page.findChildren<QPushButton*>()) {
            // The chart window belongs to the result screen but is a page of its own.
            if (!button->isHidden() && button->window() == page.window()) {
                hidden_.append(button);
                button->hide();
            }
        }
    }
    ~WithoutButtons() {
        for (const QPointer<QPushButton>& button : hidden_) {
            if (button) {
                button->show();
            }
        }
        if (focused_) {
            focused_->setFocus();
        }
    }
    WithoutButtons(const WithoutButtons&) = delete;
    WithoutButtons& operator=(const WithoutButtons&) = delete;

  private:
    QPointer<QWidget> focused_;
    QList<QPointer<QPushButton>> hidden_;
};

// No printer, or one that refused the page: offer the same pages as a PDF file.
void offerPdf(QWidget& screen, const QString& vehicle, QWidget* chart, const QString& question) {
    if (desktop::MessageBox::question(&screen, QString(), question) !=
        desktop::MessageBox::Answer::Yes) {
        return;
    }
    saveResultAsPdf(screen, vehicle, chart);
}

} // namespace

QString noPrinterQuestion() {
    return QStringLiteral("Auf diesem Computer ist kein Drucker eingerichtet.\n\n"
                          "Möchten Sie das Ergebnis und die Grafik stattdessen als PDF-Datei "
                          "speichern?");
}

QString printRefusedQuestion(const QString& printerName) {
    return QStringLiteral("Der Drucker „%1“ hat den Druckauftrag nicht angenommen; das Ergebnis "
                          "und die Grafik wurden nicht gedruckt.\n\n"
                          "Möchten Sie sie stattdessen als PDF-Datei speichern?")
        .arg(printerName);
}

QString printFailedMessage(const QString& printerName) {
    return QStringLiteral("Der Druckauftrag für „%1“ konnte nicht gestartet werden. Bitte "
                          "prüfen Sie den Drucker und versuchen Sie es noch einmal.")
        .arg(printerName);
}

QString printedMessage(const QString& printerName) {
    return QStringLiteral("Das Ergebnis und die Grafik (zwei Seiten) wurden an den Drucker „%1“ "
                          "geschickt.")
        .arg(printerName);
}

QString pdfSavedMessage(const QString& fileName) {
    return QStringLiteral("Das Ergebnis und die Grafik (zwei Seiten) wurden als PDF-Datei "
                          "gespeichert:\n\n%1")
        .arg(QDir::toNativeSeparators(fileName));
}

QString pdfNotSavedMessage(const QString& fileName, const QString& reason) {
    return QStringLiteral("Die PDF-Datei „%1“ konnte nicht gespeichert werden: %2.\n\n"
                          "Bitte speichern Sie sie in einem anderen Ordner.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

void setPrinterSource(PrinterSource source) {
    printerSource() = std::move(source);
}

void saveResultAsPdf(QWidget& screen, const QString& vehicle, QWidget* chart) {
    const QString fileName = desktop::MessageBox::savePdfFileName(&screen, vehicle);
    if (fileName.isEmpty()) {
        return;
    }
    // Drawn in memory and then written, so that a folder that is not there,
    // a missing right or a full disk is told as what it is.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(QPrinter(QPrinter::HighResolution).resolution());
        printResultScreenOn(screen, writer, chart);
    }
    if (const auto problem = desktop::writeChosenFile(fileName, pdf)) {
        desktop::MessageBox::warning(&screen, pdfNotSavedMessage(fileName, *problem));
        return;
    }
    desktop::MessageBox::information(&screen, pdfSavedMessage(fileName));
}

bool printResultScreenOn(QWidget& screen, QPagedPaintDevice& printer, QWidget* chart) {
    prepareA4(printer);
    QList<QWidget*> pages{&screen};
    if (chart != nullptr) {
        pages.append(chart);
    }
    std::vector<std::unique_ptr<WithoutButtons>> prepared;
    for (QWidget* page : pages) {
        prepared.push_back(std::make_unique<WithoutButtons>(*page));
    }
    return drawWindowsOnPages(pages, printer);
}

PrintOutcome printOnDefaultPrinter(const std::function<void(QPagedPaintDevice&)>& draw) {
    std::unique_ptr<QPrinter> printer =
        printerSource() ? printerSource()() : systemDefaultPrinter();
    if (!printer) {
        return {PrintOutcome::Kind::NoPrinter, QString()};
    }
    printer->setDocName(desktop::kProductName);
    printer->setCreator(desktop::kProductName);
    const PrintJobCheck check(*printer);
    draw(*printer);
    const bool pdf = printer->outputFormat() == QPrinter::PdfFormat;
    const QString name = pdf ? printer->outputFileName() : printer->printerName();
    if (printer->printerState() == QPrinter::Error) {
        return {PrintOutcome::Kind::Failed, name};
    }
    return {check.taken(*printer) ? PrintOutcome::Kind::Printed : PrintOutcome::Kind::Refused,
            name};
}

void printResultScreen(QWidget& screen, const QString& vehicle, QWidget* chart) {
    std::unique_ptr<QPrinter> printer =
        printerSource() ? printerSource()() : systemDefaultPrinter();
    if (!printer) {
        offerPdf(screen, vehicle, chart, noPrinterQuestion());
        return;
    }
    const PrintJobCheck check(*printer);
    if (!printResultScreenOn(screen, *printer, chart)) {
        const QString name = printer->outputFormat() == QPrinter::PdfFormat
                                 ? printer->outputFileName()
                                 : printer->printerName();
        desktop::MessageBox::warning(&screen, printFailedMessage(name));
    } else if (!check.taken(*printer)) {
        offerPdf(screen, vehicle, chart, printRefusedQuestion(printer->printerName()));
    } else if (printer->outputFormat() == QPrinter::PdfFormat) {
        desktop::MessageBox::information(&screen, pdfSavedMessage(printer->outputFileName()));
    } else {
        desktop::MessageBox::information(&screen, printedMessage(printer->printerName()));
    }
}

} // namespace amortisation
