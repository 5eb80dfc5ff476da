#pragma once
// Catalogue lines as the line edits see them: the file's own bytes cut at the
// line ends, and new content built line by line in the file's own form.

#include "catalogue/file_bytes.h"
#include "catalogue/file_encoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace rewrite {

// The new content of a catalogue file, written as the old one was: in its code
// page (a file saved as UTF-8 stays UTF-8, with its byte order mark when it had
// one), every line ended with the file's own line end (catalogue::line_end_of).
class NewContent {
  public:
    explicit NewContent(std::string_view old_bytes);

    // A line of the old file: its bytes unchanged, then the line end.
    void copy(std::string_view line);
    // A line konfig built (Windows-1252 bytes) in the file's code page, then the line end.
    void add(std::string_view windows1252_line);
    // Bytes of the old file, as they are, without a line end.
    void append_as_is(std::string_view bytes);

    std::string take() { return std::move(bytes_); }

  private:
    catalogue::FileEncoding encoding_;
    std::string_view line_end_;
    std::string bytes_;
};

// A file's bytes behind its UTF-8 byte order mark (all of them when it has none).
std::string_view without_byte_order_mark(std::string_view bytes);

// True when the line begins with "Umrüstungskalkulation", in Windows-1252 or in
// UTF-8: the gas pseudo-record or its counterpart in "benzin.txt".
bool is_conversion_line(std::string_view line);

// Cuts `bytes` (behind a byte order mark) into lines (catalogue::split_lines),
// lets `produce(lines, content)` build the new content from them and returns it.
template <typename Produce> std::string edit_lines(std::string_view bytes, Produce&& produce) {
    NewContent content(bytes);
    const std::vector<std::string_view> lines =
        catalogue::split_lines(without_byte_order_mark(bytes));
    produce(lines, content);
    return content.take();
}

} // namespace rewrite
