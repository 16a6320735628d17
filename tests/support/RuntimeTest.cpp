/*
 * Gives each test a Runtime, a log that is collected and a virtual clock, all replaced together by
 * start(). The constructor and restart() both go through it, while the data folder belongs to the
 * fixture and so survives.
 */
#include "support/RuntimeTest.h"

#include "platform/core/LaunchOptions.h"
#include "platform/storage/Storage.h"

namespace quarrow::inline tests {

std::filesystem::path builtPackageDir() {
    // For a program at /b/tests/run this gives /b/package: one step up drops the file name, the
    // next its folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

RuntimeTest::RuntimeTest() {
    LaunchOptions options;
    options.packageDir = builtPackageDir();
    start(VirtualTime::DEFAULT_EPOCH, options);
}

RuntimeTest::~RuntimeTest() {
    EXPECT_THAT(_problems, testing::IsEmpty()) << "Unexpected warnings or errors were logged";
}

void RuntimeTest::restart(std::int64_t secondsLater) {
    // Copied before start() replaces the Runtime, then written back into the new one.
    const LaunchOptions options = LaunchOptions::current();
    start(time().clock().wallMs() / 1000 + secondsLater, options);
}

const std::filesystem::path& RuntimeTest::useDataFolder() {
    if (!_dataFolder) {
        _dataFolder.emplace();
    }
    // A repeated call changes nothing; Storage is replaced only when the folder is not yet the one
    // in use.
    if (LaunchOptions::current().dataDir != _dataFolder->path()) {
        LaunchOptions::current().dataDir = _dataFolder->path();
        Runtime::emplace<Storage>();
    }
    return _dataFolder->path();
}

void RuntimeTest::start(std::int64_t epochSeconds, const LaunchOptions& options) {
    // The old clock goes first, while the Runtime it was made in still exists; the new one is made
    // only after the new Runtime.
    _time.reset();
    _runtime.emplace();
    Log::redirect([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Debug ? _debugLines : _problems).emplace_back(line);
    });
    _time.emplace(epochSeconds);
    LaunchOptions::current() = options;
    if (options.dataDir.empty()) {
        Runtime::emplace<Storage>(std::make_shared<MemoryStoreBackend>());
    }
}

}
