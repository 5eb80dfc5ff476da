#pragma once
// The catalogue of the worked examples, and helpers that walk the wizard to a
// result screen through the real input screens.

#include "support/catalogue_fixture.h"
#include "testsupport/worked_examples.h"

#include <QMap>

namespace amortisation::testing {

// The worked examples' catalogue (testsupport::worked_examples_catalogue):
// gas lines 1 Opel Zafira (petrol 21000/7.3 l, diesel 22500/1900 ccm/5.5 l),
// 2 Solo (petrol model only), 3 Sparmobil (petrol as 1, diesel model with
// 4.5 l), 4 Dieselfreund (diesel model only), 5 the conversion pseudo-record
// with its counterpart 2500 € / 8 l. Fuel prices 0.79 / 0.72 / 1.15 / 0.95.
void writeWorkedExamples(const Catalogue& catalogue);

inline constexpr int kZafira = 0;
inline constexpr int kPetrolOnly = 1;
inline constexpr int kThriftyDiesel = 2;
inline constexpr int kDieselOnly = 3;
inline constexpr int kConversion = 4;

// The list position of the example's vehicle in that catalogue.
int positionOf(const testsupport::WorkedExample& example);

// Chooses `position` and the fuel on Form1, types `inputs` (field -> text)
// into Form2 or Form5 and presses ">>>>>>> weiter"; returns the result screen
// (nullptr when none opened).
QWidget* openResult(Wizard& wizard, int position, bool diesel,
                    const QMap<QString, QString>& inputs = {});

// openResult for the worked example `name`: its vehicle and fuel, every input
// typed as the example has it over what the screen loaded.
QWidget* openExample(Wizard& wizard, const std::string& name);

// Clicks the link "Label99" of a result screen.
void clickLink(const QWidget* window);

// The texts of every field named "Text…" of `window`.
QMap<QString, QString> fieldTexts(const QWidget* window);

// Whether the child is shown on the (shown) window.
bool shown(const QWidget* window, const QString& name);

} // namespace amortisation::testing
