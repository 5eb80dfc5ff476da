#pragma once
// Windows-1252 <-> UTF-8 for the screens. The five bytes without a character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points of the same value, so
// every byte sequence survives a round trip.

#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

std::string cp1252_to_utf8(std::string_view bytes);

// No value when the text holds a character that Windows-1252 cannot write
// (or is not valid UTF-8).
std::optional<std::string> utf8_to_cp1252(std::string_view text);

// As utf8_to_cp1252, but a character that Windows-1252 cannot write becomes
// `replacement`, and so does each byte of a malformed sequence.
std::string utf8_to_cp1252_replacing(std::string_view text, char replacement);

// True when the text is well-formed UTF-8 holding at least one character of
// two or more bytes (plain ASCII is the same text in both code pages).
bool is_utf8_beyond_ascii(std::string_view text);

} // namespace catalogue
