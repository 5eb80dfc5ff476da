#pragma once
// A change of several catalogue files is made whole through a journal in the
// catalogue folder: konfig writes and syncs every new file under its
// temporary name first, then records the intended renames in the journal
// (complete and synced before the first rename), renames, and removes the
// journal. A journal found later means the change was interrupted: it is
// finished before anything is read, so neither program ever reads a
// catalogue whose files belong to different states. The writer holds an
// advisory lock on the journal while it works; whoever finds the journal
// waits for that lock, so a change still running is never finished twice.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// The journal of a change in progress, and the name under which it is
// written before it is complete.
inline constexpr const char* kJournalFile = "konfig.journal";
inline constexpr const char* kJournalDraftFile = "konfig.journal.neu";

// One rename of a change: the complete temporary file of `size` bytes takes
// the place of `target`. Both paths are absolute.
struct JournalEntry {
    std::filesystem::path temp;
    std::filesystem::path target;
    std::uintmax_t size = 0;
    bool operator==(const JournalEntry&) const = default;
};

// The journal's bytes for these renames. Throws FileError for a path that the
// journal cannot hold (one with a tab or a line break).
std::string journal_text(const std::vector<JournalEntry>& entries);

// The renames a journal's bytes record; `complete` is false when the text
// breaks off before its end mark (the writer was interrupted).
struct JournalContent {
    std::vector<JournalEntry> entries;
    bool complete = false;
};
JournalContent parse_journal(std::string_view text);

// Finishes a change that was interrupted in `directory`: with a complete
// journal every temporary file still there takes its place; a journal that
// was never completed has its temporary files removed (nothing was renamed
// yet). The journal is removed afterwards. Does nothing, at the cost of one
// failed open, when there is no journal. Throws FileError (naming the
// journal, the folder and the reason) when the change cannot be finished; the
// catalogue must then not be read.
void finish_interrupted_change(const std::filesystem::path& directory);

// Syncs a folder, so that the renames and removals in it are durable. Some
// file systems refuse to sync a folder; that is not reported.
void sync_folder(const std::filesystem::path& folder);

} // namespace catalogue
