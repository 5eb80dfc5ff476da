#include "support/rewrite_cases.h"

#include <gtest/gtest.h>

namespace rewrite_test {

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

void expect_rewrite(const RewriteCase& c) {
    EXPECT_EQ(c.edit(c.before), c.after);
}

ScopedStepHook::ScopedStepHook(rewrite::testing::StepHook hook) {
    rewrite::testing::set_step_hook(hook);
}

ScopedStepHook::~ScopedStepHook() {
    rewrite::testing::set_step_hook(nullptr);
}

} // namespace rewrite_test
