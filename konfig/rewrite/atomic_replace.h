#pragma once
// The frame every rewrite runs in: the catalogue is read whole, the new content
// goes into a temporary file that is synced and then renamed over the catalogue.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rewrite {

// Blocks in which the temporary file is written.
inline constexpr std::size_t kWriteBlockSize = 16 * 1024;

// The bytes of a catalogue file exactly as they are. Throws catalogue::FileError
// when the file is missing or cannot be read.
std::string read_catalogue_bytes(const std::filesystem::path& directory, const char* file_name);

// Writes `content` completely into `temp_name` (emptying an old file of that
// name), syncs it and renames it over `file_name`, then syncs the directory.
// On failure the catalogue file is untouched, the temporary file is removed and
// catalogue::FileError names the catalogue file.
void replace_atomically(const std::filesystem::path& directory, const char* file_name,
                        const char* temp_name, std::string_view content);

} // namespace rewrite
