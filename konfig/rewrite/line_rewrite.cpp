#include "konfig/rewrite/line_rewrite.h"

#include "catalogue/records.h"

namespace rewrite {

void append_line(std::string& content, std::string_view line) {
    content.append(line);
    content.append("\r\n");
}

bool is_conversion_line(std::string_view line) {
    return line.starts_with(catalogue::kConversionMarker);
}

} // namespace rewrite
