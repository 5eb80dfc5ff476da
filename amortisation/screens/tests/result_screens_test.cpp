// The three result screens driven through the whole calculator: the worked
// examples typed into the real input screens and read back from the result
// fields, the link to the other comparison, the CO2 message, "Neu berechnen"
// and the help icons.

#include "support/result_catalogue.h"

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
Q_DECLARE_METATYPE(Fields)

namespace {

// The five rows of the table: quantities and costs alike in every row, the
// first gas cost apart, then the five balances.
Fields tableRows(const QString& gasQuantity, const QString& firstCost, const QString& cost,
                 const QString& otherQuantity, const QString& otherCost,
                 const QStringList& balances) {
    Fields rows;
    for (int row = 0; row < 5; ++row) {
        const QString first = QStringLiteral("Text%1").arg(row + 2);
        rows.insert(first + "1", gasQuantity);
        rows.insert(first + "2", row == 0 ? firstCost : cost);
        rows.insert(first + "3", otherQuantity);
        rows.insert(first + "4", otherCost);
        rows.insert(first + "5", balances.at(row));
    }
    return rows;
}

Fields operator+(Fields a, const Fields& b) {
    a.insert(b);
    return a;
}

} // namespace

class ResultScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void workedExamples_data();
    void workedExamples();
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

  private:
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
};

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

void ResultScreensTest::workedExamples_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<Fields>("typed");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Fields>("expected");

    QTest::newRow("petrol")
        << kZafira << false << Fields{} << "Form3"
        << Fields{{"Text1", "Opel"},      {"Text2", "Zafira 1.6 CNG"}, {"Text3", "Erdgas"},
                  {"Text4", "1600"},      {"Text5", "23.450,00"},      {"Text6", "4,7"},
                  {"Text7", "7"},         {"Text8", "Opel"},           {"Text9", "Zafira 1.6"},
                  {"Text10", "Benzin"},   {"Text11", "1600"},          {"Text12", "21.000,00"},
                  {"Text13", "7,3"},      {"Text14", "30.000"},        {"Text15", "H-Gas"},
                  {"Text16", "0,79"},     {"Text17", "1,15"},          {"Text81", "zweiten"},
                  {"Text82", "1.404,60"}, {"Text83", "1.501"}} +
               tableRows("1.410", "3.613,90", "1.163,90", "2.190", "2.518,50",
                         {"-1.095,40", "259,20", "1.613,80", "2.968,40", "4.323,00"});
    QTest::newRow("petrol 10.000 km")
        << kZafira << false << Fields{{"Text9", "10.000"}} << "Form3"
        << Fields{{"Text14", "10.000"}, {"Text81", "sechsten"}} +
               tableRows("470", "2.871,30", "421,30", "730", "839,50",
                         {"-2.031,80", "-1.613,60", "-1.195,40", "-777,20", "-359,00"});
    QTest::newRow("petrol 5000 km ungrouped")
        << kZafira << false << Fields{{"Text9", "5000"}} << "Form3"
        << Fields{
               {"Text14", "5.000"}, {"Text65", "-1.529,50"}, {"Text81", "14"}, {"Text83", "250"}};
    QTest::newRow("diesel")
        << kZafira << true << Fields{} << "Form33"
        << Fields{{"Text10", "Diesel"}, {"Text11", "1900"}, {"Text12", "22.500,00"},
                  {"Text13", "5,5"},    {"Text17", "0,95"}, {"Text81", "dritten"},
                  {"Text82", "453,60"}, {"Text83", "651"},  {"Text84", "185,36"}} +
               tableRows("1.410", "2.113,90", "1.163,90", "1.650", "1.567,50",
                         {"-546,40", "-142,80", "260,80", "664,40", "1.068,00"});
    QTest::newRow("conversion") << kConversion << false << Fields{} << "Form333"
                                << Fields{{"Text1", "Umrüstungskalkulation"},
                                          {"Text6", "5,5"},
                                          {"Text7", "1"},
                                          {"Text8", "Umrüstungskalkulation"},
                                          {"Text11", "1400"},
                                          {"Text12", "2.500,00"},
                                          {"Text13", "8"},
                                          {"Text14", "30.000"},
                                          {"Text81", "zweiten"},
                                          {"Text82", "1.456,50"},
                                          {"Text83", "1.366"}} +
                                       tableRows("1.650", "3.853,50", "1.353,50", "2.400",
                                                 "2.760,00",
                                                 {"-1.093,50", "313,00", "1.719,50", "3.126,00",
                                                  "4.532,50"});
    QTest::newRow("conversion, petrol 0,95")
        << kConversion << false << Fields{{"Text11", "0,95"}} << "Form333"
        << Fields{{"Text17", "0,95"}, {"Text81", "dritten"}, {"Text82", "976,50"}};
    QTest::newRow("conversion paying off in year 18")
        << kConversion << false
        << Fields{{"Text9", "10.000"}, {"Text20", "7"}, {"Text22", "6"}, {"Text11", "0,95"}}
        << "Form333" << Fields{{"Text21", "600"},    {"Text22", "3.024,00"},  {"Text32", "524,00"},
                               {"Text24", "665,00"}, {"Text65", "-1.795,00"}, {"Text81", "18"},
                               {"Text83", "82"}};
}

void ResultScreensTest::workedExamples() {
    QFETCH(int, position);
    QFETCH(bool, diesel);
    QFETCH(Fields, typed);
    QFETCH(QString, screen);
    QFETCH(Fields, expected);

    QWidget* result = openResult(*wizard_, position, diesel, typed);
    QVERIFY(result);
    QCOMPARE(result->objectName(), screen);
    QVERIFY(result->isVisible());
    QCOMPARE(wizard_->currentScreen(), result);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(text(result, it.key()), it.value());
    }
    QVERIFY(shown(result, "Text81"));
    QVERIFY(shown(result, "Text83"));
    QCOMPARE(text(result, "Label17"),
             QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich im Jahr."));
    QCOMPARE(text(result, "Label16"),
             QStringLiteral("Ihre jährliche CO2-Emissionen reduzieren sich um etwa"));
}

void ResultScreensTest::dieselWithoutCo2ReductionShowsTheMessage() {
    QWidget* result = openResult(*wizard_, kThriftyDiesel, true);
    QVERIFY(result);
    QCOMPARE(text(result, "Text24"), QStringLiteral("1.282,50"));
    QCOMPARE(text(result, "Text65"), QStringLiteral("-357,00"));
    QCOMPARE(text(result, "Text81"), QStringLiteral("neunten"));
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
    QWidget* petrol = openResult(*wizard_, kZafira, false, {{"Text9", "12.500"}});
    QVERIFY(petrol);
    const Fields before = fieldTexts(petrol);
    QCOMPARE(before.value("Text21"), QStringLiteral("587.5"));
    QCOMPARE(text(petrol, "Label99"), QStringLiteral("Jetzt mit einem Diesel vergleichen"));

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
    QCOMPARE(fieldTexts(again), before);
    QVERIFY(wizard_->form1().option(catalogue::Comparison::Petrol)->isChecked());
    QCOMPARE(wizard_->currentScreen(), again);
}

void ResultScreensTest::recalculateReturnsToTheDefaults() {
    QWidget* result = openResult(*wizard_, kThriftyDiesel, true, {{"Text9", "10.000"}});
    QVERIFY(result);
    QCOMPARE(text(result, "Text14"), QStringLiteral("10.000"));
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
    click(result, "Image3(2)");
    click(result, "Image3(2)");
    QWidget* window = wizard_->explanations().window(62);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(fieldTexts(result).value("Text81"), QStringLiteral("zweiten"));

    clickLink(result);
    click(wizard_->resultScreen(), "Image2(0)");
    QVERIFY(wizard_->explanations().window(63));
    click(wizard_->resultScreen(), "Command1");
    QCOMPARE(wizard_->explanations().window(62), window);
    QVERIFY(window->isVisible());
    QVERIFY(wizard_->explanations().window(63)->isVisible());
}

void ResultScreensTest::neverPaysOffSaysSo() {
    QWidget* result = openResult(*wizard_, kConversion, false,
                                 {{"Text20", "6"}, {"Text22", "9"}, {"Text11", "1"}});
    QVERIFY(result);
    QCOMPARE(text(result, "Label17"), QStringLiteral("Ihr Erdgasfahrzeug amortisiert sich nicht."));
    QVERIFY(!shown(result, "Text81"));
    QVERIFY(text(result, "Text65").startsWith('-'));
}

void ResultScreensTest::closeRequestIsIgnored() {
    // No close box: the screen is left through its buttons only.
    QWidget* result = openResult(*wizard_, kConversion, false);
    QVERIFY(result);
    QVERIFY(!result->close());
    QVERIFY(result->isVisible());
    QCOMPARE(wizard_->resultScreen(), result);
}

void ResultScreensTest::calculationErrorKeepsTheInputScreen() {
    // The diesel model's engine size is read as a number only for the tax.
    catalogue_->write("diesel.txt",
                      {"Opel;Zafira CDTI;Diesel;1,9 l;22500;0;0;5.5;0;0;0;0;0;0;0;1"});
    QVERIFY(!openResult(*wizard_, kZafira, true));
    QCOMPARE(desktop::MessageBox::last().text,
             QStringLiteral("Die Datei diesel.txt enthält in Zeile 1 im Feld "
                            "displacement_ccm keine Zahl."));
    QVERIFY(wizard_->form2()->isVisible());
    QCOMPARE(wizard_->currentScreen(), wizard_->form2());
}

void ResultScreensTest::everyResultFieldHasAnAccessibleName() {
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
        QCOMPARE(names.size(), fields.size()); // each says what it shows
        QCOMPARE(child<QWidget>(result, "Text35")->accessibleName(),
                 QStringLiteral("Bilanz 2. Jahr"));
        QCOMPARE(child<QWidget>(result, "Text22")->accessibleName(),
                 QStringLiteral("Kosten Erdgasfahrzeug 1. Jahr"));
        QCOMPARE(child<QWidget>(result, "Text81")->accessibleName(),
                 QStringLiteral("Amortisationsjahr"));
        QCOMPARE(child<QWidget>(result, "Text83")->accessibleName(),
                 QStringLiteral("CO2-Reduzierung"));
        click(result, "Command1");
    }
}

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
    QTest::newRow("petrol CO2") << kZafira << false << Fields{{"Text9", "3.000.000"}} << "Text83"
                                << "Label20"
                                << "150.117";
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
    QCOMPARE(look::boxText(box), figure);
    QCOMPARE(box->document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(box->document()->size().width() <= box->viewport()->width());
    QVERIFY(child<QWidget>(result, unit)->x() > box->geometry().right());
}

QTEST_MAIN(ResultScreensTest)
#include "result_screens_test.moc"
