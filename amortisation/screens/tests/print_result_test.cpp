// "Drucken" and "PDF speichern" on a result screen: the result page and the
// chart page on a PDF printer, through a real CUPS queue and as a saved PDF
// file, the offer of a PDF file without a printer, and a print job that
// cannot start.

#include "support/pdf_pages.h"
#include "support/result_catalogue.h"

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/result_printing.h"
#include "amortisation/screens/wizard.h"
#include "desktop/message_box.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// The text of a PDF file, or of one of its pages, as pdftotext reads it; empty
// when it cannot.
QString pdfText(const QString& file, int page = 0) {
    // Runs pdftotext with -layout, which keeps each printed row on one text line; a page above 0
    // limits the text to that one page, counted from 1, and 0 takes the whole file.
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    QProcess process;
    // The output file "-" makes pdftotext write the text to standard output, which is read below.
    process.start(QStringLiteral("pdftotext"), arguments << file << QStringLiteral("-"));
    // A tool that does not start, runs past 30 s or exits with an error gives an empty string, so
    // the callers' contains checks fail instead of the test hanging.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each call of the source makes a new high-resolution printer that writes a PDF to `file`. The
// path is captured by value, so the source stays usable after the caller's string is gone.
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

// A word of a PDF page with its box in points, as pdftotext -bbox lists it.
struct Word {
    // Only the top-left corner of the box is kept: the checks below measure distances between word
    // starts.
    QString text;
    double xMin, yMin;
};

struct Page {
    double width = 0, height = 0;
    QList<Word> words;
    // Returns every word whose text matches exactly, in page order, so the callers can count them;
    // the two "Hersteller:" prompts give a list of two.
    QList<Word> named(const QString& text) const {
        QList<Word> found;
        for (const Word& word : words) {
            if (word.text == text) {
                found.append(word);
            }
        }
        return found;
    }
};

// The words of the first page.
Page pdfWords(const QString& file) {
    QProcess process;
    // With -bbox, pdftotext writes XHTML with a page element carrying the size and one word
    // element per word, holding its coordinates in points.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    Page page;
    // On failure the page keeps width and height 0 and no words, so the size and count checks in
    // the caller fail.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return page;
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Only the first page element is read, which is the only page asked for.
    const QRegularExpression size(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (const auto match = size.match(html); match.hasMatch()) {
        page.width = match.captured(1).toDouble();
        page.height = match.captured(2).toDouble();
    }
    // Expects xMin and yMin as the first two attributes of each word; the word's text is kept as
    // it stands in the XHTML.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        page.words.append(
            {match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return page;
}

// The printed result must carry each figure of the worked example and the title, and none of the
// button captions, since the page shows the window without its buttons.
void expectPrintedPage(const QString& text) {
    for (const QString& figure : kFigures) {
        QVERIFY2(text.contains(figure),
                 qPrintable(figure + QStringLiteral(" not on the page:\n") + text));
    }
    QVERIFY(text.contains(QStringLiteral("Amortisationsrechnung für die ersten fünf Jahre")));
    for (const char* button : {"Neu berechnen", "Drucken", "Grafik", "PDF speichern"}) {
        QVERIFY2(!text.contains(QString::fromUtf8(button)), button);
    }
}

// The result on the first page and its chart on the second: the axis, both
// vehicles, the mark and the sentence below.
void expectPrintedPages(const QString& file) {
    // Exactly two pages: any third page or missing chart page fails here before the text is read.
    QCOMPARE(pdfPageCount(file), 2);
    expectPrintedPage(pdfText(file, 1));
    const QString chart = pdfText(file, 2);
    for (const char* text : {"Jahr", "Kosten im Vergleich: Opel Zafira 1.6 CNG und Opel Zafira 1.6",
                             "Opel Zafira 1.6 CNG (Erdgas)", "Opel Zafira 1.6 (Benzin)",
                             "Amortisation im zweiten Jahr", "Bei 10 % niedrigerem Erdgaspreis"}) {
        QVERIFY2(chart.contains(QString::fromUtf8(text)),
                 qPrintable(QStringLiteral("%1 not on the chart page:\n%2").arg(text, chart)));
    }
    // The result's title must not reach the chart page, so the result is printed once and not
    // repeated on the second page.
    QVERIFY(!chart.contains(QStringLiteral("Amortisationsrechnung für die ersten fünf Jahre")));
}

} // namespace

// Each test starts in init from a new temporary folder, a catalogue with the worked examples and a
// wizard already on the petrol result screen, with no message shown yet.
class PrintResultTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void printsTheWindowWithoutItsButtons();
    void withoutPrinterOffersAPdfFile();
    void withoutPrinterTheOfferCanBeDeclined();
    void aRefusedJobIsReportedAndThePdfOffered();
    void jobThatCannotStartLeavesTheScreen();
    void printsThroughTheDefaultCupsQueue();
    void savesBothPagesAsPdf();
    void pdfNameSaysWhichComparison();
    void savingCanBeCancelled();
    void chartPageShowsTheWhatIfValuesAsSet();
    void pageSaysHowOldTheFuelPricesAre_data();
    void pageSaysHowOldTheFuelPricesAre();
    void savingThatFailsSaysWhy_data();
    void savingThatFailsSaysWhy();

  private:
    void expectButtonsShown();

    // Each init replaces the folder; the old QTemporaryDir removes its folder when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> out_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
    // Belongs to the wizard; it is only looked at here, and it is set again whenever a test opens
    // another result.
    QWidget* screen_ = nullptr;
};

void PrintResultTest::init() {
    out_ = std::make_unique<QTemporaryDir>();
    catalogue_ = std::make_unique<Catalogue>();
    // The examples are written before startOn, so the wizard reads them from its first screen on.
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
    screen_ = openResult(*wizard_, kZafira, false);
    QVERIFY(screen_);
    // Cleared after the result opened, so shownTexts holds only the messages of the test itself.
    desktop::MessageBox::clearShown();
}

void PrintResultTest::cleanup() {
    // Without this, a printer source set by one test would serve the next test's "Drucken".
    setPrinterSource({});
    // The wizard is dropped before the catalogue it was started on.
    wizard_.reset();
    catalogue_.reset();
}

// After any print or save, the four buttons are back, the same screen is still the wizard's result
// and it is still on screen.
void PrintResultTest::expectButtonsShown() {
    QVERIFY(shown(screen_, "Command1"));
    QVERIFY(shown(screen_, "Command2"));
    QVERIFY(shown(screen_, "Command3"));
    QVERIFY(shown(screen_, "Command4"));
    QCOMPARE(wizard_->resultScreen(), screen_);
    QVERIFY(screen_->isVisible());
}

void PrintResultTest::printsTheWindowWithoutItsButtons() {
    const QString file = out_->filePath("page.pdf");
    setPrinterSource(pdfPrinterAt(file));
    // The texts of all fields before printing; comparing them afterwards shows that printing
    // changed no figure.
    const auto before = fieldTexts(screen_);
    click(screen_, "Command2");
    expectButtonsShown();
    QCOMPARE(fieldTexts(screen_), before);
    // The user is told where the pages went.
    QCOMPARE(desktop::MessageBox::shownTexts(), QStringList{pdfSavedMessage(file)});
    // Two pages, the chart built for the page without being shown.
    expectPrintedPages(file);
    // The chart was built for the second page, yet its window stays hidden.
    QVERIFY(!screen_->findChild<QWidget*>(QStringLiteral("Grafik"))->isVisible());

    // A4 pages, portrait.
    QProcess info;
    // pdfinfo lists the page size, with "(A4)" when the pages are A4.
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(30000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(facts.contains(QStringLiteral("(A4)")), qPrintable(facts));

    // The window at the top of the page, as wide as the page allows, its
    // proportions kept: the two "Hersteller:" prompts stand 4680 units apart
    // across, the row heads "1. Jahr" and "5. Jahr" 1680 units apart down.
    const Page page = pdfWords(file);
    const auto makers = page.named(QStringLiteral("Hersteller:"));
    const auto first = page.named(QStringLiteral("1."));
    const auto fifth = page.named(QStringLiteral("5."));
    QCOMPARE(makers.size(), 2);
    QCOMPARE(first.size(), 1);
    QCOMPARE(fifth.size(), 1);
    // Both values are points per window unit, one across and one down; a ratio within 2 % of 1
    // means the window was scaled alike in both directions. Example: prompts 279 points apart give
    // 279 / 4680 ≈ 0.0596.
    const double across = std::abs(makers[1].xMin - makers[0].xMin) / 4680;
    const double down = (fifth[0].yMin - first[0].yMin) / 1680;
    QVERIFY2(std::abs(across / down - 1) < 0.02, qPrintable(QString::number(across / down)));
    // Scales 9975 units by the points-per-unit factor across; on an A4 page of about 595 points
    // the result must lie between about 506 and 595 points.
    const double windowWidth = across * 9975;
    QVERIFY2(windowWidth > 0.85 * page.width && windowWidth <= page.width,
             qPrintable(QString::number(windowWidth)));
    // Extrapolates up from the first row head; the result must lie within the top 6 % of the page,
    // about 50 points on A4.
    const double windowTop = first[0].yMin - down * 7845;
    QVERIFY2(windowTop < 0.06 * page.height, qPrintable(QString::number(windowTop)));
    // The window's left edge must sit within 5 % of the page width of where a centred window of
    // that width would start.
    const double windowLeft = std::min(makers[0].xMin, makers[1].xMin) - across * 480;
    QVERIFY2(std::abs(windowLeft - (page.width - windowWidth) / 2) < 0.05 * page.width,
             qPrintable(QString::number(windowLeft)));
}

void PrintResultTest::withoutPrinterOffersAPdfFile() {
    // An empty printer stands for "no printer", which makes the screen ask whether to save a PDF
    // instead.
    setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    const QString file = out_->filePath("saved.pdf");
    // The answer and the file name are queued before the click, since the question and the save
    // dialog come up during it.
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
    desktop::MessageBox::setNextSaveFileName(file);
    click(screen_, "Command2");
    QCOMPARE(desktop::MessageBox::shownTexts(),
             (QStringList{noPrinterQuestion(), pdfSavedMessage(file)}));
    QCOMPARE(
        QFileInfo(desktop::MessageBox::lastSaveProposal()).fileName(),
        QStringLiteral("Amortisation Opel Zafira 1.6 CNG gegenüber Opel Zafira 1.6 (Benzin).pdf"));
    expectButtonsShown();
    expectPrintedPages(file);
}

void PrintResultTest::withoutPrinterTheOfferCanBeDeclined() {
    setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::No);
    click(screen_, "Command2");
    QCOMPARE(desktop::MessageBox::shownTexts(), QStringList{noPrinterQuestion()});
    // Declining writes nothing: the temporary folder stays empty.
    QVERIFY(QDir(out_->path()).isEmpty());
    expectButtonsShown();
}

void PrintResultTest::jobThatCannotStartLeavesTheScreen() {
    // The folder does not exist, so the PDF printer cannot start its job.
    const QString file = out_->filePath("missing-folder/page.pdf");
    setPrinterSource(pdfPrinterAt(file));
    const auto before = fieldTexts(screen_);
    click(screen_, "Command2");
    QCOMPARE(desktop::MessageBox::shownTexts(), QStringList{printFailedMessage(file)});
    expectButtonsShown();
    QCOMPARE(fieldTexts(screen_), before);
}

void PrintResultTest::printsThroughTheDefaultCupsQueue() {
    // Names the folder the CUPS queue writes its PDFs to; without it the test is skipped.
    const QString folder = qEnvironmentVariable("KALVARO_CUPS_PDF_DIR");
    if (folder.isEmpty()) {
        QSKIP("KALVARO_CUPS_PDF_DIR is not set: no CUPS queue with cups-pdf to print to "
              "(scripts/test starts one when run as root)");
    }
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "CUPS has no default printer");
    const QDir dir(folder);
    // Files already there are ignored, so only the PDF of this job counts.
    const QStringList earlier = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    click(screen_, "Command2");
    expectButtonsShown();
    QCOMPARE(desktop::MessageBox::shownTexts(),
             QStringList{printedMessage(QPrinterInfo::defaultPrinter().printerName())});

    // cups-pdf writes the file some time after the job was sent.
    QString text;
    QString printed;
    QElapsedTimer waited;
    waited.start();
    // Polls every 500 ms for up to 60 s. A new file can show up before it is complete, so the wait
    // ends only when its text holds a result figure and "Jahr" from the chart page. With several
    // new files, the last one listed is taken.
    while (waited.elapsed() < 60000) {
        for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (!earlier.contains(name)) {
                printed = dir.filePath(name);
                text = pdfText(printed);
            }
        }
        if (text.contains(QStringLiteral("1.404,60")) && text.contains(QStringLiteral("Jahr"))) {
            break;
        }
        QTest::qWait(500);
    }
    QVERIFY2(!text.isEmpty(), "no new PDF from the CUPS queue within 60 s");
    expectPrintedPages(printed);
    // The printed file is taken out of the queue's folder.
    QFile::remove(printed);
}

void PrintResultTest::aRefusedJobIsReportedAndThePdfOffered() {
    if (qEnvironmentVariable("KALVARO_CUPS_PDF_DIR").isEmpty()) {
        QSKIP("KALVARO_CUPS_PDF_DIR is not set: no local CUPS server with a rejecting queue "
              "(scripts/test starts one when run as root)");
    }
    const QString queue = QStringLiteral("Kalvaro-Abweisend");
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    QVERIFY2(!info.isNull(), "CUPS has no queue Kalvaro-Abweisend (scripts/start-cups adds it)");
    // The printer goes to the named queue, which refuses the job, so the screen reports the
    // refusal and offers a PDF instead.
    setPrinterSource([info] { return std::make_unique<QPrinter>(info, QPrinter::HighResolution); });
    const QString file = out_->filePath("instead.pdf");
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
    desktop::MessageBox::setNextSaveFileName(file);
    const auto before = fieldTexts(screen_);
    click(screen_, "Command2");
    QCOMPARE(desktop::MessageBox::shownTexts(),
             (QStringList{printRefusedQuestion(queue), pdfSavedMessage(file)}));
    // The question names the queue in German quotation marks.
    QVERIFY(printRefusedQuestion(queue).contains(QStringLiteral("„Kalvaro-Abweisend“")));
    expectButtonsShown();
    QCOMPARE(fieldTexts(screen_), before);
    expectPrintedPages(file);
}

// The petrol and the diesel result of one gas car are proposed under
// different names, each naming both vehicles and the comparison fuel.
void PrintResultTest::pdfNameSaysWhichComparison() {
    // An empty file name acts like a cancelled save dialog: the proposed name is recorded and no
    // file is written.
    desktop::MessageBox::setNextSaveFileName(QString());
    click(screen_, "Command4");
    const QString petrol = QFileInfo(desktop::MessageBox::lastSaveProposal()).fileName();
    // Follows the screen's link to the diesel comparison, which opens as a new result screen.
    clickLink(screen_);
    QWidget* diesel = wizard_->resultScreen();
    QVERIFY(diesel != nullptr && diesel != screen_);
    desktop::MessageBox::setNextSaveFileName(QString());
    click(diesel, "Command4");
    const QString dieselName = QFileInfo(desktop::MessageBox::lastSaveProposal()).fileName();
    QVERIFY2(dieselName.startsWith(QStringLiteral("Amortisation Opel Zafira 1.6 CNG gegenüber ")) &&
                 dieselName.endsWith(QStringLiteral(" (Diesel).pdf")),
             qPrintable(dieselName));
    QVERIFY(petrol != dieselName);
}

void PrintResultTest::savesBothPagesAsPdf() {
    // No printer is asked: the pages go straight to the file.
    setPrinterSource([] {
        QTest::qFail("PDF speichern asked for a printer", __FILE__, __LINE__);
        return std::unique_ptr<QPrinter>();
    });
    const QString file = out_->filePath("Amortisation.pdf");
    desktop::MessageBox::setNextSaveFileName(file);
    const auto before = fieldTexts(screen_);
    click(screen_, "Command4");
    QCOMPARE(desktop::MessageBox::shownTexts(), QStringList{pdfSavedMessage(file)});
    const QFileInfo proposal(desktop::MessageBox::lastSaveProposal());
    QCOMPARE(
        proposal.fileName(),
        QStringLiteral("Amortisation Opel Zafira 1.6 CNG gegenüber Opel Zafira 1.6 (Benzin).pdf"));
    expectButtonsShown();
    QCOMPARE(fieldTexts(screen_), before);
    expectPrintedPages(file);
}

void PrintResultTest::savingCanBeCancelled() {
    desktop::MessageBox::setNextSaveFileName(QString());
    click(screen_, "Command4");
    // A cancelled save shows no message and writes no file.
    QVERIFY(desktop::MessageBox::shown().isEmpty());
    QVERIFY(QDir(out_->path()).isEmpty());
    expectButtonsShown();
}

// A file that cannot be written is named with the reason, in the user's words.
void PrintResultTest::savingThatFailsSaysWhy_data() {
    // The data rows are built before init makes the temporary folder, so "<out>" stands in the
    // rows and is replaced in the test.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder not there")
        << QStringLiteral("<out>/missing-folder/Amortisation.pdf")
        << QStringLiteral("Den Ordner „<out>/missing-folder“ gibt es nicht");
    QTest::newRow("disk full") << QStringLiteral("/dev/full")
                               << QStringLiteral("Der Datenträger ist voll");
}

void PrintResultTest::savingThatFailsSaysWhy() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    file.replace(QStringLiteral("<out>"), out_->path());
    reason.replace(QStringLiteral("<out>"), out_->path());
    // /dev/full takes no data, so a write to it fails as on a full disk; it is skipped where it is
    // missing or not writable.
    if (file.startsWith(QStringLiteral("/dev/")) && !QFileInfo(file).isWritable()) {
        QSKIP("this machine has no writable /dev/full");
    }
    desktop::MessageBox::setNextSaveFileName(file);
    click(screen_, "Command4");
    QCOMPARE(desktop::MessageBox::shownTexts(), QStringList{pdfNotSavedMessage(file, reason)});
    // The message must also name the file, set in German quotation marks.
    QVERIFY2(pdfNotSavedMessage(file, reason).contains(QStringLiteral("„%1“").arg(file)),
             qPrintable(pdfNotSavedMessage(file, reason)));
    expectButtonsShown();
}

void PrintResultTest::chartPageShowsTheWhatIfValuesAsSet() {
    click(screen_, "Command3");
    auto* chart = screen_->findChild<ChartWindow*>(kChartWindowName);
    QVERIFY(chart);
    // The chart window must be active before typing, or the key events would not reach its boxes.
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    // Typed and left with Tab, as the user goes on to the next box.
    for (const auto& [box, typed] : {std::pair{kMileageBoxName, QStringLiteral("12345")},
                                     std::pair{kPeriodBoxName, QStringLiteral("8")}}) {
        auto* numberBox = chart->findChild<QLineEdit*>(box);
        numberBox->setFocus();
        // Selecting all first makes the typed digits replace the box's value rather than add to
        // it.
        numberBox->selectAll();
        QTest::keyClicks(numberBox, typed);
        QTest::keyClick(numberBox, Qt::Key_Tab);
    }
    // 12345 typed becomes the chart's mileage only once Tab has left the box.
    QCOMPARE(chart->values().mileage, 12345.0);
    const auto before = fieldTexts(screen_);

    const QString file = out_->filePath("Was-waere-wenn.pdf");
    desktop::MessageBox::setNextSaveFileName(file);
    click(screen_, "Command4");
    QCOMPARE(desktop::MessageBox::shownTexts(), QStringList{pdfSavedMessage(file)});
    QCOMPARE(pdfPageCount(file), 2);
    // The result page as computed, the chart page as set.
    expectPrintedPage(pdfText(file, 1));
    QCOMPARE(fieldTexts(screen_), before);
    // No-break spaces join figures and units; read as blanks here.
    const QString page = pdfText(file, 2).replace(QChar(0x00A0), u' ');
    // 12.345 km: B1 = 1.036,36275 - 2.958,36985, and 527,9929 a year more.
    for (const char* text : {"Was wäre, wenn", "Bilanz nach 8 Jahren: 1.773,94 €",
                             "im fünften Jahr", "Innerhalb von 8 Jahren", "ab 7.609 km im Jahr",
                             "Kosten je 100 km, gemittelt über 8 Jahre"}) {
        // Each sentence must appear on the chart page after no-break spaces became blanks.
        QVERIFY2(page.contains(QString::fromUtf8(text)),
                 qPrintable(QStringLiteral("%1 not on the chart page:\n%2").arg(text, page)));
    }
    // The boxes as typed ("12345", not made "12.345"), their units beside them.
    for (const char* typed : {R"(12345\s+km)", R"(\b8\s+Jahre\b)"}) {
        // \s+ lets any blanks stand between a value and its unit.
        QVERIFY2(page.contains(QRegularExpression(QString::fromUtf8(typed))),
                 qPrintable(QStringLiteral("%1 not on the chart page:\n%2").arg(typed, page)));
    }
    // 30.000 km must not be on the page, nor the caption of the reset button, which still shows in
    // the window.
    QVERIFY2(!page.contains(QRegularExpression(QStringLiteral(R"(30\.000\s+km)"))),
             qPrintable(page));
    QVERIFY2(!page.contains(QStringLiteral("Zurücksetzen")), qPrintable(page));
    QVERIFY(chart->findChild<QWidget*>(kResetButtonName)->isVisibleTo(chart));
}

// Under the printed result: the catalogue's day of the prices and how old
// they are, or that the user typed prices of their own.
void PrintResultTest::pageSaysHowOldTheFuelPricesAre_data() {
    // A semicolon-separated price line for kraftstoff.txt; its fifth field is a day, which the "no
    // day" row leaves out.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("gasPrice"); // typed over the catalogue's; empty: kept
    QTest::addColumn<QString>("said");
    QTest::newRow("recent") << QStringLiteral("0.79;0.72;1.15;0.95;2026-11-30") << QString()
                            << QStringLiteral("Kraftstoffpreise vom 30. November 2026");
    QTest::newRow("old") << QStringLiteral("0.79;0.72;1.15;0.95;2026-05-01") << QString()
                         << QStringLiteral("Kraftstoffpreise vom 1. Mai 2026. Sie sind älter als "
                                           "sechs Monate.");
    QTest::newRow("no day") << QStringLiteral("0.79;0.72;1.15;0.95") << QString()
                            << QStringLiteral("Stand der Kraftstoffpreise unbekannt.");
    QTest::newRow("own price") << QStringLiteral("0.79;0.72;1.15;0.95;2026-05-01")
                               << QStringLiteral("1,60")
                               << QStringLiteral("Kraftstoffpreise wie von Ihnen eingegeben; die "
                                                 "Preise des Fahrzeugkatalogs sind vom 1. Mai "
                                                 "2026.");
}

void PrintResultTest::pageSaysHowOldTheFuelPricesAre() {
    QFETCH(QString, line);
    QFETCH(QString, gasPrice);
    QFETCH(QString, said);
    // The start screen is reopened after the line is written, so the result opened below is built
    // from these prices.
    catalogue_->write("kraftstoff.txt", {line});
    wizard_->returnToStart();
    QMap<QString, QString> typed;
    if (!gasPrice.isEmpty()) {
        // Text10 receives the gas price typed over the catalogue's, which is what the "own price"
        // row checks.
        typed.insert(QStringLiteral("Text10"), gasPrice);
    }
    screen_ = openResult(*wizard_, kZafira, false, typed);
    QVERIFY(screen_);
    const QString file = out_->filePath("page.pdf");
    setPrinterSource(pdfPrinterAt(file));
    click(screen_, "Command2");
    // simplified joins a sentence that pdftotext split over lines, so contains still finds it
    // whole.
    const QString page = pdfText(file, 1).simplified();
    QVERIFY2(page.contains(said), qPrintable(page));
    // The note on the prices belongs to the result page only, never to the chart page.
    QVERIFY(!pdfText(file, 2).contains(QStringLiteral("Kraftstoffpreise")));
}

// Makes the application the widgets need and runs each private slot as a test, with init before
// and cleanup after.
QTEST_MAIN(PrintResultTest)
#include "print_result_test.moc"
