#include "catalogue/cp1252.h"

#include <array>
#include <cstdint>

namespace catalogue {
namespace {

// Code points of the bytes 0x80 to 0x9F; the bytes without a character keep
// their own value so that they survive a round trip.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t code_point_of(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlRange[byte - 0x80];
    }
    return byte;
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<unsigned char> byte_of(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at `pos`; no value for a malformed one. Only the
// shortest form of a code point counts: an overlong form (E0 80 BB for ";")
// would smuggle a separator or a line break past every check on the text.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + length > text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (cp < smallest || surrogate || cp > 0x10FFFF) {
        return std::nullopt;
    }
    pos += length;
    return cp;
}

// UTF-8 text in Windows-1252. Without a replacement, a malformed sequence or a
// character the code page lacks gives none; with one, it takes their place
// (one for each byte of a malformed sequence).
std::optional<std::string> to_cp1252(std::string_view text, std::optional<char> replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto cp = next_code_point(text, pos); // steps over the character it read
        const auto byte = cp ? byte_of(*cp) : std::nullopt;
        if (byte) {
            out += static_cast<char>(*byte);
            continue;
        }
        if (!replacement) {
            return std::nullopt;
        }
        if (!cp) {
            ++pos;
        }
        out += *replacement;
    }
    return out;
}

} // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        append_utf8(out, code_point_of(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> utf8_to_cp1252(std::string_view text) {
    return to_cp1252(text, std::nullopt);
}

std::string utf8_to_cp1252_replacing(std::string_view text, char replacement) {
    return *to_cp1252(text, replacement);
}

bool is_utf8_beyond_ascii(std::string_view text) {
    bool beyond_ascii = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // ASCII bytes are most of a catalogue: step over them without decoding.
        if ((static_cast<unsigned char>(text[pos]) & 0x80) == 0) {
            ++pos;
            continue;
        }
        if (!next_code_point(text, pos)) {
            return false;
        }
        beyond_ascii = true;
    }
    return beyond_ascii;
}

} // namespace catalogue
