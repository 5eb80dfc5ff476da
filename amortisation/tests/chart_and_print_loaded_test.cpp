// The chart and the printing as the program gets them: not linked in, but
// loaded from the plugin library the first time a result screen needs them.
// This test lies beside the program in the build tree and finds the library
// the way the program does. Its start loads neither Qt Charts nor Qt's
// printing nor CUPS; "Grafik" and "PDF speichern" then work all the same.

#include "support/pdf_pages.h"
#include "support/result_catalogue.h"

#include "amortisation/screens/chart_and_print.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"
#include "desktop/message_box.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QProcess>
#include <QTimer>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const QString& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    return QString::fromUtf8(maps.readAll()).contains(name);
}

const QStringList kOnDemand{QStringLiteral("libQt6Charts"), QStringLiteral("libQt6PrintSupport"),
                            QStringLiteral("libcups"), QStringLiteral("libkalvaro_chart_print")};

// Answers the modal windows the library opens while it exists: a file
// dialog by saving in `folder` under the proposed name, a message box by
// noting its title and text and closing it.
class ModalAnswers : public QObject {
  public:
    explicit ModalAnswers(QString folder) : folder(std::move(folder)) {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswers::answer);
        timer_.start(25);
    }

    const QString folder;
    QString title;
    QString text;

  private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->setDirectory(folder);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own is protected
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    }

    QTimer timer_;
};

} // namespace

class ChartAndPrintLoadedTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void startLoadsNeitherChartsNorPrinting();
    void chartOpensFromTheLoadedLibrary();
    void pdfIsSavedThroughTheLoadedLibrary();
    void loadedMessagesCarryTheCaption();

  private:
    QTemporaryDir home_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
    QWidget* result_ = nullptr;
};

void ChartAndPrintLoadedTest::initTestCase() {
    // The file dialog opens in the user's documents, here an empty folder.
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
    result_ = openExample(*wizard_, "Petrol");
    QVERIFY(result_);
    // The calculator's own messages stay quiet; the library's are answered.
    desktop::MessageBox::setQuiet(true);
}

void ChartAndPrintLoadedTest::startLoadsNeitherChartsNorPrinting() {
    for (const QString& library : kOnDemand) {
        QVERIFY2(!mapped(library), qPrintable(library + QStringLiteral(" loaded at the start")));
    }
    QVERIFY2(QFile::exists(chartAndPrintFile()), qPrintable(chartAndPrintFile()));
}

void ChartAndPrintLoadedTest::chartOpensFromTheLoadedLibrary() {
    click(result_, QStringLiteral("Command3"));
    auto* chart = result_->findChild<QWidget*>(QStringLiteral("Grafik"));
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto* view = chart->findChild<QWidget*>(QStringLiteral("Chart1"));
    QVERIFY(view);
    QVERIFY(view->inherits("QChartView"));
    for (const QString& library : kOnDemand) {
        QVERIFY2(mapped(library), qPrintable(library + QStringLiteral(" not loaded")));
    }
    QVERIFY(mapped(chartAndPrintFile()));
    QVERIFY(desktop::MessageBox::shown().isEmpty());
    chart->close();
}

void ChartAndPrintLoadedTest::pdfIsSavedThroughTheLoadedLibrary() {
    QTemporaryDir out;
    ModalAnswers answers(out.path());
    click(result_, QStringLiteral("Command4"));
    const QString file = out.filePath(
        QStringLiteral("Amortisation Opel Zafira 1.6 CNG gegenüber Opel Zafira 1.6 (Benzin).pdf"));
    QCOMPARE(pdfPageCount(file), 2);
    // The library says where the pages went.
    QVERIFY2(answers.text.contains(QStringLiteral("gespeichert")) && answers.text.contains(file),
             qPrintable(answers.text));
    // The logo and the help icons of the result page are drawings, not
    // pixels: the program's pictures are handed the library's SVG files.
    QProcess images;
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-l"), QStringLiteral("1"), file});
    QVERIFY(images.waitForFinished(30000));
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(listed.size() == 2, qPrintable(listed.join(u'\n'))); // the list's two heading lines
}

void ChartAndPrintLoadedTest::loadedMessagesCarryTheCaption() {
    // A file that cannot be written: the library says so in a message box of
    // its own, under the calculator's caption.
    ModalAnswers answers(QStringLiteral("/proc"));
    click(result_, QStringLiteral("Command4"));
    QVERIFY2(answers.text.contains(QStringLiteral(
                 "/proc/Amortisation Opel Zafira 1.6 CNG gegenüber Opel Zafira 1.6 (Benzin).pdf")),
             qPrintable(answers.text));
    QCOMPARE(answers.title, look::kCaption);
}

QTEST_MAIN(ChartAndPrintLoadedTest)
#include "chart_and_print_loaded_test.moc"
