#pragma once
// Storing or deleting a gas vehicle changes up to three catalogue files one
// after the other ("gas.txt", then the references in "benzin.txt" and
// "diesel.txt"). Each rewrite is whole or nothing on its own; this keeps the
// three together, so that a failure half-way leaves no gas_ref pointing at the
// wrong vehicle.

#include "catalogue/errors.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace rewrite {

// One rewrite of `file` through the temporary file `temp`.
struct RewriteStep {
    const char* file;
    const char* temp;
    std::function<void()> run;
};

// A step failed and a file that an earlier step had rewritten could not get its
// old bytes back: that file holds the change, the later ones do not.
class PartialRewrite : public catalogue::FileError {
  public:
    using FileError::FileError;
};

// Runs the steps in order as one change. Every file is read first, so that a
// missing or unreadable one stops the change before anything is written. When
// a step fails, the files the steps before it rewrote get their old bytes back
// (through their temporary files) and the step's catalogue::FileError is passed
// on; when a restore fails, PartialRewrite is thrown instead, with the file
// that kept the change added to the reason.
void rewrite_together(const std::filesystem::path& directory,
                      const std::vector<RewriteStep>& steps);

} // namespace rewrite
