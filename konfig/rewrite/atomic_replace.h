#pragma once
// The frame every rewrite runs in: the new content goes into a temporary file
// that is created new, written completely, synced and then renamed over the
// catalogue file, so that the catalogue is always wholly old or wholly new.
// The file stays the file it was: its mode, owner and group are kept, and a
// catalogue that is a symbolic link keeps being one, its target is replaced
// (the temporary file lives beside the target, in the target's folder).

#include "konfig/rewrite/pieces.h"

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rewrite {

// Blocks in which the temporary file is written (a block may gather several pieces).
inline constexpr std::size_t kWriteBlockSize = 16 * 1024;

// A temporary file written completely and synced, ready to take the place of
// `target`, the catalogue file (or the file its link points to).
struct PreparedFile {
    std::string file; // the catalogue file's name, for messages ("gas.txt")
    std::filesystem::path temp;
    std::filesystem::path target;
    std::uintmax_t size = 0;
    // The catalogue file as found: whether it exists, and its mode and owner.
    bool exists = false;
    struct stat status {};
    // The random token of the change, which the temporary file carries, so
    // that a recovery only ever touches files written for it.
    std::string token;
};

// The mode for a file konfig creates in the catalogue folder (a temporary
// file of a new catalogue file, the journal, the lock): readable by whoever
// may read the catalogue's files (their read bits, or the folder's when there
// are none yet), writable by konfig's user, whatever its umask.
mode_t shared_mode(const std::filesystem::path& directory);

// Where `size` bytes for `file_name` go (with a new token): the temporary file `temp_name`
// beside the catalogue file (or beside its link's target). Refused with
// catalogue::FileError, naming file, folder and reason, when the catalogue
// file is no regular file or the user may not write it.
PreparedFile plan_file(const std::filesystem::path& directory, const char* file_name,
                       const char* temp_name, std::size_t size);

// Writes `content` (pieces of the planned size in all) into a new temporary file with the
// catalogue file's mode, owner and group, and syncs it. A file of that
// temporary name left over from an earlier run is removed first, a link of
// that name too (never followed). Refused when the owner or group cannot be
// kept; on every failure no temporary file is left.
void write_temp(const std::filesystem::path& directory, const PreparedFile& planned,
                Pieces content);

// plan_file and write_temp.
PreparedFile prepare_file(const std::filesystem::path& directory, const char* file_name,
                          const char* temp_name, Pieces content);

// Renames the prepared file over its target. Throws catalogue::FileError.
void put_in_place(const std::filesystem::path& directory, const PreparedFile& prepared);

// Removes a prepared file that will not be put in place.
void discard(const PreparedFile& prepared);

// prepare_file, put_in_place and a sync of the folder; on failure the
// catalogue file is untouched and no temporary file is left.
void replace_atomically(const std::filesystem::path& directory, const char* file_name,
                        const char* temp_name, Pieces content);
void replace_atomically(const std::filesystem::path& directory, const char* file_name,
                        const char* temp_name, std::string_view content);

} // namespace rewrite
