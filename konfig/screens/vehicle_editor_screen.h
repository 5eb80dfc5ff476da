#pragma once
// What the gas vehicle editor Form4 and the petrol and diesel editor Form5
// share: the vehicle boxes Text1 to Text4 and Text6 to Text8, and the buttons
// Löschen, Abspeichern and Abbrechen with their questions. Each editor adds
// its own boxes, its line and its rewrites; it says when it is done, and the
// coordinator takes the maintainer back to where the editor was opened from.
//
// What the maintainer typed is never lost: "Abbrechen" asks first when
// anything was changed, and when the catalogue changed since the editor read
// it, the editor reads it afresh, finds its vehicle again (or says that it is
// gone), keeps every entry and lets the maintainer store again.

#include "catalogue/records.h"
#include "desktop/name_fields.h"
#include "konfig/rewrite/snapshot.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/konfig_window.h"

#include <QLineEdit>

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace konfig {

class VehicleEditorScreen : public KonfigWindow {
    Q_OBJECT

  public:
    // Runs the load step: fills the boxes from the selected line. False after
    // a message when a catalogue file cannot be read.
    bool load();

    // What was stored or deleted, so that the list can choose it afterwards:
    // the line (0 for a vehicle stored new), and the name it was stored under.
    struct Outcome {
        int line = 0;
        std::string manufacturer; // trimmed, Windows-1252
        std::string model;
        bool deleted = false;
    };
    const Outcome& outcome() const { return outcome_; }

    // The line the editor works on: 0 for a new vehicle.
    int line() const { return selection_; }

    // Whether any entry differs from what the editor showed when it opened.
    bool hasChanges() const;

  signals:
    // Stored or deleted (`cancelled` false), or "Abbrechen" (true).
    void done(bool cancelled);

  protected:
    // `selection` is the pick list's: 0 for a new vehicle, k for line k of
    // the files in `snapshot`, which the list was built from.
    VehicleEditorScreen(rewrite::Snapshot snapshot, int selection, const QString& name);

    // The editor's own load step. Throws catalogue::FileError.
    virtual void fill() = 0;
    // The catalogue line from the boxes. Throws EntryRefused or FieldError.
    virtual std::string buildLine() const = 0;
    // The catalogue changes for storing and deleting, each one operation on
    // snapshot(). Throw catalogue::FileError (rewrite::CatalogueChanged when
    // a file changed since the snapshot).
    virtual void storeOver(const std::string& line) = 0;
    virtual void storeNew(const std::string& line) = 0;
    virtual void deleteSelected() = 0;
    // The editor's catalogue file, whose rules (rulebook.h) its boxes follow.
    virtual const char* file() const = 0;
    // The box of a record field ("price_eur"), which gets the focus when its
    // entry is refused; nullptr for a field the editor has no box for.
    virtual QWidget* boxOf(const std::string& field) const;
    // Why the stored `text` of the field of `rule` is faulty, or nothing
    // (stored_faults.h); an editor adds what only it knows.
    virtual std::optional<QString> storedFaultOf(const catalogue::FieldRule& rule,
                                                 const std::string& text) const;
    // The field as the rulebook names it ("Preis").
    QString nameOf(const char* field) const;

    // 0 for a new vehicle, k for line k of the editor's file.
    int selection() const { return selection_; }
    const std::filesystem::path& catalogueDir() const { return snapshot_.directory(); }
    const rewrite::Snapshot& snapshot() const { return snapshot_; }

    // Selection 0: Löschen hidden, the names open for typing.
    void prepareNew();
    // Line `selection()` of `file`, as the snapshot holds it.
    std::string selectedLine(const char* file) const;
    // Line `line` of `file` as a question names it: "das Benzinfahrzeug
    // „VW Touran 1.6“".
    QString vehicleNamed(const char* file, int line) const;
    // Text1 to Text4 and Text6 to Text8 from a stored record; the names are
    // locked, and the conversion record offers no Löschen.
    void showRecord(const catalogue::VehicleRecord& record);

    // The entries of the shared boxes, as catalogue bytes, into a line
    // writer's entry (GasVehicleEntry or ComparisonVehicleEntry). Throws
    // EntryRefused.
    template <typename Entry> void fillSharedEntries(Entry& entry) const {
        entry.manufacturer = entryText(manufacturer_->text(), "manufacturer");
        entry.model = entryText(modelText(), "model");
        if (selection() == 0) {
            refuseNamesCut();
        }
        entry.displacement_ccm = entryText(displacement_->text(), "displacement_ccm");
        entry.price_eur = entryText(price_->text(), "price_eur");
        entry.consumption_h_gas = entryText(hGas_->text(), "consumption_h_gas");
        entry.consumption_l_gas = entryText(lGas_->text(), "consumption_l_gas");
        entry.consumption_liquid = entryText(liquid_->text(), "consumption_liquid");
        entry.new_vehicle = selection() == 0;
    }
    // A box's text as catalogue bytes. Throws EntryRefused naming the field.
    std::string entryText(const QString& text, const char* field) const;
    // Text2 as typed, line breaks as "\n".
    QString modelText() const;

    QVBoxLayout* panelLayout_;
    QGridLayout* leftColumn_;
    QLabel* title_;
    QLabel* faultNotice_; // the faults of the stored line, under the title
    QLabel* liquidLabel_;
    QLineEdit* manufacturer_;
    QPlainTextEdit* model_;
    QLineEdit* displacement_;
    QLineEdit* price_;
    QLineEdit* hGas_;
    QLineEdit* lGas_;
    QLineEdit* liquid_;
    QPushButton* delete_;

    // The label, underlined: a heading on the panel.
    static QLabel* underlined(QLabel* label);
    // Adds a labelled box with its unit under the left column's rows.
    void addLeftRow(const QString& label, QWidget* box, const QString& unit);

    // The delete question; the gas editor names the vehicles that lose
    // their gas vehicle.
    virtual QString deleteQuestion() const;

    // The files whose bytes storing and deleting rely on (those they change,
    // and "gas.txt" where a gas_ref was chosen from it): they are checked
    // before the overwrite question, so that a change under the editor is
    // known before the maintainer is asked.
    virtual std::vector<const char*> filesStoringReads() const = 0;
    virtual std::vector<const char*> filesDeletingReads() const = 0;
    // The entries of the editor's own boxes, besides the shared ones.
    virtual QStringList ownEntries() const { return {}; }
    // After the catalogue was read afresh (snapshot() is the new one): the
    // editor's own parts follow it; a sentence for the maintainer when
    // something the editor showed is gone.
    virtual QString refresh() { return {}; }

    // Stores the vehicle as the boxes say: checks every entry, then that the
    // catalogue is as read, asks before overwriting, stores. False, after a
    // message, when nothing was stored.
    bool store();
    // The entries as the editor showed them when it opened.
    QStringList entries() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void save();
    void remove();
    // Each box named for a screen reader by its field with the unit.
    void nameBoxes();
    // A stored vehicle's names are locked: the first box open for typing.
    void focusFirstEditableBox();
    // Each field of the opened `line` whose stored text breaks its rule:
    // its box shows that text as it stands and is marked, the notice lists
    // the reasons, and the first such box gets the focus.
    void showStoredFaultsOf(const std::string& line);
    // The message for a refused entry; the refused box gets the focus.
    void refuse(const QString& message, const std::string& field);
    // "Abbrechen": asks first when anything was typed.
    void cancel();
    // A catalogue file changed since the snapshot (`changed`): the catalogue
    // is read afresh, the vehicle found again by its name (or, gone, taken as
    // a new one), the entries kept, and the maintainer told to `again`
    // ("Abspeichern"). False when the catalogue cannot be read now.
    bool keepEntriesAfterChange(const catalogue::FileError& changed, const QString& again);
    // The vehicle is gone from the catalogue: what is typed becomes a new one.
    void becomeNew();
    // Beside a new vehicle's name box: how much room its name has left in
    // the calculator's fields, or how much too long it is for them.
    QLabel* roomHint(QWidget* box);
    // How the typed maker or model fits the calculator's fields, within the
    // rulebook's cap of characters.
    desktop::NameFit nameFit(desktop::NamePart part) const;
    // A new name that the calculator would cut is refused, naming the field
    // and where it would be cut. Throws EntryRefused.
    void refuseNamesCut() const;

    // Tells the maintainer that nothing was stored because of `error`; when
    // a catalogue file changed, the entries are kept to be stored again.
    void reportFailure(const catalogue::FileError& error, const QString& again);

    rewrite::Snapshot snapshot_;
    int selection_;
    QStringList loaded_;
    // The name as stored, by which the vehicle is found again.
    std::string storedManufacturer_;
    std::string storedModel_;
    bool hinted_ = false; // the name boxes have their length hints
    Outcome outcome_;
};

} // namespace konfig
