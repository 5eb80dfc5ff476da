#pragma once
// Catalogue lines as the rewrites see them: the file's own bytes cut at the line
// ends, and new content built line by line, each line ended with CR LF.

#include "konfig/rewrite/atomic_replace.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rewrite {

// The lines of a file's bytes without their line ends (CR LF, or a bare LF). A
// last line without a line end (or with a CR alone) counts; nothing behind the
// last line end does.
std::vector<std::string_view> split_catalogue_lines(std::string_view bytes);

// Appends the line's bytes unchanged, then CR LF.
void append_line(std::string& content, std::string_view line);

// True when the line's first 21 bytes are "Umrüstungskalkulation": the gas
// pseudo-record or its counterpart in "benzin.txt".
bool is_conversion_line(std::string_view line);

// Reads the catalogue, lets `produce(lines, content)` build the new content from
// its lines, and puts that in place through the temporary file.
template <typename Produce>
void rewrite_lines(const std::filesystem::path& directory, const char* file_name,
                   const char* temp_name, Produce&& produce) {
    const std::string bytes = read_catalogue_bytes(directory, file_name);
    const std::vector<std::string_view> lines = split_catalogue_lines(bytes);
    std::string content;
    // Room for the old bytes, a CR for each line that had a bare LF, and a new line.
    content.reserve(bytes.size() + lines.size() + 256);
    produce(lines, content);
    replace_atomically(directory, file_name, temp_name, content);
}

} // namespace rewrite
