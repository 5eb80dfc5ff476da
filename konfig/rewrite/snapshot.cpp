/*
 * Reads the chosen catalogue files once, after finishing any interrupted change, and keeps their
 * bytes by file name so that a later store can check against them. bytes looks a file up and
 * throws for one the snapshot never read. lines splits those bytes into lines. unchanged_bytes
 * first compares them with what the folder holds now, then hands them out.
 */
#include "konfig/rewrite/snapshot.h"

#include "catalogue/change_journal.h"
#include "catalogue/file_bytes.h"
#include "catalogue/read_together.h"
#include "catalogue/records.h"

namespace rewrite {

Snapshot Snapshot::read(const std::filesystem::path& directory,
                        std::initializer_list<const char*> files) {
    Snapshot snapshot;
    snapshot.directory_ = directory;
    // konfig is the writer: an interrupted change is finished before it reads.
    catalogue::finish_interrupted_change(directory);
    // As one state: a screen never pairs lines of files from different changes.
    snapshot.files_ = catalogue::read_together(directory, files);
    return snapshot;
}

Snapshot Snapshot::read_vehicle_files(const std::filesystem::path& directory) {
    return read(directory, {catalogue::kGasFile, catalogue::kPetrolFile, catalogue::kDieselFile});
}

const std::optional<std::string>& Snapshot::bytes(const char* file) const {
    const auto found = files_.find(file);
    if (found == files_.end()) {
        // The screen could not read it when it opened: nothing to check against.
        throw catalogue::FileError(file, "konnte beim Öffnen nicht gelesen werden; es wurde "
                                         "nichts gespeichert.");
    }
    return found->second;
}

std::vector<std::string> Snapshot::lines(const char* file) const {
    const std::optional<std::string>& read = bytes(file);
    if (!read) {
        throw catalogue::missing_file_error(directory_, file);
    }
    return catalogue::lines_of(*read);
}

std::string_view Snapshot::unchanged_bytes(const char* file, bool may_be_missing) const {
    const std::optional<std::string>& then = bytes(file);
    if (!catalogue::file_holds(directory_, file,
                               then ? std::optional<std::string_view>(*then) : std::nullopt)) {
        throw CatalogueChanged(file, "im Katalogordner " + catalogue::folder_text(directory_) +
                                         " wurde geändert, seit sie geöffnet wurde; es wurde "
                                         "nichts gespeichert.");
    }
    // The check runs first, so a file missing when read but present now throws CatalogueChanged
    // rather than the missing-file error.
    if (!then) {
        if (!may_be_missing) {
            throw catalogue::missing_file_error(directory_, file);
        }
        // An empty view is also what a file that was empty when read gives, so callers cannot tell
        // the two apart.
        return {};
    }
    // The view points into files_, valid only while this snapshot lives unchanged.
    return *then;
}

} // namespace rewrite
