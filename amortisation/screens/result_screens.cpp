#include "amortisation/screens/result_screens.h"

#include "amortisation/screens/result_screen.h"
#include "amortisation/screens/wizard.h"

#include "amortisation/payback/input_fields.h"
#include "desktop/message_box.h"

namespace amortisation {

std::unique_ptr<QWidget> loadResultScreen(
    catalogue::Comparison comparison, const payback::Records& records,
    Wizard& wizard) { // The fields of the input screen behind the result, as the user left them.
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
    return std::make_unique<ResultScreen>(comparison, result, wizard);
}

} // namespace amortisation
