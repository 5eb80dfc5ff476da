// The three result screens as laid out: every fixed text, field, frame, icon
// and button by its name at its place (units of 1/1440 inch, one pixel of
// slack for the text lines set a little lower to match the fields), the help
// icons with their tooltips and explanation windows, the window itself, the
// red results and the read-only fields.

#include "support/result_catalogue.h"

#include "amortisation/screens/explanation_windows.h"
#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <vector>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// A control at (x, y); a size of 0 and a null text are not checked.
struct Place {
    // Object name looked up with child(); for unit labels it takes forms such as "Unit(Text6)",
    // and failure messages put the screen's name before it.
    QString name;
    // Expected left edge in units of 1/1440 inch. It is converted with look::px and compared with
    // the widget's geometry(), which Qt gives relative to the parent widget; near() allows one
    // pixel either way.
    int x;
    int y;
    // Expected shown text in UTF-8, compared with text(window, name). nullptr leaves the text
    // unchecked, as for fields whose content depends on the example.
    const char* text = nullptr;
    // 0 leaves the size unchecked, as for most places; frames, buttons, the payback sentence and a
    // few fields and labels carry one.
    int width = 0;
    int height = 0;
};

// A help icon expected on a screen. The tooltip must match exactly, so an empty string demands an
// empty tooltip. window is the number of the explanation window a click must open, inside
// ExplanationWindows::kFirst to kLast.
struct Icon {
    const char* name;
    const char* tooltip;
    int window;
};

// One result screen to check. name must equal the opened window's objectName, and position and
// diesel are what open() passes to openResult. width and height are the window size in units, and
// red names the widgets whose text must be look::kRed.
struct Screen {
    const char* name;
    int position;
    bool diesel;
    int width;
    int height;
    std::vector<Place> places;
    std::vector<Icon> icons;
    std::vector<QString> red;
};

// Expected as the text of Label1(0) in every head and also as each result window's title.
const char* const kCaption =
    "Kalvaro – Betriebskosten- und Amortisationsrechner für Erdgasfahrzeuge";

// Head, column heads, row heads, the 25 cells and the foot of a screen whose
// table frame starts at `top` and whose foot line is at `foot`: the table's
// rows 420 units apart, the four buttons in one row beside the foot lines.
std::vector<Place> headTableAndFoot(int top, int foot, const char* otherQuantity,
                                    const char* otherCost) {
    std::vector<Place> places{
        {"Picture1", 240, 0},
        {"Label1(0)", 2520, 0, kCaption},
        {"Shape3", 240, top, nullptr, 9495, 3165},
        {"Label2(17)", 2520, top + 90, "Amortisationsrechnung für die ersten fünf Jahre"},
        {"Label4", 1800, top + 420, "Verbrauch Erdgas"},
        {"Label5", 3240, top + 420, "Kosten Erdgasfahrzeug"},
        {"Label6", 5160, top + 420, otherQuantity},
        {"Label8", 6720, top + 420, otherCost},
        {"Label9", 8280, top + 420, "Gesamtkosten\u00ADbilanz"},
        {"Label40", 240, foot},
        {"Label7", 240, foot + 240},
        {"Label18", 1560, foot + 240, "(Alle Angaben ohne Gewähr)"},
        {"Command3", 4065, foot, "Grafik", 870, 375},
        {"Command4", 5025, foot, "PDF speichern", 1620, 375},
        {"Command1", 6735, foot, "Neu berechnen", 1695, 375},
        {"Command2", 8520, foot, "Drucken", 1095, 375},
    };
    // Each name is paired with its year by row index, not by number order, so the list order
    // decides where each label is expected.
    const char* rowHeads[][2] = {{"Label10", "1. Jahr"},
                                 {"Label12", "2. Jahr"},
                                 {"Label11", "3. Jahr"},
                                 {"Label14", "4. Jahr"},
                                 {"Label13", "5. Jahr"}};
    // The same x values as the five column heads, so each cell is checked to stand under its head.
    const int columns[] = {1800, 3240, 5160, 6720, 8280};
    for (int row = 0; row < 5; ++row) {
        // Row 0 lies 1080 below the frame's top and each later row 420 lower. For Form3's top of
        // 6750 that is 7830 for the first year and 7830 + 4 × 420 = 9510 for the fifth.
        const int y = top + 1080 + 420 * row;
        places.push_back({rowHeads[row][0], 360, y, rowHeads[row][1]});
        for (int col = 0; col < 5; ++col) {
            // Cells are named Text, then the row plus 2, then the column plus 1: the first year's
            // first cell is Text21, the fifth year's balance Text65.
            places.push_back(
                {QStringLiteral("Text%1%2").arg(row + 2).arg(col + 1), columns[col], y});
        }
    }
    return places;
}

// Joins two place lists. The left one is taken by value, so it can be appended to and returned
// without touching the caller's vector; duplicate names are kept and each is checked.
std::vector<Place> operator+(std::vector<Place> a, const std::vector<Place>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every red result: the balances, the payback year, the fuel saving, the CO2
// figure and, on Form33, the tax saving.
std::vector<QString> redResults(bool tax) {
    // The fixed part. Label21 and Label20 are the unit labels that longRedFiguresStayOnOneLine in
    // the screens test expects to the right of Text82 and Text83.
    std::vector<QString> red{"Text81", "Text82", "Label21", "Text83", "Label20"};
    for (int row = 2; row <= 6; ++row) {
        // The balance column: 10 * row + 5 gives Text25, Text35 up to Text65, the fifth cell of
        // each year row built in headTableAndFoot.
        red.push_back(QStringLiteral("Text%1").arg(10 * row + 5));
    }
    if (tax) {
        // Only Form33 passes true: its tax saving field and the "€/Jahr" label beside it.
        red.insert(red.end(), {"Text84", "Label2(56)"});
    }
    return red;
}

// The payback sentence is a Tab stop: its focus frame stands two pixels
// (30 units) around its text.
Place paybackSentence(int x, int y, int width, int height) {
    // Worked: paybackSentence(5400, 3990, 3900, 480) expects Label17 at (5370, 3960), 3960 wide
    // and 540 high.
    return {"Label17", x - 30, y - 30, nullptr, width + 60, height + 60};
}

// The two vehicle columns of Form3 and Form33, rows 330 units apart; the
// comparison's consumption prompt and its help icon differ.
std::vector<Place> vehicleColumns(int gasMakerWidth, const char* consumptionPrompt, int iconY) {
    // The gas vehicle's labels stand at x 480 with fields at 2520, and the comparison vehicle's at
    // 5160 with fields at 7200. Only Text1 has a checked width: 2400 on Form3 and 2295 on Form33.
    // Image1(0) stands at iconY, level with Text13 on Form3 (3510) and with the Label3 prompt on
    // Form33 (3270).
    return {
        {"Label2(1)", 480, 960, "Das ausgewählte Erdgasfahrzeug:"},
        {"Label2(0)", 5160, 960, "Das Vergleichsfahrzeug:"},
        {"Label2(7)", 480, 1290, "Hersteller:"},
        {"Text1", 2520, 1290, nullptr, gasMakerWidth},
        {"Label2(2)", 480, 1620, "Modell:"},
        {"Text2", 2520, 1620},
        {"Label2(3)", 480, 2190, "Motor:"},
        {"Text3", 2520, 2190},
        {"Label2(4)", 480, 2520, "Hubraum:"},
        {"Text4", 2520, 2520},
        {"Label2(24)", 480, 2850, "Preis:"},
        {"Text5", 2520, 2850},
        {"Label2(5)", 480, 3180, "Verbrauch H-Gas:"},
        {"Text6", 2520, 3180},
        {"Labe1", 480, 3510, "Verbrauch Benzin:"},
        {"Text7", 2520, 3510},
        {"Label2(6)", 5160, 1290, "Hersteller:"},
        {"Text8", 7200, 1290},
        {"Label2(8)", 5160, 1620, "Modell:"},
        {"Text9", 7200, 1620},
        {"Label2(9)", 5160, 2190, "Motor:"},
        {"Text10", 7200, 2190},
        {"Label2(10)", 5160, 2520, "Hubraum:"},
        {"Text11", 7200, 2520},
        {"Label2(27)", 5160, 2850, "Preis:"},
        {"Text12", 7200, 2850},
        {"Label3", 5160, 3270, consumptionPrompt},
        {"Text13", 7200, 3510},
        {"Image1(0)", 8880, iconY},
    };
}

// Where the screens stand: as first drawn, but the vehicle rows of Form3 and
// Form33 330 units apart and everything below them 210 higher, the table's
// rows 420 apart and the four buttons in one row, so that each screen, title
// bar included, fits a 768-pixel-high screen.
std::vector<Screen> screens() {
    // Petrol comparison for the vehicle at kZafira, 9975 by 10470 units. Its own list adds the
    // inputs block, the result frame Shape2 and the link Label99 with its icon Image4 to the
    // shared head, table, foot and vehicle columns.
    Screen form3{
        "Form3",
        kZafira,
        false,
        9975,
        10470,
        headTableAndFoot(6750, 10020, "Verbrauch Benzin", "Kosten Benzinmodell") +
            vehicleColumns(2400, "Verbrauch Benzin:", 3510) +
            std::vector<Place>{
                {"Shape1", 240, 840, nullptr, 9495, 5925},
                {"Label2(11)", 480, 3990, "Ihre Eingaben:"},
                {"Label2(12)", 480, 4350, "Kilometerleistung:"},
                {"Text14", 2760, 4350},
                {"Label2(13)", 480, 4710, "Kraftstoff:"},
                {"Text15", 2760, 4710},
                {"Label2(14)", 480, 5070, "Kraftstoffpreis Erdgasfahrzeug:"},
                {"Text16", 2760, 5190},
                {"Label2(15)", 480, 5670, "Kraftstoffpreis Vergleichsfahrzeug:"},
                {"Text17", 2760, 5910},
                {"Shape2", 5160, 3870, nullptr, 4335, 2775},
                paybackSentence(5400, 3990, 3900, 480),
                {"Label15", 5400, 4830, "Ihre jährliche Kraftstoff-Ersparnis beträgt"},
                {"Text82", 6240, 5310},
                {"Label16", 5400, 5670, "Ihre jährlichen CO2-Emissionen reduzieren sich um etwa"},
                {"Text83", 6720, 6150},
                {"Image2(1)", 8880, 6150},
                {"Label99", 480, 6390, "Jetzt mit einem Diesel vergleichen"},
                {"Image4", 4200, 6390},
                {"Image3(2)", 7440, 6825},
            },
        {{"Image1(0)", "Vergleichsfahrzeug", 60},
         {"Image2(1)", "CO2-Reduzierung", 61},
         {"Image3(2)", "Amortisationsrechnung", 62},
         {"Image4", "", 64}},
        redResults(false)};

    // Every balance in its column, the fifth as the four above it.
    std::vector<Place> dieselTable =
        headTableAndFoot(6750, 10020, "Verbrauch Diesel", "Kosten Dieselmodell");
    // Diesel comparison of the same vehicle at the same size. Unlike Form3 it places Label20 "kg"
    // and the tax saving with its icon Image2(0), and its inputs block sits 120 units higher
    // (Label2(11) at 3870 against 3990). Here Image4 is the CO2 help icon for window 61, and
    // Image5 is the link icon.
    Screen form33{
        "Form33",
        kZafira,
        true,
        9975,
        10470,
        dieselTable + vehicleColumns(2295, "Verbrauch Diesel:", 3270) +
            std::vector<Place>{
                {"Shape1", 240, 840, nullptr, 9495, 5925},
                {"Label2(11)", 480, 3870, "Ihre Eingaben:"},
                {"Label2(12)", 480, 4230, "Kilometerleistung:"},
                {"Text14", 2760, 4230},
                {"Label2(13)", 480, 4590, "Kraftstoff:"},
                {"Text15", 2760, 4590},
                {"Label2(14)", 480, 4950, "Kraftstoffpreis Erdgasfahrzeug:"},
                {"Text16", 2760, 5070},
                {"Label2(15)", 480, 5550, "Kraftstoffpreis Vergleichsfahrzeug:"},
                {"Text17", 2760, 5790},
                {"Shape2", 5160, 3870, nullptr, 4335, 2775},
                paybackSentence(5400, 3990, 3900, 480),
                {"Label15", 5400, 4710, "Ihre jährliche Kraftstoff-Ersparnis beträgt"},
                {"Text82", 6240, 5190},
                {"Label16", 5400, 5430, "Ihre jährlichen CO2-Emissionen reduzieren sich um etwa",
                 3015, 855},
                {"Text83", 7800, 5670},
                {"Label20", 8520, 5670, "kg"},
                {"Image4", 8880, 5550},
                {"Label19", 5400, 6030, "Ihre Kfz-Steuerersparnis beträgt etwa", 3015, 495},
                {"Text84", 6720, 6270},
                {"Label2(56)", 7680, 6270, "€/Jahr"},
                {"Image2(0)", 8880, 6270},
                {"Label99", 480, 6270, "Jetzt mit einem Benziner vergleichen"},
                {"Image5", 4320, 6270},
                {"Image3(0)", 7320, 6825},
            },
        {{"Image1(0)", "Vergleichsfahrzeug", 60},
         {"Image4", "", 61},
         {"Image3(0)", "Amortisationsrechnung", 62},
         {"Image2(0)", "", 63},
         {"Image5", "", 64}},
        redResults(true)};

    // The conversion screen has no model or price rows and no link, so everything from the table
    // down sits 630 units higher than on the other two. That gives top 6120 against 6750, foot
    // 9390 against 10020 and height 9840 against 10470. Text6 and Text7 get unit labels of their
    // own.
    Screen form333{
        "Form333",
        kConversion,
        false,
        9990,
        9840,
        headTableAndFoot(6120, 9390, "Verbrauch Benzin", "Kosten Benzinmodell") +
            std::vector<Place>{
                {"Shape1", 240, 840, nullptr, 9495, 5295},
                {"Label2(1)", 480, 1080, "Das ausgewählte Erdgasfahrzeug:"},
                {"Label2(0)", 5160, 1080, "Das Vergleichsfahrzeug:"},
                {"Label2(7)", 480, 1440, "Fahrzeug:"},
                {"Text1", 2520, 1440},
                {"Label2(3)", 480, 1800, "Motor:"},
                {"Text3", 2520, 1800},
                {"Label2(5)", 480, 2160, "Verbrauch H-Gas:"},
                {"Text6", 2520, 2160},
                {"Unit(Text6)", 3120, 2160, "kg/100 km"},
                {"Labe1", 480, 2520, "Verbrauch Benzin:"},
                {"Text7", 2520, 2520},
                {"Unit(Text7)", 3120, 2520, "l/100 km"},
                {"Label2(6)", 5160, 1440, "Fahrzeug:"},
                {"Text8", 7200, 1440},
                {"Label2(9)", 5160, 1800, "Motor:"},
                {"Text10", 7200, 1800},
                {"Label2(10)", 5160, 2160, "Hubraum:"},
                {"Text11", 7200, 2160},
                {"Label2(27)", 5160, 2475, "Umrüstkosten:"},
                {"Text12", 7200, 2475},
                {"Label3", 5160, 2760, "Verbrauch Benzin:"},
                {"Text13", 7200, 3000},
                {"Label2(11)", 480, 3360, "Ihre Eingaben:"},
                {"Label2(12)", 480, 3720, "Kilometerleistung:"},
                {"Text14", 2760, 3720},
                {"Label2(13)", 480, 4080, "Kraftstoff:"},
                {"Text15", 2760, 4080},
                {"Label2(14)", 480, 4440, "Kraftstoffpreis Erdgasfahrzeug:"},
                {"Text16", 2760, 4680},
                {"Label2(15)", 480, 5040, "Kraftstoffpreis Vergleichsfahrzeug:"},
                {"Text17", 2760, 5280},
                {"Shape2", 5160, 3360, nullptr, 4335, 2535},
                paybackSentence(5400, 3480, 3900, 480),
                {"Label15", 5400, 4080, "Ihre jährliche Kraftstoff-Ersparnis beträgt"},
                {"Text82", 6240, 4560},
                {"Label16", 5400, 4920, "Ihre jährlichen CO2-Emissionen reduzieren sich um etwa"},
                {"Text83", 6720, 5400},
                {"Image2(1)", 8640, 5280},
                {"Image3(2)", 7440, 6195},
            },
        {{"Image2(1)", "CO2-Reduzierung", 61}, {"Image3(2)", "Amortisationsrechnung", 62}},
        redResults(false)};
    // Form333 must stay last, because noLinkOnTheConversionScreen opens screens().back().
    return {form3, form33, form333};
}

// True when the actual pixels lie within one pixel, either way, of the units converted by
// look::px.
bool near(int actual, int units) {
    return std::abs(actual - look::px(units)) <= 1;
}

} // namespace

// Checks the three result screens against screens(). QtTest runs init before and cleanup after
// each private slot, so each check starts on a fresh wizard.
class ResultLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void eachControlAtItsPlace();
    void helpIconsOpenTheirWindows();
    void windowFieldsAndColours();
    void noLinkOnTheConversionScreen();

  private:
    // Brings the wizard to the given screen. It returns nullptr after a warning when no screen or
    // a different one opened.
    QWidget* open(const Screen& screen);

    // Reset after wizard_ in cleanup, so the wizard is dropped before the catalogue it was started
    // on.
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<Wizard> wizard_;
};

// Writes the worked examples into a new catalogue and starts the wizard on it; QVERIFY ends the
// test function if the start failed.
void ResultLayoutTest::init() {
    catalogue_ = std::make_unique<Catalogue>();
    writeWorkedExamples(*catalogue_);
    wizard_ = startOn(*catalogue_);
    QVERIFY(wizard_);
}

void ResultLayoutTest::cleanup() {
    wizard_.reset();
    catalogue_.reset();
}

QWidget* ResultLayoutTest::open(const Screen& screen) {
    // The checks loop over all three screens on one wizard, so a result screen from the previous
    // turn may still be up. Command1 ("Neu berechnen") leaves it for the start screen before the
    // next one is opened.
    if (QWidget* current = wizard_->resultScreen()) {
        click(current, "Command1");
    }
    QWidget* result = openResult(*wizard_, screen.position, screen.diesel);
    // The object name catches a petrol/diesel mix-up: asking for Form33 and getting Form3 counts
    // as not opened.
    if (result == nullptr || result->objectName() != QString::fromUtf8(screen.name)) {
        qWarning("%s did not open", screen.name);
        return nullptr;
    }
    return result;
}

// For each place, the widget must exist and stand within a pixel of its x and y. It must also
// match its width, height and text where these are given. On a wrong position, the message prints
// the pixel position found.
void ResultLayoutTest::eachControlAtItsPlace() {
    for (const Screen& screen : screens()) {
        QWidget* window = open(screen);
        QVERIFY(window);
        for (const Place& place : screen.places) {
            const QString where = QStringLiteral("%1 %2").arg(screen.name, place.name);
            const auto* widget = child<QWidget>(window, place.name);
            QVERIFY2(widget, qPrintable(where + " missing"));
            const QRect area = widget->geometry();
            QVERIFY2(
                near(area.x(), place.x) && near(area.y(), place.y),
                qPrintable(
                    QStringLiteral("%1 at (%2, %3) px").arg(where).arg(area.x()).arg(area.y())));
            if (place.width != 0) {
                QVERIFY2(near(area.width(), place.width), qPrintable(where + " width"));
            }
            if (place.height != 0) {
                QVERIFY2(near(area.height(), place.height), qPrintable(where + " height"));
            }
            if (place.text != nullptr) {
                QCOMPARE(text(window, place.name), QString::fromUtf8(place.text));
            }
        }
    }
}

void ResultLayoutTest::helpIconsOpenTheirWindows() {
    for (const Screen& screen : screens()) {
        QWidget* window = open(screen);
        QVERIFY(window);
        // Comparing the count makes an icon the list does not name fail as well.
        QCOMPARE(window->findChildren<HelpIcon*>().size(), qsizetype(screen.icons.size()));
        for (const Icon& icon : screen.icons) {
            const QString where = QStringLiteral("%1 %2").arg(screen.name, icon.name);
            auto* picture = child<HelpIcon>(window, icon.name);
            QVERIFY2(picture, qPrintable(where));
            QCOMPARE(picture->toolTip(), QString::fromUtf8(icon.tooltip));
            QCOMPARE(picture->size(), QSize(HelpIcon::kSize, HelpIcon::kSize));
            // Closes the window opened for the previous icon. Without this, that window would
            // still count as open and break the check that only the clicked icon's window is open.
            wizard_->explanations().closeAll();
            QTest::mouseClick(picture, Qt::LeftButton);
            for (int number = ExplanationWindows::kFirst; number <= ExplanationWindows::kLast;
                 ++number) {
                // Each window number in range must be open exactly when it is the icon's own. Any
                // other open window fails with its number in the message.
                QVERIFY2((wizard_->explanations().window(number) != nullptr) ==
                             (number == icon.window),
                         qPrintable(where + QStringLiteral(" and Form%1").arg(number)));
            }
            // The result screen stays as it was.
            QCOMPARE(wizard_->resultScreen(), window);
            QVERIFY(window->isVisible());
        }
    }
}

// For each screen, checks the caption as title and a fixed size with neither close nor maximise
// button. It also checks the title and disclaimer fonts, read-only frameless text fields, the red
// results and the underlined dark blue link where there is one.
void ResultLayoutTest::windowFieldsAndColours() {
    for (const Screen& screen : screens()) {
        QWidget* window = open(screen);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString::fromUtf8(kCaption));
        // The size is compared exactly in pixels, without near()'s slack.
        QCOMPARE(window->size(), QSize(look::px(screen.width), look::px(screen.height)));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(child<QWidget>(window, "Label1(0)")->font(), look::titleFont());
        QCOMPARE(child<QWidget>(window, "Label18")->font(), look::disclaimerFont());

        for (QTextEdit* field : window->findChildren<QTextEdit*>()) {
            QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
            QCOMPARE(field->frameShape(), QFrame::NoFrame);
        }
        for (const QString& name : screen.red) {
            const auto* widget = child<QWidget>(window, name);
            QVERIFY2(widget, qPrintable(name));
            // A QTextEdit draws its text in the Text role and a label in WindowText, so the colour
            // is read from the role the widget uses.
            const QPalette::ColorRole role =
                qobject_cast<const QTextEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
            QVERIFY2(widget->palette().color(role) == look::kRed,
                     qPrintable(QStringLiteral("%1 %2 not red").arg(screen.name, name)));
        }
        // Form333 has no Label99, so this block is skipped there.
        if (auto* link = child<QLabel>(window, "Label99")) {
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), look::kDarkBlue);
        }
    }
}

// Relies on screens() listing Form333 last. The link, the tax field Text84, the model field Text2
// and the price field Text5 must not exist at all, not merely be hidden.
void ResultLayoutTest::noLinkOnTheConversionScreen() {
    QWidget* window = open(screens().back());
    QVERIFY(window);
    QVERIFY(!child<QWidget>(window, "Label99"));
    QVERIFY(!child<QWidget>(window, "Text84"));
    QVERIFY(!child<QWidget>(window, "Text2"));
    QVERIFY(!child<QWidget>(window, "Text5"));
}

// Creates the application object the widgets need and runs each private slot with init and cleanup
// around it.
QTEST_MAIN(ResultLayoutTest)
#include "result_layout_test.moc"
