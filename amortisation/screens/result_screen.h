#pragma once
// A result screen — Form3, Form33 or Form333 — built from its layout and the
// texts of a finished calculation. It computes nothing itself: it places the
// texts, shows or hides the link, the CO2 figure and the payback year as the
// calculation says, and offers "Drucken", "Neu berechnen", the link to the
// other comparison and the help icons.

#include "amortisation/screens/result_layout.h"
#include "amortisation/screens/wizard_screen.h"

#include "amortisation/payback/payback.h"

#include <vector>

class QPushButton;
class QTextEdit;

namespace amortisation {

class Wizard;

class ResultScreen : public WizardScreen {
    Q_OBJECT
  public:
    ResultScreen(const ResultLayout& layout, const payback::PaybackResult& result, Wizard& wizard);

    ResultKind kind() const { return kind_; }

  private:
    void buildVehiclesAndInputs(const ResultLayout& layout);
    void buildResultBox(const ResultLayout& layout);
    void buildLink(const ResultLayout& layout, Wizard& wizard);
    void buildTable(const ResultLayout& layout);
    void buildHelpIcons(const ResultLayout& layout, Wizard& wizard);
    void buildFoot(const ResultLayout& layout, Wizard& wizard);
    // The calculation's texts into the fields, and what it shows or hides.
    void place(const payback::PaybackResult& result);

    // A read-only field with its accessible name.
    QTextEdit* field(const char* name, const QRect& area, const QString& accessibleName,
                     Qt::Alignment alignment = Qt::AlignLeft);
    // A red result in the result box with its red unit label.
    QTextEdit* redResult(const char* name, const ResultPlace& place, int lines, bool rightAligned,
                         const QString& accessibleName);

    // A red result and the unit label beside it (nullptr for Text81).
    struct RedResult {
        QTextEdit* box;
        QWidget* unit;
    };
    // Widens a red result whose figure would not fit on one line, and moves
    // its unit label along.
    static void fitOnOneLine(const RedResult& result);

    ResultKind kind_;
    std::vector<RedResult> redResults_;
    QPushButton* print_ = nullptr; // takes the focus when the screen opens
};

} // namespace amortisation
