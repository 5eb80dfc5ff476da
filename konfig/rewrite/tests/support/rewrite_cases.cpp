#include "support/rewrite_cases.h"

#include <gtest/gtest.h>

namespace rewrite_test {

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

void expect_rewrite(const RewriteCase& c) {
    const rewrite::NewContent content = c.edit(c.before);
    EXPECT_EQ(content.str(), c.after);
    // The size is what the journal records for the temporary file.
    EXPECT_EQ(content.size(), c.after.size());
}

ScopedStepHook::ScopedStepHook(rewrite::testing::StepHook hook) {
    rewrite::testing::set_step_hook(hook);
}

ScopedStepHook::~ScopedStepHook() {
    rewrite::testing::set_step_hook(nullptr);
}

} // namespace rewrite_test
