#include "support/RuntimeTest.h"

#include "platform/core/LaunchOptions.h"

namespace quarrow::inline tests {

std::filesystem::path builtPackageDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

RuntimeTest::RuntimeTest() {
    start(VirtualTime::DEFAULT_EPOCH);
    LaunchOptions::current().packageDir = builtPackageDir();
}

RuntimeTest::~RuntimeTest() {
    EXPECT_THAT(_problems, testing::IsEmpty()) << "Unexpected warnings or errors were logged";
}

void RuntimeTest::restart(std::int64_t secondsLater) {
    const LaunchOptions options = LaunchOptions::current();
    start(time().clock().wallMs() / 1000 + secondsLater);
    LaunchOptions::current() = options;
}

const std::filesystem::path& RuntimeTest::useDataFolder() {
    if (!_dataFolder) {
        _dataFolder.emplace();
    }
    return LaunchOptions::current().dataDir = _dataFolder->path();
}

void RuntimeTest::start(std::int64_t epochSeconds) {
    _time.reset();
    _runtime.emplace();
    Log::redirect([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Debug ? _debugLines : _problems).emplace_back(line);
    });
    _time.emplace(epochSeconds);
}

}
