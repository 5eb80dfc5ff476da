// The maintainer changes the catalogue while the calculator is open: each
// screen that reads it again finds the chosen vehicle by what it is, brings
// its figures up to date and says what changed, or says that the vehicle is
// gone. Never a figure of another car, never other figures than shown.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/link_label.h"
#include "desktop/message_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// The changes a maintainer makes to the fixture's catalogue, all about line 1,
// "Nordwerk Kompakt CNG" (price 21500, petrol model 19000, diesel model).
enum class Change {
    LineDeleted,         // its line deleted, the lines behind it move up
    RenamedInPlace,      // its model renamed on its line
    MovedByInsertAbove,  // a new vehicle in front of it
    ComparisonDeleted,   // its petrol model deleted
    ComparisonRepointed, // its petrol model given to line 2
    PriceChanged,        // its price 21500 -> 22500
};

// The fixture's comparison lines, with the references of `refs` (petrol:
// Nordwerk, Alvena, counterpart; diesel: Nordwerk, Alvena); an empty
// reference leaves its petrol line out.
void writeComparisons(const Catalogue& catalogue, const QStringList& petrolRefs,
                      const QStringList& dieselRefs) {
    const QStringList petrol{"Nordwerk;Modell;Benzin;1900;19000;0;0;7.3;0;0;0;0;0;0;0;",
                             "Alvena;Modell;Benzin;1600;19190;0;0;6.0;0;0;0;0;0;0;0;",
                             QStringLiteral("Umrüstungskalkulation;Modell;Benzin;1600;2500;0;0;8;0;"
                                            "0;0;0;0;0;0;")};
    const QStringList diesel{"Nordwerk;Modell;Diesel;1900;21500;0;0;5.5;0;0;0;0;0;0;0;",
                             "Alvena;Modell;Diesel;1900;16300;0;0;4.3;0;0;0;0;0;0;0;"};
    QStringList lines;
    for (int i = 0; i < petrolRefs.size(); ++i) {
        if (!petrolRefs[i].isEmpty()) {
            lines.append(petrol[i] + petrolRefs[i]);
        }
    }
    catalogue.write("benzin.txt", lines);
    lines.clear();
    for (int i = 0; i < dieselRefs.size(); ++i) {
        lines.append(diesel[i] + dieselRefs[i]);
    }
    catalogue.write("diesel.txt", lines);
}

const QString kNordwerk = "Nordwerk;Kompakt CNG;Erdgas;1598;21500;4.7;5.2;7.4;0;0;0;0;0;0;49.5;0";
const QString kAlvena = "Alvena;Citta Metano;Erdgas;1598;17990;0.799;5.2;6.2;0;0;0;0;0;0;49,5;0";
const QString kSolo = "Solo;Ohne Vergleich;Erdgas;1598;19000;4.1;5.2;6.2;0;0;0;0;0;0;0;0";
const QString kConversionRecord =
    QStringLiteral("Umrüstungskalkulation;;Erdgas;1598;0;5.5;5.2;1.5;0;0;0;0;0;0;50;0");

void make(const Catalogue& catalogue, Change change) {
    switch (change) {
    case Change::LineDeleted:
        catalogue.write("gas.txt", {kAlvena, kSolo, kConversionRecord});
        writeComparisons(catalogue, {"0", "1", "3"}, {"0", "1"});
        break;
    case Change::RenamedInPlace:
        catalogue.write("gas.txt", {QString(kNordwerk).replace("Kompakt CNG", "Kompakt 2.0 CNG"),
                                    kAlvena, kSolo, kConversionRecord});
        break;
    case Change::MovedByInsertAbove:
        catalogue.write("gas.txt", {"Neu;Gasauto;Erdgas;1400;20000;4.5;5;6;0;0;0;0;0;0;0;0",
                                    kNordwerk, kAlvena, kSolo, kConversionRecord});
        writeComparisons(catalogue, {"2", "3", "5"}, {"2", "3"});
        break;
    case Change::ComparisonDeleted:
        writeComparisons(catalogue, {"", "2", "4"}, {"1", "2"});
        break;
    case Change::ComparisonRepointed:
        writeComparisons(catalogue, {"2", "2", "4"}, {"1", "2"});
        break;
    case Change::PriceChanged:
        catalogue.write("gas.txt", {QString(kNordwerk).replace("21500", "22500"), kAlvena, kSolo,
                                    kConversionRecord});
        break;
    }
}

// What the user meets after the change.
enum class Outcome {
    Nothing,   // no word; the screen goes on as it would have
    Gone,      // told that the vehicle is gone, back at the list
    TwinGone,  // told that the petrol model is gone, back at the list
    Refreshed, // Form2 shows the new figures and says what changed
};

QString lastMessage() {
    return desktop::MessageBox::last().text;
}

// The common checks of an outcome that ends at the list or on Form2.
void expectOutcome(Wizard& wizard, Outcome outcome) {
    switch (outcome) {
    case Outcome::Gone:
        QCOMPARE(wizard.currentScreen(), &wizard.form1());
        QVERIFY(!wizard.form2() && !wizard.resultScreen());
        QVERIFY2(lastMessage().contains(
                     QStringLiteral("„Nordwerk Kompakt CNG“ ist nicht mehr im Fahrzeugkatalog")),
                 qPrintable(lastMessage()));
        QVERIFY(lastMessage().contains(QStringLiteral("erneut aus der Liste")));
        break;
    case Outcome::TwinGone:
        QCOMPARE(wizard.currentScreen(), &wizard.form1());
        QVERIFY(!wizard.form2() && !wizard.resultScreen());
        QVERIFY2(lastMessage().contains(QStringLiteral("Das vergleichbare Benzinfahrzeug „Nordwerk "
                                                       "Modell“ zu „Nordwerk Kompakt CNG“")),
                 qPrintable(lastMessage()));
        break;
    case Outcome::Refreshed:
        QCOMPARE(wizard.currentScreen(), wizard.form2());
        QVERIFY(!wizard.resultScreen());
        QCOMPARE(text(wizard.form2(), "Text2"), QStringLiteral("22.500,00"));
        QCOMPARE(text(wizard.form2(), "Text3"), QStringLiteral("3.500,00"));
        QVERIFY2(lastMessage().contains(
                     QStringLiteral("• Anschaffungspreis: jetzt 22.500,00\u00A0€ (bisher "
                                    "21.500,00\u00A0€)")),
                 qPrintable(lastMessage()));
        break;
    case Outcome::Nothing:
        QVERIFY2(desktop::MessageBox::shown().isEmpty(), qPrintable(lastMessage()));
        break;
    }
}

void addChangeRows(const QList<Outcome>& outcomes) {
    QTest::addColumn<Change>("change");
    QTest::addColumn<Outcome>("outcome");
    const char* names[] = {"line deleted",       "renamed in place",     "moved by insert above",
                           "comparison deleted", "comparison repointed", "price changed"};
    for (int i = 0; i < outcomes.size(); ++i) {
        QTest::newRow(names[i]) << static_cast<Change>(i) << outcomes[i];
    }
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Outcome)

class CatalogueChangesTest : public QObject {
    Q_OBJECT
  private slots:
    void startScreen_data();
    void startScreen();
    void openInputScreen_data();
    void openInputScreen();
    void weiter_data();
    void weiter();
    void switchLink_data();
    void switchLink();
    void dieselGoneLeavesThePetrolResult();
    void typedEntriesStay();
    void resultStaysAsComputed();
    void conversionScreen();
};

// Form1 shows the list with Nordwerk chosen; the list is read again.
void CatalogueChangesTest::startScreen_data() {
    addChangeRows({Outcome::Gone, Outcome::Gone, Outcome::Nothing, Outcome::Nothing,
                   Outcome::Nothing, Outcome::Nothing});
}

void CatalogueChangesTest::startScreen() {
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QComboBox* list = wizard->form1().vehicleList();
    list->setCurrentIndex(1);
    list->setCurrentIndex(0); // Nordwerk Kompakt CNG, chosen
    make(catalogue, change);
    wizard->catalogueChanged();
    if (outcome == Outcome::Gone) {
        QVERIFY(lastMessage().contains(QStringLiteral("„Nordwerk Kompakt CNG“ ist nicht mehr")));
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(list->currentText() != QStringLiteral("Nordwerk Kompakt CNG"));
        // Going on now takes the entry the user sees, not the vehicle that went.
        click(&wizard->form1(), QStringLiteral("Command1"));
        QCOMPARE(text(wizard->form2(), "Text1"), list->currentText());
        return;
    }
    expectOutcome(*wizard, outcome);
    QCOMPARE(list->currentText(), QStringLiteral("Nordwerk Kompakt CNG"));
    click(&wizard->form1(), QStringLiteral("Command1"));
    QCOMPARE(text(wizard->form2(), "Text1"), QStringLiteral("Nordwerk Kompakt CNG"));
}

// Form2 is open for Nordwerk with "Benzin" chosen; the watch reports the change.
void CatalogueChangesTest::openInputScreen_data() {
    addChangeRows({Outcome::Gone, Outcome::Gone, Outcome::Nothing, Outcome::TwinGone,
                   Outcome::TwinGone, Outcome::Refreshed});
}

void CatalogueChangesTest::openInputScreen() {
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    QVERIFY(wizard->form2());
    make(catalogue, change);
    wizard->catalogueChanged();
    expectOutcome(*wizard, outcome);
    if (outcome == Outcome::Nothing) {
        QCOMPARE(wizard->currentScreen(), wizard->form2());
        QCOMPARE(wizard->chosen().line, 2); // it moved
    }
}

// The change comes after the watch looked: ">>>>>>> weiter" finds it, with
// the outcomes of the open input screen.
void CatalogueChangesTest::weiter_data() {
    openInputScreen_data();
}

void CatalogueChangesTest::weiter() {
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    make(catalogue, change);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    expectOutcome(*wizard, outcome);
    if (outcome == Outcome::Refreshed) {
        // Now the screen shows what the result computes with.
        desktop::MessageBox::clearShown();
        click(wizard->form2(), QStringLiteral("Command1(0)"));
        QVERIFY(desktop::MessageBox::shown().isEmpty());
    }
    if (outcome == Outcome::Nothing || outcome == Outcome::Refreshed) {
        QWidget* result = wizard->resultScreen();
        QVERIFY(result);
        QCOMPARE(result->objectName(), QStringLiteral("Form3"));
        QCOMPARE(text(result, "Text1"), QStringLiteral("Nordwerk"));
        QCOMPARE(text(result, "Text2"), QStringLiteral("Kompakt CNG"));
        QCOMPARE(text(result, "Text8"), QStringLiteral("Nordwerk"));
        QCOMPARE(text(result, "Text5"), text(wizard->form2(), "Text2"));
    }
}

// The petrol result is shown; the link switches to the diesel model.
void CatalogueChangesTest::switchLink_data() {
    // Switching to the diesel model, the petrol model that went is a change
    // of the input screen's figures, not of the comparison in use.
    addChangeRows({Outcome::Gone, Outcome::Gone, Outcome::Nothing, Outcome::Refreshed,
                   Outcome::Refreshed, Outcome::Refreshed});
}

void CatalogueChangesTest::switchLink() {
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* petrol = wizard->resultScreen();
    QVERIFY(petrol);
    make(catalogue, change);
    child<LinkLabel>(petrol, "Label99")->activate();
    if (outcome == Outcome::Refreshed) {
        QCOMPARE(wizard->currentScreen(), wizard->form2());
        QVERIFY(!wizard->resultScreen());
        QVERIFY2(lastMessage().contains(QStringLiteral("wurden inzwischen geändert")),
                 qPrintable(lastMessage()));
        return;
    }
    expectOutcome(*wizard, outcome);
    if (outcome == Outcome::Nothing) {
        QWidget* diesel = wizard->resultScreen();
        QCOMPARE(diesel->objectName(), QStringLiteral("Form33"));
        QCOMPARE(text(diesel, "Text1"), QStringLiteral("Nordwerk"));
        QCOMPARE(text(diesel, "Text5"), QStringLiteral("21.500,00"));
    }
}

// The diesel model went while the petrol result is shown: the petrol result,
// still valid, stays and says that there is no diesel to compare with.
void CatalogueChangesTest::dieselGoneLeavesThePetrolResult() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* petrol = wizard->resultScreen();
    QVERIFY(petrol);
    writeComparisons(catalogue, {"1", "2", "4"}, {"0", "2"});
    child<LinkLabel>(petrol, "Label99")->activate();
    QCoreApplication::processEvents();
    QCOMPARE(wizard->resultScreen(), petrol);
    QCOMPARE(wizard->currentScreen(), petrol);
    QVERIFY2(lastMessage().contains(QStringLiteral("Das vergleichbare Dieselfahrzeug „Nordwerk "
                                                   "Modell“ zu „Nordwerk Kompakt CNG“")),
             qPrintable(lastMessage()));
    QVERIFY2(lastMessage().contains(QStringLiteral("Ein Vergleich mit einem Diesel ist daher "
                                                   "nicht möglich")),
             qPrintable(lastMessage()));
}

void CatalogueChangesTest::typedEntriesStay() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    Form2* form2 = wizard->form2();
    child<QLineEdit>(form2, "Text9")->setText(QStringLiteral("12.345"));
    child<QLineEdit>(form2, "Text10")->setText(QStringLiteral("0,90"));
    catalogue.write("kraftstoff.txt", {"0.85;0.72;1.2;0.95"});
    make(catalogue, Change::PriceChanged);
    wizard->catalogueChanged();
    QCOMPARE(text(form2, "Text2"), QStringLiteral("22.500,00"));
    QCOMPARE(text(form2, "Text9"), QStringLiteral("12.345"));
    QCOMPARE(text(form2, "Text10"), QStringLiteral("0,90"));
    QCOMPARE(text(form2, "Text11"), QStringLiteral("1,20"));
    QVERIFY2(lastMessage().contains(
                 QStringLiteral("• Preis H-Gas: jetzt 0,85\u00A0€\u00A0je\u00A0kg (bisher "
                                "0,799\u00A0€\u00A0je\u00A0kg); Ihre Eingabe "
                                "0,90\u00A0€\u00A0je\u00A0kg bleibt stehen")),
             qPrintable(lastMessage()));
    QVERIFY(lastMessage().contains(
        QStringLiteral("• Preis Benzin: jetzt 1,20\u00A0€\u00A0je\u00A0Liter")));
}

void CatalogueChangesTest::resultStaysAsComputed() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 0);
    click(wizard->form2(), QStringLiteral("Command1(0)"));
    QWidget* result = wizard->resultScreen();
    make(catalogue, Change::PriceChanged);
    wizard->catalogueChanged();
    QTest::qWait(300); // and whatever the watch does
    QCOMPARE(wizard->resultScreen(), result);
    QVERIFY(result->isVisible());
    QCOMPARE(text(result, "Text5"), QStringLiteral("21.500,00"));
    QVERIFY(desktop::MessageBox::shown().isEmpty());
}

void CatalogueChangesTest::conversionScreen() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3);
    Form5* form5 = wizard->form5();
    QVERIFY(form5);
    QCOMPARE(text(form5, "Text2"), QStringLiteral("2.500,00"));
    child<QLineEdit>(form5, "Text20")->setText(QStringLiteral("9"));
    // A new vehicle in front of the conversion record, a dearer conversion,
    // a thirstier car before it.
    catalogue.write("gas.txt",
                    {kNordwerk, kAlvena, kSolo,
                     "Neu;Gasauto;Erdgas;1400;20000;4.5;5;6;0;0;0;0;0;0;0;0", kConversionRecord});
    catalogue.write("benzin.txt",
                    {"Nordwerk;Modell;Benzin;1900;19000;0;0;7.3;0;0;0;0;0;0;0;1",
                     "Alvena;Modell;Benzin;1600;19190;0;0;6.0;0;0;0;0;0;0;0;2",
                     QStringLiteral("Umrüstungskalkulation;Modell;Benzin;1600;3000;0;0;8.5;0;0;0;0;"
                                    "0;0;0;5")});
    wizard->catalogueChanged();
    QCOMPARE(wizard->currentScreen(), form5);
    QCOMPARE(wizard->chosen().line, 5);
    QCOMPARE(text(form5, "Text2"), QStringLiteral("3.000,00"));
    QCOMPARE(text(form5, "Text20"), QStringLiteral("9"));
    QVERIFY2(lastMessage().contains(QStringLiteral("• Umrüstkosten: jetzt 3.000,00\u00A0€")),
             qPrintable(lastMessage()));
    QVERIFY(lastMessage().contains(
        QStringLiteral("Ihre Eingabe 9\u00A0l\u00A0/\u00A0100\u00A0km bleibt stehen")));

    // The conversion record deleted: gone.
    catalogue.write("gas.txt", {kNordwerk, kAlvena, kSolo});
    click(form5, QStringLiteral("Command1(0)"));
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
    QVERIFY(!wizard->resultScreen());
    QVERIFY(lastMessage().contains(QStringLiteral("„Umrüstungskalkulation “ ist nicht mehr")));
}

QTEST_MAIN(CatalogueChangesTest)
#include "catalogue_changes_test.moc"
