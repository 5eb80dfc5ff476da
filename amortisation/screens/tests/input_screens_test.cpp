// The input screens Form2 and Form5: the figures of their load step, the
// choice of the result screen by ">>>>>>> weiter", and the checks made before
// a result screen opens.

#include "support/catalogue_fixture.h"
#include "testsupport/example_catalogues.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "desktop/look.h"
#include "desktop/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

using namespace amortisation;
using namespace amortisation::testing;
using testsupport::ComparisonLine;

namespace {

// The prompt whose buddy is `field`.
const QLabel* promptOf(const QWidget* screen, const QWidget* field) {
    // Tests the input screens Form2, for a chosen natural-gas vehicle, and Form5, for converting a
    // petrol car, through the wizard on a fixture catalogue. They check how fields are filled when
    // a screen loads, how ">>>>>>> weiter" (Command1(0)) checks typed figures and picks a result
    // screen, and how catalogue faults are reported. The helpers find a field's prompt through
    // QLabel buddies, read the unit column on the field's row and read horizontal alignment from
    // either QLineEdit or QTextEdit. desktop::MessageBox records each shown message and can be
    // given the next answer, so the tests count and read messages through it. Catalogue files are
    // written before startOn, usually by changing a single line of the default data.
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        // The buddy link is what ties a prompt to its field; the first label found wins, and null
        // comes back when none points at the field.
        if (label->buddy() == field) {
            return label;
        }
    }
    return nullptr;
}

// The text in the unit column (x 8400 units) on the row of `field`, where shown.
QString unitBeside(const QWidget* screen, const QWidget* field) {
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        // A label is the unit only when it is visible relative to the screen, starts at x 560
        // (8400 / 15) and has its vertical centre within the field's rows. For a field at top 144
        // and height 23 (bottom 166), a label centred at 155 counts. isVisibleTo skips units
        // hidden on purpose even while the screen itself is not shown.
        const int middle = label->geometry().center().y();
        if (label->x() == 560 && label->isVisibleTo(screen) && middle >= field->y() &&
            middle <= field->geometry().bottom()) {
            return label->text();
        }
    }
    // An empty string means no visible unit stands on the row, as beside a "Kein vergleichbares …"
    // note.
    return {};
}

Qt::Alignment horizontalAlignment(const QWidget* field) {
    // A line edit holds its alignment itself, while a QTextEdit holds it in its document's default
    // text option. The mask drops vertical flags so that the result compares with Qt::AlignLeft or
    // Qt::AlignRight alone.
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
        return line->alignment() & Qt::AlignHorizontal_Mask;
    }
    const auto* box = qobject_cast<const QTextEdit*>(field);
    return box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

} // namespace

class InputScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void promptsUnitsAndFields_data();
    void promptsUnitsAndFields();
    void newVehicleFigures_data();
    void newVehicleFigures();
    void emptyDieselLineHidesLaterRecords();
    void upperOfTwoCounterpartsCounts();
    void conversionFigures();
    void conversionWithoutCounterpartLeavesFieldsEmpty();
    void nextFollowsOptionAndSwitchesIt_data();
    void nextFollowsOptionAndSwitchesIt();
    void nextWithoutAnyComparisonStays();
    void nextChecksNumbers_data();
    void nextChecksNumbers();
    void conversionNextChecksNumbers();
    void conversionWithoutCounterpartNotesTheEmptyFields();
    void badCounterpartPriceLeavesTheConversionCostToFill();
    void badDieselPriceStopsOnlyTheDieselComparison();
    void badEngineSizeStopsOnlyTheTaxSaving();
    void figuresAtTheirRangesFitTheirCells_data();
    void figuresAtTheirRangesFitTheirCells();
    void priceThatIsNoNumberStopsTheLoad();
    void vanishedCatalogueKeepsTheInputScreen();
    void secondVisitStartsFromDefaults();
    void escapeAsksBeforeDiscardingTypedEntries();
    void conversionLayout();
    void fuelPriceDateBesideThePrices_data();
    void fuelPriceDateBesideThePrices();
    void fuelPriceDateFollowsTheCatalogue();
};

void InputScreensTest::promptsUnitsAndFields_data() {
    QTest::addColumn<int>("position"); // 0: Form2, 3: Form5
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("promptName"); // empty where the prompt has no fixed name
    // Form5's prompts are found by buddy only, so their names are not checked.
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("unit");
    // editable marks the typed inputs (QLineEdit); the rest are read-only displays of looked-up
    // values. right marks right-aligned boxes, such as the price and the extra costs on Form2 and
    // the conversion cost on Form5.
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("right");
    // Row tags read like "Form2 Text9", so a failure names the screen and the field.
    const auto row = [](int position, const char* field, const char* promptName, const char* prompt,
                        const char* unit, bool editable, bool right) {
        QTest::addRow("%s %s", position == 0 ? "Form2" : "Form5", field)
            << position << QString::fromUtf8(field) << QString::fromUtf8(promptName)
            << QString::fromUtf8(prompt) << QString::fromUtf8(unit) << editable << right;
    };
    row(0, "Text1", "Label2(0)", "Sie haben folgendes Erdgasfahrzeug gewählt:", "", false, false);
    row(0, "Text2", "Label2(1)", "Anschaffungspreis Erdgasfahrzeug:", "€", false, true);
    row(0, "Text3", "Label2(2)",
        "Mehrkosten für das Erdgasfahrzeug gegenüber einem vergleichbaren Benziner:", "€", false,
        true);
    row(0, "Text5", "Label2(3)",
        "Mehrkosten für das Erdgasfahrzeug gegenüber einem vergleichbaren Diesel:", "€", false,
        true);
    row(0, "Text6", "Label2(4)", "Förderung durch Ihren Energieversorger:", "€", true, false);
    row(0, "Text7", "Label2(5)", "Reduzierung Ihres Versicherungstarifs:", "€", true, false);
    row(0, "Text8", "Label2(6)", "Wartungsmehrkosten Erdgasfahrzeug:", "€", true, false);
    row(0, "Text9", "Label2(7)", "Kilometerleistung:", "km/Jahr", true, false);
    row(0, "Text10", "Label2(8)", "Preis pro Kilogramm Kraftstoff / H-Gas:", "€", true, false);
    row(0, "Text11", "Label2(9)", "Preis pro Liter Kraftstoff / Benzin:", "€", true, false);
    row(0, "Text12", "Label2(10)", "Preis pro Liter Kraftstoff / Diesel:", "€", true, false);
    row(3, "Text1", "", "Sie wollen Ihren Benziner umrüsten lassen:", "", false, false);
    row(3, "Text2", "", "Bitte geben Sie hier die Umrüstkosten ein:", "€", true, true);
    row(3, "Text6", "", "Förderung durch Ihren Energieversorger:", "€", true, false);
    row(3, "Text7", "", "Reduzierung Ihres Versicherungstarifs:", "€", true, false);
    row(3, "Text8", "", "Wartungsmehrkosten Erdgasfahrzeug:", "€", true, false);
    row(3, "Text9", "", "Kilometerleistung:", "km/Jahr", true, false);
    row(3, "Text20", "", "Benzinverbrauch vor der Umrüstung:", "l / 100 km", true, false);
    row(3, "Text21", "", "Benzinverbrauch nach der Umrüstung:", "l / 100 km", true, false);
    row(3, "Text22", "", "Gasverbrauch nach der Umrüstung:", "kg / 100 km", true, false);
    row(3, "Text10", "", "Preis pro Kilogramm Kraftstoff / H-Gas:", "€", true, false);
    row(3, "Text11", "", "Preis pro Liter Kraftstoff / Benzin:", "€", true, false);
}

void InputScreensTest::promptsUnitsAndFields() {
    QFETCH(int, position);
    QFETCH(QString, field);
    QFETCH(QString, promptName);
    QFETCH(QString, prompt);
    QFETCH(QString, unit);
    QFETCH(bool, editable);
    QFETCH(bool, right);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, position);
    // choose has switched the current screen to Form2 or Form5 according to position.
    const QWidget* screen = wizard->currentScreen();
    const auto* box = child<QWidget>(screen, field);
    QVERIFY(box);
    const QLabel* label = promptOf(screen, box);
    QVERIFY(label);
    QCOMPARE(label->text(), prompt);
    if (!promptName.isEmpty()) {
        QCOMPARE(label->objectName(), promptName);
    }
    QCOMPARE(unitBeside(screen, box), unit);
    // A screen reader says the prompt and the unit beside the box.
    const QString named = box->accessibleName();
    // chopped(1) drops the prompt's trailing colon, so "Kilometerleistung:" requires a name
    // starting "Kilometerleistung".
    QVERIFY2(named.startsWith(prompt.chopped(1)), qPrintable(named));
    // A field with a unit must speak it with " in …", as Text9 does. A "ccm" unit is exempt,
    // though no row here uses it.
    QVERIFY2(unit.isEmpty() || unit == QStringLiteral("ccm") ||
                 named.contains(QStringLiteral(" in ")),
             qPrintable(named));
    if (field == QStringLiteral("Text9")) {
        QCOMPARE(named, QStringLiteral("Kilometerleistung in Kilometern pro Jahr"));
    }
    // The looked-up texts are borderless and cannot be changed; the inputs can.
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        QVERIFY(editable && !line->isReadOnly());
    } else {
        const auto* display = qobject_cast<const QTextEdit*>(box);
        QVERIFY(!editable && display && display->isReadOnly());
        QCOMPARE(display->frameShape(), QFrame::NoFrame);
    }
    QCOMPARE(horizontalAlignment(box), right ? Qt::AlignRight : Qt::AlignLeft);
}

void InputScreensTest::newVehicleFigures_data() {
    QTest::addColumn<int>("position");
    // The list follows the order of the field names in the loop below. Amounts use German format,
    // with a dot for thousands and a comma for decimals, such as "21.500,00". Values are compared
    // as shown, so "-1200" in the second row is expected without formatting.
    QTest::addColumn<QStringList>("expected"); // Text1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12
    QTest::newRow("dearer gas vehicle, equal diesel") << 0
                                                      << QStringList{"Nordwerk Kompakt CNG",
                                                                     "21.500,00",
                                                                     "2.500,00",
                                                                     "0",
                                                                     "0,00",
                                                                     "0,00",
                                                                     "49,50",
                                                                     "30.000",
                                                                     "0,799",
                                                                     "1,10",
                                                                     "0,95"};
    QTest::newRow("cheaper gas vehicle, 49,5 maintenance") << 1
                                                           << QStringList{"Alvena Citta Metano",
                                                                          "17.990,00",
                                                                          "-1200",
                                                                          "1.690,00",
                                                                          "0,00",
                                                                          "0,00",
                                                                          "49,00",
                                                                          "30.000",
                                                                          "0,799",
                                                                          "1,10",
                                                                          "0,95"};
    // The vehicle at position 2 has neither a petrol nor a diesel counterpart, so Text3 and Text5
    // hold notes instead of amounts.
    QTest::newRow("no counterparts") << 2
                                     << QStringList{"Solo Ohne Vergleich",
                                                    "19.000,00",
                                                    "Kein vergleichbares Benzinfahrzeug vorhanden",
                                                    "Kein vergleichbares Dieselfahrzeug vorhanden",
                                                    "0,00",
                                                    "0,00",
                                                    "0,00",
                                                    "30.000",
                                                    "0,799",
                                                    "1,10",
                                                    "0,95"};
}

void InputScreensTest::newVehicleFigures() {
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, position);
    QVERIFY(wizard->form2());
    const QStringList fields{"Text1", "Text2", "Text3",  "Text5",  "Text6", "Text7",
                             "Text8", "Text9", "Text10", "Text11", "Text12"};
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(wizard->inputText(fields[i]), expected[i]);
    }
    // "€" stands beside an extra cost, not beside the note that there is none.
    for (const char* extraCost : {"Text3", "Text5"}) {
        // Whether the field holds an amount is judged from its shown text, since a note starts
        // with "Kein".
        const bool amount = !wizard->inputText(extraCost).startsWith(QStringLiteral("Kein"));
        QCOMPARE(unitBeside(wizard->form2(), child<QWidget>(wizard->form2(), extraCost)),
                 amount ? QStringLiteral("€") : QString());
    }
}

void InputScreensTest::emptyDieselLineHidesLaterRecords() {
    Catalogue catalogue;
    // A blank line ends the reading of diesel.txt. The matching record after it (gas_ref 1, the
    // vehicle at position 0) is never reached, and the record before it points at vehicle 3, so
    // Text5 reports no counterpart.
    catalogue.writeLines(
        "diesel.txt",
        {comparison_line({.manufacturer = "X", .fuel = "Diesel", .price = "20000", .gas_ref = "3"}),
         "",
         comparison_line(
             {.manufacturer = "Nordwerk", .fuel = "Diesel", .price = "20000", .gas_ref = "1"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    QCOMPARE(wizard->inputText("Text5"),
             QStringLiteral("Kein vergleichbares Dieselfahrzeug vorhanden"));
    // benzin.txt is left at its defaults, so the petrol difference is unaffected by the diesel
    // file.
    QCOMPARE(wizard->inputText("Text3"), QStringLiteral("2.500,00"));
}

void InputScreensTest::upperOfTwoCounterpartsCounts() {
    Catalogue catalogue;
    // Both petrol lines point at the same gas vehicle; the first in file order is the one used.
    catalogue.writeLines(
        "benzin.txt", {comparison_line({.manufacturer = "A", .price = "21000", .gas_ref = "1"}),
                       comparison_line({.manufacturer = "B", .price = "15000", .gas_ref = "1"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    QCOMPARE(wizard->inputText("Text3"), QStringLiteral("500,00")); // 21500 - 21000, not - 15000
}

void InputScreensTest::conversionFigures() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    QVERIFY(wizard->form5());
    // These are Form5's defaults from the standard catalogue. Text1 keeps its trailing space. "8"
    // has no decimals while "1,5" has one, so the comparison is on exact text.
    const QList<QPair<const char*, const char*>> expected{{"Text1", "Umrüstungskalkulation "},
                                                          {"Text2", "2.500,00"},
                                                          {"Text6", "0,00"},
                                                          {"Text7", "0,00"},
                                                          {"Text8", "50,00"},
                                                          {"Text9", "30.000"},
                                                          {"Text20", "8"},
                                                          {"Text21", "1,5"},
                                                          {"Text22", "5,5"},
                                                          {"Text10", "0,799"},
                                                          {"Text11", "1,10"}};
    for (const auto& [field, value] : expected) {
        QCOMPARE(wizard->inputText(QString::fromUtf8(field)), QString::fromUtf8(value));
    }
}

void InputScreensTest::conversionWithoutCounterpartLeavesFieldsEmpty() {
    Catalogue catalogue;
    // The last line read would be another car's: it must not fill the fields.
    catalogue.writeLines("benzin.txt",
                         {comparison_line({.manufacturer = "Nordwerk", .price = "19000"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    // The cost and the petrol consumption before conversion come from the counterpart line and
    // stay empty. The gas consumption after conversion does not, and still shows 5,5.
    QCOMPARE(wizard->inputText("Text2"), QString());
    QCOMPARE(wizard->inputText("Text20"), QString());
    QCOMPARE(wizard->inputText("Text22"), QStringLiteral("5,5"));
    // A conversion without a counterpart is not an error when the screen loads, so no message is
    // shown.
    QVERIFY(desktop::MessageBox::shown().isEmpty());
}

void InputScreensTest::nextFollowsOptionAndSwitchesIt_data() {
    // petrol and diesel decide whether the comparison file has a counterpart for vehicle 1
    // (gas_ref 1) or points nowhere (9). chooseDiesel sets the option on Form1. The expected
    // result is Form3 for petrol and Form33 for diesel, and dieselAfter is the option's state
    // afterwards. In "Benzin, no petrol" the user chose petrol but only a diesel counterpart
    // exists, so the result is Form33 and the option moves to Diesel.
    QTest::addColumn<bool>("petrol");
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<bool>("chooseDiesel");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("dieselAfter");
    QTest::newRow("Benzin, both") << true << true << false << "Form3" << false;
    QTest::newRow("Diesel, both") << true << true << true << "Form33" << true;
    QTest::newRow("Benzin, no petrol") << false << true << false << "Form33" << true;
    QTest::newRow("Diesel, no diesel") << true << false << true << "Form3" << false;
}

void InputScreensTest::nextFollowsOptionAndSwitchesIt() {
    QFETCH(bool, petrol);
    QFETCH(bool, diesel);
    QFETCH(bool, chooseDiesel);
    QFETCH(QString, result);
    QFETCH(bool, dieselAfter);
    Catalogue catalogue;
    catalogue.writeLines(
        "benzin.txt",
        {comparison_line({.manufacturer = "P", .price = "19000", .gas_ref = petrol ? "1" : "9"})});
    catalogue.writeLines("diesel.txt", {comparison_line({.manufacturer = "D",
                                                         .fuel = "Diesel",
                                                         .price = "19000",
                                                         .gas_ref = diesel ? "1" : "9"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 0, chooseDiesel);
    // A QPointer turns null if Form2 is deleted, which lets the test below tell "hidden but
    // loaded" from "deleted".
    QPointer<Form2> form2 = wizard->form2();
    click(form2, QStringLiteral("Command1(0)"));
    QVERIFY(wizard->resultScreen());
    QCOMPARE(wizard->resultScreen()->objectName(), result);
    QVERIFY(wizard->resultScreen()->isVisible());
    QCOMPARE(wizard->form1().option(catalogue::Comparison::Diesel)->isChecked(), dieselAfter);
    // Form2 stays loaded behind the result, with its texts.
    QVERIFY(form2 && !form2->isVisible());
    // inputText still reads Form2's fields while it is hidden behind the result.
    QCOMPARE(wizard->inputText("Text9"), QStringLiteral("30.000"));
    // "Neu berechnen" unloads both and resets the option.
    click(wizard->resultScreen(), QStringLiteral("Command1"));
    // "Neu berechnen" unloads both screens, and the petrol option is checked again whatever was
    // chosen before.
    QVERIFY(!wizard->form2() && !wizard->resultScreen());
    QVERIFY(wizard->form1().option(catalogue::Comparison::Petrol)->isChecked());
}

void InputScreensTest::nextWithoutAnyComparisonStays() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // Position 2 has neither counterpart, so weiter shows one message containing "weder" and stays
    // on Form2 without touching the option.
    choose(*wizard, 2);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QVERIFY(!wizard->resultScreen());
    QCOMPARE(wizard->currentScreen(), wizard->form2());
    QVERIFY(wizard->form2()->isVisible());
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("weder")));
    QVERIFY(wizard->form1().option(catalogue::Comparison::Petrol)->isChecked());
}

void InputScreensTest::nextChecksNumbers_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // The rows show the rules: "25.000" and "999.999" pass, while "0.79", "1.15" and "7.5" are
    // refused and the message suggests the comma form. Ranges are 0 to 999.999 km for mileage, 0
    // to 5 € per kg for gas, and 0 to 99.999,99 € for the subsidy. Negative maintenance and
    // insurance are accepted. An empty insurance, subsidy or maintenance field counts as 0, but an
    // empty mileage or price is refused. The prompt names in messages are short forms such as
    // "Preis Diesel".
    QTest::addColumn<QString>("message"); // its first line; empty: accepted
    // No number.
    QTest::newRow("letters in mileage") << "Text9"
                                        << "dreißig"
                                        << "Bitte geben Sie bei „Kilometerleistung“ eine Zahl ein.";
    QTest::newRow("two commas in subsidy") << "Text6"
                                           << "1,0,0"
                                           << "Bitte geben Sie bei „Förderung“ eine Zahl ein.";
    QTest::newRow("unit typed with price") << "Text12"
                                           << "0,95 €"
                                           << "Bitte geben Sie bei „Preis Diesel“ eine Zahl ein.";
    // Empty where zero is nonsense; elsewhere 0.
    QTest::newRow("empty mileage") << "Text9"
                                   << ""
                                   << "Bitte geben Sie die Kilometerleistung ein.";
    QTest::newRow("empty gas price") << "Text10"
                                     << " "
                                     << "Bitte geben Sie den Preis für H-Gas ein.";
    QTest::newRow("empty diesel price") << "Text12"
                                        << ""
                                        << "Bitte geben Sie den Preis für Diesel ein.";
    QTest::newRow("empty insurance counts as 0") << "Text7"
                                                 << ""
                                                 << "";
    QTest::newRow("empty subsidy counts as 0") << "Text6"
                                               << ""
                                               << "";
    QTest::newRow("empty maintenance counts as 0") << "Text8"
                                                   << ""
                                                   << "";
    // A "." meant as a decimal point.
    QTest::newRow("gas price with a point")
        << "Text10"
        << "0.79"
        << "Bitte trennen Sie bei „Preis H-Gas“ die Nachkommastellen mit einem Komma ab, also "
           "„0,79“.";
    QTest::newRow("petrol price with a point")
        << "Text11"
        << "1.15"
        << "Bitte trennen Sie bei „Preis Benzin“ die Nachkommastellen mit einem Komma ab, also "
           "„1,15“.";
    QTest::newRow("grouped mileage") << "Text9"
                                     << "25.000"
                                     << "";
    // Ranges.
    QTest::newRow("negative mileage")
        << "Text9"
        << "-30.000"
        << "Bitte geben Sie bei „Kilometerleistung“ einen Wert von 0 bis 999.999\u00A0km ein.";
    // A value of 10^20 is far past any integer type the screen might use, yet it must be refused
    // as out of range and not as "no number".
    QTest::newRow("mileage of 10^20")
        << "Text9"
        << "100000000000000000000"
        << "Bitte geben Sie bei „Kilometerleistung“ einen Wert von 0 bis 999.999\u00A0km ein.";
    QTest::newRow("negative gas price")
        << "Text10"
        << "-0,79"
        << "Bitte geben Sie bei „Preis H-Gas“ einen Wert von 0 bis 5\u00A0€\u00A0je\u00A0kg ein.";
    QTest::newRow("negative subsidy")
        << "Text6"
        << "-500"
        << "Bitte geben Sie bei „Förderung“ einen Wert von 0 bis 99.999,99\u00A0€ ein.";
    QTest::newRow("negative maintenance") << "Text8"
                                          << "-10,5"
                                          << "";
    QTest::newRow("dearer insurance") << "Text7"
                                      << "-120,00"
                                      << "";
    QTest::newRow("top mileage") << "Text9"
                                 << "999.999"
                                 << "";
}

void InputScreensTest::nextChecksNumbers() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    Form2* form2 = wizard->form2();
    // The screen is made active so that the focus check on the refused field can be observed.
    form2->activateWindow();
    auto* edit = child<QLineEdit>(form2, field);
    edit->setText(typed);
    click(form2, QStringLiteral("Command1(0)"));
    if (message.isEmpty()) {
        QVERIFY(wizard->resultScreen());
        QVERIFY(desktop::MessageBox::shown().isEmpty());
        return;
    }
    QVERIFY(!wizard->resultScreen());
    QVERIFY(form2->isVisible());
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    // Only the first line of the message is compared; the lines after it are not fixed here.
    QCOMPARE(desktop::MessageBox::last().text.section(QLatin1Char('\n'), 0, 0), message);
    // A refused entry moves the focus to its field.
    QCOMPARE(form2->focusWidget(), edit);
    QCOMPARE(edit->text(), typed); // the entry is kept for the user to mend
}

void InputScreensTest::conversionNextChecksNumbers() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    Form5* form5 = wizard->form5();
    const struct {
        const char* field;
        const char* typed;
        const char* message; // its first line
    } refused[] = {
        {"Text22", "fünf", "Bitte geben Sie bei „Gasverbrauch nach der Umrüstung“ eine Zahl ein."},
        {"Text2", "", "Bitte geben Sie die Umrüstkosten ein."},
        {"Text2", "-2.500",
         "Bitte geben Sie bei „Umrüstkosten“ einen Wert von 0 bis 99.999,99\u00A0€ "
         "ein."},
        {"Text20", "", "Bitte geben Sie den Benzinverbrauch vor der Umrüstung ein."},
        {"Text20", "7.5",
         "Bitte trennen Sie bei „Benzinverbrauch vor der Umrüstung“ die "
         "Nachkommastellen mit einem Komma ab, also „7,5“."},
        {"Text21", "31",
         "Bitte geben Sie bei „Benzinverbrauch nach der Umrüstung“ einen Wert von "
         "0 bis 30\u00A0l\u00A0/\u00A0100\u00A0km ein."},
    };
    // The rows run on one screen. Each field gets its old text back after its check, so every
    // click fails only for that row's entry and raises exactly one message, which the total below
    // counts.
    for (const auto& c : refused) {
        const QString field = QString::fromUtf8(c.field);
        auto* edit = child<QLineEdit>(form5, field);
        const QString before = edit->text();
        edit->setText(QString::fromUtf8(c.typed));
        click(form5, QStringLiteral("Command1(0)"));
        QVERIFY2(!wizard->resultScreen(), c.field);
        QVERIFY(form5->isVisible());
        QCOMPARE(desktop::MessageBox::last().text.section(QLatin1Char('\n'), 0, 0),
                 QString::fromUtf8(c.message));
        QCOMPARE(form5->focusWidget(), edit);
        edit->setText(before);
    }
    QCOMPARE(desktop::MessageBox::shown().size(), int(std::size(refused)));
    // With every field restored and the plain "2500" in the cost field, weiter now goes through to
    // Form333. Form5 stays loaded as the same hidden object.
    child<QLineEdit>(form5, "Text2")->setText(QStringLiteral("2500"));
    click(form5, QStringLiteral("Command1(0)"));
    QVERIFY(wizard->resultScreen());
    QCOMPARE(wizard->resultScreen()->objectName(), QStringLiteral("Form333"));
    QVERIFY(!form5->isVisible());
    QCOMPARE(wizard->form5(), form5);
}

void InputScreensTest::conversionWithoutCounterpartNotesTheEmptyFields() {
    Catalogue catalogue;
    // The petrol line has no gas reference, so no line belongs to the conversion and the fields
    // taken from it stay empty.
    catalogue.writeLines("benzin.txt",
                         {comparison_line({.manufacturer = "Nordwerk", .price = "19000"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    Form5* form5 = wizard->form5();
    const QString note =
        QStringLiteral("Bitte ausfüllen: Der Katalog enthält hierfür keinen Wert.");
    for (const char* field : {"Text2", "Text20"}) {
        // Each empty field gets a label named "Note(<field>)". It must stand below the field's top
        // and within 30 px of it, and a screen reader gets the same text as the field's
        // description. Text22 is filled from elsewhere and gets no note.
        const auto* label = child<QLabel>(form5, QStringLiteral("Note(%1)").arg(field));
        QVERIFY2(label, field);
        QCOMPARE(label->text(), note);
        QVERIFY(label->isVisible());
        // Beside its field: under the prompt, between the field's row and the next.
        const auto* edit = child<QLineEdit>(form5, QString::fromUtf8(field));
        QVERIFY(label->geometry().top() > edit->geometry().top());
        QVERIFY(label->geometry().bottom() < edit->geometry().top() + 30);
        QCOMPARE(edit->accessibleDescription(), note);
    }
    QVERIFY(!child<QLabel>(form5, QStringLiteral("Note(Text22)")));
    // Nothing computes from the two empty fields: the first gets the focus.
    click(form5, QStringLiteral("Command1(0)"));
    // Empty fields are reported one at a time in screen order: the cost first, then the
    // consumption before conversion.
    QVERIFY(!wizard->resultScreen());
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral("Bitte geben Sie die Umrüstkosten ein."));
    QCOMPARE(form5->focusWidget(), child<QWidget>(form5, "Text2"));
    // Filled in, the note goes.
    child<QLineEdit>(form5, "Text2")->setText(QStringLiteral("2.500"));
    // Typing into the field hides its note straight away, before any click.
    QVERIFY(!child<QLabel>(form5, QStringLiteral("Note(Text2)"))->isVisible());
    click(form5, QStringLiteral("Command1(0)"));
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral("Bitte geben Sie den Benzinverbrauch vor der Umrüstung ein."));
    QCOMPARE(form5->focusWidget(), child<QWidget>(form5, "Text20"));
    child<QLineEdit>(form5, "Text20")->setText(QStringLiteral("8"));
    click(form5, QStringLiteral("Command1(0)"));
    QVERIFY(wizard->resultScreen());
}

void InputScreensTest::badCounterpartPriceLeavesTheConversionCostToFill() {
    Catalogue catalogue;
    auto files = testsupport::input_defaults_catalogue();
    // The third line (index 2, hence "Zeile 3" in the note) has a price that is no number. The
    // load still succeeds silently: the cost field stays empty with a note naming file, line and
    // field, while the consumption "8" from the same line is still used.
    files.petrol[2] = comparison_line(
        {.manufacturer = "Umr\xFCstung", .price = "ca. 2500", .liquid = "8", .gas_ref = "4"});
    catalogue.writeLines("benzin.txt", files.petrol);
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    Form5* form5 = wizard->form5();
    QVERIFY(form5);
    QVERIFY(desktop::MessageBox::shown().isEmpty());
    QCOMPARE(wizard->inputText("Text2"), QString());
    QCOMPARE(wizard->inputText("Text20"), QStringLiteral("8"));
    QCOMPARE(text(form5, QStringLiteral("Note(Text2)")),
             QStringLiteral("Bitte ausfüllen: „Preis“ in benzin.txt, Zeile 3, ist ungültig."));
    QVERIFY(!child<QLabel>(form5, QStringLiteral("Note(Text20)")));
    click(form5, QStringLiteral("Command1(0)"));
    QVERIFY(!wizard->resultScreen());
    QCOMPARE(form5->focusWidget(), child<QWidget>(form5, "Text2"));
    child<QLineEdit>(form5, "Text2")->setText(QStringLiteral("1.800,00"));
    click(form5, QStringLiteral("Command1(0)"));
    QVERIFY(wizard->resultScreen());
    // The typed "1.800,00" is carried to the result screen unchanged.
    QCOMPARE(text(wizard->resultScreen(), QStringLiteral("Text12")), QStringLiteral("1.800,00"));
}

void InputScreensTest::badDieselPriceStopsOnlyTheDieselComparison() {
    Catalogue catalogue;
    auto files = testsupport::input_defaults_catalogue();
    // A price with a decimal point, "21500.00", is no number in the catalogue. The fault only
    // affects the diesel comparison.
    files.diesel[0] = comparison_line({.manufacturer = "Nordwerk",
                                       .fuel = "Diesel",
                                       .price = "21500.00",
                                       .liquid = "5.5",
                                       .gas_ref = "1"});
    catalogue.writeLines("diesel.txt", files.diesel);
    auto wizard = startOn(catalogue);
    // The input screen opens, and says where the diesel model's price is wrong.
    choose(*wizard, 0, true);
    Form2* form2 = wizard->form2();
    QVERIFY(form2);
    QVERIFY(desktop::MessageBox::shown().isEmpty());
    QCOMPARE(wizard->inputText("Text3"), QStringLiteral("2.500,00"));
    // Form2 opens, and the diesel difference shows a short note with file and line instead of an
    // amount.
    QCOMPARE(wizard->inputText("Text5"), QStringLiteral("Preis ungültig (diesel.txt, Zeile 1)"));
    // The diesel comparison needs the price: the message names file, line
    // and field, and no result opens.
    click(form2, QStringLiteral("Command1(0)"));
    QVERIFY(!wizard->resultScreen());
    QVERIFY(form2->isVisible());
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    // With Diesel chosen, weiter raises one message naming the file, line, field and the offending
    // value, and stays on Form2.
    QVERIFY2(desktop::MessageBox::last().text.startsWith(
                 QStringLiteral("Die Datei „diesel.txt“ enthält in Zeile 1 im Feld „Preis“ keine "
                                "Zahl: „21500.00“.")),
             qPrintable(desktop::MessageBox::last().text));
    // The petrol comparison does not.
    click(form2, QStringLiteral("Command2(1)"));
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QVERIFY(wizard->resultScreen());
    QCOMPARE(wizard->resultScreen()->objectName(), QStringLiteral("Form3"));
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
}

void InputScreensTest::badEngineSizeStopsOnlyTheTaxSaving() {
    Catalogue catalogue;
    auto files = testsupport::input_defaults_catalogue();
    // A displacement of "1,9 l" is no number. Only the tax saving depends on it, so the result
    // still opens.
    files.diesel[0] = comparison_line({.manufacturer = "Nordwerk",
                                       .fuel = "Diesel",
                                       .displacement = "1,9 l",
                                       .price = "21500",
                                       .liquid = "5.5",
                                       .gas_ref = "1"});
    catalogue.writeLines("diesel.txt", files.diesel);
    auto wizard = startOn(catalogue);
    choose(*wizard, 0, true);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* result = wizard->resultScreen();
    QVERIFY(result);
    QCOMPARE(result->objectName(), QStringLiteral("Form33"));
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    QVERIFY2(desktop::MessageBox::last().text.contains(
                 QStringLiteral("Die Datei „diesel.txt“ enthält in Zeile 1 im Feld „Hubraum“ "
                                "keine Zahl: „1,9 l“.")),
             qPrintable(desktop::MessageBox::last().text));
    // The tax-saving part is replaced by a sentence, and its figure and label are hidden, while
    // the other figures are still filled and shown.
    QCOMPARE(text(result, QStringLiteral("Label19")),
             QStringLiteral("Ihre Kfz-Steuerersparnis lässt sich nicht berechnen."));
    QVERIFY(!child<QWidget>(result, QStringLiteral("Text84"))->isVisible());
    QVERIFY(!child<QWidget>(result, QStringLiteral("Label2(56)"))->isVisible());
    // The rest of the result stands.
    QVERIFY(!text(result, QStringLiteral("Text65")).isEmpty());
    QVERIFY(child<QWidget>(result, QStringLiteral("Text82"))->isVisible());
}

void InputScreensTest::figuresAtTheirRangesFitTheirCells_data() {
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<bool>("dear"); // the gas car costs most, or the comparison does
    QTest::newRow("petrol, dear gas car") << false << true;
    QTest::newRow("petrol, dear comparison") << false << false;
    QTest::newRow("diesel, dear gas car") << true << true;
    QTest::newRow("diesel, dear comparison") << true << false;
}

// With every input and catalogue figure at the edge of its range, each
// figure of the result is still shown whole in its field.
void InputScreensTest::figuresAtTheirRangesFitTheirCells() {
    QFETCH(bool, diesel);
    QFETCH(bool, dear);
    Catalogue catalogue;
    auto files = testsupport::input_defaults_catalogue();
    // The gas vehicle and its counterpart get extreme values: displacement 99999, a price of
    // 2,000,000 on one side and 0 on the other, and consumptions of 30 against 0. dear decides
    // which side is costly, so both signs of every difference are exercised. The two prices are
    // written as "2000000" and "2.000.000".
    files.gas[0] = gas_line({.manufacturer = "Nordwerk",
                             .model = "Kompakt",
                             .displacement = "99999",
                             .price = dear ? "2000000" : "0",
                             .h_gas = dear ? "30" : "0",
                             .liquid = "30"});
    const ComparisonLine other{.manufacturer = "Nordwerk",
                               .fuel = diesel ? "Diesel" : "Benzin",
                               .displacement = "99999",
                               .price = dear ? "0" : "2.000.000",
                               .liquid = dear ? "0" : "30",
                               .gas_ref = "1"};
    (diesel ? files.diesel : files.petrol)[0] = comparison_line(other);
    catalogue.writeLines("gas.txt", files.gas);
    catalogue.writeLines(diesel ? "diesel.txt" : "benzin.txt",
                         diesel ? files.diesel : files.petrol);
    auto wizard = startOn(catalogue);
    choose(*wizard, 0, diesel);
    Form2* form2 = wizard->form2();
    // The typed inputs sit at the ends of their ranges: a subsidy of 0 or 99.999,99, insurance and
    // maintenance at ±9.999,99, mileage 999.999 and prices of 0 or 5.
    const QList<std::pair<const char*, const char*>> typed = {
        {"Text6", dear ? "0" : "99.999,99"},
        {"Text7", dear ? "-9.999,99" : "9.999,99"},
        {"Text8", dear ? "9.999,99" : "-9.999,99"},
        {"Text9", "999.999"},
        {"Text10", dear ? "5" : "0"},
        {"Text11", dear ? "0" : "5"},
        {"Text12", dear ? "0" : "5"}};
    for (const auto& [field, text] : typed) {
        child<QLineEdit>(form2, QString::fromUtf8(field))->setText(QString::fromUtf8(text));
    }
    click(form2, QStringLiteral("Command1(0)"));
    QWidget* result = wizard->resultScreen();
    QVERIFY(result);
    QVERIFY(desktop::MessageBox::shown().isEmpty());
    int checked = 0;
    for (const QTextEdit* box : result->findChildren<QTextEdit*>()) {
        // Multi-line boxes are skipped because they wrap their text rather than needing its full
        // width.
        if (!box->isVisible() || box->document()->toPlainText().contains(QLatin1Char('\n'))) {
            continue;
        }
        const QString shown = box->document()->toPlainText();
        // The width needed is the text's advance plus the document margin on both sides, rounded
        // up. An advance of 60 with a margin of 4 needs 68, which must not exceed the box width.
        const int needed = box->fontMetrics().horizontalAdvance(shown) +
                           2 * static_cast<int>(std::ceil(box->document()->documentMargin()));
        QVERIFY2(needed <= box->width(), qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4")
                                                        .arg(box->objectName(), shown)
                                                        .arg(needed)
                                                        .arg(box->width())));
        ++checked;
    }
    // More than 40 boxes must have been measured, so the loop cannot pass because boxes were
    // hidden or renamed.
    QVERIFY(checked > 40);
}

void InputScreensTest::priceThatIsNoNumberStopsTheLoad() {
    Catalogue catalogue;
    // A gas-vehicle price that is no number stops the load altogether: Form2 is not opened, the
    // wizard stays on Form1, and the message names the file and the value.
    catalogue.writeLines(
        "gas.txt",
        {gas_line({.manufacturer = "Nordwerk", .model = "Kompakt", .price = "zwanzigtausend"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    QVERIFY(!wizard->form2());
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("gas.txt")));
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("zwanzigtausend")));
}

void InputScreensTest::vanishedCatalogueKeepsTheInputScreen() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    // The file is removed only after Form2 has loaded. The failing click shows that weiter reads
    // gas.txt again, and Form2 stays with one message naming it.
    catalogue.remove("gas.txt");
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QVERIFY(!wizard->resultScreen());
    QCOMPARE(wizard->currentScreen(), wizard->form2());
    QVERIFY(wizard->form2()->isVisible());
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("gas.txt")));
}

void InputScreensTest::secondVisitStartsFromDefaults() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    // A changed mileage is not kept. Leaving Form5 and choosing it again reloads the default
    // 30.000.
    child<QLineEdit>(wizard->form5(), "Text9")->setText(QStringLiteral("12.000"));
    click(wizard->form5(), QStringLiteral("Command2(1)"));
    choose(*wizard, 3);
    QCOMPARE(wizard->inputText("Text9"), QStringLiteral("30.000"));
}

// Escape (and "zurück") leaves an untouched screen at once, but asks before
// typed entries are thrown away; No keeps them.
void InputScreensTest::escapeAsksBeforeDiscardingTypedEntries() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    // Messages from earlier steps are cleared, so the empty check below refers to this Escape
    // alone.
    desktop::MessageBox::clearShown();
    QTest::keyClick(wizard->form2(), Qt::Key_Escape);
    QVERIFY(desktop::MessageBox::shown().isEmpty());
    QCOMPARE(wizard->currentScreen(), &wizard->form1());

    choose(*wizard, 0);
    auto* mileage = child<QLineEdit>(wizard->form2(), "Text9");
    // Selecting all first makes the typed text replace the default rather than append to it.
    mileage->selectAll();
    QTest::keyClicks(mileage, QStringLiteral("12.000"));
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::No);
    // Escape pressed in the line edit reaches the screen. With the answer set to No, the screen
    // and the typed value stay.
    QTest::keyClick(mileage, Qt::Key_Escape);
    QVERIFY(desktop::MessageBox::last().text.startsWith(QStringLiteral("Eingaben verwerfen?")));
    QCOMPARE(wizard->currentScreen(), wizard->form2());
    QCOMPARE(mileage->text(), QStringLiteral("12.000"));
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
    QTest::keyClick(mileage, Qt::Key_Escape);
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
}

void InputScreensTest::conversionLayout() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    const Form5* form5 = wizard->form5();
    const auto at = [form5](const char* name) {
        const auto* widget = child<QWidget>(form5, QString::fromUtf8(name));
        return widget == nullptr ? QRect() : widget->geometry();
    };
    // 15 units of 1/1440 inch to the pixel.
    // Below the line the rows stand 60 units (4 px) closer than first drawn,
    // so that the window, title bar included, fits a 768-pixel-high screen.
    QCOMPARE(form5->size(), QSize(702, 688));
    QCOMPARE(at("Picture1").topLeft(), QPoint(32, 0));
    QCOMPARE(at("Label1(0)").topLeft(), QPoint(200, 0));
    QCOMPARE(at("Shape1"), QRect(24, 64, 657, 577));
    QCOMPARE(at("Text1"), QRect(280, 80, 265, 41));
    QCOMPARE(at("Line1"), QRect(48, 176, 608, 1));
    // Each field at x 7080, its prompt at x 840, its help icon at x 9480 on its row.
    const struct {
        const char* field;
        int top;
        const char* icon;
    } rows[] = {{"Text2", 144, "Image1(0)"}, {"Text6", 204, "Image3(2)"},
                {"Text7", 248, "Image4(3)"}, {"Text8", 292, "Image7(4)"},
                {"Text9", 332, "Image9(5)"}, {"Text20", 376, nullptr},
                {"Text21", 420, nullptr},    {"Text22", 464, nullptr},
                {"Text10", 508, nullptr},    {"Text11", 552, nullptr}};
    for (const auto& row : rows) {
        // The cost field is 23 px high; every other row is 19 px.
        const int height = row.top == 144 ? 23 : 19;
        QCOMPARE(at(row.field), QRect(472, row.top, 73, height));
        QCOMPARE(promptOf(form5, child<QWidget>(form5, row.field))->x(), 56);
        if (row.icon != nullptr) {
            QCOMPARE(at(row.icon), QRect(632, row.top, 18, 18));
        }
    }
    // Image2 sits at 442 between the rows at 420 and 464 and belongs to no single field.
    QCOMPARE(at("Image2"), QRect(632, 442, 18, 18)); // between Text21 and Text22
    QCOMPARE(at("Command2(1)"), QRect(400, 600, 113, 25));
    QCOMPARE(at("Command1(0)"), QRect(552, 600, 113, 25));
    QCOMPARE(at("Label40").topLeft(), QPoint(32, 648));
    QCOMPARE(at("Label7").topLeft(), QPoint(32, 664));
    QCOMPARE(at("Label18").topLeft(), QPoint(280, 664));
    QCOMPARE(child<QWidget>(form5, "Label1(0)")->font().pixelSize(), 15); // 11.25 pt
    QCOMPARE(child<QWidget>(form5, "Label18")->font().pixelSize(), 11);   // 8.25 pt
    for (const char* field : {"Text1", "Text2"}) {
        const QLabel* prompt = promptOf(form5, child<QWidget>(form5, QString::fromUtf8(field)));
        QCOMPARE(prompt->font().pixelSize(), 13); // 9.75 pt bold, dark blue
        QVERIFY(prompt->font().bold());
        QCOMPARE(prompt->palette().color(QPalette::WindowText), QColor(0, 64, 128));
    }
}

// Both input screens read the same prices with and without the day behind
// them, and say under them how old they are: recent up to six months after
// their day, otherwise, and without a day, with the request to compare them.
void InputScreensTest::fuelPriceDateBesideThePrices_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("check");
    // The sentence asking the user to compare is shared by the stale and the undated rows.
    const QString compare =
        QStringLiteral("Bitte vergleichen Sie sie mit den heutigen Preisen an der Tankstelle.");
    // Both screens get the same four cases. A line holds four prices separated by ";", optionally
    // followed by an ISO day. Six months back still counts as recent, while seven months back or
    // no day adds the warning and turns the label red.
    for (const int position : {0, 3}) {
        const QByteArray screen = position == 0 ? "Form2 " : "Form5 ";
        QTest::newRow(screen + "today")
            << position << QStringLiteral("0.799;0.72;1.1;0.95;2026-12-01")
            << QStringLiteral("Kraftstoffpreise vom 1. Dezember 2026") << false;
        QTest::newRow(screen + "six months")
            << position << QStringLiteral("0.799;0.72;1.1;0.95;2026-06-01")
            << QStringLiteral("Kraftstoffpreise vom 1. Juni 2026") << false;
        QTest::newRow(screen + "seven months")
            << position << QStringLiteral("0.799;0.72;1.1;0.95;2026-05-01")
            << QStringLiteral("Kraftstoffpreise vom 1. Mai 2026. Sie sind älter als sechs "
                              "Monate. ") +
                   compare
            << true;
        QTest::newRow(screen + "no day")
            << position << QStringLiteral("0.799;0.72;1.1;0.95")
            << QStringLiteral("Stand der Kraftstoffpreise unbekannt. ") + compare << true;
    }
}

void InputScreensTest::fuelPriceDateBesideThePrices() {
    QFETCH(int, position);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(bool, check);
    Catalogue catalogue;
    catalogue.write("kraftstoff.txt", {line});
    auto wizard = startOn(catalogue);
    choose(*wizard, position);
    QWidget* screen = position == 0 ? static_cast<QWidget*>(wizard->form2())
                                    : static_cast<QWidget*>(wizard->form5());
    QVERIFY(screen != nullptr);
    // The first price, 0.799, fills the gas price and the third, 1.1, is shown as "1,10". The
    // fourth, 0.95, fills Form2's diesel field. The second, 0.72, fills none of these fields.
    QCOMPARE(wizard->inputText("Text10"), QStringLiteral("0,799"));
    QCOMPARE(wizard->inputText("Text11"), QStringLiteral("1,10"));
    if (position == 0) {
        QCOMPARE(wizard->inputText("Text12"), QStringLiteral("0,95"));
    }
    auto* date = child<QLabel>(screen, QStringLiteral("FuelPriceDate"));
    QVERIFY(date != nullptr && date->isVisible());
    QCOMPARE(date->text(), shown);
    QCOMPARE(date->palette().color(QPalette::WindowText) == desktop::kRed, check);
    // The prices stay open to the user's own; a screen reader says the line with them.
    QVERIFY(!child<QLineEdit>(screen, QStringLiteral("Text10"))->isReadOnly());
    // Text11 is the last price row on both screens and carries the date line as its accessible
    // description.
    QCOMPARE(child<QLineEdit>(screen, QStringLiteral("Text11"))->accessibleDescription(), shown);
    // Under the last price row, left of the buttons and inside the window.
    const QWidget* lastPrice = child<QWidget>(screen, QStringLiteral("Text11"));
    const QWidget* back = child<QWidget>(screen, QStringLiteral("Command2(1)"));
    QVERIFY(date->y() > lastPrice->geometry().bottom());
    QVERIFY(date->geometry().right() < back->x());
    // heightForWidth at the label's width must fit its height, so wrapped text is not cut off.
    QVERIFY(date->heightForWidth(date->width()) <= date->height());
}

// konfig stores the prices again while Form2 is open: the day follows.
void InputScreensTest::fuelPriceDateFollowsTheCatalogue() {
    Catalogue catalogue;
    catalogue.write("kraftstoff.txt", {QStringLiteral("0.799;0.72;1.1;0.95")});
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    catalogue.write("kraftstoff.txt", {QStringLiteral("0.799;0.72;1.1;0.95;2026-11-30")});
    // The wizard is told the catalogue changed. The label is updated through events, so the
    // comparison is retried, and no message may appear.
    wizard->catalogueChanged();
    QTRY_COMPARE(child<QLabel>(wizard->form2(), QStringLiteral("FuelPriceDate"))->text(),
                 QStringLiteral("Kraftstoffpreise vom 30. November 2026"));
    QVERIFY(desktop::MessageBox::shown().isEmpty());
}

QTEST_MAIN(InputScreensTest)
#include "input_screens_test.moc"
