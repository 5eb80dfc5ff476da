#pragma once
// Form5, the conversion inputs: conversion cost, subsidy, insurance
// reduction, maintenance, mileage, the consumptions before and after the
// conversion and the two fuel prices, preset from the catalogue. It stays
// loaded, hidden, while the conversion result reads its fields.

#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/input_screen.h"

#include <memory>

namespace amortisation {

class Form5 : public InputScreen {
    Q_OBJECT
  public:
    // Runs the load step for the gas record chosen on Form1 (the conversion
    // pseudo-record). Throws catalogue::FileError when the catalogue cannot be used.
    static std::unique_ptr<Form5> load(Wizard& wizard);

    Form5(Wizard& wizard, const payback::ConversionDefaults& defaults);

  private:
    void next() override;
};

} // namespace amortisation
