#include "support/rewrite_cases.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace rewrite_test {

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

void expect_rewrite(const RewriteCase& c) {
    testsupport::TempFolder dir;
    dir.write(c.file, c.before);
    c.operation(dir.path());
    EXPECT_EQ(dir.read(c.file), c.after);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{c.file});
}

ScopedStepHook::ScopedStepHook(rewrite::testing::StepHook hook) {
    rewrite::testing::set_step_hook(hook);
}

ScopedStepHook::~ScopedStepHook() {
    rewrite::testing::set_step_hook(nullptr);
}

} // namespace rewrite_test
