/*
 * Runs the catalogue check without a window and turns what it finds into text. Each finding
 * becomes one line on `out`, and that stream is flushed before a one-line summary goes to `err`.
 * The exit code reflects only whether any finding counts as a fault.
 */
#include "konfig/screens/check_task.h"

#include "catalogue/catalogue_check.h"
#include "catalogue/file_bytes.h"

#include <string>

namespace konfig {

const char* const kCheckOptionHelp =
    "den Katalog prüfen, ohne Fenster: jedes Problem und jeden Hinweis als\n"
    "                    Zeile „datei:zeile: Grund“; Ende mit 1, wenn es Probleme gibt,\n"
    "                    sonst 0 (auch bei Hinweisen)";

int printCatalogueProblems(const std::filesystem::path& catalogueDir, std::FILE* out,
                           std::FILE* err, catalogue::Date today) {
    const auto problems = catalogue::check_catalogue_folder(catalogueDir, today);
    std::string text;
    for (const auto& problem : problems) {
        text += catalogue::problem_line(problem);
        text += '\n';
    }
    std::fputs(text.c_str(), out);
    std::fflush(out);
    const std::string folder = catalogue::folder_text(catalogueDir);
    const bool faults = catalogue::has_faults(problems);
    // With faults, the summary starts with the findings text. Without faults, it says there are
    // none and adds the findings in brackets only when notes exist.
    std::string summary = faults ? catalogue::findings_text(problems) + " im Katalog " + folder
                                 : "Keine Probleme im Katalog " + folder;
    if (!faults && !problems.empty()) {
        summary += " (" + catalogue::findings_text(problems) + ")";
    }
    std::fputs((summary + ".\n").c_str(), err);
    return catalogue::has_faults(problems) ? 1 : 0;
}

} // namespace konfig
