#pragma once
// A change of several catalogue files is made whole through a journal in the
// catalogue folder: konfig writes and syncs every new file under its
// temporary name first, then records the intended renames in the journal
// (complete and synced before the first rename), renames, and removes the
// journal. A journal found later means the change was interrupted: konfig
// finishes it before it reads, and the calculator, which never writes, reads
// the state it leaves (read_together.h), so neither program ever reads a
// catalogue whose files belong to different states.
//
// The journal names files only by their names within the catalogue folder
// (the four catalogue files and their temporary files), never by a path: a
// folder that was moved, renamed, copied or mounted elsewhere is finished as
// the change meant, and a journal can never make a program rename or delete
// anything but a temporary file written for its change (each carries the
// journal's random token). A catalogue file that is a symbolic link has its
// temporary file beside the link's target, found anew when the journal is
// finished.
//
// The writer holds an advisory lock on its journal from before anyone can see
// it (it is written under a private name, locked, and only then renamed to the
// draft's name) until the journal is gone; whoever finds a journal waits for
// that lock, so a change still running is never judged or finished by anyone
// else.

#include "catalogue/errors.h"

#include <array>
#include <cstddef>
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

// No journal of four renames comes near this size; a bigger file under a
// journal's name is refused without being read.
inline constexpr std::size_t kJournalMaxSize = 4096;

// The extended attribute by which a temporary file carries the random token
// of the change it was written for. Only a file carrying the token of the
// journal (or, where the file system keeps no such attributes, being the very
// file the complete journal recorded) is ever renamed or removed by a
// recovery: a journal can never make a program act on a file it did not write.
inline constexpr const char* kTokenAttribute = "user.kalvaro.aenderung";

// One rename of a change: the complete temporary file `temp` of `size` bytes
// takes the place of the catalogue file `target`. Both are names within the
// catalogue folder ("zwi1.dat", "gas.txt"). `inode` is the temporary file's
// inode number once it is written (0 in a draft, written before it).
struct JournalEntry {
    std::string temp;
    std::string target;
    std::uintmax_t size = 0;
    std::uintmax_t inode = 0;
    bool operator==(const JournalEntry&) const = default;
};

// A new random token for one change (32 hexadecimal digits).
std::string new_change_token();

// The journal's bytes for these renames of the change `token`. Throws
// FileError for an entry that names no temporary file or no catalogue file.
std::string journal_text(const std::string& token, const std::vector<JournalEntry>& entries);

// The renames a journal's bytes record; `complete` is false when the text
// breaks off before its end mark (the writer was interrupted). `known` is
// false for bytes that are no journal of this version at all.
struct JournalContent {
    std::string token;
    std::vector<JournalEntry> entries;
    bool complete = false;
    bool known = true;
};
JournalContent parse_journal(std::string_view text);

// Gives the open temporary file the change's token. Returns 0 or the errno
// of the refusal (a file system without extended attributes refuses).
int mark_temporary(int fd, const std::string& token);

// Whether `temp` is a regular file (never a link) written for the change
// `token`: it carries the token, or, on a file system that keeps no
// attributes, it is the file of the recorded `inode` (never 0).
bool written_for(const std::filesystem::path& temp, const std::string& token,
                 std::uintmax_t inode);

// Whether `temp` is a regular file carrying some change's token: a leftover
// of a rewrite of this program.
bool carries_a_token(const std::filesystem::path& temp);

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

// A journal file as found under `name`: its content, each entry resolved,
// and the file's identity. Opened without following a link and without
// waiting on a FIFO; refused (FileError naming the journal and the folder)
// when it is no regular file, larger than any journal, no journal of this
// version, or names anything but the folder's own files; AccessDenied when
// it may not be read.
struct FoundJournal {
    JournalContent content;
    std::vector<ResolvedEntry> resolved;
    unsigned long long device = 0;
    unsigned long long inode = 0;
};

// How a reader finds a journal: none, held by its writer (a change under way),
// or left by a writer that ended.
enum class JournalState { None, Busy, Left };
struct JournalLook {
    JournalState state = JournalState::None;
    std::optional<FoundJournal> journal; // when Left
};
// Looks at the journal file `name` without writing anything.
JournalLook look_at_journal(const std::filesystem::path& directory, const char* name);

// A change that holds its journal longer than the longest wait.
CatalogueBusy journal_busy(const std::filesystem::path& directory, const char* journal);

// The damaged-journal refusal: "… gehört nicht zu diesem Katalog: <why>. Es
// wurde nichts umbenannt oder gelöscht. …".
FileError journal_refused(const std::filesystem::path& directory, const char* journal,
                          const std::string& why);

// Finishes a change that was interrupted in `directory` (only konfig, the
// writer, does): with a complete journal every temporary file still there
// takes its place; a journal that was never completed has the temporary files
// that carry its token removed (nothing was renamed yet), others are left. The journal is removed afterwards. Does nothing, at the cost of one
// failed lstat, when there is no journal. Throws FileError (naming the
// journal, the folder and the reason) when the change cannot be finished,
// when a journal names anything but the folder's own files (then nothing is
// renamed or removed), or when a journal is no regular file (a FIFO, a
// device, a folder, a link: refused at once, never waited on), or when a
// temporary file it would rename does not carry its token; the catalogue
// must then not be read.
void finish_interrupted_change(const std::filesystem::path& directory);

// Syncs a folder, so that the renames and removals in it are durable. Some
// file systems refuse to sync a folder; that is not reported.
void sync_folder(const std::filesystem::path& folder);

} // namespace catalogue
