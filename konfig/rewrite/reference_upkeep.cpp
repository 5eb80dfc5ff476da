// Keeping the gas_ref of petrol and diesel lines right when gas vehicles move.
#include "catalogue/records.h"
#include "konfig/rewrite/line_rewrite.h"
#include "konfig/rewrite/rewrite.h"

#include <cmath>
#include <optional>

namespace rewrite {

namespace {

// Where the gas_ref of a vehicle line begins: behind its 15th ";", so that the
// field is the whole rest of the line whatever its width. None for a line of
// fewer than 16 fields, which the upkeep leaves as it is.
std::optional<std::size_t> gas_ref_start(std::string_view line) {
    std::size_t start = 0;
    for (int separator = 1; separator < catalogue::kVehicleFieldCount; ++separator) {
        const std::size_t found = line.find(';', start);
        if (found == std::string_view::npos) {
            return std::nullopt;
        }
        start = found + 1;
    }
    return start;
}

// The comparison file's new content; `renumber(r)` gives the new gas_ref for
// a line whose gas_ref reads as the whole number r, or none to copy the line
// as it is. References that are not whole numbers name no gas line and stay.
template <typename Renumber>
NewContent rewrite_references(std::string_view bytes, Renumber&& renumber) {
    return edit_lines(bytes, [&](const auto& lines, NewContent& content) {
        for (const std::string_view line : lines) {
            const std::optional<std::size_t> start = gas_ref_start(line);
            const double ref = start ? catalogue::read_number(line.substr(*start)) : 0;
            const std::optional<int> changed =
                start && ref == std::trunc(ref) && std::abs(ref) < 1e9
                    ? renumber(static_cast<int>(ref))
                    : std::nullopt;
            if (changed) {
                content.append_as_is(line.substr(0, *start));
                content.add(std::to_string(*changed));
            } else {
                content.copy(line);
            }
        }
    });
}

} // namespace

NewContent move_reference(std::string_view bytes, int old_line, int new_line) {
    if (old_line == new_line || old_line < 1) {
        return NewContent::as_is(bytes);
    }
    return rewrite_references(bytes, [&](int ref) -> std::optional<int> {
        if (ref == old_line) {
            return new_line;
        }
        return std::nullopt;
    });
}

NewContent renumber_after_delete(std::string_view bytes, int k) {
    if (k < 1) {
        return NewContent::as_is(bytes);
    }
    return rewrite_references(bytes, [&](int ref) -> std::optional<int> {
        if (ref == k) {
            return 0;
        }
        if (ref > k) {
            return ref - 1;
        }
        return std::nullopt;
    });
}

NewContent renumber_after_insert(std::string_view bytes, int k) {
    if (k < 1) {
        return NewContent::as_is(bytes);
    }
    return rewrite_references(bytes, [&](int ref) -> std::optional<int> {
        if (ref >= k) {
            return ref + 1;
        }
        return std::nullopt;
    });
}

} // namespace rewrite
