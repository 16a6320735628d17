#pragma once

#include "drive/Journal.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Runtime.h"
#include "platform/core/VirtualTime.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/input/KeyEvents.h"

#include <map>
#include <optional>

namespace quarrow::inline drive {

class FullDisk;
class WriteLog;

/// A command that cannot be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// An empty data folder stands for a temporary one.
    LaunchOptions game;
    std::int64_t epochSeconds = VirtualTime::DEFAULT_EPOCH;
    std::int64_t seed = VirtualTime::DEFAULT_SEED;
};

/// What one frame cost the script thread.
struct FrameTime {
    /// On the clock, less the workers' jobs, which the driver runs on the script thread so that runs repeat.
    double scriptMs = 0;
    /// In processor time, less those jobs: what the script costs on a machine that others share.
    double scriptCpuMs = 0;
    /// Those jobs.
    double workerMs = 0;
    /// The blocks that the script thread wrote through to the disk, as when a save waits until it is durable.
    long blocksWritten = 0;
};

struct FrameTimings {
    /// The script thread's time, less the workers' jobs, which the driver runs on it so that runs repeat.
    std::vector<double> scriptMs;
    /// The script thread's processor time, less the workers' jobs: what the script costs on a machine that others
    /// share.
    std::vector<double> scriptCpuMs;
    /// Those jobs.
    std::vector<double> workerMs;
    std::vector<double> totalMs;
    int mostDrawCalls = 0;
};

struct Stats {
    /// Live display objects, tweens and timers.
    std::size_t objects = 0;
    /// The same by class name.
    std::map<std::string, std::size_t> kinds;
    /// Of those, the pictures that items keep for whatever shows them next: a cache that grows with the items shown.
    std::size_t keptPictures = 0;
    std::size_t textureBytes = 0;
    long peakRssKb = 0;
};

/// A kill that the driver carries out on itself: the game's clock at that moment, and what set it off ("ms" or
/// "writes").
struct KillNotice {
    double clockMs = 0;
    std::string cause;
};

/// The whole game, off screen and on a virtual clock. The same options and calls give the same run. Positions are in
/// the reference frame.
class Driver {
public:
    /// The built package, English and an Android tablet.
    static DriverOptions defaults();

    explicit Driver(DriverOptions options = defaults());
    ~Driver();

    const DriverOptions& options() const { return _options; }

    /// Presets a stored value; before launch().
    void put(const std::string& store, const std::string& key, const Json& value);
    void launch();
    /// Closes as the window's close button does.
    void quit();
    /// Drops the running game as a kill would, and prepares another launch on the same data folder.
    void reboot(std::int64_t secondsLater = 0);
    bool hasEnded() const;
    /// The status that the game ended with, as the windowed game would exit with it; 0 while it runs.
    int exitStatus() const;

    /// Runs frames; in the background it only lets the time pass.
    void advance(double ms);
    /// Advances until the condition holds. False when it still does not after that long.
    bool advanceUntil(const std::function<bool()>& condition, double mostMs = 30'000);
    /// Runs and draws frames.
    FrameTimings frames(int count);
    /// What the work cost the script thread, less the workers' jobs that it ran.
    static FrameTime timed(const std::function<void()>& work);
    /// From now on, each frame that time runs in the foreground is also walked as a drawing would walk it, and the
    /// watcher is told what it cost the script thread. An empty watcher stops it.
    void timeEachFrame(std::function<void(const FrameTime&)> watcher) { _frameWatcher = std::move(watcher); }

    void tap(Point position);
    void press(Point position, int finger = 0);
    void move(Point position, int finger = 0);
    void release(Point position, int finger = 0);
    void key(const KeyData& key);

    void background();
    void foreground();
    void resize(int width, int height);
    void invoke(const std::string& link);
    void setNetwork(bool connected);
    void loseContext();

    /// Notes every write of the stores in that file from now until the next reboot (see WriteLog).
    void logWrites(const std::filesystem::path& file);
    /// Kills the process as soon as that many more writes have ended, as noted by the last logWrites.
    void killAfterWrites(int writes);
    /// Kills the process with SIGKILL at the first frame at which the game's clock has run that much longer, in
    /// whatever command runs then.
    void killAfterMs(double ms);
    /// Told of each kill that the driver carries out on itself, just before it falls.
    void onKill(std::function<void(const KillNotice&)> tell) { _onKill = std::move(tell); }
    /// The game's clock, in milliseconds since the epoch; 0 before the first boot.
    double clockMs() { return _time ? double(_time->clock().wallMs()) : 0; }
    /// From now on the game's writes fail as on a full disk, or succeed again, until the next reboot.
    void setDiskFull(bool full);
    /// The store as it is on disk.
    Json stored(const std::string& store) const;
    Journal takeJournal() { return std::exchange(_journal, {}); }
    const Journal& journal() const { return _journal; }
    void screenshot(const std::filesystem::path& file) const;
    /// From now on, while time runs, writes a picture into the folder every that many milliseconds, named by its
    /// number and the caption of that moment. An empty folder stops it.
    void film(const std::filesystem::path& folder, double everyMs, std::function<std::string()> caption);
    Stats stats() const;

    /// From the reference frame to the window's pixels.
    static Matrix referenceToWindow();
    /// From the GPU stage's units, which the letterbox scales with the window, to the reference frame.
    static Matrix gpuToReference();

private:
    void boot();
    /// Runs something as the main loop runs an event of the window.
    static void deliver(const std::function<void()>& event);

    struct Film {
        std::filesystem::path folder;
        double everyMs = 0;
        std::function<std::string()> caption;
        double untilNextMs = 0;
        int taken = 0;
    };

    void runFrames(double ms);
    /// Tells of the kill, and kills the process with SIGKILL.
    [[noreturn]] void killNow(const std::string& cause);

    DriverOptions _options;
    std::optional<Film> _film;
    /// The write log of this boot, if one was asked for.
    std::weak_ptr<WriteLog> _writeLog;
    /// The disk of this boot that may be full, once one has been.
    std::weak_ptr<FullDisk> _fullDisk;
    std::function<void(const FrameTime&)> _frameWatcher;
    /// The moment of the kill on the game's clock, while one is aimed.
    std::optional<double> _killAtMs;
    std::function<void(const KillNotice&)> _onKill;
    std::optional<TemporaryFolder> _dataFolder;
    Journal _journal;
    std::optional<Runtime> _runtime;
    std::optional<VirtualTime> _time;
    bool _launched = false;
    /// The launch found that the game cannot start.
    bool _cannotStart = false;
};

}
