#include "catalogue/read_together.h"

#include "catalogue/change_journal.h"
#include "catalogue/file_bytes.h"

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

std::function<void(const char*)>& read_hook() {
    static std::function<void(const char*)> hook;
    return hook;
}

// Readers give up only on a catalogue that changes all the time, or on a
// change held up far longer than a change takes (milliseconds).
constexpr auto kGiveUpAfter = std::chrono::seconds(20);

using FileKey = std::pair<unsigned long long, unsigned long long>; // device, inode; 0: none

FileKey key_at(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return {0, 0};
    }
    return {static_cast<unsigned long long>(status.st_dev),
            static_cast<unsigned long long>(status.st_ino)};
}

// The change a reader found: the journal files as they stood, and where each
// catalogue file of the state they leave is read from.
struct ChangeView {
    FileKey draft;
    FileKey journal;
    bool interrupted = false;
    std::map<std::string, fs::path, std::less<>> read_from; // catalogue file → its temporary file
};

// The view, or none while a writer holds its journal.
std::optional<ChangeView> view_change(const fs::path& directory) {
    ChangeView view;
    const JournalLook draft = look_at_journal(directory, kJournalDraftFile);
    const JournalLook journal = look_at_journal(directory, kJournalFile);
    if (draft.state == JournalState::Busy || journal.state == JournalState::Busy) {
        return std::nullopt;
    }
    if (draft.journal) {
        view.draft = {draft.journal->device, draft.journal->inode};
        view.interrupted = true; // nothing of it was renamed: the files are the old state
    }
    if (journal.journal) {
        const FoundJournal& found = *journal.journal;
        view.journal = {found.device, found.inode};
        view.interrupted = true;
        if (found.content.complete) {
            for (std::size_t i = 0; i < found.content.entries.size(); ++i) {
                const JournalEntry& entry = found.content.entries[i];
                const fs::path& temp = found.resolved[i].temp;
                struct stat status {};
                if (::lstat(temp.c_str(), &status) != 0) {
                    continue; // renamed already: the catalogue file is new
                }
                if (!written_for(temp, found.content.token, entry.inode) ||
                    static_cast<std::uintmax_t>(status.st_size) != entry.size) {
                    throw journal_refused(directory, kJournalFile,
                                          "\u201E" + entry.temp +
                                              "\u201C wurde nicht für diese Änderung geschrieben");
                }
                view.read_from[entry.target] = temp;
            }
        }
        // A journal that never got complete renamed nothing either.
    }
    return view;
}

// Waits while a change is under way, telling the caller once.
ChangeView wait_for_view(const fs::path& directory, ReadingNotes* notes,
                         std::chrono::steady_clock::time_point give_up) {
    bool told = false;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        if (auto view = view_change(directory)) {
            return std::move(*view);
        }
        if (!told && notes != nullptr && notes->waiting) {
            notes->waiting();
        }
        told = true;
        if (std::chrono::steady_clock::now() > give_up) {
            throw journal_busy(directory, kJournalFile);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

bool same_change(const fs::path& directory, const ChangeView& view) {
    return key_at(directory / kJournalDraftFile) == view.draft &&
           key_at(directory / kJournalFile) == view.journal;
}

struct ReadFile {
    const char* name;
    const fs::path* folder; // where it was read: the catalogue folder or a temporary file's
    std::string read;       // the name it was read under there
    std::optional<FileIdentity> identity; // none: missing when read
};

} // namespace

void set_read_together_hook(std::function<void(const char*)> hook) {
    read_hook() = std::move(hook);
}

FileContents read_together(const fs::path& directory, std::initializer_list<const char*> files,
                           ReadingNotes* notes) {
    const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        const ChangeView view = wait_for_view(directory, notes, give_up);
        FileContents contents;
        std::vector<ReadFile> read;
        read.reserve(files.size());
        std::vector<fs::path> temp_folders; // kept for `read`, which points into it
        temp_folders.reserve(view.read_from.size());
        bool temp_gone = false;
        for (const char* file : files) {
            ReadFile where{file, &directory, file, std::nullopt};
            if (const auto found = view.read_from.find(file); found != view.read_from.end()) {
                where.folder = &temp_folders.emplace_back(found->second.parent_path());
                where.read = found->second.filename().string();
            }
            FileIdentity identity;
            auto bytes = read_file_bytes_if_present(*where.folder, where.read.c_str(), &identity);
            temp_gone = temp_gone || (!bytes && where.read != file);
            where.identity = bytes ? std::optional(identity) : std::nullopt;
            read.push_back(std::move(where));
            contents[file] = std::move(bytes);
            if (read_hook()) {
                read_hook()(file);
            }
        }
        // One file is replaced by one rename: it is always whole.
        if (read.size() == 1 && view.read_from.empty() && !view.interrupted) {
            return contents;
        }
        // The journal is looked at before the files are looked at again: a
        // change whose renames were under way while the files were read either
        // still has its journal, or has renamed a file read before its rename.
        bool whole = !temp_gone && same_change(directory, view);
        for (const ReadFile& file : read) {
            whole = whole && file_identity(*file.folder, file.read.c_str()) == file.identity;
        }
        if (whole) {
            if (notes != nullptr) {
                notes->interrupted_change = view.interrupted;
            }
            return contents;
        }
        if (std::chrono::steady_clock::now() > give_up) {
            throw FileError(*files.begin(),
                            "im Katalogordner " + folder_text(directory) +
                                " ändert sich fortwährend und kann nicht in einem einheitlichen "
                                "Stand gelesen werden. Bitte später erneut versuchen.");
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

} // namespace catalogue
