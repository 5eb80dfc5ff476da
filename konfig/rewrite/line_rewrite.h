#pragma once
// Catalogue lines as the line edits see them: the file's own bytes cut at the
// line ends, and new content built line by line, each line ended with CR LF.

#include "catalogue/file_bytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace rewrite {

// Appends the line's bytes unchanged, then CR LF.
void append_line(std::string& content, std::string_view line);

// True when the line's first 21 bytes are "Umrüstungskalkulation": the gas
// pseudo-record or its counterpart in "benzin.txt".
bool is_conversion_line(std::string_view line);

// Cuts `bytes` into lines (catalogue::split_lines), lets
// `produce(lines, content)` build the new content from them and returns it.
template <typename Produce> std::string edit_lines(std::string_view bytes, Produce&& produce) {
    const std::vector<std::string_view> lines = catalogue::split_lines(bytes);
    std::string content;
    // Room for the old bytes, a CR for each line that had a bare LF, and a new line.
    content.reserve(bytes.size() + lines.size() + 256);
    produce(lines, content);
    return content;
}

} // namespace rewrite
