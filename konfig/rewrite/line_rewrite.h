#pragma once
// Catalogue lines as the line edits see them: the file's own bytes cut at the
// line ends, and new content built line by line in the file's own form.

#include "catalogue/file_bytes.h"
#include "catalogue/file_encoding.h"
#include "konfig/rewrite/pieces.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rewrite {

// The new content of a catalogue file, written as the old one was: in its code
// page (a file saved as UTF-8 stays UTF-8, with its byte order mark when it had
// one), every line ended with the file's own line end (catalogue::line_end_of).
// It is held as pieces in order: runs of the old file's bytes where they are
// (so the old bytes have to outlive it) and the lines konfig built. Unchanged
// stretches of the old file stay one piece, so a file is written from the
// bytes it was read into, without copying them.
class NewContent {
  public:
    explicit NewContent(std::string_view old_bytes);
    // Moved, its pieces stay valid; a copy would point into the original's lines.
    NewContent(NewContent&&) = default;
    NewContent& operator=(NewContent&&) = default;
    NewContent(const NewContent&) = delete;
    NewContent& operator=(const NewContent&) = delete;
    // The old bytes as they are, byte order mark included.
    static NewContent as_is(std::string_view old_bytes);

    // A line of the old file (a view into its bytes): unchanged, then the line end.
    void copy(std::string_view line);
    // A line konfig built (Windows-1252 bytes) in the file's code page, then the line end.
    void add(std::string_view windows1252_line);
    // Bytes of the old file, as they are, without a line end.
    void append_as_is(std::string_view bytes);

    const std::vector<std::string_view>& pieces() const { return pieces_; }
    std::size_t size() const { return total_size(pieces_); }
    // The whole content in one string.
    std::string str() const;

  private:
    void append_piece(std::string_view piece);

    std::string_view old_bytes_;
    catalogue::FileEncoding encoding_;
    std::string_view line_end_;
    std::deque<std::string> added_; // a deque keeps its strings where they are
    std::vector<std::string_view> pieces_;
};

// A file's bytes behind its UTF-8 byte order mark (all of them when it has none).
std::string_view without_byte_order_mark(std::string_view bytes);

// True when the line begins with "Umrüstungskalkulation", in Windows-1252 or in
// UTF-8: the gas pseudo-record or its counterpart in "benzin.txt".
bool is_conversion_line(std::string_view line);

// Cuts `bytes` (behind a byte order mark) into lines (catalogue::split_lines),
// lets `produce(lines, content)` build the new content from them and returns it.
template <typename Produce> NewContent edit_lines(std::string_view bytes, Produce&& produce) {
    NewContent content(bytes);
    const std::vector<std::string_view> lines =
        catalogue::split_lines(without_byte_order_mark(bytes));
    produce(lines, content);
    return content;
}

} // namespace rewrite
