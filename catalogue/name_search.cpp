#include "catalogue/name_search.h"

#include "catalogue/rulebook.h"

#include <algorithm>
#include <array>

namespace catalogue {

namespace {

// Each Windows-1252 byte as a searcher reads it: lower case, accents
// dropped; an umlaut either as its base letter or with its "e"
// (`expanded`), "ß", "Œ" and "Æ" as two letters.
std::string folded(std::string_view text, bool expanded) {
    static constexpr std::array<const char*, 64> kLatin1Letters = {
        // 0xC0 - 0xDF
        "a", "a", "a", "a", "", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", "d", "n",
        "o", "o", "o", "o", "", "*", "o", "u", "u", "u", "", "y", "th", "ss",
        // 0xE0 - 0xFF
        "a", "a", "a", "a", "", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", "d", "n",
        "o", "o", "o", "o", "", "/", "o", "u", "u", "u", "", "y", "th", "y"};
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') {
            result += static_cast<char>(byte + 0x20);
        } else if (byte == 0xC4 || byte == 0xE4) {
            result += expanded ? "ae" : "a";
        } else if (byte == 0xD6 || byte == 0xF6) {
            result += expanded ? "oe" : "o";
        } else if (byte == 0xDC || byte == 0xFC) {
            result += expanded ? "ue" : "u";
        } else if (byte >= 0xC0) {
            result += kLatin1Letters[byte - 0xC0];
        } else if (byte == 0x8A || byte == 0x9A) {
            result += 's';
        } else if (byte == 0x8E || byte == 0x9E) {
            result += 'z';
        } else if (byte == 0x8C || byte == 0x9C) {
            result += "oe";
        } else if (byte == 0x9F) {
            result += 'y';
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

namespace {

bool word_matches(std::string_view name, std::string_view word) {
    // Either spelling of an umlaut, in the name and in the word.
    for (const bool name_expanded : {false, true}) {
        const std::string haystack = folded(name, name_expanded);
        for (const bool word_expanded : {false, true}) {
            if (haystack.find(folded(word, word_expanded)) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool name_matches(std::string_view name, std::string_view query) {
    // Each word on its own: "citta metano" finds "Fiat Punto Città 1.2 Metano".
    std::size_t at = 0;
    while (at < query.size()) {
        const std::size_t start = query.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(query.find_first_of(" \t", start), query.size());
        if (!word_matches(name, query.substr(start, end - start))) {
            return false;
        }
        at = end;
    }
    return true;
}

} // namespace catalogue
