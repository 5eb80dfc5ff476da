#include "amortisation/screens/result_screens.h"

#include "amortisation/screens/result_screen.h"
#include "amortisation/screens/wizard.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/loader.h"
#include "desktop/message_box.h"

namespace amortisation {

std::unique_ptr<QWidget> loadResultScreen(catalogue::Comparison comparison, Wizard& wizard) {
    // Throws catalogue::FileError, which the wizard reports.
    const payback::Records records =
        payback::load_records(wizard.catalogueDir(), comparison, wizard.gasRecordNumber());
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
    return std::make_unique<ResultScreen>(comparison, std::get<payback::PaybackResult>(outcome),
                                          wizard);
}

} // namespace amortisation
