#include "catalogue/file_encoding.h"

#include "catalogue/cp1252.h"

#include <algorithm>

namespace catalogue {

FileEncoding detect_encoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        return {Encoding::Utf8, true};
    }
    // Most catalogues are plain ASCII or Windows-1252 with umlauts, which are
    // told apart from UTF-8 at their first byte above 0x7F.
    const auto first_beyond_ascii =
        std::find_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    // The ASCII before it is valid UTF-8 either way: only the rest decides.
    if (first_beyond_ascii != bytes.end() &&
        is_utf8_beyond_ascii(bytes.substr(first_beyond_ascii - bytes.begin()))) {
        return {Encoding::Utf8, false};
    }
    return {};
}

std::string windows1252_text(std::string_view bytes, FileEncoding encoding) {
    if (encoding.byte_order_mark) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    if (encoding.encoding == Encoding::Windows1252) {
        return std::string(bytes);
    }
    return utf8_to_cp1252_replacing(bytes, '?');
}

std::string in_file_encoding(std::string_view windows1252, FileEncoding encoding) {
    if (encoding.encoding == Encoding::Windows1252) {
        return std::string(windows1252);
    }
    return cp1252_to_utf8(windows1252);
}

std::string_view line_end_of(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    if (end != std::string_view::npos && (end == 0 || bytes[end - 1] != '\r')) {
        return "\n";
    }
    return "\r\n";
}

} // namespace catalogue
