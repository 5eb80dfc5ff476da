#pragma once
// A change of several catalogue files is made whole through a journal in the
// catalogue folder: konfig writes and syncs every new file under its
// temporary name first, then records the intended renames in the journal
// (complete and synced before the first rename), renames, and removes the
// journal. A journal found later means the change was interrupted: it is
// finished before anything is read, so neither program ever reads a
// catalogue whose files belong to different states.
//
// The journal names files only by their names within the catalogue folder
// (the four catalogue files and their temporary files), never by a path: a
// folder that was moved, renamed, copied or mounted elsewhere is finished as
// the change meant, and a journal can never make a program rename or delete
// anything but a temporary file of its own folder. A catalogue file that is a
// symbolic link has its temporary file beside the link's target, found anew
// when the journal is finished.
//
// The writer holds an advisory lock on its journal from before anyone can see
// it (it is written under a private name, locked, and only then renamed to the
// draft's name) until the journal is gone; whoever finds a journal waits for
// that lock, so a change still running is never judged or finished by anyone
// else.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// The journal of a change in progress, the name under which it is written
// before it is complete, and the private name under which the writer creates
// and locks that draft (nobody but the writer ever looks at it).
inline constexpr const char* kJournalFile = "konfig.journal";
inline constexpr const char* kJournalDraftFile = "konfig.journal.neu";
inline constexpr const char* kJournalPrivateFile = "konfig.journal.anlage";

// The names a rewrite gives its temporary files; a journal names no others.
inline constexpr std::array<const char*, 4> kTemporaryFiles = {"zwi.dat", "zwi1.dat", "zwi2.dat",
                                                               "zwi3.dat"};

// One rename of a change: the complete temporary file `temp` of `size` bytes
// takes the place of the catalogue file `target`. Both are names within the
// catalogue folder ("zwi1.dat", "gas.txt").
struct JournalEntry {
    std::string temp;
    std::string target;
    std::uintmax_t size = 0;
    bool operator==(const JournalEntry&) const = default;
};

// The journal's bytes for these renames. Throws FileError for an entry that
// names no temporary file or no catalogue file.
std::string journal_text(const std::vector<JournalEntry>& entries);

// The renames a journal's bytes record; `complete` is false when the text
// breaks off before its end mark (the writer was interrupted). `known` is
// false for bytes that are no journal of this version at all.
struct JournalContent {
    std::vector<JournalEntry> entries;
    bool complete = false;
    bool known = true;
};
JournalContent parse_journal(std::string_view text);

// Why a journal's entry cannot be followed ("„../gas.txt“ ist keine Datei des
// Katalogs"), none when it names a temporary file and a catalogue file, each
// at most once in the journal so far (`earlier`).
std::optional<std::string> refused_entry(const JournalEntry& entry,
                                         const std::vector<JournalEntry>& earlier);

// Where an entry's files are now: the catalogue file in `directory`, or, when
// that is a symbolic link, the file it points to, with the temporary file
// beside it. Throws FileError when a link's target cannot be reached.
struct ResolvedEntry {
    std::filesystem::path temp;
    std::filesystem::path target;
};
ResolvedEntry resolve_entry(const std::filesystem::path& directory, const JournalEntry& entry);

// Finishes a change that was interrupted in `directory`: with a complete
// journal every temporary file still there takes its place; a journal that
// was never completed has its temporary files removed (nothing was renamed
// yet). The journal is removed afterwards. Does nothing, at the cost of one
// failed lstat, when there is no journal. Throws FileError (naming the
// journal, the folder and the reason) when the change cannot be finished,
// when a journal names anything but the folder's own files (then nothing is
// renamed or removed), or when a journal is no regular file (a FIFO, a
// device, a folder, a link: refused at once, never waited on); the catalogue
// must then not be read.
void finish_interrupted_change(const std::filesystem::path& directory);

// Syncs a folder, so that the renames and removals in it are durable. Some
// file systems refuse to sync a folder; that is not reported.
void sync_folder(const std::filesystem::path& folder);

} // namespace catalogue
