#pragma once
// Several catalogue files changed as one: storing or deleting a gas vehicle
// changes "gas.txt" and the references in "benzin.txt" and "diesel.txt".
// Every new file is written and synced under its temporary name first; then
// the intended renames are recorded in the catalogue folder's journal
// (catalogue/change_journal.h), the files are renamed, and the journal is
// removed. Killed at any moment, the catalogue is finished (or left wholly
// old) by the next program that opens it, so no gas_ref ever points at the
// wrong vehicle.

#include "catalogue/errors.h"
#include "konfig/rewrite/atomic_replace.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace rewrite {

// One file of a change: its bytes now and the bytes it is to hold, written
// through the temporary file `temp`. The bytes belong to the caller.
struct FileRewrite {
    const char* file;
    const char* temp;
    std::string_view before;
    Pieces after;
};

// A rename failed half-way and the files that already had their new content
// could not get their old bytes back. The journal stays, so that the change
// is completed when the catalogue is next opened.
class PartialRewrite : public catalogue::FileError {
  public:
    using FileError::FileError;
};

// Puts the new contents in place as one change. Files whose bytes stay the
// same are not rewritten; a single changed file needs no journal. On a failure
// before the first rename nothing has changed and no temporary file is left;
// when a later rename fails, the files renamed before it get their old bytes
// back (again as one journalled change) and the rename's catalogue::FileError
// is passed on; if even that fails, PartialRewrite.
void rewrite_together(const std::filesystem::path& directory,
                      const std::vector<FileRewrite>& rewrites);

} // namespace rewrite
