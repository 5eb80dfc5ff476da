#include "konfig/screens/check_task.h"

#include "catalogue/catalogue_check.h"
#include "catalogue/file_bytes.h"

#include <string>

namespace konfig {

const char* const kCheckOptionHelp =
    "den Katalog prüfen, ohne Fenster: jedes Problem als Zeile\n"
    "                    „datei:zeile: Grund“; Ende mit 1, wenn es Probleme gibt, sonst 0";

int printCatalogueProblems(const std::filesystem::path& catalogueDir, std::FILE* out,
                           std::FILE* err) {
    const auto problems = catalogue::check_catalogue_folder(catalogueDir);
    std::string text;
    for (const auto& problem : problems) {
        text += catalogue::problem_line(problem);
        text += '\n';
    }
    std::fputs(text.c_str(), out);
    std::fflush(out);
    const std::string folder = catalogue::folder_text(catalogueDir);
    const std::string summary =
        problems.empty() ? "Keine Probleme im Katalog " + folder + ".\n"
        : problems.size() == 1
            ? "1 Problem im Katalog " + folder + ".\n"
            : std::to_string(problems.size()) + " Probleme im Katalog " + folder + ".\n";
    std::fputs(summary.c_str(), err);
    return problems.empty() ? 0 : 1;
}

} // namespace konfig
