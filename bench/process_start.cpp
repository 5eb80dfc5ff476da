// Whole programs started as a user starts them, each timed from the moment
// it is started until its first window is mapped on the X server, and its
// peak resident memory read from the kernel once it has ended. Programs are
// started in turns (interleaved rounds, the order alternating), so that a
// machine that gets busier or quieter during the run weighs on all of them
// alike; the first program is the baseline the others are compared with.
//
//   process_start [--rounds N] [--warmup N] [--settle-ms N] [--csv FILE]
//                 -- NAME PROGRAM [ARG...] -- NAME PROGRAM [ARG...] ...
//
// It talks to the X server named by DISPLAY (bench/process-start runs it on
// its own Xvfb) and watches the root window for a MapNotify of a top-level
// window whose _NET_WM_PID is the started process. After the map the program
// runs for --settle-ms more (it paints its window meanwhile), is ended with
// SIGTERM, and wait4 gives its peak resident set (ru_maxrss).
//
// Run by hand, not by the tests: its figures depend on the machine.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> milliseconds;
    std::vector<double> peak_mib;
};

struct Options {
    int rounds = 20;
    int warmup = 2;
    int settle_ms = 500;
    int time_limit_ms = 60000;
    std::string csv;
    std::vector<Program> programs;
};

[[noreturn]] void fail(const std::string& text) {
    std::fprintf(stderr, "process_start: %s\n", text.c_str());
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            fail("missing value after " + option);
        }
        const char* value = argv[++i];
        if (option == "--rounds") {
            options.rounds = std::atoi(value);
        } else if (option == "--warmup") {
            options.warmup = std::atoi(value);
        } else if (option == "--settle-ms") {
            options.settle_ms = std::atoi(value);
        } else if (option == "--csv") {
            options.csv = value;
        } else {
            fail("unknown option " + option);
        }
    }
    while (i < argc) {
        ++i; // the "--"
        Program program;
        for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
            if (program.name.empty()) {
                program.name = argv[i];
            } else {
                program.argv.emplace_back(argv[i]);
            }
        }
        if (program.argv.empty()) {
            fail("every program needs a name and a command");
        }
        options.programs.push_back(std::move(program));
    }
    if (options.programs.size() < 2 || options.rounds < 1) {
        fail("usage: process_start [--rounds N] [--warmup N] [--settle-ms N] [--csv FILE] "
             "-- NAME PROGRAM [ARG...] -- NAME PROGRAM [ARG...] ...");
    }
    return options;
}

class Display {
  public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            fail("cannot reach the X server (DISPLAY)");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        if (reply == nullptr) {
            fail("cannot ask the X server for _NET_WM_PID");
        }
        pid_atom_ = reply->atom;
        std::free(reply);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Forgets whatever earlier programs left in the queue.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    // The moment a top-level window of `pid` is mapped; none when the
    // program ends first or the time limit passes.
    std::optional<Clock::time_point> waitForMap(pid_t pid, Clock::time_point limit) {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const auto now = Clock::now();
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const bool ours = mapped && !map->override_redirect && pidOf(map->window) == pid;
                std::free(event);
                if (ours) {
                    return now;
                }
            }
            if (xcb_connection_has_error(connection_)) {
                fail("lost the X server");
            }
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                return std::nullopt;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
        }
    }

  private:
    long pidOf(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pid_atom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        long pid = -1;
        if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        }
        std::free(reply);
        return pid;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pid_atom_ = 0;
};

struct Run {
    double milliseconds = 0;
    double peak_mib = 0;
};

Run startOnce(Display& display, const Program& program, const Options& options) {
    display.drain();
    std::vector<char*> argv;
    for (const std::string& argument : program.argv) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto started = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        fail(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        ::execvp(argv[0], argv.data());
        std::fprintf(stderr, "process_start: cannot start %s: %s\n", argv[0], std::strerror(errno));
        ::_exit(127);
    }
    const auto mapped =
        display.waitForMap(pid, started + std::chrono::milliseconds(options.time_limit_ms));
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::milliseconds(options.settle_ms));
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!mapped) {
        fail(program.name + " showed no window");
    }
    return Run{std::chrono::duration<double, std::milli>(*mapped - started).count(),
               static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] +
           (values[above] - values[below]) * (position - static_cast<double>(below));
}

std::vector<double> ratios(const std::vector<double>& own, const std::vector<double>& base) {
    std::vector<double> result;
    for (std::size_t i = 0; i < own.size(); ++i) {
        result.push_back(own[i] / base[i]);
    }
    return result;
}

void report(const std::vector<Program>& programs) {
    const Program& base = programs.front();
    std::printf("%-14s %9s %17s %9s %8s %17s %8s\n", "program", "median", "p25-p75 (min-max)",
                "x base", "pair x", "pair p25-p75", "RSS MiB");
    for (const Program& program : programs) {
        const auto& ms = program.milliseconds;
        const auto pair = ratios(ms, base.milliseconds);
        std::printf(
            "%-14s %7.1fms %5.0f-%-5.0f(%.0f-%.0f) %8.3fx %7.3fx %8.3f-%-8.3f %6.1f (%.2fx)\n",
            program.name.c_str(), quantile(ms, 0.5), quantile(ms, 0.25), quantile(ms, 0.75),
            quantile(ms, 0), quantile(ms, 1), quantile(ms, 0.5) / quantile(base.milliseconds, 0.5),
            quantile(pair, 0.5), quantile(pair, 0.25), quantile(pair, 0.75),
            quantile(program.peak_mib, 0.5),
            quantile(program.peak_mib, 0.5) / quantile(base.peak_mib, 0.5));
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    Display display;
    std::ofstream csv;
    if (!options.csv.empty()) {
        csv.open(options.csv, std::ios::app);
    }
    for (int round = -options.warmup; round < options.rounds; ++round) {
        // The order alternates from round to round.
        std::vector<Program*> order;
        for (Program& program : options.programs) {
            order.push_back(&program);
        }
        if (round % 2 != 0) {
            std::reverse(order.begin(), order.end());
        }
        for (Program* program : order) {
            const Run run = startOnce(display, *program, options);
            if (round < 0) {
                continue;
            }
            program->milliseconds.push_back(run.milliseconds);
            program->peak_mib.push_back(run.peak_mib);
            if (csv) {
                csv << program->name << ',' << round << ',' << run.milliseconds << ','
                    << run.peak_mib << '\n';
            }
        }
    }
    report(options.programs);
    return 0;
}
