/*
 * Measures and compares a piece list without joining it. same_bytes consumes `bytes` piece by
 * piece: pieces "ab","c" match "abc" but not "abcd", whose leftover fails.
 */
#include "konfig/rewrite/pieces.h"

namespace rewrite {

std::size_t total_size(Pieces pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    return size;
}

bool same_bytes(Pieces pieces, std::string_view bytes) {
    for (const std::string_view piece : pieces) {
        if (!bytes.starts_with(piece)) {
            return false;
        }
        bytes.remove_prefix(piece.size());
    }
    return bytes.empty();
}

} // namespace rewrite
