/*
 * Builds the wizard's first screen. It holds a vehicle list filled from catalogue entries, two
 * radio options pairing each comparison fuel with its button (the first one checked), a fixed line
 * naming the gas type, and three help icons that open explanation windows 51, 52 and 53. Its three
 * buttons pass quitting, the all-vehicle ranking and moving on to the WizardPort. setVehicleList
 * later swaps the list's entries, and option() finds the button for a given comparison. Positions
 * and sizes are given in the units of look::rect.
 */
#include "amortisation/screens/form1.h"

#include "amortisation/screens/help_icon.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard_port.h"

#include "desktop/accessibility.h"
#include "desktop/catalogue_list_model.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace amortisation {

namespace {

constexpr int kWidth = 10530;
constexpr int kHeight = 5760;
constexpr int kPromptX = 840;
constexpr int kIconX = 9480;
// About as many average characters as the list's fixed width holds.
constexpr int kListCharacters = 60;

// Every option button gets the same size, 1800 × 300; only its position and text differ.
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& text, int x,
                           int y) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setFont(look::promptFont());
    look::setColours(button, Qt::black);
    button->setGeometry(look::rect(x, y, 1800, 300));
    return button;
}

} // namespace

Form1::Form1(WizardPort& wizard, const std::vector<std::string>& entries)
    : WizardScreen(QStringLiteral("Form1"), kWidth, kHeight, CloseBox::Yes) {
    addHead(QStringLiteral("Label1(1)"), 480, 3000);
    look::amberFrame(this, QStringLiteral("Shape1"), look::rect(360, 960, 9855, 3960));
    ExplanationWindows& windows = wizard.explanations();

    // Its place is fixed: a name longer than the list is cut with "…" and
    // shown whole as a tooltip.
    combo1_ = new desktop::NameList(this, QStringLiteral("Combo1"), kListCharacters);
    combo1_->setEditable(false);
    combo1_->setFont(look::promptFont());
    // The entries stay catalogue bytes; only those on screen become texts.
    vehicles_ = new desktop::CatalogueListModel(combo1_);
    vehicles_->setEntries(entries);
    combo1_->setModel(vehicles_);
    // Selects the first vehicle at the start; setVehicleList can select another one later.
    combo1_->setCurrentIndex(0);
    combo1_->setGeometry(look::rect(kPromptX, 1560, 8400, 345));
    look::prompt(this, QStringLiteral("Label1(0)"),
                 QStringLiteral("Bitte wählen Sie ein Erdgasfahrzeug aus:"),
                 look::rect(kPromptX, 1200, 8400, 300), combo1_);
    // Opens explanation window 51 beside this icon. The other two icons open windows 52 and 53.
    auto* vehicleHelp = helpIcon(this, QStringLiteral("Image1(0)"),
                                 QStringLiteral("Fahrzeugauswahl"), kIconX, 1620, 51, windows);

    // The comparison fuels side by side; the first is set at the start.
    const struct {
        catalogue::Comparison comparison;
        const char* name;
        const char* caption;
        int x;
    } offered[] = {{catalogue::Comparison::Petrol, "Option1", "Benzin", kPromptX},
                   {catalogue::Comparison::Diesel, "Option2", "Diesel", 2880}};
    for (const auto& choice : offered) {
        options_.emplace_back(choice.comparison,
                              optionButton(this, QString::fromUtf8(choice.name),
                                           QString::fromUtf8(choice.caption), choice.x, 2520));
    }
    // front() is safe here because the loop above always adds the two offered fuels.
    QRadioButton* first = options_.front().second;
    first->setChecked(true);
    QLabel* fuelPrompt =
        look::prompt(this, QStringLiteral("Label2(1)"),
                     QStringLiteral("Wollen Sie mit einem Benziner oder einem Diesel vergleichen?"),
                     look::rect(kPromptX, 2160, 8400, 300), first);
    // A screen reader names each option by its fuel, labelled by the question.
    for (const auto& [comparison, button] : options_) {
        button->setAccessibleName(button->text());
        // Connects each option to the question label, so that a screen reader names the fuel
        // together with the question.
        desktop::setOptionQuestion(button, fuelPrompt);
    }
    auto* fuelHelp = helpIcon(this, QStringLiteral("Image2(1)"),
                              QStringLiteral("Vergleichskraftstoff"), kIconX, 2535, 52, windows);

    look::label(this, QStringLiteral("Label3(0)"),
                QStringLiteral("Welche Erdgassorte ist in Ihrer Region überwiegend erhältlich?"),
                look::rect(kPromptX, 3120, 8400, 300));
    look::label(this, QStringLiteral("Label6"), QStringLiteral("H-Gas"), kPromptX, 3480,
                look::promptFont(), Qt::black);
    look::label(this, QStringLiteral("Label5"),
                QStringLiteral("(in Süddeutschland ist H-Gas erhältlich)"), 2040, 3480,
                look::arial(9.75, false), Qt::black);
    auto* gasHelp = helpIcon(this, QStringLiteral("Image3(0)"), QStringLiteral("Erdgastyp"), kIconX,
                             3465, 53, windows);

    QPushButton* quit = look::button(this, QStringLiteral("Command2"), QStringLiteral("Beenden"),
                                     look::rect(kPromptX, 4200, 1695, 375));
    QPushButton* next =
        look::button(this, QStringLiteral("Command1"), QStringLiteral(">>>>>>> weiter"),
                     look::rect(8280, 4200, 1695, 375));
    // Read without the arrows, which only draw the way on.
    next->setAccessibleName(QStringLiteral("weiter"));
    // Every vehicle at once, for the user's own figures, in a window of its own.
    QPushButton* ranking = look::button(this, QStringLiteral("Command3"),
                                        QStringLiteral("Alle Fahrzeuge vergleichen …"),
                                        look::rect(3240, 4200, 3600, 375));
    ranking->setAccessibleName(QStringLiteral("Alle Fahrzeuge vergleichen"));
    // The lambdas hold the wizard by reference, so the WizardPort must outlive this screen.
    connect(ranking, &QPushButton::clicked, this, [&wizard] { wizard.openRanking(); });
    setDefaultButton(next);
    connect(next, &QPushButton::clicked, this, [&wizard] { wizard.route(); });
    connect(quit, &QPushButton::clicked, this, [&wizard] { wizard.quit(); });

    look::footLines(this, QStringLiteral("Label4"), QStringLiteral("Label7"), 480, 5160, 4200);
    // Tab order runs down the screen (list, help icons, options), then across the buttons from
    // left to right: quit at 840, ranking at 3240, next at 8280.
    QList<QWidget*> tabOrder{combo1_, vehicleHelp};
    for (const auto& [comparison, button] : options_) {
        tabOrder.append(button);
    }
    tabOrder.append({fuelHelp, gasHelp, quit, ranking, next});
    chainTabOrder(tabOrder);
    combo1_->setFocus();
}

// Replaces the entries and selects `current`. The caller decides which vehicle stays selected,
// since the list itself keeps no earlier selection across the swap.
void Form1::setVehicleList(const std::vector<std::string>& entries, int current) {
    vehicles_->setEntries(entries);
    combo1_->setCurrentIndex(current);
}

// Searches the two pairs in order and returns nullptr for a comparison the screen does not offer.
QRadioButton* Form1::option(catalogue::Comparison comparison) const {
    for (const auto& [offered, button] : options_) {
        if (offered == comparison) {
            return button;
        }
    }
    return nullptr;
}

} // namespace amortisation
