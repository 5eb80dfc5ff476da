#include "amortisation/screens/result_screens.h"

#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/result_printing.h"
#include "amortisation/screens/result_screen.h"
#include "amortisation/screens/wizard_port.h"

#include "amortisation/payback/input_fields.h"
#include "desktop/message_box.h"

namespace amortisation {

std::unique_ptr<QWidget> loadResultScreen(catalogue::Comparison comparison,
                                          const payback::Records& records, WizardPort& wizard) {
    // The fields of the input screen behind the result, as the user left them.
    const payback::InputTexts inputs =
        payback::inputs_for(comparison, [&wizard](std::string_view field) {
            return wizard.inputText(QString::fromUtf8(field.data(), static_cast<int>(field.size())))
                .toStdString();
        });
    const payback::Outcome outcome = payback::calculate(comparison, inputs, records);
    if (const auto* error = std::get_if<payback::CalculationError>(&outcome)) {
        desktop::MessageBox::warning(wizard.currentScreen(),
                                     QString::fromStdString(error->message()));
        return nullptr;
    }
    const auto& result = std::get<payback::PaybackResult>(outcome);
    // The result stands without the part the catalogue fault stops; the
    // user learns which field to have mended.
    if (result.tax_error) {
        desktop::MessageBox::warning(
            wizard.currentScreen(),
            QStringLiteral("Die Kfz-Steuerersparnis lässt sich nicht berechnen; alle übrigen "
                           "Ergebnisse werden angezeigt.\n\n") +
                QString::fromStdString(result.tax_error->message()));
    }
    auto screen = std::make_unique<ResultScreen>(comparison, result, wizard);
    // A page kept for later says how old the prices were.
    const InputScreen* input = wizard.form2() != nullptr
                                   ? static_cast<const InputScreen*>(wizard.form2())
                                   : static_cast<const InputScreen*>(wizard.form5());
    if (input != nullptr) {
        screen->page()->setProperty(kFuelPriceLineProperty, input->printedFuelPriceLine());
    }
    return screen;
}

} // namespace amortisation
