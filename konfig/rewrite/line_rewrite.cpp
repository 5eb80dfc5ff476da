#include "konfig/rewrite/line_rewrite.h"

#include "catalogue/records.h"

#include <algorithm>

namespace rewrite {

std::vector<std::string_view> split_catalogue_lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        // The CR of a CR LF, also when a last line lost its LF.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

void append_line(std::string& content, std::string_view line) {
    content.append(line);
    content.append("\r\n");
}

bool is_conversion_line(std::string_view line) {
    return line.starts_with(catalogue::kConversionMarker);
}

} // namespace rewrite
