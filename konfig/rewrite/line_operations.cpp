// Replacing, deleting and inserting whole catalogue lines.
#include "catalogue/records.h"
#include "konfig/rewrite/line_rewrite.h"
#include "konfig/rewrite/rewrite.h"

#include <optional>

namespace rewrite {

namespace {

// The editors take k from a pick list built from the same file; should the file
// have changed since, nothing is written.
void require_line(const char* file_name, int k, std::size_t line_count) {
    if (k < 1 || static_cast<std::size_t>(k) > line_count) {
        throw catalogue::FileError(file_name, "hat keine Zeile " + std::to_string(k) + ".");
    }
}

// Copies every line with new_line in front of the first conversion line, or at
// the end when there is none. Returns the 0-based place of the new line.
std::size_t insert_before_conversion_line(const std::vector<std::string_view>& lines,
                                          std::string_view new_line, NewContent& content) {
    std::optional<std::size_t> place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!place && is_conversion_line(lines[i])) {
            place = i;
            content.add(new_line);
        }
        content.copy(lines[i]);
    }
    if (!place) {
        place = lines.size();
        content.add(new_line);
    }
    return *place;
}

} // namespace

NewContent replace_line(std::string_view bytes, const char* file_name, int k,
                        std::string_view new_line) {
    return edit_lines(bytes, [&](const auto& lines, NewContent& content) {
        require_line(file_name, k, lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i + 1 == static_cast<std::size_t>(k)) {
                content.add(new_line);
            } else {
                content.copy(lines[i]);
            }
        }
    });
}

NewContent delete_line(std::string_view bytes, const char* file_name, int k) {
    return edit_lines(bytes, [&](const auto& lines, NewContent& content) {
        require_line(file_name, k, lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i + 1 != static_cast<std::size_t>(k)) {
                content.copy(lines[i]);
            }
        }
    });
}

GasInsertion insert_gas_vehicle(std::string_view bytes, std::string_view new_line) {
    ReferenceMove move;
    NewContent inserted = edit_lines(bytes, [&](const auto& lines, NewContent& content) {
        const std::size_t place = insert_before_conversion_line(lines, new_line, content);
        move.moved = place < lines.size();
        move.old_line = static_cast<int>(place) + 1;
        move.new_line = move.moved ? move.old_line + 1 : move.old_line;
    });
    return {std::move(inserted), move};
}

NewContent insert_comparison_vehicle(std::string_view bytes, catalogue::Comparison comparison,
                                     std::string_view new_line) {
    const catalogue::ComparisonDescription& described = catalogue::describe(comparison);
    return edit_lines(bytes, [&](const auto& lines, NewContent& content) {
        if (!described.counterpart_last) {
            for (const std::string_view line : lines) {
                content.copy(line);
            }
            content.add(new_line);
        } else {
            insert_before_conversion_line(lines, new_line, content);
        }
    });
}

NewContent fuel_price_file(std::string_view old_bytes, std::string_view line) {
    NewContent content(old_bytes);
    content.add(line);
    // Only the first line is read by anyone; whatever follows it (a note of the
    // maintainer's) stays byte for byte.
    const std::string_view body = without_byte_order_mark(old_bytes);
    if (const std::size_t end = body.find('\n'); end != std::string_view::npos) {
        content.append_as_is(body.substr(end + 1));
    }
    return content;
}

} // namespace rewrite
