#pragma once
// One maintainer at a time: konfig holds a lock file in the catalogue folder
// while it runs, so that two konfig never race between the check of a file
// and its rename. The lock is an advisory lock on "konfig.lock", which the
// system releases when the holder ends in any way; a lock file left behind by
// a konfig that was killed is therefore simply taken over. The file names the
// holder's computer, process and user for the message a second konfig shows.

#include "catalogue/errors.h"

#include <filesystem>
#include <string>

namespace rewrite {

inline constexpr const char* kLockFile = "konfig.lock";

// Another konfig edits the catalogue: `holder` names its user, computer and
// process ("Benutzer „Anna Berg (anna)“ auf Rechner „werkstatt“, Prozess
// 4711") as far as the lock file tells.
class CatalogueLocked : public catalogue::FileError {
  public:
    CatalogueLocked(std::string reason, std::string holder);
    const std::string& holder() const { return holder_; }

  private:
    std::string holder_;
};

class CatalogueLock {
  public:
    // Takes the lock of `directory`. Throws CatalogueLocked when another
    // process holds it, catalogue::FileError when the lock file cannot be
    // made (a catalogue folder konfig may not write to).
    explicit CatalogueLock(const std::filesystem::path& directory);
    // Removes the lock file and releases the lock.
    ~CatalogueLock();
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

} // namespace rewrite
