#pragma once
// The calculator's wizard: owns the start screen Form1 for the whole run and
// the one input, notice or result screen that follows it, and carries what
// passes between the screens — the list position and the comparison option of
// Form1 and the field texts of Form2 or Form5. It also holds the explanation
// windows, which live independently of the wizard's moves.
//
// Screens are "unloaded" by hiding them and scheduling their deletion; the
// accessors below return nullptr for an unloaded screen at once.

#include "amortisation/screens/explanation_windows.h"
#include "amortisation/screens/result_screens.h"
#include "amortisation/screens/wizard_port.h"

#include "amortisation/payback/chosen_vehicle.h"
#include "catalogue/catalogue_state.h"
#include "catalogue/errors.h"
#include "catalogue/fuel_price_date.h"
#include "catalogue/records.h"
#include "desktop/program.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace amortisation {

class Form1;
class Form2;
class Form4;
class Form5;
class RankingWindow;
struct CalculationRequest;

class Wizard : public desktop::Session, public WizardPort {
    Q_OBJECT
  public:
    // Builds Form1 with `entries` (the list entries of "gas.txt", catalogue
    // bytes) without showing it; start() does the reading and the showing.
    // From here on the wizard watches the catalogue folder and refills
    // Form1's list whenever "gas.txt" changes.
    Wizard(std::filesystem::path catalogueDir, std::vector<std::string> entries);
    ~Wizard() override;

    const std::filesystem::path& catalogueDir() const { return catalogueDir_; }

    Form1& form1() const { return *form1_; }
    // The loaded screens after Form1, nullptr when not loaded.
    Form2* form2() const override;
    Form4* form4() const;
    Form5* form5() const override;
    QWidget* resultScreen() const;
    // The one wizard window the user sees now (Form1 when nothing follows it).
    QWidget* currentScreen() const override;

    // Position of the chosen entry of Form1's list (0 = first).
    int listPosition() const;
    // The vehicle chosen at ">>>>>>> weiter", by what it is, where it stood
    // when last found and what its input screen shows from the catalogue.
    const payback::ChosenVehicle& chosen() const { return chosen_; }

    // The comparison option of Form1: Petrol ("Benzin") or Diesel.
    catalogue::Comparison comparison() const override;
    void setComparison(catalogue::Comparison comparison) override;

    // The text of a field of the loaded input screen, Form2 or Form5 ("Text9");
    // empty when none is loaded or it has no such field.
    QString inputText(const QString& field) const override;

    ExplanationWindows& explanations() override { return explanations_; }

    // The day the screens take for today, by which they tell how old the
    // fuel prices are: the computer's calendar unless a test sets another.
    catalogue::Date today() const override { return today_(); }
    void setToday(catalogue::Today today) { today_ = std::move(today); }

    // Form1's ">>>>>>> weiter": reads the catalogue afresh, finds the chosen
    // entry where it stands now (also when it moved), and opens Form2, Form5
    // or Form4 from that same state of the catalogue. When it is no longer
    // listed, the user is told so and chooses again from the reloaded list;
    // on a catalogue error a message is shown. Form1 stays in both cases.
    void route() override;

    // Reads the list of "gas.txt" (Form1 shown meanwhile: a change under way
    // is waited for beside the window) and fills Form1. Throws
    // catalogue::FileError when it cannot be read.
    void loadVehicleList();

    // Reads the list of "gas.txt" again and refills Form1 when it differs,
    // keeping the chosen entry where it stands now. When it is gone while
    // Form1 is shown, the user is told and the first entry is chosen. A file
    // that cannot be read now keeps the list shown; the next
    // ">>>>>>> weiter" reports it.
    void reloadVehicleList();

    // The catalogue changed: the list is reloaded, and an input screen that
    // is shown checks its vehicle and figures (see openResult).
    void catalogueChanged();

    // Opens the result screen of `comparison` in place of what is shown now.
    // First the catalogue is read again and the chosen vehicle looked up:
    // when it or the comparison vehicle in use is gone, the user is told and
    // led back to the list; when figures the input screen shows changed, the
    // screen shows the new ones (keeping what the user typed) and says what
    // changed, and no result opens. Only then the result is computed, from
    // the figures the input screen shows, and shown; a result shown so far
    // is unloaded. On a catalogue error the user stays where they are, with
    // a message. Used by Form2, Form5 and by the links of the result screens.
    void openResult(catalogue::Comparison comparison) override;

    // The return to the start screen: unloads the result screen, the input
    // screen and the notice, shows Form1 with the first entry and "Benzin".
    // "<<<<<< zurück" and "Neu berechnen" end with this.
    void returnToStart() override;

    // "Alle Fahrzeuge vergleichen …": the ranking window, opened once and
    // brought to the front again; it follows the catalogue's changes.
    void openRanking() override;
    RankingWindow* rankingWindow() const;

    // Opens the calculation of the vehicle shown by `entry` (the ranking
    // window's row) against `comparison`, as if it had been chosen on Form1,
    // and puts `fieldTexts` ("Text9" → "18.000") into the input screen it
    // opens. A vehicle no longer listed is said and nothing opens.
    void openCalculation(const CalculationRequest& request);

    // "Beenden": closes every window of the program, explanation windows
    // included, and announces the end of the run (finished()).
    void quit() override;

  private:
    // The other comparison vehicle a result's link asks for is gone: says so
    // on the result, which stays. True when it said so.
    bool otherComparisonGone(catalogue::Comparison comparison);
    // Hides the screen and deletes it once control is back in the event loop
    // (it may be the sender of the click being handled).
    template <typename Screen> void unload(QPointer<Screen>& screen);
    // The loaded screens besides Form1.
    QList<QWidget*> laterScreens() const;
    // Shows `next` as the only wizard window, hiding Form1 and whatever else is up.
    void showOnly(QWidget* next);

    // Watches the folder (konfig replaces a file by a rename) and the four
    // files (an editor may write one in place); bursts of changes are read once.
    void watchCatalogue();

    void reloadVehicleList(bool tellWhenGone);
    // The catalogue now, when the chosen vehicle still stands in it as the
    // input screen shows it; otherwise none, after the input screen has been
    // brought up to date or the user led back to the list (see openResult).
    // `quiet`: a file that cannot be read is not reported (a change seen by
    // the watch may still be under way).
    std::optional<catalogue::CatalogueState>
    currentCatalogue(std::optional<catalogue::Comparison> inUse, bool quiet);
    // Puts the figures of line `line` of `state` into the input screen and
    // shows it; true when the user was told of a change.
    bool refreshInputScreen(const catalogue::CatalogueState& state, int line);
    // Tells the user why the calculation cannot go on and returns to Form1.
    void leadBackToList(const QString& message);

    std::filesystem::path catalogueDir_;
    catalogue::Today today_ = catalogue::today_here;
    std::vector<std::string> entries_;
    payback::ChosenVehicle chosen_;
    // A message box is open for a change of the catalogue: a further change
    // waits until it is closed.
    bool handlingChange_ = false;
    QFileSystemWatcher watcher_;
    QTimer reloadTimer_;
    ExplanationWindows explanations_;
    std::unique_ptr<Form1> form1_;
    QPointer<Form2> form2_;
    QPointer<Form4> form4_;
    QPointer<Form5> form5_;
    QPointer<QWidget> result_;
    QPointer<RankingWindow> ranking_;
};

// The message for a catalogue file the calculator cannot use: the error's
// own sentence, naming the file and the folder, and what the user can do.
QString catalogueErrorText(const catalogue::FileError& error);

} // namespace amortisation
