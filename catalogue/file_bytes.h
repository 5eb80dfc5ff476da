#pragma once
// The one way both programs read a catalogue file and cut it into lines, and
// the one wording of what went wrong: every message names the file and the
// catalogue folder.

#include "catalogue/errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// "„folder“", as every message names the catalogue folder.
std::string folder_text(const std::filesystem::path& directory);

// German words for the system errors a maintainer can do something about
// ("keine Berechtigung", "Datenträger voll"); the rest by number.
std::string error_text(int error);

// The error for `file_name` in `directory`: "… im Katalogordner „…“ <what>".
FileError file_error(const std::filesystem::path& directory, const char* file_name,
                     const std::string& what);

// "<file> fehlt im Katalogordner „…“."
FileError missing_file_error(const std::filesystem::path& directory, const char* file_name);

// The bytes of a catalogue file exactly as they are. A symbolic link is
// followed. Throws FileError naming file and folder when the file is missing,
// is no regular file (a folder, a FIFO, a device: never waited on or read
// endlessly) or cannot be read.
std::string read_file_bytes(const std::filesystem::path& directory, const char* file_name);

// What tells one version of a file from another: the file itself (device and
// inode), its size and its modification time.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified_s = 0;
    long long modified_ns = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The same, but a missing file gives none instead of an error. With
// `identity`, also the identity of the opened file as it was before the read
// (read_together.h compares it with the file's identity afterwards).
std::optional<std::string> read_file_bytes_if_present(const std::filesystem::path& directory,
                                                      const char* file_name,
                                                      FileIdentity* identity = nullptr);

// The identity of the file that `file_name` names now (a link followed); none
// when it is missing. Throws FileError when it cannot be looked at.
std::optional<FileIdentity> file_identity(const std::filesystem::path& directory,
                                          const char* file_name);

// True when the file holds exactly `expected` (none: when it is missing), read
// as read_file_bytes reads it but compared block by block, without a copy.
bool file_holds(const std::filesystem::path& directory, const char* file_name,
                const std::optional<std::string_view>& expected);

// Calls `visit(line)` with each line of `bytes` without its line end (CR LF,
// or a bare LF), until it returns false. A last line without a line end (or
// with a CR alone) counts; nothing behind the last line end does.
template <typename Visit> void for_each_line(std::string_view bytes, Visit&& visit) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // The CR of a CR LF, also when a last line lost its LF.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!visit(line) || end == std::string_view::npos) {
            return;
        }
        bytes.remove_prefix(end + 1);
    }
}

// Every line of `bytes`, as for_each_line cuts them; the views point into `bytes`.
std::vector<std::string_view> split_lines(std::string_view bytes);

} // namespace catalogue
