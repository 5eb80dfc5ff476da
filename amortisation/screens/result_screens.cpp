#include "amortisation/screens/result_screens.h"

#include "amortisation/screens/messages.h"
#include "amortisation/screens/result_layout.h"
#include "amortisation/screens/result_screen.h"
#include "amortisation/screens/wizard.h"

#include "amortisation/payback/loader.h"

namespace amortisation {

namespace {

payback::Comparison comparisonOf(ResultKind kind) {
    switch (kind) {
    case ResultKind::Petrol:
        return payback::Comparison::Petrol;
    case ResultKind::Diesel:
        return payback::Comparison::Diesel;
    case ResultKind::Conversion:
        break;
    }
    return payback::Comparison::Conversion;
}

// The fields of the input screen behind the result, as the user left them.
payback::InputTexts inputTexts(ResultKind kind, const Wizard& wizard) {
    const bool conversion = kind == ResultKind::Conversion;
    const auto read = [&](const char* field) {
        const QString name = QString::fromUtf8(field);
        return (conversion ? wizard.form5Text(name) : wizard.form2Text(name)).toStdString();
    };
    payback::InputTexts in;
    in.subsidy = read("Text6");
    in.insurance = read("Text7");
    in.maintenance = read("Text8");
    in.mileage = read("Text9");
    in.gas_price = read("Text10");
    in.petrol_price = read("Text11");
    if (conversion) {
        in.conversion_cost = read("Text2");
        in.petrol_before = read("Text20");
        in.petrol_after = read("Text21");
        in.gas_after = read("Text22");
    } else {
        in.diesel_price = read("Text12");
        in.petrol_extra_cost = read("Text3");
        in.diesel_extra_cost = read("Text5");
    }
    return in;
}

} // namespace

std::unique_ptr<QWidget> loadResultScreen(ResultKind kind, Wizard& wizard) {
    const payback::Comparison comparison = comparisonOf(kind);
    // Throws catalogue::FileError, which the wizard reports.
    const payback::Records records =
        payback::load_records(wizard.catalogueDir(), comparison, wizard.gasRecordNumber());
    const payback::Outcome outcome =
        payback::calculate(comparison, inputTexts(kind, wizard), records);
    if (const auto* error = std::get_if<payback::CalculationError>(&outcome)) {
        Messages::warning(wizard.currentScreen(), QString::fromStdString(error->message()));
        return nullptr;
    }
    return std::make_unique<ResultScreen>(resultLayout(kind),
                                          std::get<payback::PaybackResult>(outcome), wizard);
}

} // namespace amortisation
