#pragma once
// The catalogue files exactly as a screen read them. A screen builds itself
// from a snapshot and hands it to the operation that stores its change; the
// operation checks, just before it writes, that every file it changes or whose
// line numbers it relies on still holds these bytes.

#include "catalogue/errors.h"
#include "catalogue/read_together.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rewrite {

// A file no longer holds the bytes the screen was built from: nothing was
// written, and the screen has to be built afresh.
class CatalogueChanged : public catalogue::FileError {
  public:
    using FileError::FileError;
};

class Snapshot {
  public:
    Snapshot() = default;

    // Reads `files` of the catalogue folder now, as one state (an
    // interrupted change finished first: konfig is the writer). A missing file is recorded as
    // missing; one that cannot be read throws catalogue::FileError.
    static Snapshot read(const std::filesystem::path& directory,
                         std::initializer_list<const char*> files);
    // "gas.txt", "benzin.txt" and "diesel.txt".
    static Snapshot read_vehicle_files(const std::filesystem::path& directory);

    const std::filesystem::path& directory() const { return directory_; }

    // The bytes as read; none when the file was missing. Throws
    // catalogue::FileError for a file the snapshot did not read.
    const std::optional<std::string>& bytes(const char* file) const;

    // The file's lines as the catalogue readers give them. Throws
    // catalogue::FileError when the file was missing.
    std::vector<std::string> lines(const char* file) const;

    // The file's bytes (the snapshot's own, valid as long as the snapshot),
    // after checking that the file still holds them; else CatalogueChanged,
    // naming the file. A file missing then and now throws the reader's
    // "fehlt" error unless `may_be_missing`, which gives "".
    std::string_view unchanged_bytes(const char* file, bool may_be_missing = false) const;

  private:
    std::filesystem::path directory_;
    catalogue::FileContents files_;
};

} // namespace rewrite
