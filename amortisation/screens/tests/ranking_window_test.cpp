// "Alle Fahrzeuge vergleichen …": the ranking window opened from the start
// screen, its inputs read as the input screens read them, the sorted and
// filtered table, a row opened with the user's figures in the input screen,
// the table following a change of the catalogue, the day of the fuel prices,
// and the CSV file read back.

#include "support/catalogue_fixture.h"
#include "support/pdf_pages.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/ranking_model.h"
#include "amortisation/screens/ranking_window.h"
#include "amortisation/screens/result_printing.h"
#include "amortisation/screens/wizard.h"
#include "desktop/look.h"
#include "desktop/message_box.h"
#include "testsupport/example_catalogues.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace amortisation;
using namespace amortisation::testing;
using payback::RankingColumn;

namespace {

// Clicks the start screen's Command3 button and returns whatever the wizard then reports as its
// ranking window. Only opensFromTheStartScreen checks the pointer for null; the other tests use it
// directly.
RankingWindow* openRanking(Wizard& wizard) {
    click(&wizard.form1(), QStringLiteral("Command3"));
    return wizard.rankingWindow();
}

// The sort values of `column` from the top of the table down; NaN for a row
// without the figure.
QList<double> columnValues(const RankingWindow& window, RankingColumn column) {
    QList<double> values;
    // The column is looked up through the model's columnOf, so the helper does not depend on where
    // a figure sits in the table.
    const int at = window.model().columnOf(column);
    // The loop walks the proxy, not the model, so the values come out in the current sort order
    // and only for rows that pass the search filter.
    for (int row = 0; row < window.proxy().rowCount(); ++row) {
        const QVariant value = window.proxy().index(row, at).data(kSortValueRole);
        // kSortValueRole gives the numeric key the table sorts by, not the formatted cell text. An
        // invalid value becomes NaN so that ordered() can treat that row as having no figure.
        values.append(value.isValid() ? value.toDouble() : qQNaN());
    }
    return values;
}

// Whether the figures run in `order`, the rows without one at the end.
bool ordered(const QList<double>& values, Qt::SortOrder order) {
    // Once a NaN has been seen, any later real figure fails the check, so missing figures must
    // form one block at the end. For example, {5, 3, NaN, NaN} passes as descending, but {5, NaN,
    // 3} fails.
    bool missingSeen = false;
    for (int i = 0; i < values.size(); ++i) {
        if (qIsNaN(values[i])) {
            missingSeen = true;
            continue;
        }
        if (missingSeen) {
            return false;
        }
        // values[i - 1] is never NaN here, because a real figure after a NaN has already returned
        // false above. Only a strict inversion fails, so equal neighbours pass in either order.
        if (i > 0 && (order == Qt::AscendingOrder ? values[i] < values[i - 1]
                                                   : values[i] > values[i - 1])) {
            return false;
        }
    }
    return true;
}

// Returns the gas vehicle of each visible row, top to bottom. A vehicle appears once per
// comparison, so callers that want each name once remove duplicates.
QStringList shownVehicles(const RankingWindow& window) {
    QStringList names;
    for (int row = 0; row < window.proxy().rowCount(); ++row) {
        names.append(QString::fromStdString(window.proxy().row(row).gas_vehicle));
    }
    return names;
}

// Both the name and the comparison must match, because one vehicle has a row for each fuel. The
// result is -1 when the search filter hides the row or it does not exist, so callers check for row
// >= 0 before using it.
int rowOf(const RankingWindow& window, const char* vehicle, catalogue::Comparison comparison) {
    for (int row = 0; row < window.proxy().rowCount(); ++row) {
        const payback::RankingRow& shown = window.proxy().row(row);
        if (shown.gas_vehicle == vehicle && shown.comparison == comparison) {
            return row;
        }
    }
    return -1;
}

void typeInto(RankingWindow& window, const QString& field, const QString& text) {
    // A missing field fails the test with the field's name as the message.
    auto* box = child<QLineEdit>(&window, field);
    QVERIFY2(box != nullptr, qPrintable(field));
    // The field gets focus and its whole text is selected, so Backspace clears it before the new
    // text is typed. Return then makes the window read the field as a user would. An empty text
    // therefore submits an empty field, which the "empty" data row relies on.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Each private slot is run as a test function by QTest. A slot whose name ends in _data supplies
// the rows for the slot of the same name without that suffix.
class RankingWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensFromTheStartScreen();
    void startsWithTheCataloguePricesBestBalanceFirst();
    void sortsByAnyFigureWithMissingOnesLast();
    void searchFindsAnyPartOfMakerAndModel_data();
    void searchFindsAnyPartOfMakerAndModel();
    void refusesFiguresAsTheInputScreensDo_data();
    void refusesFiguresAsTheInputScreensDo();
    void enterOpensTheCalculationWithTheUsersFigures();
    void theConversionRowOpensTheConversionInputs();
    void catalogueChangeKeepsTheSelectedCar();
    void fuelPriceDateUnderThePrices_data();
    void fuelPriceDateUnderThePrices();
    void fuelPriceDateFollowsTheCatalogue();
    void csvReadsBackWithGermanSeparators();
    void pdfShowsTheRowsAsShown();
    void printsOnTheDefaultPrinterOrOffersAPdf();
    void aLargeCatalogueIsRankedBesideTheWindow();
};

// Checks the button's visible label with its ellipsis, its accessible name without one, that Tab
// can reach it, and that it follows Command2 in the focus chain.
void RankingWindowTest::opensFromTheStartScreen() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    auto* button = child<QPushButton>(&wizard->form1(), QStringLiteral("Command3"));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QStringLiteral("Alle Fahrzeuge vergleichen …"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Alle Fahrzeuge vergleichen"));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    // Reached by Tab between "Beenden" and ">>>>>>> weiter".
    auto* quit = child<QPushButton>(&wizard->form1(), QStringLiteral("Command2"));
    QCOMPARE(quit->nextInFocusChain(), button);
    // Opening twice must give back the same pointer, so a second click shows the existing window
    // instead of creating a new one.
    RankingWindow* window = openRanking(*wizard);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kalvaro – Welches Erdgasfahrzeug rechnet sich für Sie?"));
    // Opened again, it is the same window.
    QCOMPARE(openRanking(*wizard), window);
}

// With the default catalogue fixture, the four input fields show the catalogue figures in German
// format: the kilometres with a thousands point and the prices with a decimal comma.
void RankingWindowTest::startsWithTheCataloguePricesBestBalanceFirst() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    QCOMPARE(text(window, QStringLiteral("Text9")), QStringLiteral("30.000"));
    QCOMPARE(text(window, QStringLiteral("Text10")), QStringLiteral("0,799"));
    QCOMPARE(text(window, QStringLiteral("Text11")), QStringLiteral("1,1"));
    QCOMPARE(text(window, QStringLiteral("Text12")), QStringLiteral("0,95"));
    // Three vehicles against both fuels, and the conversion.
    QCOMPARE(window->proxy().rowCount(), 7);
    const QList<double> balances = columnValues(*window, RankingColumn::Balance);
    // On failure, the message prints the top balance to help diagnose the ordering.
    QVERIFY2(ordered(balances, Qt::DescendingOrder), qPrintable(QString::number(balances[0])));
    QVERIFY(!qIsNaN(balances.first()));
    // The last balance being NaN shows that the row without figures stays at the bottom even in
    // descending order.
    QVERIFY(qIsNaN(balances.last())); // Solo has no model of either fuel
    // The header's tooltip names the eight-year period over which the balance is taken.
    QCOMPARE(window->model().headerData(window->model().columnOf(RankingColumn::Balance),
                                        Qt::Horizontal, Qt::ToolTipRole),
             QVariant(QStringLiteral("Bilanz nach 8 Jahren (€)")));
}

void RankingWindowTest::sortsByAnyFigureWithMissingOnesLast() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // For four numeric columns, in both directions, the test sorts through the view as a header
    // click would. It then checks the proxy's sort values with ordered(), so missing figures stay
    // last both ways.
    for (RankingColumn column : {RankingColumn::Payback, RankingColumn::ExtraPrice,
                                 RankingColumn::Co2Reduction, RankingColumn::TaxSaving}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            window->table().sortByColumn(window->model().columnOf(column), order);
            const QList<double> values = columnValues(*window, column);
            QVERIFY2(ordered(values, order), qPrintable(QString::number(int(column))));
        }
    }
    // The names sort as text.
    window->table().sortByColumn(window->model().columnOf(RankingColumn::GasVehicle),
                                 Qt::AscendingOrder);
    QCOMPARE(shownVehicles(*window).first(), QStringLiteral("Alvena Citta Metano"));
}

// The rows cover a substring of a model, a maker typed in another case, an umlaut written as "ue",
// surrounding blanks that must be ignored, and a search matching nothing, which expects an empty
// list.
void RankingWindowTest::searchFindsAnyPartOfMakerAndModel_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("part of a model") << "citta" << QStringList{"Alvena Citta Metano"};
    QTest::newRow("maker, other case") << "NORDW" << QStringList{"Nordwerk Kompakt CNG"};
    QTest::newRow("umlaut written out")
        << "umruestung" << QStringList{"Umrüstung Ihres Benziners (Richtwerte)"};
    QTest::newRow("blanks around") << "  solo " << QStringList{"Solo Ohne Vergleich"};
    QTest::newRow("nothing") << "Zeppelin" << QStringList{};
}

void RankingWindowTest::searchFindsAnyPartOfMakerAndModel() {
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // keyClicks types one character at a time, so the filter is checked as it applies while the
    // user types.
    QTest::keyClicks(child<QLineEdit>(window, kRankingSearchName), search);
    QStringList shown = shownVehicles(*window);
    // Duplicates are removed because each vehicle shows once per comparison.
    shown.removeDuplicates();
    QCOMPARE(shown, expected);
    // Clearing the search must bring back all seven rows.
    child<QLineEdit>(window, kRankingSearchName)->clear();
    QCOMPARE(window->proxy().rowCount(), 7);
}

// Each row names a field, the text typed into it, and the start of the message expected for it.
// The out-of-range message has a non-breaking space before "km".
void RankingWindowTest::refusesFiguresAsTheInputScreensDo_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no number") << "Text9" << "viel"
                               << "Bitte geben Sie bei „Kilometerleistung“ eine Zahl ein.";
    QTest::newRow("decimal point")
        << "Text10" << "1.15"
        << "Bitte trennen Sie bei „Preis H-Gas“ die Nachkommastellen mit einem Komma ab, "
           "also „1,15“.";
    QTest::newRow("empty") << "Text12" << "" << "Bitte geben Sie den Preis für Diesel ein.";
    QTest::newRow("out of range") << "Text9" << "-5"
                                  << "Bitte geben Sie bei „Kilometerleistung“ einen Wert von 0 "
                                     "bis 999.999\u00A0km ein.";
}

void RankingWindowTest::refusesFiguresAsTheInputScreensDo() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    typeInto(*window, field, typed);
    const QString shown = text(window, kRankingMessageName);
    // Only the start of the message is compared, so any text the window adds after it does not
    // matter.
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    // A refused figure empties the table instead of leaving rows computed from the old figures.
    QCOMPARE(window->proxy().rowCount(), 0);
    // Enter in the table opens nothing while the figures are refused.
    window->openSelected();
    QVERIFY(wizard->form2() == nullptr);
    // Mended, the table is back.
    typeInto(*window, field, QStringLiteral("1,00"));
    QCOMPARE(text(window, kRankingMessageName), QString());
    QCOMPARE(window->proxy().rowCount(), 7);
}

void RankingWindowTest::enterOpensTheCalculationWithTheUsersFigures() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // The four figures are typed so they differ from the catalogue figures. Form2 must then show
    // them exactly as typed, not the catalogue's.
    typeInto(*window, QStringLiteral("Text9"), QStringLiteral("18.000"));
    typeInto(*window, QStringLiteral("Text10"), QStringLiteral("0,85"));
    typeInto(*window, QStringLiteral("Text11"), QStringLiteral("1,789"));
    typeInto(*window, QStringLiteral("Text12"), QStringLiteral("1,659"));
    // Selects the diesel comparison of a vehicle, so the test can also check that the wizard takes
    // over the comparison of the chosen row.
    const int row = rowOf(*window, "Alvena Citta Metano", catalogue::Comparison::Diesel);
    QVERIFY(row >= 0);
    // The table is given focus before the current index is set, so the Return key goes to the view
    // as it would for a user.
    window->table().setFocus();
    window->table().setCurrentIndex(window->proxy().index(row, 0));
    QTest::keyClick(&window->table(), Qt::Key_Return);
    Form2* form2 = wizard->form2();
    QVERIFY(form2 != nullptr);
    QVERIFY(form2->isVisible());
    QCOMPARE(form2->fieldText(QStringLiteral("Text1")), QStringLiteral("Alvena Citta Metano"));
    QCOMPARE(form2->fieldText(QStringLiteral("Text9")), QStringLiteral("18.000"));
    QCOMPARE(form2->fieldText(QStringLiteral("Text10")), QStringLiteral("0,85"));
    QCOMPARE(form2->fieldText(QStringLiteral("Text11")), QStringLiteral("1,789"));
    QCOMPARE(form2->fieldText(QStringLiteral("Text12")), QStringLiteral("1,659"));
    QCOMPARE(wizard->comparison(), catalogue::Comparison::Diesel);
    // From there the result is the normal one, with the same figures.
    click(form2, QStringLiteral("Command1(0)"));
    QVERIFY(wizard->resultScreen() != nullptr);
    QCOMPARE(wizard->resultScreen()->objectName(), QStringLiteral("Form33"));
}

// Only the kilometres are changed. Form5 must then show the typed "22.500" together with the
// unchanged catalogue H-gas price "0,799".
void RankingWindowTest::theConversionRowOpensTheConversionInputs() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    typeInto(*window, QStringLiteral("Text9"), QStringLiteral("22.500"));
    const int row =
        rowOf(*window, "Umrüstung Ihres Benziners (Richtwerte)", catalogue::Comparison::Conversion);
    QVERIFY(row >= 0);
    // The conversion row is flagged as such in the row data and drawn in italics in the first
    // column.
    QVERIFY(window->proxy().row(row).conversion);
    QCOMPARE(window->proxy().index(row, 0).data(Qt::FontRole).value<QFont>().italic(), true);
    window->table().setCurrentIndex(window->proxy().index(row, 0));
    // openSelected is called directly here rather than through a key press.
    window->openSelected();
    Form5* form5 = wizard->form5();
    QVERIFY(form5 != nullptr);
    QCOMPARE(form5->fieldText(QStringLiteral("Text9")), QStringLiteral("22.500"));
    QCOMPARE(form5->fieldText(QStringLiteral("Text10")), QStringLiteral("0,799"));
}

// The petrol row of one vehicle is selected before the catalogue files are rewritten. The
// selection must then follow that car to its new place.
void RankingWindowTest::catalogueChangeKeepsTheSelectedCar() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    const int row = rowOf(*window, "Nordwerk Kompakt CNG", catalogue::Comparison::Petrol);
    window->table().setCurrentIndex(window->proxy().index(row, 0));
    // A new vehicle above it, its comparison lines re-pointed by konfig, and
    // its own price lower: it moves in the file and in the table.
    auto files = testsupport::input_defaults_catalogue();
    // After the insert at the front, index 1 holds the line that was first. It is replaced here by
    // that vehicle's line with a lower price and other figures, so the vehicle moves in the file
    // and gets changed figures.
    files.gas.insert(files.gas.begin(),
                     gas_line({.manufacturer = "Brandel", .model = "Neu", .price = "9000"}));
    files.gas[1] = gas_line({.manufacturer = "Nordwerk",
                             .model = "Kompakt CNG",
                             .price = "15000",
                             .h_gas = "4.7",
                             .liquid = "7.4",
                             .maintenance = "49.5"});
    // In every petrol and diesel line, the number after the last ';' is increased by one. For
    // example, a line ending ";1" now ends ";2", so it follows its gas vehicle after the insert
    // pushed that vehicle down by one place.
    for (auto* lines : {&files.petrol, &files.diesel}) {
        for (std::string& line : *lines) {
            const std::size_t last = line.rfind(';');
            line = line.substr(0, last + 1) + std::to_string(std::stoi(line.substr(last + 1)) + 1);
        }
    }
    catalogue.writeLines("gas.txt", files.gas);
    catalogue.writeLines("benzin.txt", files.petrol);
    catalogue.writeLines("diesel.txt", files.diesel);
    // catalogueChanged is called after all three files are written, so the window reads the
    // catalogue in one consistent state.
    wizard->catalogueChanged();
    // Nine rows are the seven from before plus two new ones. This matches the change text's count
    // of two new rows.
    QCOMPARE(window->proxy().rowCount(), 9);
    // The current index is read back from the view after the rebuild. It must point at the same
    // vehicle and comparison, not at the same row number.
    const payback::RankingRow& selected = window->proxy().row(window->table().currentIndex().row());
    QCOMPARE(selected.gas_vehicle, std::string("Nordwerk Kompakt CNG"));
    QCOMPARE(selected.comparison, catalogue::Comparison::Petrol);
    QCOMPARE(selected.n, 2);
    QVERIFY2(window->changeText().startsWith(
                 QStringLiteral("Der Katalog wurde geändert: 2 Zeilen neu, 2 Zeilen mit anderen Zahlen.")),
             qPrintable(window->changeText()));
}

// Each row gives a fuel price line, the label text expected under the prices, and whether that
// label must be red. The dated lines end with the day in ISO form.
void RankingWindowTest::fuelPriceDateUnderThePrices_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("check");
    const QString compare =
        QStringLiteral("Bitte vergleichen Sie sie mit den heutigen Preisen an der Tankstelle.");
    QTest::newRow("today") << QStringLiteral("0.799;0.72;1.1;0.95;2026-12-01")
                           << QStringLiteral("Kraftstoffpreise vom 1. Dezember 2026") << false;
    QTest::newRow("seven months")
        << QStringLiteral("0.799;0.72;1.1;0.95;2026-05-01")
        << QStringLiteral("Kraftstoffpreise vom 1. Mai 2026. Sie sind älter als sechs Monate. ") +
               compare
        << true;
    QTest::newRow("no day") << QStringLiteral("0.799;0.72;1.1;0.95")
                            << QStringLiteral("Stand der Kraftstoffpreise unbekannt. ") + compare
                            << true;
}

void RankingWindowTest::fuelPriceDateUnderThePrices() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(bool, check);
    Catalogue catalogue;
    // The price file is written before startOn, so the wizard reads it when it starts.
    catalogue.write("kraftstoff.txt", {line});
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    auto* date = child<QLabel>(window, QStringLiteral("FuelPriceDate"));
    QVERIFY(date != nullptr && date->isVisible());
    QCOMPARE(date->text(), shown);
    // The label must be red exactly when the row's flag asks for it.
    QCOMPARE(date->palette().color(QPalette::WindowText) == desktop::kRed, check);
    // The third price, "1.1" in the file, appears as "1,1". The price field's accessible
    // description repeats the label text, so it is available with the field itself.
    QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text11"))->text(), QStringLiteral("1,1"));
    QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text11"))->accessibleDescription(), shown);
    // Under the last price row.
    const QWidget* lastPrice = child<QWidget>(window, QStringLiteral("Text12"));
    // The label's top must lie below the bottom edge of the last price field, Text12.
    QVERIFY(date->y() > lastPrice->geometry().bottom());
}

// konfig stores the prices again while the window is open: the day follows.
void RankingWindowTest::fuelPriceDateFollowsTheCatalogue() {
    Catalogue catalogue;
    catalogue.write("kraftstoff.txt", {QStringLiteral("0.799;0.72;1.1;0.95")});
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // The file is rewritten after the window is open, and catalogueChanged makes the window read
    // it again. The new day must replace the "unknown" text, and the red colour must go.
    catalogue.write("kraftstoff.txt", {QStringLiteral("0.799;0.72;1.1;0.95;2026-11-30")});
    wizard->catalogueChanged();
    auto* date = child<QLabel>(window, QStringLiteral("FuelPriceDate"));
    QCOMPARE(date->text(), QStringLiteral("Kraftstoffpreise vom 30. November 2026"));
    QVERIFY(date->palette().color(QPalette::WindowText) != desktop::kRed);
}

void RankingWindowTest::csvReadsBackWithGermanSeparators() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // The search narrows the table to one maker's two rows before export, so the file must hold
    // the filtered rows, not the whole catalogue.
    QTest::keyClicks(child<QLineEdit>(window, kRankingSearchName), QStringLiteral("Nordwerk"));
    const QString fileName =
        QString::fromStdString((catalogue.dir() / "Vergleich.csv").string());
    // The next save dialog is answered with this file name, so clicking the CSV button writes
    // there without user input.
    desktop::MessageBox::setNextSaveFileName(fileName);
    click(window, kRankingCsvButtonName);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must start with the UTF-8 byte order mark; the remaining bytes are decoded as
    // UTF-8.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // Lines end in CRLF, and the last line also ends in one, so splitting leaves an empty string
    // at the end. It is removed before counting.
    QCOMPARE(lines.takeLast(), QString());
    // The header and the two rows shown, in the order shown.
    QCOMPARE(lines.size(), 1 + window->proxy().rowCount());
    QCOMPARE(lines.size(), 3);
    const QStringList header = lines[0].split(QLatin1Char(';'));
    QCOMPARE(header.size(), window->model().columnCount());
    QCOMPARE(header[0], QStringLiteral("Erdgasfahrzeug"));
    const int balance = window->model().columnOf(RankingColumn::Balance);
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = lines[row].split(QLatin1Char(';'));
        QCOMPARE(fields.size(), header.size());
        QCOMPARE(fields[0], QStringLiteral("Nordwerk Kompakt CNG"));
        QCOMPARE(fields[1], window->proxy().index(row - 1, 1).data().toString());
        // A German spreadsheet reads the decimal comma; no thousands point.
        QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+,\\d\\d$"))
                     .match(fields[balance])
                     .hasMatch(),
                 qPrintable(fields[balance]));
        // The CSV balance must equal the table text with its thousands points removed. For
        // example, "1.234,56" in the table becomes "1234,56" in the file.
        QCOMPARE(fields[balance],
                 window->proxy().index(row - 1, balance).data().toString().remove(QLatin1Char('.')));
    }
    // After saving, the window's last message names the file.
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral("Die Tabelle wurde als „%1“ gespeichert.").arg(fileName));
}

void RankingWindowTest::pdfShowsTheRowsAsShown() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // The kilometres and the search are set before the PDF is written. The document must then
    // repeat both, and show only the filtered rows.
    typeInto(*window, QStringLiteral("Text9"), QStringLiteral("18.000"));
    QTest::keyClicks(child<QLineEdit>(window, kRankingSearchName), QStringLiteral("Nordwerk"));
    const QString fileName = QString::fromStdString((catalogue.dir() / "Vergleich.pdf").string());
    desktop::MessageBox::setNextSaveFileName(fileName);
    click(window, kRankingPdfButtonName);
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral("Die Tabelle wurde als „%1“ gespeichert.").arg(fileName));
    // The filtered table must fit on a single page.
    QCOMPARE(pdfPageCount(fileName), 1);
    QProcess text;
    // The PDF is turned into text by running pdftotext with "-", which sends the text to standard
    // output. The test waits up to 30 seconds for it to finish.
    text.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(shown.contains(QStringLiteral("Welches Erdgasfahrzeug rechnet sich für Sie?")),
             qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Kilometerleistung: 18.000 km/Jahr")));
    QVERIFY(shown.contains(QStringLiteral("Nur Fahrzeuge mit „Nordwerk“ im Namen")));
    QVERIFY(shown.contains(QStringLiteral("Nordwerk Kompakt CNG")));
    // The search filter must also hold in the PDF, so the other maker's vehicle must not appear.
    QVERIFY(!shown.contains(QStringLiteral("Alvena")));
    // Every figure of the first row as the table shows it.
    for (int column = 2; column < window->model().columnCount(); ++column) {
        const QString cell = window->proxy().index(0, column).data().toString();
        QVERIFY2(shown.contains(cell), qPrintable(cell));
    }
}

void RankingWindowTest::printsOnTheDefaultPrinterOrOffersAPdf() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    const QString printed = QString::fromStdString((catalogue.dir() / "gedruckt.pdf").string());
    // The printer source is replaced by a factory whose QPrinter writes a PDF file. Printing thus
    // produces a file the test can count pages in, and the message names that file as the printer.
    setPrinterSource([printed] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return printer;
    });
    click(window, kRankingPrintButtonName);
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral("Die Tabelle wurde an den Drucker „%1“ geschickt.").arg(printed));
    QCOMPARE(pdfPageCount(printed), 1);

    // Without a printer the same pages may go into a PDF file.
    setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    const QString saved = QString::fromStdString((catalogue.dir() / "statt.pdf").string());
    desktop::MessageBox::clearShown();
    // The question is answered Yes and the save dialog gets a name, both in advance. shownTexts
    // must then hold the question and the save message, in that order.
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
    desktop::MessageBox::setNextSaveFileName(saved);
    click(window, kRankingPrintButtonName);
    QCOMPARE(desktop::MessageBox::shownTexts(),
             (QStringList{QStringLiteral("Auf diesem Computer ist kein Drucker eingerichtet.\n\n"
                                         "Möchten Sie die Tabelle stattdessen als PDF-Datei "
                                         "speichern?"),
                          QStringLiteral("Die Tabelle wurde als „%1“ gespeichert.").arg(saved)}));
    QCOMPARE(pdfPageCount(saved), 1);
    // The default printer source is restored, so the substitute factory does not stay in place.
    setPrinterSource({});
}

void RankingWindowTest::aLargeCatalogueIsRankedBesideTheWindow() {
    Catalogue catalogue;
    std::vector<std::string> gas;
    std::vector<std::string> petrol;
    // Builds 1500 gas vehicles, each with one petrol comparison line that points at it by its
    // number. The result is a catalogue large enough that ranking takes noticeable time.
    for (int n = 1; n <= 1500; ++n) {
        const std::string number = std::to_string(n);
        gas.push_back(gas_line({.manufacturer = "Hersteller", .model = "Modell " + number}));
        petrol.push_back(comparison_line({.model = "Modell " + number, .gas_ref = number}));
    }
    catalogue.writeLines("gas.txt", gas);
    catalogue.writeLines("benzin.txt", petrol);
    auto wizard = startOn(catalogue);
    RankingWindow* window = openRanking(*wizard);
    // The window is there at once; the table follows.
    QVERIFY(window->computing());
    QCOMPARE(window->proxy().rowCount(), 0);
    // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop running and polls for up to 30 seconds until
    // the computation ends.
    QTRY_VERIFY_WITH_TIMEOUT(!window->computing(), 30000);
    QCOMPARE(window->proxy().rowCount(), 3000);
    QVERIFY(ordered(columnValues(*window, RankingColumn::Balance), Qt::DescendingOrder));
    // The progress label must be hidden once the table is filled.
    QVERIFY(child<QLabel>(window, QStringLiteral("Progress"))->isHidden());

    // A change while it computes: only the last figures' table is shown.
    typeInto(*window, QStringLiteral("Text9"), QStringLiteral("10.000"));
    QVERIFY(window->computing());
    typeInto(*window, QStringLiteral("Text9"), QStringLiteral("50.000"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->computing(), 30000);
    const int first = rowOf(*window, "Hersteller Modell 1", catalogue::Comparison::Petrol);
    QVERIFY(first >= 0);
    // The row is a reference into the proxy, so its fuel saving is copied into atFifty before the
    // next change rebuilds the table. The row is then looked up again as "again".
    const payback::RankingRow& row = window->proxy().row(first);
    QVERIFY(row.figures);
    // 50.000 km: the fuel saving is five times that at 10.000 km.
    const double atFifty = row.figures ? row.figures->fuel_saving : 0;
    typeInto(*window, QStringLiteral("Text9"), QStringLiteral("10.000"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->computing(), 30000);
    const int again = rowOf(*window, "Hersteller Modell 1", catalogue::Comparison::Petrol);
    // Both savings are scaled to whole hundredths and rounded before comparing. For example, if
    // the saving at 10.000 km is 123,45, it is 617,25 at 50.000 km, and 617,25 × 100 = 61725 =
    // 123,45 × 500.
    QCOMPARE(qRound(atFifty * 100), qRound(window->proxy().row(again).figures->fuel_saving * 500));
}

// QTEST_MAIN supplies main() to run every test slot. The .moc include provides the Q_OBJECT meta
// code, which this class needs because it is declared in a .cpp file.
QTEST_MAIN(RankingWindowTest)
#include "ranking_window_test.moc"
