#pragma once
// Form5, the conversion inputs: conversion cost, subsidy, insurance
// reduction, maintenance, mileage, the consumptions before and after the
// conversion and the two fuel prices, preset from the catalogue. It stays
// loaded, hidden, while the conversion result reads its fields.

#include "amortisation/payback/figure_changes.h"
#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/input_screen.h"

#include <vector>

namespace amortisation {

class Form5 : public InputScreen {
    Q_OBJECT
  public:
    // The screen as its load step fills it from the catalogue (the
    // conversion pseudo-record and its counterpart).
    Form5(WizardPort& wizard, const payback::ConversionDefaults& defaults);

    // The catalogue changed: the figures it gives now take the place of
    // those shown, except where the user typed over one, and the notes
    // beside the fields the catalogue cannot preset follow. The changes,
    // with the entries that stay.
    std::vector<payback::FigureChange> refresh(const payback::ConversionDefaults& now);

  private:
    void next() override;

    payback::ConversionDefaults defaults_;
};

} // namespace amortisation
