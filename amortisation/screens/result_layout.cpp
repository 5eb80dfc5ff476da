#include "amortisation/screens/result_layout.h"

namespace amortisation {

namespace {

constexpr int kGasPromptX = 480;
constexpr int kGasValueX = 2520;
constexpr int kOtherPromptX = 5160;
constexpr int kOtherValueX = 7200;
constexpr int kPromptWidth = 2000;
constexpr int kNameWidth = 2400;
constexpr int kEngineWidth = 1500;
constexpr int kNumberWidth = 600;
constexpr int kPriceWidth = 1140;
constexpr int kInputValueX = 2760;
constexpr int kInputPromptWidth = 2200;
constexpr int kInputValueWidth = 1000;
// The conversion's gas column: its consumption units stand at x = 3120.
constexpr int kConversionNumberWidth = 555;

// The heights of the rows of the two vehicle columns.
struct VehicleRows {
    int manufacturer, model, engine, displacement, gasPrice, otherPrice, hGas, liquid;
    int otherConsumptionPrompt;
};

// The vehicle columns of Form3 and Form33: manufacturer, model, engine,
// displacement, price and consumptions of both vehicles.
std::vector<ValueRow> comparisonRows(const VehicleRows& y, const char* consumptionPrompt,
                                     int gasNameWidth) {
    return {
        {"Label2(7)", "Hersteller:", kGasPromptX, y.manufacturer, kPromptWidth, "Text1", kGasValueX,
         y.manufacturer, gasNameWidth, 1, nullptr, "Hersteller des Erdgasfahrzeugs"},
        {"Label2(2)", "Modell:", kGasPromptX, y.model, kPromptWidth, "Text2", kGasValueX, y.model,
         kNameWidth, 2, nullptr, "Modell des Erdgasfahrzeugs"},
        {"Label2(3)", "Motor:", kGasPromptX, y.engine, kPromptWidth, "Text3", kGasValueX, y.engine,
         kEngineWidth, 1, nullptr, "Motor des Erdgasfahrzeugs"},
        {"Label2(4)", "Hubraum:", kGasPromptX, y.displacement, kPromptWidth, "Text4", kGasValueX,
         y.displacement, kNumberWidth, 1, "ccm", "Hubraum des Erdgasfahrzeugs in ccm"},
        {"Label2(24)", "Preis:", kGasPromptX, y.gasPrice, kPromptWidth, "Text5", kGasValueX,
         y.gasPrice, kPriceWidth, 1, "€", "Preis des Erdgasfahrzeugs in Euro"},
        {"Label2(5)", "Verbrauch H-Gas:", kGasPromptX, y.hGas, kPromptWidth, "Text6", kGasValueX,
         y.hGas, kNumberWidth, 1, "kg/100 km",
         "Verbrauch H-Gas des Erdgasfahrzeugs in kg je 100 km"},
        {"Labe1", "Verbrauch Benzin:", kGasPromptX, y.liquid, kPromptWidth, "Text7", kGasValueX,
         y.liquid, kNumberWidth, 1, "l/100 km",
         "Verbrauch Benzin des Erdgasfahrzeugs in Liter je 100 km"},
        {"Label2(6)", "Hersteller:", kOtherPromptX, y.manufacturer, kPromptWidth, "Text8",
         kOtherValueX, y.manufacturer, kNameWidth, 1, nullptr,
         "Hersteller des Vergleichsfahrzeugs"},
        {"Label2(8)", "Modell:", kOtherPromptX, y.model, kPromptWidth, "Text9", kOtherValueX,
         y.model, kNameWidth, 2, nullptr, "Modell des Vergleichsfahrzeugs"},
        {"Label2(9)", "Motor:", kOtherPromptX, y.engine, kPromptWidth, "Text10", kOtherValueX,
         y.engine, kEngineWidth, 1, nullptr, "Motor des Vergleichsfahrzeugs"},
        {"Label2(10)", "Hubraum:", kOtherPromptX, y.displacement, kPromptWidth, "Text11",
         kOtherValueX, y.displacement, kNumberWidth, 1, "ccm",
         "Hubraum des Vergleichsfahrzeugs in ccm"},
        {"Label2(27)", "Preis:", kOtherPromptX, y.otherPrice, kPromptWidth, "Text12", kOtherValueX,
         y.otherPrice, kPriceWidth, 1, "€", "Preis des Vergleichsfahrzeugs in Euro"},
        {"Label3", consumptionPrompt, kOtherPromptX, y.otherConsumptionPrompt, kPromptWidth,
         "Text13", kOtherValueX, y.liquid, kNumberWidth, 1, "l/100 km",
         "Verbrauch des Vergleichsfahrzeugs in Liter je 100 km"},
    };
}

// "Ihre Eingaben:": mileage, fuel and the two fuel prices, each price's value
// on the second line of its two-line prompt.
std::vector<ValueRow> inputRows(int mileage, int fuel, int gasPrompt, int gasValue, int otherPrompt,
                                int otherValue) {
    return {
        {"Label2(12)", "Kilometerleistung:", kGasPromptX, mileage, kInputPromptWidth, "Text14",
         kInputValueX, mileage, kInputValueWidth, 1, "km / Jahr",
         "Kilometerleistung in km je Jahr"},
        {"Label2(13)", "Kraftstoff:", kGasPromptX, fuel, kInputPromptWidth, "Text15", kInputValueX,
         fuel, kInputValueWidth, 1, nullptr, "Kraftstoff des Erdgasfahrzeugs"},
        {"Label2(14)", "Kraftstoffpreis Erdgasfahrzeug:", kGasPromptX, gasPrompt, kInputPromptWidth,
         "Text16", kInputValueX, gasValue, kInputValueWidth, 1, "€",
         "Kraftstoffpreis Erdgasfahrzeug in Euro"},
        {"Label2(15)", "Kraftstoffpreis Vergleichsfahrzeug:", kGasPromptX, otherPrompt,
         kInputPromptWidth, "Text17", kInputValueX, otherValue, kInputValueWidth, 1, "€",
         "Kraftstoffpreis Vergleichsfahrzeug in Euro"},
    };
}

std::vector<ValueRow> operator+(std::vector<ValueRow> a, const std::vector<ValueRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<HeadingPlace> headingsAt(int vehiclesY, int inputsY) {
    return {{"Label2(1)", "Das ausgewählte Erdgasfahrzeug:", kGasPromptX, vehiclesY},
            {"Label2(0)", "Das Vergleichsfahrzeug:", kOtherPromptX, vehiclesY},
            {"Label2(11)", "Ihre Eingaben:", kGasPromptX, inputsY}};
}

} // namespace

const ResultLayout& form3Layout() {
    static const ResultLayout layout{
        "Form3",
        ResultKind::Petrol,
        9975,
        11040,
        6135,
        headingsAt(960, 4200),
        comparisonRows({1320, 1680, 2280, 2640, 3000, 3000, 3360, 3720, 3480},
                       "Verbrauch Benzin:", kNameWidth) +
            inputRows(4560, 4920, 5280, 5400, 5880, 6120),
        ResultBoxLayout{5160,  4080,  4335, 2775,
                        5400,  4200,  2175, 855,
                        7320,  4440,  5040, ResultPlace{6240, 5520, 840, "Label21", "€", 7080},
                        5880,  3900,  480,  ResultPlace{6720, 6360, 720, "Label20", "kg", 7440},
                        false, false, 0,    ResultPlace{}},
        LinkLayout{"Jetzt mit einem Diesel vergleichen", 480, 6600, 3615, "Image4", 4200, 6600},
        6960,
        "Verbrauch Benzin",
        "Kosten Benzinmodell",
        8280,
        1215,
        {{"Image1(0)", "Vergleichsfahrzeug", 8880, 3720, 60},
         {"Image2(1)", "CO2 Reduzierung", 8880, 6360, 61},
         {"Image3(2)", "Amortisationsrechnung", 7440, 7035, 62}},
        10560};
    return layout;
}

const ResultLayout& form33Layout() {
    static const ResultLayout layout{
        "Form33",
        ResultKind::Diesel,
        9975,
        11040,
        6135,
        headingsAt(960, 4080),
        comparisonRows({1440, 1800, 2400, 2760, 3075, 3120, 3360, 3720, 3480},
                       "Verbrauch Diesel:", 2295) +
            inputRows(4440, 4800, 5160, 5280, 5760, 6000),
        ResultBoxLayout{
            5160,  4080, 4335, 2775,
            5400,  4200, 1815, 735,
            7320,  4440, 4920, ResultPlace{6240, 5400, 840, "Label21", "€", 7080},
            5640,  3015, 855,  ResultPlace{7800, 5880, 720, "Label20", "kg", 8520},
            false, true, 6240, ResultPlace{6720, 6480, 960, "Label2(56)", "€/Jahr", 7680}},
        LinkLayout{"Jetzt mit einem Benziner vergleichen", 480, 6480, 3615, "Image5", 4320, 6480},
        6960,
        "Verbrauch Diesel",
        "Kosten Dieselmodell",
        8160,
        1095,
        {{"Image1(0)", "Vergleichsfahrzeug", 8880, 3480, 60},
         {"Image4", "", 8880, 5760, 61},
         {"Image3(0)", "Amortisationsrechnung", 7320, 7080, 62},
         {"Image2(0)", "", 8880, 6480, 63}},
        10560};
    return layout;
}

const ResultLayout& form333Layout() {
    static const ResultLayout layout{
        "Form333",
        ResultKind::Conversion,
        9990,
        10245,
        5295,
        headingsAt(1080, 3360),
        std::vector<ValueRow>{
            {"Label2(7)", "Hersteller:", kGasPromptX, 1440, kPromptWidth, "Text1", kGasValueX, 1440,
             kNameWidth, 1, nullptr, "Hersteller des umgerüsteten Fahrzeugs"},
            {"Label2(3)", "Motor:", kGasPromptX, 1800, kPromptWidth, "Text3", kGasValueX, 1800,
             kEngineWidth, 1, nullptr, "Motor nach der Umrüstung"},
            {"Label2(5)", "Verbrauch H-Gas:", kGasPromptX, 2160, kPromptWidth, "Text6", kGasValueX,
             2160, kConversionNumberWidth, 1, "kg/100 km",
             "Verbrauch H-Gas nach der Umrüstung in kg je 100 km"},
            {"Labe1", "Verbrauch Benzin:", kGasPromptX, 2520, kPromptWidth, "Text7", kGasValueX,
             2520, kConversionNumberWidth, 1, "l/100 km",
             "Verbrauch Benzin nach der Umrüstung in Liter je 100 km"},
            {"Label2(6)", "Hersteller:", kOtherPromptX, 1440, kPromptWidth, "Text8", kOtherValueX,
             1440, kNameWidth, 1, nullptr, "Hersteller des Vergleichsfahrzeugs"},
            {"Label2(9)", "Motor:", kOtherPromptX, 1800, kPromptWidth, "Text10", kOtherValueX, 1800,
             kEngineWidth, 1, nullptr, "Motor des Vergleichsfahrzeugs"},
            {"Label2(10)", "Hubraum:", kOtherPromptX, 2160, kPromptWidth, "Text11", kOtherValueX,
             2160, kNumberWidth, 1, "ccm", "Hubraum des Vergleichsfahrzeugs in ccm"},
            {"Label2(27)", "Preis:", kOtherPromptX, 2475, kPromptWidth, "Text12", kOtherValueX,
             2475, kPriceWidth, 1, "€", "Umrüstkosten in Euro"},
            {"Label3", "Verbrauch Benzin:", kOtherPromptX, 2760, kPromptWidth, "Text13",
             kOtherValueX, 3000, kNumberWidth, 1, "l/100 km",
             "Verbrauch Benzin vor der Umrüstung in Liter je 100 km"},
        } + inputRows(3720, 4080, 4440, 4680, 5040, 5280),
        // Label15 sits 120 lower than on the other screens: the payback
        // sentence takes three lines and would touch it.
        ResultBoxLayout{5160, 3360,  4335, 2535,
                        5400, 3480,  2175, 855,
                        7320, 3720,  4200, ResultPlace{6240, 4560, 840, "Label21", "€", 7080},
                        4920, 3900,  480,  ResultPlace{6720, 5400, 720, "Label20", "kg", 7440},
                        true, false, 0,    ResultPlace{}},
        LinkLayout{nullptr, 0, 0, 0, nullptr, 0, 0},
        6120,
        "Verbrauch Benzin",
        "Kosten Benzinmodell",
        8280,
        1215,
        {{"Image2(1)", "CO2 Reduzierung", 8640, 5280, 61},
         {"Image3(2)", "Amortisationsrechnung", 7440, 6195, 62}},
        9720};
    return layout;
}

const ResultLayout& resultLayout(ResultKind kind) {
    switch (kind) {
    case ResultKind::Petrol:
        return form3Layout();
    case ResultKind::Diesel:
        return form33Layout();
    case ResultKind::Conversion:
        break;
    }
    return form333Layout();
}

} // namespace amortisation
