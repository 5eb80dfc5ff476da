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
                                          std::string_view new_line, std::string& content) {
    std::optional<std::size_t> place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!place && is_conversion_line(lines[i])) {
            place = i;
            append_line(content, new_line);
        }
        append_line(content, lines[i]);
    }
    if (!place) {
        place = lines.size();
        append_line(content, new_line);
    }
    return *place;
}

} // namespace

std::string replace_line(std::string_view bytes, const char* file_name, int k,
                         std::string_view new_line) {
    return edit_lines(bytes, [&](const auto& lines, std::string& content) {
        require_line(file_name, k, lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            append_line(content, i + 1 == static_cast<std::size_t>(k) ? new_line : lines[i]);
        }
    });
}

std::string delete_line(std::string_view bytes, const char* file_name, int k) {
    return edit_lines(bytes, [&](const auto& lines, std::string& content) {
        require_line(file_name, k, lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i + 1 != static_cast<std::size_t>(k)) {
                append_line(content, lines[i]);
            }
        }
    });
}

GasInsertion insert_gas_vehicle(std::string_view bytes, std::string_view new_line) {
    GasInsertion insertion;
    ReferenceMove& move = insertion.move;
    insertion.content = edit_lines(bytes, [&](const auto& lines, std::string& content) {
        const std::size_t place = insert_before_conversion_line(lines, new_line, content);
        move.moved = place < lines.size();
        move.old_line = static_cast<int>(place) + 1;
        move.new_line = move.moved ? move.old_line + 1 : move.old_line;
    });
    return insertion;
}

std::string insert_comparison_vehicle(std::string_view bytes, catalogue::Comparison comparison,
                                      std::string_view new_line) {
    const catalogue::ComparisonDescription& described = catalogue::describe(comparison);
    return edit_lines(bytes, [&](const auto& lines, std::string& content) {
        if (!described.counterpart_last) {
            for (const std::string_view line : lines) {
                append_line(content, line);
            }
            append_line(content, new_line);
        } else {
            insert_before_conversion_line(lines, new_line, content);
        }
    });
}

std::string fuel_price_file(std::string_view line) {
    std::string content;
    append_line(content, line);
    return content;
}

} // namespace rewrite
