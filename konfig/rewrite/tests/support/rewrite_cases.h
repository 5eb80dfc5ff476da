#pragma once
// What the rewrite tests share beyond the common test support: a rewrite as
// a case of a table, and the step hook set for the length of a test.

#include "konfig/rewrite/step_hook.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace rewrite_test {

// One rewrite of one catalogue file: its bytes before, the operation on the
// catalogue folder, its bytes after.
struct RewriteCase {
    const char* name;
    const char* file;
    std::string before;
    std::function<void(const std::filesystem::path&)> operation;
    std::string after;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RewriteCase& c, std::ostream* os);

// Runs the case on a fresh folder: the file holds `after`, and nothing but the
// file is left in the folder.
void expect_rewrite(const RewriteCase& c);

// Sets the step hook for its lifetime and removes it afterwards.
class ScopedStepHook {
  public:
    explicit ScopedStepHook(rewrite::testing::StepHook hook);
    ~ScopedStepHook();
    ScopedStepHook(const ScopedStepHook&) = delete;
    ScopedStepHook& operator=(const ScopedStepHook&) = delete;
};

} // namespace rewrite_test
