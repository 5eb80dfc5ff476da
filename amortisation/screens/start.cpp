#include "amortisation/screens/start.h"

#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/look.h"

#include "catalogue/records.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "desktop/program.h"

#include <QApplication>

namespace amortisation {

std::unique_ptr<Wizard> start(const std::filesystem::path& catalogueDir) {
    desktop::MessageBox::setCaption(look::kCaption);
    QStringList entries;
    try {
        const auto lines = catalogue::read_lines(catalogueDir, catalogue::kGasFile);
        for (const std::string& entry :
             catalogue::vehicle_list(lines, catalogue::ListRule::StopAtNonRecord)) {
            entries.append(desktop::fromCatalogue(entry));
        }
        if (entries.isEmpty()) {
            throw payback::no_vehicle_error(catalogueDir);
        }
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(nullptr, catalogueErrorText(error) +
                                                  QStringLiteral("\n\nDas Programm wird beendet."));
        return nullptr;
    }
    auto wizard = std::make_unique<Wizard>(catalogueDir, entries);
    wizard->form1().show();
    return wizard;
}

int run(QApplication& app) {
    return desktop::run(app, [](const std::filesystem::path& folder) { return start(folder); });
}

} // namespace amortisation
