// Walks the calculator through its screens on a catalogue folder and saves a
// picture of each window: for reviewing the layout, not a test.
//
//   amortisation_screenshots <catalogue folder> <picture folder> [<long-name folder>]
//
// The catalogue's first vehicle is used for the new-vehicle path, and its
// conversion pseudo-record (the entry starting with "Umrüstungskalkulation")
// for the conversion path. A long-name folder is a second catalogue whose
// first vehicle has a model name far longer than its places: the start
// screen (also with its list open and the name's tooltip), Form2, the
// petrol result and its chart are saved on it as well, as "…_lang", and the
// ranking window of all vehicles.

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/ranking_window.h"
#include "amortisation/screens/start.h"
#include "desktop/message_box.h"
#include "desktop/program.h"
#include "desktop/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QtPlugin>

#include <functional>

#include <cstdio>
#include <cstring>

// The chart window is looked into: linked in, not loaded.
Q_IMPORT_PLUGIN(ChartAndPrintPlugin)

using namespace amortisation;

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name) {
    return desktop::saveScreenshot(window, folder.filePath(name + QStringLiteral(".png")));
}

void press(QWidget* window, const char* button) {
    if (auto* found = window->findChild<QPushButton*>(QString::fromUtf8(button))) {
        found->click();
    }
}

void choose(Wizard& wizard, int position, bool diesel) {
    wizard.form1().vehicleList()->setCurrentIndex(position);
    (diesel ? wizard.form1().option(catalogue::Comparison::Diesel)
            : wizard.form1().option(catalogue::Comparison::Petrol))
        ->setChecked(true);
    press(&wizard.form1(), "Command1");
}

// "Grafik" on the result screen, and a picture of the chart window it opens
// ("Form3_Grafik", with `suffix` behind it).
bool saveChart(QWidget* result, const QDir& folder, const QString& suffix = QString()) {
    if (result == nullptr) {
        return false;
    }
    press(result, "Command3");
    auto* chart = result->findChild<QWidget*>(QStringLiteral("Grafik"));
    const bool saved =
        save(chart, folder, result->objectName() + QStringLiteral("_Grafik") + suffix);
    if (chart != nullptr) {
        chart->close();
    }
    return saved;
}

// The diesel result's chart with the panel changed: another mileage and the
// vehicle tax counted, the keyboard's focus on the mileage.
bool saveWhatIf(QWidget* result, const QDir& folder) {
    if (result == nullptr) {
        return false;
    }
    press(result, "Command3");
    auto* chart = result->findChild<ChartWindow*>(kChartWindowName);
    if (chart == nullptr) {
        return false;
    }
    const auto enter = [chart](const QString& box, const QString& text) {
        auto* typed = chart->findChild<QLineEdit*>(box);
        typed->setText(text);
        Q_EMIT typed->editingFinished();
        return typed;
    };
    enter(kMileageBoxName, QStringLiteral("20.000"));
    chart->findChild<QCheckBox*>(kTaxSwitchName)->setChecked(true);
    chart->activateWindow();
    chart->findChild<QLineEdit*>(kMileageBoxName)->setFocus();
    bool saved =
        save(chart, folder, result->objectName() + QStringLiteral("_Grafik_Was_waere_wenn"));
    // A price typed with a point is refused, with the input screens' message.
    enter(kGasPriceBoxName, QStringLiteral("0.85"))->setFocus();
    saved = save(chart, folder, result->objectName() + QStringLiteral("_Grafik_abgelehnt")) && saved;
    chart->close();
    return saved;
}

// "Alle Fahrzeuge vergleichen …": the ranking window as it opens, and with
// a search typed ("Fahrzeugvergleich", "Fahrzeugvergleich_Suche", with
// `suffix` behind each).
bool saveRanking(Wizard& wizard, const QDir& folder, const QString& suffix = QString()) {
    press(&wizard.form1(), "Command3");
    RankingWindow* ranking = wizard.rankingWindow();
    if (ranking == nullptr) {
        return false;
    }
    bool ok = save(ranking, folder, QStringLiteral("Fahrzeugvergleich") + suffix);
    auto* search = ranking->findChild<QLineEdit*>(kRankingSearchName);
    search->setText(QStringLiteral("korv"));
    search->setFocus();
    ok = save(ranking, folder, QStringLiteral("Fahrzeugvergleich_Suche") + suffix) && ok;
    search->clear();
    ranking->close();
    return ok;
}

bool saveModal(const QDir& folder, const QString& name, const std::function<void()>& open) {
    return desktop::saveModalScreenshot(folder.filePath(name + QStringLiteral(".png")), open);
}

// The start screen, Form2 and the petrol result on a catalogue whose first
// vehicle has a very long name.
bool saveLongName(const char* catalogueDir, const QDir& folder) {
    auto wizard = start(catalogueDir);
    if (!wizard) {
        std::fprintf(stderr, "%s\n", qPrintable(desktop::MessageBox::last().text));
        return false;
    }
    Form1& form1 = wizard->form1();
    bool ok = save(&form1, folder, QStringLiteral("Form1_lang"));
    ok = desktop::saveOpenListScreenshot(form1.vehicleList(),
                                         folder.filePath(QStringLiteral("Form1_lang_Liste.png"))) &&
         ok;
    ok = desktop::saveTooltipScreenshot(
             form1.vehicleList(), folder.filePath(QStringLiteral("Form1_lang_Tooltip.png"))) &&
         ok;

    choose(*wizard, 0, false);
    ok = save(wizard->currentScreen(), folder, QStringLiteral("Form2_lang")) && ok;
    press(wizard->currentScreen(), "Command1(0)");
    QWidget* result = wizard->resultScreen();
    ok = save(result, folder,
              result ? result->objectName() + QStringLiteral("_lang")
                     : QStringLiteral("petrol_lang")) &&
         ok;
    ok = saveChart(result, folder, QStringLiteral("_lang")) && ok;
    press(wizard->currentScreen(), "Command1");
    ok = saveRanking(*wizard, folder, QStringLiteral("_lang")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "Aufruf: %s <Katalogordner> <Bildordner> [<Katalog mit langem Namen>]\n",
                     argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    desktop::MessageBox::setQuiet(true);
    auto wizard = start(argv[1]);
    if (!wizard) {
        std::fprintf(stderr, "%s\n", qPrintable(desktop::MessageBox::last().text));
        return 1;
    }
    bool ok = save(&wizard->form1(), folder, QStringLiteral("Form1"));
    // Qt's own boxes and dialogs, in German as the program shows them.
    desktop::installGermanTranslations(app);
    ok = saveModal(folder, QStringLiteral("Frage"),
                   [&wizard] {
                       desktop::MessageBox::question(
                           &wizard->form1(), QString(),
                           QStringLiteral("Möchten Sie das Ergebnis und die Grafik als "
                                          "PDF-Datei speichern?"));
                   }) &&
         ok;
    ok = saveModal(folder, QStringLiteral("PDF_speichern"),
                   [&wizard] {
                       desktop::MessageBox::savePdfFileName(
                           &wizard->form1(), QStringLiteral("Nordwerk Kompakt 1.6 CNG"));
                   }) &&
         ok;

    const int conversion = wizard->form1().vehicleList()->findText(
        QStringLiteral("Umrüstungskalkulation"), Qt::MatchStartsWith);
    choose(*wizard, 0, false);
    ok = save(wizard->currentScreen(), folder, QStringLiteral("Form2")) && ok;
    // The focus frame of the default button, which looks alike without it.
    if (auto* next = wizard->currentScreen()->findChild<QWidget*>(QStringLiteral("Command1(0)"))) {
        next->setFocus();
        ok = save(wizard->currentScreen(), folder, QStringLiteral("Form2_weiter_fokussiert")) && ok;
    }
    for (const char* kind : {"petrol", "diesel"}) {
        press(wizard->currentScreen(), "Command1(0)");
        QWidget* result = wizard->resultScreen();
        ok = save(result, folder, result ? result->objectName() : QString::fromUtf8(kind)) && ok;
        ok = saveChart(result, folder) && ok;
        if (std::strcmp(kind, "diesel") == 0) {
            ok = saveWhatIf(result, folder) && ok;
        }
        press(wizard->currentScreen(), "Command1");
        choose(*wizard, 0, true);
    }
    press(wizard->currentScreen(), "Command2(1)");

    if (conversion >= 0) {
        choose(*wizard, conversion, false);
        ok = save(wizard->currentScreen(), folder, QStringLiteral("Form5")) && ok;
        press(wizard->currentScreen(), "Command1(0)");
        ok = save(wizard->resultScreen(), folder, QStringLiteral("Form333")) && ok;
        ok = saveChart(wizard->resultScreen(), folder) && ok;
        press(wizard->currentScreen(), "Command1");
        choose(*wizard, conversion, true);
        ok = save(wizard->currentScreen(), folder, QStringLiteral("Form4")) && ok;
        press(wizard->currentScreen(), "Command2(1)");
    }

    for (int number = ExplanationWindows::kFirst; number <= ExplanationWindows::kLast; ++number) {
        ok = save(wizard->explanations().open(number), folder,
                  QStringLiteral("Form%1").arg(number)) &&
             ok;
    }
    ok = saveRanking(*wizard, folder) && ok;
    if (argc == 4) {
        wizard.reset();
        ok = saveLongName(argv[3], folder) && ok;
    }
    return ok ? 0 : 1;
}
