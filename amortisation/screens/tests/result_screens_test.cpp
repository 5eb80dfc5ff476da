// The three result screens driven through the whole calculator: the worked
// examples typed into the real input screens and read back from the result
// fields, the link to the other comparison, the CO2 message, "Neu berechnen"
// and the help icons.

#include "support/result_catalogue.h"
#include "testsupport/example_catalogues.h"

#include "amortisation/screens/explanation_windows.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"
#include "desktop/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace amortisation;
using namespace amortisation::testing;

using Fields = QMap<QString, QString>;
// Registers the field map as a metatype, so QTest::addColumn<Fields> and QFETCH can carry it as
// test data.
Q_DECLARE_METATYPE(Fields)

namespace {

// Where the result screens show a worked example's figures, by the fields'
// names: the test's own reading of the layout, so that a field the screens
// misname fails here.
QStringList mismatches(const QWidget* result, const testsupport::Figures& figures) {
    // Each wrong field adds one line, so a single failure lists every wrong figure at once instead
    // of stopping at the first.
    QStringList wrong;
    // A figure left as nullopt is not checked. Otherwise the field's text must equal it exactly as
    // formatted, such as "587,5".
    const auto expect = [&](const std::optional<std::string>& want, const QString& field) {
        if (want && text(result, field) != QString::fromStdString(*want)) {
            wrong << QStringLiteral("%1: %2 instead of %3")
                         .arg(field, text(result, field), QString::fromStdString(*want));
        }
    };
    expect(figures.gas_price, "Text5");
    expect(figures.comparison_price, "Text12");
    expect(figures.mileage, "Text14");
    // The cells of each of the five year rows are named TextR1 to TextR5, with R the row plus 2.
    // Row 2, for example, reads balances[2] from Text45.
    for (int row = 0; row < 5; ++row) {
        const QString cells = QStringLiteral("Text%1").arg(row + 2);
        expect(figures.gas_quantity, cells + "1");
        // Only the first year's gas vehicle cost has a figure of its own; the four later rows must
        // all show yearly_cost.
        expect(row == 0 ? figures.first_year_cost : figures.yearly_cost, cells + "2");
        expect(figures.comparison_quantity, cells + "3");
        expect(figures.comparison_cost, cells + "4");
        expect(figures.balances[static_cast<std::size_t>(row)], cells + "5");
    }
    expect(figures.payback, "Text81");
    expect(figures.fuel_saving, "Text82");
    // An empty string means the field must be hidden rather than show an empty text. nullopt falls
    // through to expect and is skipped.
    if (figures.co2 && figures.co2->empty()) {
        if (shown(result, "Text83")) {
            wrong << QStringLiteral("Text83 is shown");
        }
    } else {
        expect(figures.co2, "Text83");
    }
    // The same three cases for the tax saving, whose field Text84 only Form33 has.
    if (figures.tax_saving && figures.tax_saving->empty()) {
        if (shown(result, "Text84")) {
            wrong << QStringLiteral("Text84 is shown");
        }
    } else {
        expect(figures.tax_saving, "Text84");
    }
    return wrong;
}

} // namespace

// Drives the result screens through the real input screens. Each test function gets a fresh
// catalogue and wizard from init, and cleanup drops the wizard before the catalogue.
class ResultScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void workedExamples_data();
    void workedExamples();
    void vehicleColumnsShowBothCars_data();
    void vehicleColumnsShowBothCars();
    void dieselWithoutCo2ReductionShowsTheMessage();
    void linkAbsentWithoutTheOtherComparison_data();
    void linkAbsentWithoutTheOtherComparison();
    void switchThereAndBackGivesTheSameFigures();
    void recalculateReturnsToTheDefaults();
    void explanationWindowSurvives();
    void neverPaysOffSaysSo();
    void closeRequestIsIgnored();
    void calculationErrorKeepsTheInputScreen();
    void everyResultFieldHasAnAccessibleName();
    void longRedFiguresStayOnOneLine_data();
    void longRedFiguresStayOnOneLine();
    void conversionWithoutCounterpartShowsNoLoneUnit();

  private:
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
};

// Every test starts on the start screen of a wizard over the worked examples' catalogue; QVERIFY
// ends the test if the start failed.
void ResultScreensTest::init() {
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
}

void ResultScreensTest::cleanup() {
    wizard_.reset();
    catalogue_.reset();
}

// One data row per worked example, named after it, so a failing example is named in the output.
void ResultScreensTest::workedExamples_data() {
    QTest::addColumn<QString>("name");
    for (const testsupport::WorkedExample& example : testsupport::worked_examples()) {
        QTest::newRow(example.name.c_str()) << QString::fromStdString(example.name);
    }
}

// The result screen named by the comparison's description must be the one that opened, visible and
// current; then every expected figure is compared through mismatches.
void ResultScreensTest::workedExamples() {
    QFETCH(QString, name);
    const testsupport::WorkedExample& example = testsupport::worked_example(name.toStdString());
    QWidget* result = openExample(*wizard_, example.name);
    QVERIFY(result);
    QCOMPARE(result->objectName(),
             QString::fromUtf8(catalogue::describe(example.comparison).result_screen));
    QVERIFY(result->isVisible());
    QCOMPARE(wizard_->currentScreen(), result);
    const QStringList wrong = mismatches(result, example.expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // The year's word stands in red inside the sentence, which is read as one
    // text; Text81 holds the word and is not shown apart from it.
    QVERIFY(example.expected.payback);
    const QString year = QString::fromStdString(*example.expected.payback);
    // The accessible name carries the plain sentence, while the shown text colours only the year's
    // word with #ff0000.
    QCOMPARE(child<QWidget>(result, "Label17")->accessibleName(),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich im %1 Jahr.").arg(year));
    QVERIFY2(
        text(result, "Label17")
            .contains(QStringLiteral("im <span style=\"color:#ff0000\">%1</span> Jahr.").arg(year)),
        qPrintable(text(result, "Label17")));
    QVERIFY(shown(result, "Label17"));
    QVERIFY(!shown(result, "Text81"));
}

// Each row lists only the fields it checks. The diesel row checks comparison-side fields and
// Text17, and the conversion row expects "Ihr Fahrzeug" as both vehicles' name.
void ResultScreensTest::vehicleColumnsShowBothCars_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<Fields>("expected");
    QTest::newRow("petrol") << kZafira << false
                            << Fields{{"Text1", "Opel"},    {"Text2", "Zafira 1.6 CNG"},
                                      {"Text3", "Erdgas"},  {"Text4", "1600"},
                                      {"Text6", "4,7"},     {"Text7", "7"},
                                      {"Text8", "Opel"},    {"Text9", "Zafira 1.6"},
                                      {"Text10", "Benzin"}, {"Text11", "1600"},
                                      {"Text13", "7,3"},    {"Text15", "H-Gas"},
                                      {"Text16", "0,79"},   {"Text17", "1,15"}};
    QTest::newRow("diesel") << kZafira << true
                            << Fields{{"Text9", "Zafira CDTI"},
                                      {"Text10", "Diesel"},
                                      {"Text11", "1900"},
                                      {"Text13", "5,5"},
                                      {"Text17", "0,95"}};
    QTest::newRow("conversion") << kConversion << false
                                << Fields{{"Text1", "Ihr Fahrzeug"}, {"Text3", "Erdgas"},
                                          {"Text6", "5,5"},          {"Text7", "1"},
                                          {"Text8", "Ihr Fahrzeug"}, {"Text10", "Benzin"},
                                          {"Text11", "1400"},        {"Text13", "8"},
                                          {"Text15", "H-Gas"}};
}

void ResultScreensTest::vehicleColumnsShowBothCars() {
    QFETCH(int, position);
    QFETCH(bool, diesel);
    QFETCH(Fields, expected);
    // Opens the screen with the input defaults; only the fields named in expected are compared.
    QWidget* result = openResult(*wizard_, position, diesel);
    QVERIFY(result);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(text(result, it.key()), it.value());
    }
}

// kThriftyDiesel against diesel. Text24 is the diesel cost in the first year, and Text65, the
// fifth year's balance, is still negative. Text81 names a year after the fifth.
void ResultScreensTest::dieselWithoutCo2ReductionShowsTheMessage() {
    QWidget* result = openResult(*wizard_, kThriftyDiesel, true);
    QVERIFY(result);
    QCOMPARE(text(result, "Text24"), QStringLiteral("1.282,50"));
    QCOMPARE(text(result, "Text65"), QStringLiteral("-357,00"));
    QCOMPARE(text(result, "Text81"), QStringLiteral("neunten"));
    // Without a reduction, both the figure and its "kg" label are hidden, and Label16's sentence
    // gives way to the message.
    QVERIFY(!shown(result, "Text83"));
    QVERIFY(!shown(result, "Label20"));
    QCOMPARE(text(result, "Label16"), QStringLiteral("Sie erzielen leider keine CO2-Reduzierung."));
    // The same vehicle against petrol shows its figure with "kg".
    clickLink(result);
    QWidget* petrol = wizard_->resultScreen();
    QCOMPARE(petrol->objectName(), QStringLiteral("Form3"));
    QVERIFY(shown(petrol, "Text83"));
    QVERIFY(shown(petrol, "Label20"));
}

void ResultScreensTest::linkAbsentWithoutTheOtherComparison_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("present");
    // Image4 is Form3's link icon and Image5 Form33's. kPetrolOnly and kDieselOnly are the
    // vehicles whose rows expect both the link and its icon to be absent.
    QTest::newRow("petrol with diesel model") << kZafira << false << "Image4" << true;
    QTest::newRow("petrol without diesel model") << kPetrolOnly << false << "Image4" << false;
    QTest::newRow("diesel with petrol model") << kZafira << true << "Image5" << true;
    QTest::newRow("diesel without petrol model") << kDieselOnly << true << "Image5" << false;
}

void ResultScreensTest::linkAbsentWithoutTheOtherComparison() {
    QFETCH(int, position);
    QFETCH(bool, diesel);
    QFETCH(QString, icon);
    QFETCH(bool, present);
    QWidget* result = openResult(*wizard_, position, diesel);
    QVERIFY(result);
    QCOMPARE(shown(result, "Label99"), present);
    QCOMPARE(shown(result, icon), present);
    // The help icon beside the CO2 figure of Form33 stays in any case.
    if (diesel) {
        QVERIFY(shown(result, "Image4"));
    }
}

void ResultScreensTest::switchThereAndBackGivesTheSameFigures() {
    // 12.500 km typed into the input screen's Text9 shows up as the mileage Text14. Worked: 12.500
    // km at the Zafira's 4,7 kg/100 km gives 12500 × 4,7 / 100 = 587,5 in Text21.
    QWidget* petrol = openResult(*wizard_, kZafira, false, {{"Text9", "12.500"}});
    QVERIFY(petrol);
    const Fields before = fieldTexts(petrol);
    QCOMPARE(before.value("Text21"), QStringLiteral("587,5"));
    QCOMPARE(text(petrol, "Label99"), QStringLiteral("Jetzt mit einem Diesel vergleichen"));

    // Following the link replaces Form3 by Form33 with the same inputs. The input screen stays
    // hidden and the start screen's option stays on Petrol.
    clickLink(petrol);
    QWidget* diesel = wizard_->resultScreen();
    QCOMPARE(diesel->objectName(), QStringLiteral("Form33"));
    QVERIFY(diesel->isVisible());
    QVERIFY(!wizard_->form2()->isVisible());
    QCOMPARE(text(diesel, "Text14"), QStringLiteral("12.500"));
    QCOMPARE(text(diesel, "Label99"), QStringLiteral("Jetzt mit einem Benziner vergleichen"));
    QVERIFY(wizard_->form1().option(catalogue::Comparison::Petrol)->isChecked());

    clickLink(diesel);
    QWidget* again = wizard_->resultScreen();
    QCOMPARE(again->objectName(), QStringLiteral("Form3"));
    // Switching back must restore every field text, so no figure may drift across the two
    // switches.
    QCOMPARE(fieldTexts(again), before);
    QVERIFY(wizard_->form1().option(catalogue::Comparison::Petrol)->isChecked());
    QCOMPARE(wizard_->currentScreen(), again);
}

void ResultScreensTest::recalculateReturnsToTheDefaults() {
    // 10.000 km differs from the 30.000 default, so the later check shows the typed value was not
    // kept.
    QWidget* result = openResult(*wizard_, kThriftyDiesel, true, {{"Text9", "10.000"}});
    QVERIFY(result);
    QCOMPARE(text(result, "Text14"), QStringLiteral("10.000"));
    // Command1 drops the result and input screens and resets the start screen to its first vehicle
    // and the petrol option.
    click(result, "Command1");
    QVERIFY(wizard_->form1().isVisible());
    QVERIFY(!wizard_->resultScreen());
    QVERIFY(!wizard_->form2());
    QCOMPARE(wizard_->form1().vehicleList()->currentIndex(), 0);
    QVERIFY(wizard_->form1().option(catalogue::Comparison::Petrol)->isChecked());

    choose(*wizard_, kThriftyDiesel);
    QVERIFY(wizard_->form2());
    QCOMPARE(wizard_->inputText("Text9"), QStringLiteral("30.000"));

    // The conversion result goes back to the start screen as well.
    click(wizard_->form2(), "Command2(1)");
    // The typed 3000 must not survive "Neu berechnen": afterwards Form5 is gone, and a new
    // conversion input shows 2.500,00 again.
    QWidget* conversion = openResult(*wizard_, kConversion, false, {{"Text2", "3000"}});
    QVERIFY(conversion);
    click(conversion, "Command1");
    QVERIFY(!wizard_->form5());
    QVERIFY(wizard_->form1().isVisible());
    choose(*wizard_, kConversion);
    QCOMPARE(wizard_->inputText("Text2"), QStringLiteral("2.500,00"));
}

void ResultScreensTest::explanationWindowSurvives() {
    QWidget* result = openResult(*wizard_, kZafira, false);
    QVERIFY(result);
    // Clicking the same icon twice must leave window 62 open rather than toggle it shut, and must
    // leave the payback figure as it was.
    click(result, "Image3(2)");
    click(result, "Image3(2)");
    QWidget* window = wizard_->explanations().window(62);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(fieldTexts(result).value("Text81"), QStringLiteral("zweiten"));

    clickLink(result);
    click(wizard_->resultScreen(), "Image2(0)");
    QVERIFY(wizard_->explanations().window(63));
    // After a screen switch and "Neu berechnen", window 62 is still the same object, and window
    // 63, opened on Form33, stays visible too.
    click(wizard_->resultScreen(), "Command1");
    QCOMPARE(wizard_->explanations().window(62), window);
    QVERIFY(window->isVisible());
    QVERIFY(wizard_->explanations().window(63)->isVisible());
}

void ResultScreensTest::neverPaysOffSaysSo() {
    // With these conversion inputs the gas vehicle does not pay off. The sentence and its
    // accessible name say so, Text81 is hidden and the fifth-year balance Text65 is negative.
    QWidget* result = openResult(*wizard_, kConversion, false,
                                 {{"Text20", "6"}, {"Text22", "9"}, {"Text11", "1"}});
    QVERIFY(result);
    QCOMPARE(text(result, "Label17"), QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich nicht."));
    QCOMPARE(child<QWidget>(result, "Label17")->accessibleName(),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich nicht."));
    QVERIFY(!shown(result, "Text81"));
    QVERIFY(text(result, "Text65").startsWith('-'));
}

void ResultScreensTest::closeRequestIsIgnored() {
    // No close box: the screen is left through its buttons only.
    QWidget* result = openResult(*wizard_, kConversion, false);
    QVERIFY(result);
    // close() returning false means the close event was ignored; the screen stays visible and is
    // still the wizard's result screen.
    QVERIFY(!result->close());
    QVERIFY(result->isVisible());
    QCOMPARE(wizard_->resultScreen(), result);
}

void ResultScreensTest::calculationErrorKeepsTheInputScreen() {
    // The diesel model's consumption lies outside what its cells can show.
    catalogue_->write("diesel.txt", {"Opel;Zafira CDTI;Diesel;1900;22500;0;0;55;0;0;0;0;0;0;0;1"});
    QVERIFY(!openResult(*wizard_, kZafira, true));
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral(
                 "Die Datei „diesel.txt“ enthält in Zeile 1 im Feld „Verbrauch "
                 "Diesel“ „55“; zulässig sind 0 bis 30\u00A0l/100\u00A0km.\n\nBitte lassen Sie "
                 "die Fahrzeugdaten mit dem Konfigurationsprogramm prüfen: Dort zeigt "
                 "„Katalog prüfen“ jeden Fehler des Katalogs mit Datei und Zeile."));
    QVERIFY(wizard_->form2()->isVisible());
    QCOMPARE(wizard_->currentScreen(), wizard_->form2());
}

void ResultScreensTest::everyResultFieldHasAnAccessibleName() {
    // The three result screens in turn; Command1 at the end returns to the start screen before the
    // next is opened.
    for (const auto& [position, diesel] :
         {std::pair{kZafira, false}, std::pair{kZafira, true}, std::pair{kConversion, false}}) {
        QWidget* result = openResult(*wizard_, position, diesel);
        QVERIFY(result);
        QSet<QString> names;
        const Fields fields = fieldTexts(result);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QString name = child<QWidget>(result, it.key())->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(it.key()));
            names.insert(name);
        }
        // Equal counts mean no two fields share an accessible name.
        QCOMPARE(names.size(), fields.size()); // each says what it shows
        // Following the TextRC naming of the table, Text35 is the second year's balance and Text22
        // the first year's gas vehicle cost.
        QCOMPARE(child<QWidget>(result, "Text35")->accessibleName(),
                 QStringLiteral("Gesamtkostenbilanz in Euro, 2. Jahr"));
        QCOMPARE(child<QWidget>(result, "Text22")->accessibleName(),
                 QStringLiteral("Kosten Erdgasfahrzeug in Euro, 1. Jahr"));
        QCOMPARE(child<QWidget>(result, "Text81")->accessibleName(),
                 QStringLiteral("Amortisationsjahr"));
        QCOMPARE(child<QWidget>(result, "Text83")->accessibleName(),
                 QStringLiteral("CO2-Reduzierung in Kilogramm"));
        click(result, "Command1");
    }
}

// Each row types inputs that make a red figure long. It names the field, the unit label expected
// to the field's right and the figure the field must show.
void ResultScreensTest::longRedFiguresStayOnOneLine_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<Fields>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("figure");
    // Gas at 2,70 € a kg costs more than the petrol or diesel it replaces.
    QTest::newRow("petrol saving") << kZafira << false << Fields{{"Text10", "2,70"}} << "Text82"
                                   << "Label21"
                                   << "-1.288,50";
    QTest::newRow("diesel saving") << kZafira << true << Fields{{"Text10", "2,70"}} << "Text82"
                                   << "Label21"
                                   << "-2.239,50";
    QTest::newRow("conversion saving")
        << kConversion << false << Fields{{"Text10", "3,70"}} << "Text82"
        << "Label21"
        << "-3.345,00";
    // The largest mileage, with Text20 at 30 and Text22 at 0, gives the six-digit CO2 figure
    // 719.999.
    QTest::newRow("conversion CO2")
        << kConversion << false << Fields{{"Text9", "999.999"}, {"Text20", "30"}, {"Text22", "0"}}
        << "Text83"
        << "Label20"
        << "719.999";
}

void ResultScreensTest::longRedFiguresStayOnOneLine() {
    QFETCH(int, position);
    QFETCH(bool, diesel);
    QFETCH(Fields, typed);
    QFETCH(QString, field);
    QFETCH(QString, unit);
    QFETCH(QString, figure);
    QWidget* result = openResult(*wizard_, position, diesel, typed);
    QVERIFY(result);
    auto* box = child<QTextEdit>(result, field);
    // The box must hold the figure as one laid-out line whose width fits the viewport. The unit
    // label must then start right of the box's right edge, so the two do not overlap.
    QCOMPARE(look::boxText(box), figure);
    QCOMPARE(box->document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(box->document()->size().width() <= box->viewport()->width());
    QVERIFY(child<QWidget>(result, unit)->x() > box->geometry().right());
}

// Without its petrol counterpart the conversion knows no engine size: the
// empty field has no "ccm" beside it, while the other units stay.
void ResultScreensTest::conversionWithoutCounterpartShowsNoLoneUnit() {
    // A copy of the worked examples' petrol lines with the last one dropped, written as
    // benzin.txt.
    auto petrol = testsupport::worked_examples_catalogue().petrol;
    petrol.pop_back();
    catalogue_->writeLines("benzin.txt", petrol);
    QWidget* result =
        openResult(*wizard_, kConversion, false, {{"Text2", "2500"}, {"Text20", "8"}});
    QVERIFY(result);
    // The engine size field is empty and its ccm unit hidden. The comparison is still named "Ihr
    // Fahrzeug", and Unit(Text12), the unit of the conversion cost, stays shown.
    QCOMPARE(text(result, "Text11"), QString());
    QVERIFY(!shown(result, "Unit(Text11)"));
    QCOMPARE(text(result, "Text8"), QStringLiteral("Ihr Fahrzeug"));
    QVERIFY(shown(result, "Unit(Text12)"));
}

// Creates the application object the widgets need and runs each private slot with init and cleanup
// around it.
QTEST_MAIN(ResultScreensTest)
#include "result_screens_test.moc"
