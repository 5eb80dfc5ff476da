// "Drucken" on a result screen: the page on a PDF printer and through a real
// CUPS queue, the offer of a PDF file without a printer, and a print job
// that cannot start.

#include "support/result_catalogue.h"

#include "amortisation/screens/messages.h"
#include "amortisation/screens/result_printing.h"
#include "amortisation/screens/wizard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// The text of a PDF file as pdftotext reads it; empty when it cannot.
QString pdfText(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

PrinterSource pdfPrinterAt(const QString& file) {
    return [file] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return printer;
    };
}

// The figures of the petrol worked example, as the page must show them.
const QStringList kFigures{"23.450,00", "21.000,00", "3.613,90",
                           "-1.095,40", "4.323,00",  "zweiten",
                           "1.404,60",  "1.501",     "Jetzt mit einem Diesel vergleichen"};

void expectPrintedPage(const QString& text) {
    for (const QString& figure : kFigures) {
        QVERIFY2(text.contains(figure),
                 qPrintable(figure + QStringLiteral(" not on the page:\n") + text));
    }
    QVERIFY(text.contains(QStringLiteral("Amortisationsrechnung für die ersten fünf Jahre")));
    QVERIFY(!text.contains(QStringLiteral("Neu berechnen")));
    QVERIFY(!text.contains(QStringLiteral("Drucken")));
}

} // namespace

class PrintResultTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void printsTheWindowWithoutItsButtons();
    void withoutPrinterOffersAPdfFile();
    void withoutPrinterTheOfferCanBeDeclined();
    void jobThatCannotStartLeavesTheScreen();
    void printsThroughTheDefaultCupsQueue();

  private:
    void expectButtonsShown();

    std::unique_ptr<QTemporaryDir> out_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
    QWidget* screen_ = nullptr;
};

void PrintResultTest::init() {
    out_ = std::make_unique<QTemporaryDir>();
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
    screen_ = openResult(*wizard_, kZafira, false);
    QVERIFY(screen_);
    Messages::clearShown();
}

void PrintResultTest::cleanup() {
    setPrinterSource({});
    wizard_.reset();
    catalogue_.reset();
}

void PrintResultTest::expectButtonsShown() {
    QVERIFY(shown(screen_, "Command1"));
    QVERIFY(shown(screen_, "Command2"));
    QCOMPARE(wizard_->resultScreen(), screen_);
    QVERIFY(screen_->isVisible());
}

void PrintResultTest::printsTheWindowWithoutItsButtons() {
    const QString file = out_->filePath("page.pdf");
    setPrinterSource(pdfPrinterAt(file));
    const auto before = fieldTexts(screen_);
    click(screen_, "Command2");
    expectButtonsShown();
    QCOMPARE(fieldTexts(screen_), before);
    QVERIFY(Messages::shown().isEmpty());
    expectPrintedPage(pdfText(file));

    // One A4 page, portrait.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(30000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(facts.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(facts));
    QVERIFY2(facts.contains(QStringLiteral("(A4)")), qPrintable(facts));
}

void PrintResultTest::withoutPrinterOffersAPdfFile() {
    setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    const QString file = out_->filePath("saved.pdf");
    Messages::setNextAnswer(QMessageBox::Yes);
    Messages::setNextSaveFileName(file);
    click(screen_, "Command2");
    QCOMPARE(Messages::shown(), QStringList{noPrinterQuestion()});
    expectButtonsShown();
    expectPrintedPage(pdfText(file));
}

void PrintResultTest::withoutPrinterTheOfferCanBeDeclined() {
    setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    Messages::setNextAnswer(QMessageBox::No);
    click(screen_, "Command2");
    QCOMPARE(Messages::shown(), QStringList{noPrinterQuestion()});
    QVERIFY(QDir(out_->path()).isEmpty());
    expectButtonsShown();
}

void PrintResultTest::jobThatCannotStartLeavesTheScreen() {
    const QString file = out_->filePath("missing-folder/page.pdf");
    setPrinterSource(pdfPrinterAt(file));
    const auto before = fieldTexts(screen_);
    click(screen_, "Command2");
    QCOMPARE(Messages::shown(), QStringList{printFailedMessage(file)});
    expectButtonsShown();
    QCOMPARE(fieldTexts(screen_), before);
}

void PrintResultTest::printsThroughTheDefaultCupsQueue() {
    const QString folder = qEnvironmentVariable("KALVARO_CUPS_PDF_DIR");
    if (folder.isEmpty()) {
        QSKIP("KALVARO_CUPS_PDF_DIR is not set: no CUPS queue with cups-pdf to print to "
              "(scripts/test starts one when run as root)");
    }
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "CUPS has no default printer");
    const QDir dir(folder);
    const QStringList earlier = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    click(screen_, "Command2");
    expectButtonsShown();
    QVERIFY(Messages::shown().isEmpty());

    // cups-pdf writes the file some time after the job was sent.
    QString text;
    QString printed;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (!earlier.contains(name)) {
                printed = dir.filePath(name);
                text = pdfText(printed);
            }
        }
        if (text.contains(QStringLiteral("1.404,60"))) {
            break;
        }
        QTest::qWait(500);
    }
    QVERIFY2(!text.isEmpty(), "no new PDF from the CUPS queue within 60 s");
    expectPrintedPage(text);
    QFile::remove(printed);
}

QTEST_MAIN(PrintResultTest)
#include "print_result_test.moc"
