#pragma once
// Test seam of the rewrite frame: tests put a hook here to stop a rewrite at a
// chosen step (to kill the process there) or to make a step fail with a chosen
// error. konfig never sets it; without a hook each step costs one pointer test.

namespace rewrite::testing {

// The steps of a rewrite, in their order. The hook runs just before each one;
// WriteTemp comes once for every block written to the temporary file.
enum class Step { OpenTemp, WriteTemp, SyncTemp, CloseTemp, Rename, SyncDirectory };

// Returns 0 to let the step run, or an errno value with which the step then
// fails as if the system had refused it.
using StepHook = int (*)(Step step);

// nullptr (the default) removes the hook.
void set_step_hook(StepHook hook);

} // namespace rewrite::testing
