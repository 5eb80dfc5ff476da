#pragma once
// The gas vehicle editor Form4: one line of "gas.txt", or a new one. Storing a
// new vehicle and deleting one keep the gas_ref references of "benzin.txt" and
// "diesel.txt" pointing at the same vehicles. Below its boxes it shows the
// vehicle's petrol and diesel comparison vehicles, each with a button that
// opens it, or creates it with this gas vehicle already chosen.

#include "catalogue/comparison.h"
#include "konfig/screens/vehicle_editor_screen.h"

class QPushButton;

namespace desktop {
class FittedLabel;
}

namespace konfig {

class GasEditorScreen : public VehicleEditorScreen {
    Q_OBJECT

  public:
    GasEditorScreen(rewrite::Snapshot snapshot, int selection);

    // Back from `comparison`'s editor: the keyboard goes on to the next
    // comparison vehicle's button, else stays on that one's.
    void focusAfter(catalogue::Comparison comparison);

  signals:
    // A comparison vehicle's button, after what was typed has been stored:
    // its line in the comparison's file, 0 to create one.
    void comparisonChosen(catalogue::Comparison comparison, int line);

  private:
    struct Twin {
        catalogue::Comparison comparison;
        desktop::FittedLabel* name;
        QPushButton* button;
        int line = 0; // the first line referring to this vehicle; 0 for none
    };

    // The names and buttons of the comparison vehicles, from snapshot().
    void showTwins();
    void openTwin(const Twin& twin);
    std::vector<const char*> filesStoringReads() const override;
    std::vector<const char*> filesDeletingReads() const override;
    QStringList ownEntries() const override;
    QString refresh() override;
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
    QWidget* twinPanel_;
    std::vector<Twin> twins_;
};

} // namespace konfig
