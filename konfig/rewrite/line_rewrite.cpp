#include "konfig/rewrite/line_rewrite.h"

#include "catalogue/records.h"

namespace rewrite {

NewContent::NewContent(std::string_view old_bytes)
    : encoding_(catalogue::detect_encoding(old_bytes)),
      line_end_(catalogue::line_end_of(old_bytes)) {
    // Room for the old bytes, a CR for each line that had a bare LF, and a new line.
    bytes_.reserve(old_bytes.size() + old_bytes.size() / 16 + 256);
    if (encoding_.byte_order_mark) {
        bytes_.append(catalogue::kUtf8ByteOrderMark);
    }
}

void NewContent::copy(std::string_view line) {
    bytes_.append(line);
    bytes_.append(line_end_);
}

void NewContent::add(std::string_view windows1252_line) {
    bytes_.append(catalogue::in_file_encoding(windows1252_line, encoding_));
    bytes_.append(line_end_);
}

void NewContent::append_as_is(std::string_view bytes) {
    bytes_.append(bytes);
}

std::string_view without_byte_order_mark(std::string_view bytes) {
    if (bytes.starts_with(catalogue::kUtf8ByteOrderMark)) {
        bytes.remove_prefix(catalogue::kUtf8ByteOrderMark.size());
    }
    return bytes;
}

bool is_conversion_line(std::string_view line) {
    static const std::string utf8_marker = catalogue::in_file_encoding(
        catalogue::kConversionMarker, {catalogue::Encoding::Utf8, false});
    return line.starts_with(catalogue::kConversionMarker) || line.starts_with(utf8_marker);
}

} // namespace rewrite
