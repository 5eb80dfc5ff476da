#include "amortisation/screens/start.h"

#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/catalogue_text.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/messages.h"

#include "catalogue/records.h"

#include <QApplication>

// Resources of a static library are registered by hand, outside any namespace.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace amortisation {

std::unique_ptr<Wizard> start(const std::filesystem::path& catalogueDir) {
    registerResources();
    QStringList entries;
    try {
        const auto lines = catalogue::read_lines(catalogueDir, catalogue::kGasFile);
        for (const std::string& entry :
             catalogue::vehicle_list(lines, catalogue::ListRule::StopAtNonRecord)) {
            entries.append(fromCatalogue(entry));
        }
        if (entries.isEmpty()) {
            throw payback::no_vehicle_error(catalogueDir);
        }
    } catch (const catalogue::FileError& error) {
        Messages::warning(nullptr, catalogueErrorText(error) +
                                       QStringLiteral("\n\nDas Programm wird beendet."));
        return nullptr;
    }
    auto wizard = std::make_unique<Wizard>(catalogueDir, entries);
    wizard->form1().show();
    return wizard;
}

int run(QApplication& app) {
    std::error_code error;
    auto directory = std::filesystem::current_path(error);
    if (error) {
        directory = ".";
    }
    const std::unique_ptr<Wizard> wizard = start(directory);
    if (!wizard) {
        return 1;
    }
    QObject::connect(wizard.get(), &Wizard::finished, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace amortisation
