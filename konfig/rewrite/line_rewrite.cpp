/*
 * Builds a file's new bytes as a list of views rather than one string. append_piece joins a view
 * that starts where the previous one ends, so a run of unchanged old lines with their own line
 * ends stays one piece. Lines konfig builds are converted into the file's encoding and kept in
 * added_, which the pieces point into. The constructor puts the byte order mark first when the old
 * file had one.
 */
#include "konfig/rewrite/line_rewrite.h"

#include "catalogue/records.h"

#include <functional>

namespace rewrite {

NewContent::NewContent(std::string_view old_bytes)
    : old_bytes_(old_bytes), encoding_(catalogue::detect_encoding(old_bytes)),
      line_end_(catalogue::line_end_of(old_bytes)) {
    if (encoding_.byte_order_mark) {
        append_piece(catalogue::kUtf8ByteOrderMark);
    }
}

NewContent NewContent::as_is(std::string_view old_bytes) {
    NewContent content(old_bytes);
    // Drops that mark piece, because old_bytes already begin with the mark and would otherwise
    // carry it twice.
    content.pieces_.clear();
    content.append_piece(old_bytes);
    return content;
}

void NewContent::append_piece(std::string_view piece) {
    // A piece that goes on where the last one ends is the same bytes as both.
    if (!pieces_.empty() && pieces_.back().data() + pieces_.back().size() == piece.data()) {
        pieces_.back() =
            std::string_view(pieces_.back().data(), pieces_.back().size() + piece.size());
    } else if (!piece.empty()) {
        pieces_.push_back(piece);
    }
}

void NewContent::copy(std::string_view line) {
    append_piece(line);
    // The old line's own line end, when it is the file's, keeps the run of
    // old bytes going.
    const std::less<const char*> before;
    const char* end = line.data() + line.size();
    const char* old_end = old_bytes_.data() + old_bytes_.size();
    // std::less orders unrelated pointers, so a line from outside old_bytes_ falls to the else
    // branch; the bounds keep the starts_with view inside old_bytes_.
    if (!before(end, old_bytes_.data()) && !before(old_end, end) &&
        std::string_view(end, static_cast<std::size_t>(old_end - end)).starts_with(line_end_)) {
        append_piece(std::string_view(end, line_end_.size()));
    } else {
        append_piece(line_end_);
    }
}

void NewContent::add(std::string_view windows1252_line) {
    // The deque never moves strings already added, so views in pieces_ stay valid.
    append_piece(added_.emplace_back(catalogue::in_file_encoding(windows1252_line, encoding_)));
    append_piece(line_end_);
}

void NewContent::append_as_is(std::string_view bytes) {
    append_piece(bytes);
}

std::string NewContent::str() const {
    std::string whole;
    whole.reserve(size());
    for (const std::string_view piece : pieces_) {
        whole.append(piece);
    }
    return whole;
}

std::string_view without_byte_order_mark(std::string_view bytes) {
    if (bytes.starts_with(catalogue::kUtf8ByteOrderMark)) {
        bytes.remove_prefix(catalogue::kUtf8ByteOrderMark.size());
    }
    return bytes;
}

bool is_conversion_line(std::string_view line) {
    // The UTF-8 form of the marker is built once, on first use.
    static const std::string utf8_marker = catalogue::in_file_encoding(
        catalogue::kConversionMarker, {catalogue::Encoding::Utf8, false});
    return line.starts_with(catalogue::kConversionMarker) || line.starts_with(utf8_marker);
}

} // namespace rewrite
