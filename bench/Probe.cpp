/*
 * Carries a figure from a fresh process back to the bench through a pipe that serves as the
 * child's standard output. `measureProbe` starts this same executable with the probe option and
 * reads until the pipe closes, while `report`, in the child, prints one line and exits. What one
 * prints and the other parses must stay in step: the figure, then the peak.
 */
#include "BenchSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace quarrow::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The most memory that this process has held in its own address space. The count that its parent gets back when it
/// ends would not do: for a process started by posix_spawn it begins at the parent's own peak.
double ownPeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The status gives kB, so 204800 becomes 200 MB.
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
    }
    throw std::runtime_error("no peak of memory in the process status");
}

}

void report(double figure) {
    std::printf("%.6f %.3f\n", figure, ownPeakMb());
    // `_exit` does not flush the stdio buffers, so without this the line would be lost in the
    // pipe.
    std::fflush(stdout);
    _exit(0);
}

ChildRun measureProbe(const std::string& name) {
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    const std::string option = std::string(PROBE_OPTION) + name;
    const auto start = Clock::now();
    std::array<char*, 3> arguments{const_cast<char*>("quarrow-bench"), const_cast<char*>(option.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read below would never meet the end of the stream.
    close(channel[1]);
    if (failed != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start a probe");
    }
    std::string printed;
    std::optional<double> readyMs;
    std::array<char, 64> buffer{};
    for (ssize_t got = 0; (got = read(channel[0], buffer.data(), buffer.size())) > 0;) {
        // Only the first bytes to arrive set the time; later reads keep it.
        readyMs = readyMs.value_or(msSince(start));
        printed.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRun run;
    std::istringstream figures(printed);
    // `runProbe` returns 2 for an unknown name and 1 when a probe comes back without reporting, so
    // only the exit in `report` passes.
    if (!readyMs || !(figures >> run.figure >> run.peakMb) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the " + name + " probe failed (is there a display?)");
    }
    run.readyMs = *readyMs;
    return run;
}

}
