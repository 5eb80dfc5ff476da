/*
 * Starts the calculator: start builds the wizard with an empty vehicle list, shows Form1, then
 * loads the list, and on a catalogue::FileError warns and gives back nullptr; run names the
 * program and hands start to desktop::run as the step that opens a catalogue folder.
 */
#include "amortisation/screens/start.h"

#include "amortisation/payback/chosen_vehicle.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/look.h"

#include "catalogue/records.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "desktop/program.h"

#include <QApplication>

namespace amortisation {

std::unique_ptr<Wizard> start(const std::filesystem::path& catalogueDir) {
    // Set first, so every message box after it, the load-failure warning included, carries this
    // caption.
    desktop::MessageBox::setCaption(look::kCaption);
    // The window shows at once; while konfig changes the catalogue, it says so
    // until its list arrives.
    auto wizard = std::make_unique<Wizard>(catalogueDir, std::vector<std::string>{});
    wizard->form1().show();
    try {
        wizard->loadVehicleList();
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(nullptr, catalogueErrorText(error) +
                                                  QStringLiteral("\n\nDas Programm wird beendet."));
        // Returning here lets the unique_ptr destroy the wizard built above.
        return nullptr;
    }
    return wizard;
}

int run(QApplication& app) {
    const desktop::Program program{
        QStringLiteral("amortisation"),
        QStringLiteral("Rechnet aus, ob und wann sich ein Erdgasfahrzeug gegenüber seinem "
                       "Benzin- oder Dieselmodell bezahlt macht."),
        look::kCaption};
    return desktop::run(app, program,
                        [](const std::filesystem::path& folder) { return start(folder); });
}

} // namespace amortisation
