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

#include "catalogue/errors.h"
#include "catalogue/records.h"
#include "desktop/program.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace amortisation {

class Form1;
class Form2;
class Form4;
class Form5;

class Wizard : public desktop::Session {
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
    Form2* form2() const;
    Form4* form4() const;
    Form5* form5() const;
    QWidget* resultScreen() const;
    // The one wizard window the user sees now (Form1 when nothing follows it).
    QWidget* currentScreen() const;

    // Position of the chosen entry of Form1's list (0 = first) and the gas
    // record number N = position + 1.
    int listPosition() const;
    int gasRecordNumber() const { return listPosition() + 1; }

    // The comparison option of Form1: Petrol ("Benzin") or Diesel.
    catalogue::Comparison comparison() const;
    void setComparison(catalogue::Comparison comparison);

    // The text of a field of the loaded input screen, Form2 or Form5 ("Text9");
    // empty when none is loaded or it has no such field.
    QString inputText(const QString& field) const;

    ExplanationWindows& explanations() { return explanations_; }

    // Form1's ">>>>>>> weiter": reads "gas.txt" afresh, checks that the
    // chosen line still holds the chosen vehicle, whole, and opens Form2,
    // Form5 or Form4. When the line changed, the user is told so and chooses
    // again from the reloaded list; on a catalogue error a message is shown.
    // Form1 stays in both cases.
    void route();

    // Reads the list of "gas.txt" again and refills Form1 when it differs,
    // keeping the chosen entry when its text is still listed (else the first).
    // A file that cannot be read now keeps the list shown; the next
    // ">>>>>>> weiter" reports it.
    void reloadVehicleList();

    // Opens the result screen of `comparison` in place of what is shown now:
    // loads it (its load step computes), then hides the input screen and
    // unloads a result screen shown so far, then shows it. On a catalogue
    // error the user stays where they are, with a message. Used by Form2,
    // Form5 and by the links of the result screens.
    void openResult(catalogue::Comparison comparison);

    // The return to the start screen: unloads the result screen, the input
    // screen and the notice, shows Form1 with the first entry and "Benzin".
    // "<<<<<< zurück" and "Neu berechnen" end with this.
    void returnToStart();

    // "Beenden": closes every window of the program, explanation windows
    // included, and announces the end of the run (finished()).
    void quit();

  private:
    // Hides the screen and deletes it once control is back in the event loop
    // (it may be the sender of the click being handled).
    template <typename Screen> void unload(QPointer<Screen>& screen);
    // The loaded screens besides Form1.
    QList<QWidget*> laterScreens() const;
    // Shows `next` as the only wizard window, hiding Form1 and whatever else is up.
    void showOnly(QWidget* next);

    // Watches the folder (konfig replaces "gas.txt" by a rename) and the file
    // (an editor may write it in place); bursts of changes are read once.
    void watchCatalogue();

    std::filesystem::path catalogueDir_;
    std::vector<std::string> entries_;
    QFileSystemWatcher watcher_;
    QTimer reloadTimer_;
    ExplanationWindows explanations_;
    std::unique_ptr<Form1> form1_;
    QPointer<Form2> form2_;
    QPointer<Form4> form4_;
    QPointer<Form5> form5_;
    QPointer<QWidget> result_;
};

// The message for a catalogue file the calculator cannot use: the error's
// own sentence, naming the file and the folder, and what the user can do.
QString catalogueErrorText(const catalogue::FileError& error);

} // namespace amortisation
