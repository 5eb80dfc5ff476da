#include "catalogue/read_together.h"

#include "catalogue/change_journal.h"
#include "catalogue/file_bytes.h"

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

std::function<void(const char*)>& read_hook() {
    static std::function<void(const char*)> hook;
    return hook;
}

// Readers give up only on a catalogue that changes all the time: a single
// change takes milliseconds.
constexpr auto kGiveUpAfter = std::chrono::seconds(20);

bool journal_present(const fs::path& directory) {
    struct stat status {};
    return ::lstat((directory / kJournalFile).c_str(), &status) == 0;
}

struct ReadFile {
    const char* name;
    std::optional<FileIdentity> identity; // none: missing when read
};

} // namespace

void set_read_together_hook(std::function<void(const char*)> hook) {
    read_hook() = std::move(hook);
}

FileContents read_together(const fs::path& directory, std::initializer_list<const char*> files) {
    const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        finish_interrupted_change(directory);
        FileContents contents;
        std::vector<ReadFile> read;
        for (const char* file : files) {
            FileIdentity identity;
            auto bytes = read_file_bytes_if_present(directory, file, &identity);
            read.push_back({file, bytes ? std::optional(identity) : std::nullopt});
            contents[file] = std::move(bytes);
            if (read_hook()) {
                read_hook()(file);
            }
        }
        // One file is replaced by one rename: it is always whole.
        if (read.size() == 1) {
            return contents;
        }
        // The journal is looked for before the files are looked at again: a
        // change whose renames were under way while the files were read either
        // still has its journal, or has renamed a file read before its rename.
        bool whole = !journal_present(directory);
        for (const ReadFile& file : read) {
            whole = whole && file_identity(directory, file.name) == file.identity;
        }
        if (whole) {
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
