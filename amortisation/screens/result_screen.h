#pragma once
// A result screen — Form3, Form33 or Form333 — built from its layout and a
// finished calculation. It computes nothing itself: each field shows the
// result's text its layout names, and the link, the CO2 figure and the
// payback year are shown or hidden as the result says. It offers "Drucken",
// "Neu berechnen", the link to the other comparison and the help icons.

#include "amortisation/screens/result_layout.h"
#include "amortisation/screens/wizard_screen.h"

#include "amortisation/payback/payback.h"

#include <QPointer>

#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

namespace amortisation {

class WizardPort;

class ResultScreen : public WizardScreen {
    Q_OBJECT
  public:
    ResultScreen(catalogue::Comparison comparison, const payback::PaybackResult& result,
                 WizardPort& wizard);

    // "Grafik": opens the result's chart window, or brings it to the front.
    void openChart();
    // The chart window, built on first use (also for printing it unseen);
    // nullptr after a message when the chart cannot be loaded.
    QWidget* chartWindow();

  protected:
    // A result screen that goes away (unloaded by "Neu berechnen" or the
    // switch) takes its chart window with it.
    void hideEvent(QHideEvent* event) override;

  private:
    void buildVehiclesAndInputs(const ResultLayout& layout, const payback::PaybackResult& result);
    void buildResultBox(const ResultLayout& layout, const payback::PaybackResult& result);
    void buildLink(const ResultLayout& layout, const payback::PaybackResult& result,
                   catalogue::Comparison comparison, WizardPort& wizard);
    void buildTable(const ResultLayout& layout, const payback::PaybackResult& result);
    void buildHelpIcons(const ResultLayout& layout, WizardPort& wizard);
    void buildFoot(const ResultLayout& layout, const payback::PaybackResult& result,
                   WizardPort& wizard);
    void orderTabStops(const ResultLayout& layout);

    // A read-only field with its text and accessible name.
    QTextEdit* field(const char* name, const std::string& text, const QRect& area,
                     const QString& accessibleName, Qt::Alignment alignment = Qt::AlignLeft);
    // A red result in the result box and its red unit label (nullptr without one).
    struct Red {
        QTextEdit* box;
        QLabel* unit;
    };
    Red redResult(const RedResult& place, const payback::PaybackResult& result, bool rightAligned);
    // Widens a red result whose figure would not fit on one line, and moves
    // its unit label along.
    static void fitOnOneLine(const Red& red);

    payback::WhatIfBasis whatIf_;
    QPointer<QWidget> chartWindow_;
};

} // namespace amortisation
