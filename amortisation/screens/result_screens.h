#pragma once
// The three result screens: Form3 (petrol comparison), Form33 (diesel
// comparison) and Form333 (conversion), one for each comparison. The wizard
// loads them through loadResultScreen and takes care of showing, hiding and
// unloading.

#include "amortisation/payback/payback.h"
#include "catalogue/comparison.h"

#include <QWidget>

#include <memory>

namespace amortisation {

class WizardPort;

// Loads the result screen of `comparison`: builds it and runs its load step,
// which computes from `records` (the catalogue as the input screen shows it)
// and the input screen's fields, read through `wizard`. The window is
// returned not yet shown. Throws catalogue::FileError when a catalogue field
// cannot be used; returns nullptr when the screen has already told the user
// why it cannot open.
std::unique_ptr<QWidget> loadResultScreen(catalogue::Comparison comparison,
                                          const payback::Records& records, WizardPort& wizard);

} // namespace amortisation
