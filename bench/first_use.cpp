// The first "Grafik" or "PDF speichern" of a calculator process: the time
// from the click until the chart window is on screen, or until the PDF file
// is written. Built twice: first_use_loaded loads the chart and the printing
// from their plugin library on that click, as the program does;
// first_use_linked has them linked in, so its libraries were all loaded at
// the start, as the program had them before. bench/process-start runs both
// in turns, each start a process of its own, and compares the medians.
//
//   first_use_loaded|first_use_linked grafik|pdf CATALOGUE_FOLDER
//
// Prints the milliseconds of the click.

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/start.h"
#include "amortisation/screens/wizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

#ifdef KALVARO_LINKED
#include <QtPlugin>
Q_IMPORT_PLUGIN(ChartAndPrintPlugin)
#endif

namespace {

void click(const QWidget* window, const char* button) {
    window->findChild<QAbstractButton*>(QString::fromUtf8(button))->click();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "grafik") != 0 && std::strcmp(argv[1], "pdf") != 0)) {
        std::fprintf(stderr, "usage: %s grafik|pdf CATALOGUE_FOLDER\n", argv[0]);
        return 2;
    }
    const bool chart = std::strcmp(argv[1], "grafik") == 0;
    auto wizard = amortisation::start(argv[2]);
    if (!wizard || !QTest::qWaitForWindowExposed(&wizard->form1())) {
        return 1;
    }
    // The first vehicle against its petrol model, with the figures the
    // catalogue presets.
    click(&wizard->form1(), "Command1");
    if (wizard->form2() == nullptr) {
        return 1;
    }
    click(wizard->form2(), "Command1(0)");
    QWidget* result = wizard->resultScreen();
    if (result == nullptr || !QTest::qWaitForWindowExposed(result)) {
        return 1;
    }
    // The save dialog is answered at once with an empty folder of its own;
    // the message that tells where the file went ends the time of "PDF
    // speichern" (the file is written then) and is closed.
    const QTemporaryDir out;
    QElapsedTimer clock;
    double written = -1;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&out, &clock, &written] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->setDirectory(out.path());
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (written < 0) {
                written = double(clock.nsecsElapsed()) / 1e6;
            }
            box->accept();
        }
    });
    answer.start(1);

    clock.start();
    click(result, chart ? "Command3" : "Command4");
    double elapsed = written;
    if (chart) {
        auto* window = result->findChild<QWidget*>(QStringLiteral("Grafik"));
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            return 1;
        }
        elapsed = double(clock.nsecsElapsed()) / 1e6;
    } else if (written < 0 || QDir(out.path()).isEmpty()) {
        return 1;
    }
    std::printf("%.2f\n", elapsed);
    return 0;
}
