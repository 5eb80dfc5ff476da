#pragma once
// The petrol and diesel vehicle editor Form5: one line of the file of its
// comparison ("benzin.txt" in mode 2, "diesel.txt" in mode 3), or a new one,
// with the gas vehicle it is compared with (gas_ref) chosen in Combo1.

#include "konfig/screens/catalogue_mode.h"
#include "konfig/screens/vehicle_editor_screen.h"

class QComboBox;

namespace konfig {

class ComparisonEditorScreen : public VehicleEditorScreen {
    Q_OBJECT

  public:
    // `mode` is a catalogue of comparison vehicles (petrol or diesel). A new
    // vehicle starts with the gas vehicle on line `gasVehicle` chosen (0:
    // "kein").
    ComparisonEditorScreen(rewrite::Snapshot snapshot, const CatalogueMode& mode, int selection,
                           int gasVehicle = 0);

  private:
    void fill() override;
    std::string buildLine() const override;
    void storeOver(const std::string& line) override;
    void storeNew(const std::string& line) override;
    void deleteSelected() override;
    const char* file() const override { return file_; }
    // The list of gas vehicles is the box of "gas_ref".
    QWidget* boxOf(const std::string& field) const override;
    // A reference to no gas vehicle ("kein") or to a line "gas.txt" does not
    // have is a fault as well.
    std::optional<QString> storedFaultOf(const catalogue::FieldRule& rule,
                                         const std::string& text) const override;
    std::vector<const char*> filesStoringReads() const override;
    std::vector<const char*> filesDeletingReads() const override;
    QStringList ownEntries() const override;
    // The gas vehicles listed afresh, the chosen one kept by its name.
    QString refresh() override;
    // "kein" and one entry per line of "gas.txt", "kein" chosen.
    void listGasVehicles();

    // Selects the entry of the gas line that `gasRefText`, the field as
    // stored, names. A reference that names no line of the list (beyond it,
    // negative, not a whole number, no number or empty) gets an entry of its
    // own that shows the stored text, and storing keeps that text unless
    // another entry is chosen.
    void selectReference(const std::string& gasRefText);

    catalogue::Comparison comparison_;
    const char* file_;
    QComboBox* gasVehicles_;
    int presetGasVehicle_;
    int danglingEntry_ = -1;
    std::string danglingText_;
};

} // namespace konfig
