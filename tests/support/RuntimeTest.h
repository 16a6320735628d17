#pragma once

#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/VirtualTime.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline tests {

/// The content package that the build has put beside the test programs.
std::filesystem::path builtPackageDir();

/// The base of most fixtures: a fresh Runtime on virtual time. The test fails if it logs a warning or an error that
/// it does not claim with takeProblems().
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Destroys the Runtime and starts another with the same launch options, later by the wall clock.
    void restart(std::int64_t secondsLater = 0);

    /// Without a data folder, the stores are kept in memory, and what is flushed stays there until restart().
    /// This gives the Runtime a data folder, which it opens now and which outlasts restart().
    const std::filesystem::path& useDataFolder();

    void advance(double ms) { time().advance(ms); }
    void advanceFrames(int count) { time().advanceFrames(count); }
    void settle() { time().settle(); }
    VirtualTime& time() { return *_time; }

    /// The owner for the test's own lambdas.
    static Object* owner() { return Runtime::owner(); }

    /// The warnings and errors logged since the last call.
    std::vector<std::string> takeProblems() { return std::exchange(_problems, {}); }
    const std::vector<std::string>& debugLines() const { return _debugLines; }

private:
    void start(std::int64_t epochSeconds, const LaunchOptions& options);

    std::vector<std::string> _problems;
    std::vector<std::string> _debugLines;
    std::optional<TemporaryFolder> _dataFolder;
    std::optional<Runtime> _runtime;
    std::optional<VirtualTime> _time;
};

}
