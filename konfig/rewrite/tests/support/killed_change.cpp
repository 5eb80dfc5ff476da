/*
 * Runs a catalogue change in a forked child so that a test can stop it at a chosen hooked step,
 * then kill it or let it finish, or kill it after a delay. The child installs stop_at_point, which
 * counts calls per step. At the chosen occurrence it writes one byte to the report pipe, then
 * either blocks on the resume pipe or pauses until killed. The parent learns from a one-byte read
 * whether the point was reached: end of file means the child exited without reporting. steps_of
 * instead runs the change in this process, with record_step listing each step and its occurrence.
 */
#include "support/killed_change.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rewrite_test {

namespace {

using rewrite::testing::Step;

// State of the child process; the hook is a plain function.
KillPoint stop_point;
// Calls per step in the child; occurrence 2 stops at the second call of the step.
std::map<Step, int> calls;
int report_fd = -1;
int resume_fd = -1; // -1: wait to be killed

// Tells the parent that the child stands at the stop point, then waits to be
// killed, or to be told to go on.
int stop_at_point(Step step) {
    // The counter only advances for the chosen step, because && skips the increment otherwise.
    if (step == stop_point.step && ++calls[step] == stop_point.occurrence) {
        const char stopped = 's';
        // A parent that is gone reads nothing either way.
        [[maybe_unused]] const ssize_t reported = ::write(report_fd, &stopped, 1);
        if (resume_fd >= 0) {
            char go = 0;
            [[maybe_unused]] const ssize_t resumed = ::read(resume_fd, &go, 1);
            return 0;
        }
        // pause returns after any handled signal, so the loop keeps the child here until SIGKILL
        // ends it.
        for (;;) {
            ::pause();
        }
    }
    return 0;
}

std::vector<KillPoint> recorded;
std::map<Step, int> recorded_calls;
int record_step(Step step) {
    // Pairs the step with how often it has now been seen, the same numbering stop_at_point
    // compares against.
    recorded.push_back({step, ++recorded_calls[step]});
    return 0;
}

// The child: runs the change with the hook set; exit status 0 when it completed.
pid_t start_child(const std::function<void()>& change, int report, int resume,
                  const KillPoint* point) {
    // Globals set after fork change only the child's copy, so the parent's hook and state stay as
    // they were.
    const pid_t child = ::fork();
    if (child == 0) {
        if (point != nullptr) {
            stop_point = *point;
            report_fd = report;
            resume_fd = resume;
            rewrite::testing::set_step_hook(stop_at_point);
        }
        try {
            // _exit skips the static destructors and exit handlers inherited from the parent;
            // status 2 marks a change that threw.
            change();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    return child;
}

void make_pipe(int fds[2]) {
    if (::pipe(fds) != 0) {
        throw std::runtime_error("no pipe");
    }
}

} // namespace

std::vector<KillPoint> steps_of(const std::function<void()>& change) {
    recorded.clear();
    recorded_calls.clear();
    rewrite::testing::set_step_hook(record_step);
    change();
    rewrite::testing::set_step_hook(nullptr);
    return recorded;
}

bool run_and_kill_at(const std::function<void()>& change, KillPoint point) {
    int report[2];
    make_pipe(report);
    const pid_t child = start_child(change, report[1], -1, &point);
    ::close(report[1]);
    char message = 0;
    const bool stopped = ::read(report[0], &message, 1) == 1;
    ::close(report[0]);
    if (stopped) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A stopped child must die by the signal; one that never stopped must have exited with 0,
    // having completed the change without throwing.
    EXPECT_TRUE(stopped ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return stopped;
}

void run_and_kill_after(const std::function<void()>& change, std::chrono::microseconds delay) {
    const pid_t child = start_child(change, -1, -1, nullptr);
    // Where the change stands when the signal lands depends on timing, and the exit status is not
    // checked.
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

HeldChange::HeldChange(const std::function<void()>& change, KillPoint point) {
    int report[2];
    int resume[2];
    make_pipe(report);
    make_pipe(resume);
    child_ = start_child(change, report[1], resume[0], &point);
    ::close(report[1]);
    ::close(resume[0]);
    resume_fd_ = resume[1];
    char message = 0;
    held_ = ::read(report[0], &message, 1) == 1;
    ::close(report[0]);
}

bool HeldChange::resume() {
    // done_ makes a second call, as from the destructor after an explicit resume, return the
    // stored result without waiting again.
    if (!done_) {
        // A child that never held is finishing on its own, so nothing is written and waitpid only
        // collects it.
        if (held_) {
            const char go = 'g';
            [[maybe_unused]] const ssize_t told = ::write(resume_fd_, &go, 1);
        }
        int status = 0;
        ::waitpid(child_, &status, 0);
        succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        done_ = true;
    }
    return succeeded_;
}

HeldChange::~HeldChange() {
    resume();
    ::close(resume_fd_);
}

} // namespace rewrite_test
