#pragma once
// A file's new content as pieces written one after the other: stretches of
// the old file's bytes where they are and the lines konfig built
// (NewContent::pieces()), so that a rewrite never copies the catalogue.

#include <cstddef>
#include <span>
#include <string_view>

namespace rewrite {

using Pieces = std::span<const std::string_view>;

// The bytes of all pieces together.
std::size_t total_size(Pieces pieces);

// True when the pieces one after the other are exactly `bytes`.
bool same_bytes(Pieces pieces, std::string_view bytes);

} // namespace rewrite
