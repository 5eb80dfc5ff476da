#pragma once
// What the rewrite tests share beyond the common test support: a line edit as
// a case of a table, and the step hook set for the length of a test.

#include "konfig/rewrite/line_rewrite.h"
#include "konfig/rewrite/step_hook.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace rewrite_test {

// One line edit of one catalogue file: its bytes before, the edit, its bytes after.
struct RewriteCase {
    const char* name;
    std::string before;
    std::function<rewrite::NewContent(std::string_view)> edit;
    std::string after;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RewriteCase& c, std::ostream* os);

// Runs the case's edit on its bytes and compares the result.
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
