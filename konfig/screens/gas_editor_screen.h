#pragma once
// The gas vehicle editor Form4: one line of "gas.txt", or a new one. Storing a
// new vehicle and deleting one keep the gas_ref references of "benzin.txt" and
// "diesel.txt" pointing at the same vehicles.

#include "konfig/screens/vehicle_editor_screen.h"

namespace konfig {

class GasEditorScreen : public VehicleEditorScreen {
    Q_OBJECT

  public:
    GasEditorScreen(rewrite::Snapshot snapshot, int selection);

  private:
    void fill() override;
    std::string buildLine() const override;
    void storeOver(const std::string& line) override;
    void storeNew(const std::string& line) override;
    void deleteSelected() override;
    const char* file() const override;
    QWidget* boxOf(const std::string& field) const override;
    // Names the petrol and diesel vehicles that lose their gas vehicle.
    QString deleteQuestion() const override;

    QLineEdit* maintenance_;
};

} // namespace konfig
