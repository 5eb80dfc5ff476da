#pragma once
// A catalogue change run in a child process that stops at a chosen step of the
// rewrite (through the step hook) and is then killed, or let go on: what a
// konfig killed, or merely slow, at that moment leaves behind.

#include "konfig/rewrite/step_hook.h"

#include <chrono>
#include <functional>
#include <sys/types.h>

namespace rewrite_test {

struct KillPoint {
    rewrite::testing::Step step;
    int occurrence; // the how-manieth call of the step, from 1
};

// Every step `change` passes, in order, recorded by running it once here.
std::vector<KillPoint> steps_of(const std::function<void()>& change);

// Runs `change` in a child that is killed at `point`; false when the child
// never reached it and finished the change.
bool run_and_kill_at(const std::function<void()>& change, KillPoint point);

// Runs `change` in a child that is killed after `delay`.
void run_and_kill_after(const std::function<void()>& change, std::chrono::microseconds delay);

// A change held at a step: the child stops there until resume() lets it go on.
class HeldChange {
  public:
    // Starts the child and waits until it stands at `point`; false (and the
    // child finished) when it never got there.
    HeldChange(const std::function<void()>& change, KillPoint point);
    ~HeldChange();
    HeldChange(const HeldChange&) = delete;
    HeldChange& operator=(const HeldChange&) = delete;

    bool held() const { return held_; }
    // Lets the change go on and waits for its end: true when it completed
    // without an error.
    bool resume();

  private:
    pid_t child_ = -1;
    int resume_fd_ = -1;
    bool held_ = false;
    bool done_ = false;
    bool succeeded_ = false;
};

} // namespace rewrite_test
