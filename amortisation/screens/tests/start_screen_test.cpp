// The start screen: the vehicle list, the routing to Form2, Form5 and Form4,
// the return to the start screen, and what happens with a catalogue that
// cannot be used.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form4.h"
#include "amortisation/screens/form5.h"
#include "desktop/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <filesystem>

using namespace amortisation;
using namespace amortisation::testing;

// Each slot builds its own Catalogue and wizard, so nothing passes between slots; message boxes
// are checked through desktop::MessageBox::shown and last.
class StartScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void listFollowsGasFile_data();
    void listFollowsGasFile();
    void startsWithFirstEntryAndPetrol();
    void screensShowTheirFixedTexts_data();
    void screensShowTheirFixedTexts();
    void fontsAndColours_data();
    void fontsAndColours();
    void unusableGasFileEndsTheStart_data();
    void unusableGasFileEndsTheStart();
    void routesByManufacturerAndOption_data();
    void routesByManufacturerAndOption();
    void backReturnsToStart_data();
    void backReturnsToStart();
    void changedLineIsNeverComputed_data();
    void changedLineIsNeverComputed();
    void incompleteLineIsReported();
    void listFollowsTheFileWhileOpen();
    void routingOnVanishedCatalogueStays();
    void quitEndsTheRun();
    void closeRequestIgnoredWithoutCloseBox();
};

// Rows pair the lines written to gas.txt with the list entries expected, each entry being
// manufacturer and model joined by one space.
void StartScreenTest::listFollowsGasFile_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    // A line without ';' ends the list: the line after it is not listed.
    QTest::newRow("third line without ;")
        << QStringList{"A;a;x", "B;b;x", "kein Datensatz", "C;c;x"} << QStringList{"A a", "B b"};
    QTest::newRow("empty model keeps the blank")
        << QStringList{"A;;x", "Umrüstungskalkulation;;Erdgas"}
        << QStringList{"A ", "Umrüstungskalkulation "};
    // With a single ';' everything after it is the model, even though there is no third field.
    QTest::newRow("one ; only: model is the rest")
        << QStringList{"A;Modell ohne Ende", "B;b;x"} << QStringList{"A Modell ohne Ende", "B b"};
    // Blanks are kept: " A " plus the joining space plus " b " gives " A   b ".
    QTest::newRow("fields untrimmed") << QStringList{" A ; b ;x"} << QStringList{" A   b "};
    QStringList many;
    // 230 lines, past the 200 named in the row, each with its own manufacturer.
    for (int i = 1; i <= 230; ++i) {
        many.append(QStringLiteral("H%1;M;Erdgas").arg(i));
    }
    // An empty expected list marks this row; the test checks it by count and by its last entry
    // instead of entry by entry.
    QTest::newRow("more than 200 lines") << many << QStringList();
}

void StartScreenTest::listFollowsGasFile() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    Catalogue catalogue;
    catalogue.write("gas.txt", lines);
    auto wizard = startOn(catalogue);
    QVERIFY(wizard);
    const QStringList shown = entries(wizard->form1().vehicleList());
    if (expected.isEmpty()) { // the long file: every line listed
        QCOMPARE(shown.size(), lines.size());
        // The last line, "H230;M;Erdgas", lists as "H230 M", so the end of the file was reached.
        QCOMPARE(shown.last(), QStringLiteral("H230 M"));
    } else {
        QCOMPARE(shown, expected);
    }
}

// After a plain start, Form1 is shown on the first entry with Benzin checked, and no message box
// has appeared.
void StartScreenTest::startsWithFirstEntryAndPetrol() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QVERIFY(wizard->form1().isVisible());
    QCOMPARE(wizard->listPosition(), 0);
    QVERIFY(wizard->form1().option(catalogue::Comparison::Petrol)->isChecked());
    QVERIFY(desktop::MessageBox::shown().isEmpty());
}

void StartScreenTest::screensShowTheirFixedTexts_data() {
    QTest::addColumn<int>("position"); // -1: Form1 itself
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<QString>("name"); // empty: the window caption
    QTest::addColumn<QString>("expected");
    const QString caption =
        QStringLiteral("Kalvaro – Betriebskosten- und Amortisationsrechner für Erdgasfahrzeuge");
    const QString disclaimer = QStringLiteral("(Alle Angaben ohne Gewähr)");
    // One entry per screen: the list position chosen (-1 stays on Form1), the comparison, and the
    // names of its title label, back button and next button; Form4 has no next button, marked by
    // nullptr.
    const struct {
        const char* screen;
        int position;
        bool diesel;
        const char* title;
        const char* back;
        const char* next;
    } screens[] = {{"Form1", -1, false, "Label1(1)", "Command2", "Command1"},
                   {"Form2", 0, false, "Label1(0)", "Command2(1)", "Command1(0)"},
                   {"Form5", 3, false, "Label1(0)", "Command2(1)", "Command1(0)"},
                   {"Form4", 3, true, "Label1(0)", "Command2(1)", nullptr}};
    for (const auto& screen : screens) {
        // Adds a row for `name` on this screen; an empty name becomes the row "caption", which
        // checks the window title.
        const auto row = [&](const char* name, const QString& expected) {
            QTest::addRow("%s %s", screen.screen, name[0] == '\0' ? "caption" : name)
                << screen.position << screen.diesel << QString::fromUtf8(name) << expected;
        };
        row("", caption);
        row(screen.title, caption);
        row("Label18", disclaimer);
        // On Form1 this button holds "Beenden", which ends the run; on the other screens it
        // returns to Form1.
        row(screen.back,
            screen.position < 0 ? QStringLiteral("Beenden") : QStringLiteral("<<<<<< zurück"));
        if (screen.next != nullptr) {
            row(screen.next, QStringLiteral(">>>>>>> weiter"));
        }
    }
    // Texts found only on Form1, all checked with position -1.
    const auto form1 = [](const char* name, const char* expected) {
        QTest::addRow("Form1 %s", name)
            << -1 << false << QString::fromUtf8(name) << QString::fromUtf8(expected);
    };
    form1("Label1(0)", "Bitte wählen Sie ein Erdgasfahrzeug aus:");
    form1("Label2(1)", "Wollen Sie mit einem Benziner oder einem Diesel vergleichen?");
    form1("Option1", "Benzin");
    form1("Option2", "Diesel");
    form1("Label3(0)", "Welche Erdgassorte ist in Ihrer Region überwiegend erhältlich?");
    form1("Label6", "H-Gas");
    form1("Label5", "(in Süddeutschland ist H-Gas erhältlich)");
}

void StartScreenTest::screensShowTheirFixedTexts() {
    QFETCH(int, position);
    QFETCH(bool, diesel);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // Negative positions leave the wizard on Form1.
    if (position >= 0) {
        choose(*wizard, position, diesel);
    }
    const QWidget* screen = wizard->currentScreen();
    // The caption row also checks the three labels each screen carries; Form1 names the middle one
    // Label4, the other screens Label40.
    if (name.isEmpty()) {
        QCOMPARE(screen->windowTitle(), expected);
        // The logo, the sponsor line and the credit line.
        QVERIFY(child<QLabel>(screen, "Picture1"));
        QVERIFY(child<QLabel>(screen, screen == &wizard->form1() ? "Label4" : "Label40"));
        QVERIFY(child<QLabel>(screen, "Label7"));
        return;
    }
    // A missing widget fails with its name before any text is compared.
    QVERIFY2(child<QWidget>(screen, name), qPrintable(name));
    QCOMPARE(text(screen, name), expected);
}

// Rows name a widget and the font size, weight and colour it must have; `notice` rows are checked
// on Form4, reached with position 3 and Diesel.
void StartScreenTest::fontsAndColours_data() {
    QTest::addColumn<bool>("notice"); // Form4 instead of Form1
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels"); // points at 96 dpi
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    // Dark blue for the prompts and for the Form4 notice; black for the rest.
    const QColor darkBlue(0, 64, 128);
    const QColor black(Qt::black);
    QTest::newRow("title") << false << "Label1(1)" << 15 << true << black;
    QTest::newRow("list prompt") << false << "Label1(0)" << 13 << true << darkBlue;
    QTest::newRow("fuel prompt") << false << "Label2(1)" << 13 << true << darkBlue;
    QTest::newRow("gas prompt") << false << "Label3(0)" << 13 << true << darkBlue;
    QTest::newRow("Benzin") << false << "Option1" << 13 << true << black;
    QTest::newRow("Diesel") << false << "Option2" << 13 << true << black;
    QTest::newRow("H-Gas") << false << "Label6" << 13 << true << black;
    QTest::newRow("south") << false << "Label5" << 13 << false << black;
    QTest::newRow("disclaimer") << false << "Label18" << 11 << false << black;
    QTest::newRow("notice") << true << "Text1" << 19 << true << darkBlue;
}

void StartScreenTest::fontsAndColours() {
    QFETCH(bool, notice);
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    if (notice) {
        choose(*wizard, 3, true);
    }
    const QWidget* screen = wizard->currentScreen();
    // Every screen checked has a white window background.
    QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::white));
    const auto* widget = child<QWidget>(screen, name);
    QVERIFY(widget);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    // Text1 on Form4 is a text box, which paints its text in the Text role; labels and option
    // buttons use WindowText.
    const auto role = notice ? QPalette::Text : QPalette::WindowText;
    QCOMPARE(widget->palette().color(role), colour);
}

// A missing file, an empty one and one whose first line has no ';' must all end the start, unlike
// the earlier row where a later line without ';' only shortens the list.
void StartScreenTest::unusableGasFileEndsTheStart_data() {
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("missing") << true << QStringList();
    QTest::newRow("empty") << false << QStringList();
    QTest::newRow("first line without ;") << false << QStringList{"kein Datensatz", "A;a;x"};
}

void StartScreenTest::unusableGasFileEndsTheStart() {
    QFETCH(bool, missing);
    QFETCH(QStringList, lines);
    Catalogue catalogue;
    if (missing) {
        // Removing the file and writing an empty one are separate cases; both must end the start.
        catalogue.remove("gas.txt");
    } else {
        catalogue.write("gas.txt", lines);
    }
    auto wizard = startOn(catalogue);
    // startOn yields nothing, and exactly one message box names both gas.txt and the catalogue
    // directory.
    QVERIFY(!wizard);
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("gas.txt")));
    QVERIFY(desktop::MessageBox::last().text.contains(
        QString::fromStdString(catalogue.dir().string())));
}

// The conversion screens are reached only when the manufacturer is exactly
// "Umrüstungskalkulation": the match is case-sensitive and untrimmed, so the last two rows route
// to Form2 like any vehicle.
void StartScreenTest::routesByManufacturerAndOption_data() {
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<bool>("diesel");
    QTest::addColumn<QString>("screen");
    QTest::newRow("vehicle, Benzin") << "Nordwerk" << false << "Form2";
    QTest::newRow("vehicle, Diesel") << "Nordwerk" << true << "Form2";
    QTest::newRow("conversion, Benzin") << "Umrüstungskalkulation" << false << "Form5";
    QTest::newRow("conversion, Diesel") << "Umrüstungskalkulation" << true << "Form4";
    QTest::newRow("other case is a vehicle") << "umrüstungskalkulation" << false << "Form2";
    QTest::newRow("trailing blank is a vehicle") << "Umrüstungskalkulation " << true << "Form2";
}

void StartScreenTest::routesByManufacturerAndOption() {
    QFETCH(QString, manufacturer);
    QFETCH(bool, diesel);
    QFETCH(QString, screen);
    Catalogue catalogue;
    // The tested manufacturer is the second gas line, the one choose selects at position 1;
    // benzin.txt holds a single comparison line.
    catalogue.writeLines("gas.txt",
                         {gas_line({.manufacturer = "Nordwerk", .model = "Kompakt"}),
                          gas_line({.manufacturer = catalogueBytes(manufacturer), .model = "M"})});
    catalogue.writeLines(
        "benzin.txt", {comparison_line({.manufacturer = "X", .price = "19000", .gas_ref = "2"})});
    auto wizard = startOn(catalogue);
    choose(*wizard, 1, diesel);
    // The routed screen replaces Form1: it is shown, Form1 is hidden, and no message has appeared.
    QWidget* shown = wizard->currentScreen();
    QCOMPARE(shown->objectName(), screen);
    QVERIFY(shown->isVisible());
    QVERIFY(!wizard->form1().isVisible());
    QVERIFY(desktop::MessageBox::shown().isEmpty());
}

// Positions and comparisons on the default catalogue that reach each of the three screens after
// Form1.
void StartScreenTest::backReturnsToStart_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("diesel");
    QTest::newRow("Form2") << 1 << true;
    QTest::newRow("Form5") << 3 << false;
    QTest::newRow("Form4") << 3 << true;
}

void StartScreenTest::backReturnsToStart() {
    QFETCH(int, position);
    QFETCH(bool, diesel);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // Captured before leaving, so the list can be shown to be unchanged on return.
    const QStringList before = entries(wizard->form1().vehicleList());
    choose(*wizard, position, diesel);
    // A QPointer turns null when the screen is deleted, which the last check waits for.
    QPointer<QWidget> screen = wizard->currentScreen();
    QVERIFY(screen != &wizard->form1());
    // Command2(1) is the back button on every routed screen.
    click(screen, QStringLiteral("Command2(1)"));
    QVERIFY(wizard->form1().isVisible());
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
    // Returning resets the choice to the first entry and Benzin, and no routed screen is kept.
    QCOMPARE(wizard->listPosition(), 0);
    QVERIFY(wizard->form1().option(catalogue::Comparison::Petrol)->isChecked());
    QVERIFY(!wizard->form1().option(catalogue::Comparison::Diesel)->isChecked());
    QCOMPARE(entries(wizard->form1().vehicleList()), before);
    QVERIFY(!wizard->form2() && !wizard->form4() && !wizard->form5());
    // The deletion may happen after the click returns, so QTRY_VERIFY keeps processing events
    // until the pointer is null.
    QTRY_VERIFY(screen.isNull()); // unloaded, not only hidden
}

// Each row rewrites gas.txt after the list was read and before the choice; `reloaded` is the list
// expected afterwards.
void StartScreenTest::changedLineIsNeverComputed_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("reloaded");
    // Another program deleted line 1: line 1 now holds the next car.
    QTest::newRow("line above deleted")
        << 0 << QStringList{"Alvena;Citta Metano;Erdgas", "Solo;Ohne Vergleich;Erdgas"}
        << QStringList{"Alvena Citta Metano", "Solo Ohne Vergleich"};
    // The chosen pseudo-record's line no longer exists.
    QTest::newRow("file shortened")
        << 3 << QStringList{"Nordwerk;Kompakt CNG;Erdgas", "Alvena;Citta Metano;Erdgas"}
        << QStringList{"Nordwerk Kompakt CNG", "Alvena Citta Metano"};
}

void StartScreenTest::changedLineIsNeverComputed() {
    QFETCH(int, position);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, reloaded);
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    // The entry text comes from the list as read at start, so the message can be checked for it.
    const QString chosen = entries(wizard->form1().vehicleList()).at(position);
    catalogue.write("gas.txt", lines);
    // Choosing the stale entry must not route: the wizard stays on Form1 with one message naming
    // that entry, and the list is reloaded from the new file.
    choose(*wizard, position, false);
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
    QVERIFY(!wizard->form2() && !wizard->form5());
    QCOMPARE(desktop::MessageBox::shown().size(), 1);
    QVERIFY2(desktop::MessageBox::last().text.contains(chosen), qPrintable(chosen));
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("erneut aus")));
    QCOMPARE(entries(wizard->form1().vehicleList()), reloaded);
}

void StartScreenTest::incompleteLineIsReported() {
    Catalogue catalogue;
    catalogue.write("gas.txt", {"Nordwerk;Kompakt CNG;Erdgas;1598;21500"});
    auto wizard = startOn(catalogue);
    choose(*wizard, 0, false);
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
    QVERIFY(!wizard->form2());
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("Zeile 1 unvollständig")));
}

// The list follows gas.txt while Form1 is open: a rewrite in place, two replacements by rename and
// a short absence are checked in turn.
void StartScreenTest::listFollowsTheFileWhileOpen() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QComboBox* list = wizard->form1().vehicleList();
    list->setCurrentIndex(2); // "Solo Ohne Vergleich"

    // Rewritten in place: line 1 gone, the chosen entry kept.
    catalogue.write("gas.txt",
                    {"Alvena;Citta Metano;Erdgas;1368;17990;4.1;4.6;6.2;0;0;0;0;0;0;45;0",
                     "Solo;Ohne Vergleich;Erdgas;1368;19000;4.1;4.6;6.2;0;0;0;0;0;0;0;0"});
    // The reload is asynchronous, so the count is polled; the chosen text is kept although its
    // index moved from 2 to 1.
    QTRY_COMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("Solo Ohne Vergleich"));

    // Replaced by a rename, as the maintainer's tool stores it, twice: the
    // watch follows the new file. The chosen entry is gone: the user is told,
    // and the first is chosen.
    for (const QString& first : {QStringLiteral("Erster"), QStringLiteral("Zweiter")}) {
        // The entry chosen before this replacement: on the first pass the entry kept above, on the
        // second the one the first pass loaded.
        const QString chosen = list->currentText();
        // Cleared so that the single message counted below belongs to this replacement.
        desktop::MessageBox::clearShown();
        catalogue.write("neu.tmp", {first + QStringLiteral(";Wagen;Erdgas")});
        // The second pass shows that the watch still follows gas.txt after the file was replaced
        // once.
        std::filesystem::rename(catalogue.dir() / "neu.tmp", catalogue.dir() / "gas.txt");
        QTRY_COMPARE(entries(list), QStringList{first + QStringLiteral(" Wagen")});
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(desktop::MessageBox::shown().size(), 1);
        QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("„%1“ ist nicht mehr im "
                                                                         "Fahrzeugkatalog")
                                                              .arg(chosen)));
    }

    // A file that cannot be read for a moment keeps the list shown.
    desktop::MessageBox::clearShown();
    // The file is removed and 300 ms allowed to pass; nothing is expected to change, so there is
    // no condition to poll for.
    catalogue.remove("gas.txt");
    QTest::qWait(300);
    // The last loaded entries stay in the list, and no message appears.
    QCOMPARE(entries(list), QStringList{QStringLiteral("Zweiter Wagen")});
    QVERIFY(desktop::MessageBox::shown().isEmpty());
}

void StartScreenTest::routingOnVanishedCatalogueStays() {
    // Each catalogue file in turn is removed after a good start; choosing the first entry stays on
    // Form1, and one message names that file. Each pass has its own catalogue and wizard, so the
    // removals don't add up.
    for (const char* file : {"gas.txt", "kraftstoff.txt", "benzin.txt", "diesel.txt"}) {
        Catalogue catalogue;
        auto wizard = startOn(catalogue);
        catalogue.remove(file);
        choose(*wizard, 0, false);
        QCOMPARE(wizard->currentScreen(), &wizard->form1());
        QVERIFY(wizard->form1().isVisible());
        QVERIFY(!wizard->form2());
        QCOMPARE(desktop::MessageBox::shown().size(), 1);
        QVERIFY2(desktop::MessageBox::last().text.contains(QString::fromUtf8(file)), file);
    }
    Catalogue emptied;
    auto wizard = startOn(emptied);
    // A gas.txt emptied after the start also blocks routing and is reported.
    emptied.write("gas.txt", {});
    choose(*wizard, 0, false);
    QCOMPARE(wizard->currentScreen(), &wizard->form1());
    QVERIFY(desktop::MessageBox::last().text.contains(QStringLiteral("gas.txt")));
}

void StartScreenTest::quitEndsTheRun() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    QSignalSpy finished(wizard.get(), &Wizard::finished);
    // An explanation window is opened first, so quitting must close it too.
    QWidget* window = wizard->explanations().open(51);
    QVERIFY(window->isVisible());
    // Command2 is the "Beenden" button on Form1.
    click(&wizard->form1(), QStringLiteral("Command2"));
    // One finished signal, Form1 hidden, and the explanation window both hidden and no longer
    // returned by window(51).
    QCOMPARE(finished.count(), 1);
    QVERIFY(!wizard->form1().isVisible());
    QVERIFY(!window->isVisible());
    QVERIFY(!wizard->explanations().window(51));
}

void StartScreenTest::closeRequestIgnoredWithoutCloseBox() {
    Catalogue catalogue;
    auto wizard = startOn(catalogue);
    choose(*wizard, 3, true);
    QWidget* notice = wizard->form4();
    QVERIFY(notice);
    // close() returns false when the close request is refused, and Form4 stays visible.
    QVERIFY(!notice->close());
    QVERIFY(notice->isVisible());
    QVERIFY(!(notice->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(text(notice, "Text1"),
             QStringLiteral("Sie haben sich für eine Umrüstung entschieden und möchten \n"
                            "als Vergleichsfahrzeug einen Diesel nehmen.\n"
                            "Da eine Umrüstung generell nur bei Benzinmodellen möglich ist, gehen "
                            "Sie bitte zurück und wählen als Vergleich „Benzin“, damit Ihre "
                            "Berechnung korrekt wird.\n"));
    const auto* box = child<QTextEdit>(notice, "Text1");
    // The notice text is centred, and the box has no frame.
    QVERIFY(box->document()->defaultTextOption().alignment() & Qt::AlignHCenter);
    QCOMPARE(box->frameShape(), QFrame::NoFrame);
    // Form1 has the close box and may be closed.
    click(notice, QStringLiteral("Command2(1)"));
    QVERIFY(wizard->form1().windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(wizard->form1().close());
}

// QTEST_MAIN creates the application and runs every private slot in the order declared.
QTEST_MAIN(StartScreenTest)
#include "start_screen_test.moc"
