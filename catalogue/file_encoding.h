#pragma once
// The code page a catalogue file is written in. konfig writes Windows-1252, but
// a text editor may save a file as UTF-8, with or without a byte order mark.
// Both programs read a file's text as Windows-1252 bytes, so a UTF-8 file is
// converted on reading, and konfig writes its new lines back in the file's own
// code page.

#include <string>
#include <string_view>

namespace catalogue {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

enum class Encoding { Windows1252, Utf8 };

struct FileEncoding {
    Encoding encoding = Encoding::Windows1252;
    bool byte_order_mark = false; // only with Utf8
};

// A file is UTF-8 when it begins with a byte order mark, or when it is
// well-formed UTF-8 holding a character of two or more bytes ("ü" as C3 BC).
// Everything else is Windows-1252: a byte above 0x7F that cannot be UTF-8 is
// one Windows-1252 character, and plain ASCII reads the same either way.
FileEncoding detect_encoding(std::string_view bytes);

// The file's text as Windows-1252 bytes, without a byte order mark. A UTF-8
// character that Windows-1252 cannot hold (and a malformed byte behind a byte
// order mark) reads as "?".
std::string windows1252_text(std::string_view bytes, FileEncoding encoding);

// Windows-1252 bytes (a line konfig built) in the file's code page; a UTF-8
// file gets each character as its UTF-8 sequence. No byte order mark is added.
std::string in_file_encoding(std::string_view windows1252, FileEncoding encoding);

// The line end a rewrite writes every line with: the file's own, taken from
// its first line end (a bare LF when that has no CR in front), and CR LF for a
// file without any line end.
std::string_view line_end_of(std::string_view bytes);

} // namespace catalogue
