#pragma once
// Test seam of the rewrite frame: tests put a hook here to stop a rewrite at a
// chosen step (to kill the process there) or to make a step fail with a chosen
// error. konfig never sets it; without a hook each step costs one pointer test.

namespace rewrite::testing {

// The steps of a rewrite, in their order. The hook runs just before each one;
// WriteTemp comes once for every block written to the temporary file.
// A change of several files writes its journal's draft (WriteJournal; from
// DraftVisible on other programs can see it), then all its temporary files,
// publishes the journal (PublishJournal), renames each file (Rename) and
// removes the journal (RemoveJournal).
enum class Step {
    OpenTemp,
    WriteTemp,
    SyncTemp,
    CloseTemp,
    Rename,
    SyncDirectory,
    WriteJournal,
    PublishJournal,
    RemoveJournal,
    DraftVisible
};

// Returns 0 to let the step run, or an errno value with which the step then
// fails as if the system had refused it.
using StepHook = int (*)(Step step);

// nullptr (the default) removes the hook.
void set_step_hook(StepHook hook);

// The error the hook wants this step to fail with, 0 for none (for the
// rewrite library's own files).
int injected_error(Step step);

} // namespace rewrite::testing
