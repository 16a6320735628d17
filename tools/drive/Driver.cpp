/*
 * Runs the game on virtual time under a caller's commands: it boots a fresh runtime, presets
 * stores, launches, sends input and system events, and moves time on frame by frame. Construction
 * boots at once; put() is allowed until launch(), and reboot() starts that cycle again with the
 * same options and data folder. Most events go through deliver(), which drops them once the game
 * has ended. Time passes through runFrames(), which also carries out a scheduled kill. The rest
 * observes: frame timings, pictures, film, stored values and memory.
 */
#include "drive/Driver.h"

#include "app/launch/Launch.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "drive/FullDisk.h"
#include "drive/WriteLog.h"
#include "lumo/context/SettingsContext.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Heap.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadTime.h"
#include "platform/core/Utf8.h"
#include "platform/core/Workers.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/Reachability.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/files/FileIo.h"
#include "platform/files/ImageCodec.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Host.h"
#include "platform/input/InputRouter.h"
#include "platform/render/GraphicsError.h"
#include "platform/render/Window.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tweens.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace quarrow::inline drive {
namespace {

/// How long a finger stays down in a tap.
/// As the windowed game ends when it cannot start.
constexpr int CANNOT_START = 1;
constexpr double TAP_MS = 50;

/// The game keeps these stores at the root path and the others at the default one.
StoreKey keyOf(const std::string& store) {
    // put() and stored() both build their path here, so a preset value and a later reading meet in
    // the same store.
    return {store, store.ends_with("current") || store == "localSettings" || store == "videoCountdown" ? "/" : ""};
}

// Measures real time on a steady clock, which changes of the system time cannot bend; the game's
// virtual clock plays no part.
double realMsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}

DriverOptions Driver::defaults() {
    return {.game = {.packageDir = CommandLine::playerDefaults().packageDir}};
}

// Without a data folder the driver makes one and keeps it as a member. Its path is written into
// the options, so a reboot finds the data of the run before.
Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    if (_options.game.dataDir.empty()) {
        _options.game.dataDir = _dataFolder.emplace().path();
    }
    boot();
}

Driver::~Driver() = default;

// Takes down the old time before the old runtime is replaced, then builds up again: the launch
// options and the log must be in place before storage and display are brought up. A pending kill
// is dropped, since its moment belongs to the old clock. The launched flag falls back, so launch()
// has to be called again after each boot.
void Driver::boot() {
    _time.reset();
    _killAtMs.reset();
    _runtime.emplace();
    _launched = false;
    LaunchOptions::current() = _options.game;
    Log::redirect([this](LogLevel level, std::string_view line) { _journal.add(level, line); });
    _time.emplace(_options.epochSeconds, _options.seed);

    Storage::instance();
    Display::instance().resize(_options.game.windowWidth, _options.game.windowHeight);
    SoundMixer::instance().played.connect({Runtime::owner(), [this](const std::string& name, double volume) {
                                               // Sounds played at volume zero are left out, so the
                                               // journal lists only what could be heard.
                                               if (volume > 0) {
                                                   _journal.sounds.push_back(name);
                                               }
                                           }});
}

void Driver::put(const std::string& store, const std::string& key, const Json& value) {
    if (_launched) {
        throw DriveError("stored values can only be preset before the launch");
    }
    // The value is flushed at once, so that it has been written before the game starts reading.
    const auto record = LocalStore::open(store, keyOf(store).path);
    record->set(key, value);
    if (!record->flush()) {
        throw DriveError("cannot write the store " + store);
    }
}

void Driver::launch() {
    // The flag is set before anything can fail. A launch that threw therefore cannot simply be
    // repeated; only a boot clears the flag.
    if (std::exchange(_launched, true)) {
        throw DriveError("the game has been launched already");
    }
    // The limit of open files is learnt first, as the game learns it, since the graphics driver would tell a lack of
    // them as something else. Its graphics context opens before the game starts, as the game's window does, rather
    // than at the first picture that some command asks for in the middle of play. A game that cannot start ends with
    // the status that the windowed game ends with.
    if (const std::optional<std::string> lack = lackOfOpenFiles()) {
        _cannotStart = true;
        throw DriveError("the game cannot start: " + *lack);
    }
    try {
        Window::instance().requireContext();
    } catch (const GraphicsError& obstacle) {
        _cannotStart = true;
        throw DriveError(std::string("the game cannot start: ") + obstacle.what());
    }
    deliver(launchApplication);
}

void Driver::quit() {
    if (!hasEnded()) {
        Lifecycle::instance().close();
    }
}

// Starts again at the virtual time reached plus the given seconds: begun at 1000 s and played for
// 90, reboot(3600) resumes at 4690. The clock must be read before boot(), which discards it.
void Driver::reboot(std::int64_t secondsLater) {
    if (!_time) {
        throw DriveError("the game has not been launched");
    }
    _options.epochSeconds = _time->clock().wallMs() / 1000 + secondsLater;
    boot();
}

bool Driver::hasEnded() const {
    return MainLoop::instance().exitStatus().has_value();
}

// Also gives 0 while the game is still running, so hasEnded() has to be asked to tell that from a
// normal end. A failed start takes precedence over the loop's status.
int Driver::exitStatus() const {
    return _cannotStart ? CANNOT_START : MainLoop::instance().exitStatus().value_or(0);
}

// While filming, time is cut at each picture's moment. With a picture every 100 ms, advance(250)
// runs 100, 100 and 50, takes two pictures and leaves 50 ms until the third. In the background no
// pictures are taken, and the wait for the next one stands still.
void Driver::advance(double ms) {
    if (!_film || !Lifecycle::instance().active()) {
        runFrames(ms);
        return;
    }
    while (ms > 0) {
        const double step = std::min(ms, _film->untilNextMs);
        runFrames(step);
        ms -= step;
        _film->untilNextMs -= step;
        if (_film->untilNextMs <= 0) {
            _film->untilNextMs = _film->everyMs;
            screenshot(_film->folder / fmt::format("{:05}-{}.png", ++_film->taken, _film->caption()));
        }
    }
}

void Driver::runFrames(double ms) {
    if (!_time) {
        return;
    }
    // The game's time runs far faster than the disk's: each turn lets the disk make durable what the game waits for
    // first, so that the same commands give the same run on a busy disk too.
    Storage& storage = Storage::instance();
    // In the background time passes without frames. A kill that falls inside the span cuts it
    // short: at 1000 with the kill at 1200, a request for 500 idles 200 and ends there.
    if (!Lifecycle::instance().active()) {
        storage.keepUpWithTheDisk();
        if (_killAtMs && clockMs() + ms >= *_killAtMs) {
            _time->idle(std::max(0.0, *_killAtMs - clockMs()));
            killNow("ms");
        }
        _time->idle(ms);
        return;
    }
    for (int frame = VirtualTime::framesIn(ms); frame > 0; --frame) {
        storage.keepUpWithTheDisk();
        // With a watcher each frame is also recorded for drawing inside the measured work, so the
        // reported cost covers both script and drawing preparation.
        if (!_frameWatcher) {
            _time->advanceFrames(1);
        } else {
            _frameWatcher(timed([&] {
                _time->advanceFrames(1);
                Display::instance().recordFrame();
            }));
        }
        // Checked after each whole frame, so the kill comes with the first frame that ends at or
        // past its moment.
        if (_killAtMs && clockMs() >= *_killAtMs) {
            killNow("ms");
        }
    }
}

// Counts from the present virtual time; a second call replaces the first.
void Driver::killAfterMs(double ms) {
    _killAtMs = clockMs() + ms;
}

// Ends the process as a crash would, with no destructors and no last flush, so the stores stay as
// they were at that instant. The callback is the last chance to report and must have finished its
// output before it returns.
void Driver::killNow(const std::string& cause) {
    if (_onKill) {
        _onKill({.clockMs = clockMs(), .cause = cause});
    }
    ::kill(::getpid(), SIGKILL);
    // SIGKILL cannot be caught: nothing runs past it.
    std::abort();
}

// Work meant for workers can run inline on this thread, and it is taken out of the script's share:
// 12 ms in all with 5 inline gives 7 for the script and 5 for the workers. The CPU time is split
// alike. Written blocks are counted for this thread alone.
FrameTime Driver::timed(const std::function<void()>& work) {
    const auto blocksWritten = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_oublock;
    };
    const Workers& workers = Workers::instance();
    const double workedBefore = workers.inlineWorkMs();
    const double workedCpuBefore = workers.inlineWorkCpuMs();
    const double cpuBefore = threadCpuMs();
    const long writtenBefore = blocksWritten();
    const double elapsed = realMsOf(work);
    const double worked = workers.inlineWorkMs() - workedBefore;
    return {.scriptMs = elapsed - worked,
            .scriptCpuMs = threadCpuMs() - cpuBefore - (workers.inlineWorkCpuMs() - workedCpuBefore),
            .workerMs = worked,
            .blocksWritten = blocksWritten() - writtenBefore};
}

// The condition is asked before the first frame, so one that already holds costs no time, and once
// more after the last. The limit is rounded up to whole frames: 2.5 frames' worth runs three
// before giving up.
bool Driver::advanceUntil(const std::function<bool()>& condition, double mostMs) {
    for (double waited = 0; !condition(); waited += MainLoop::FRAME_MS) {
        if (waited >= mostMs) {
            return false;
        }
        advance(MainLoop::FRAME_MS);
    }
    return true;
}

FrameTimings Driver::frames(int count) {
    FrameTimings timings;
    Display& display = Display::instance();
    for (int i = 0; i < count; ++i) {
        const FrameTime frame = timed([&] {
            advance(MainLoop::FRAME_MS);
            display.recordFrame();
        });
        timings.scriptMs.push_back(frame.scriptMs);
        timings.scriptCpuMs.push_back(frame.scriptCpuMs);
        timings.workerMs.push_back(frame.workerMs);
        // Presenting is timed apart from the script and added here. Inline worker time is not part
        // of this total; it stands in workerMs.
        timings.totalMs.push_back(frame.scriptMs + realMsOf([&] { display.presentFrame(); }));
        timings.mostDrawCalls = std::max(timings.mostDrawCalls, display.statistics().drawCalls);
    }
    return timings;
}

// The last frame lets the game react to the release before the next command arrives.
void Driver::tap(Point position) {
    press(position);
    advance(TAP_MS);
    release(position);
    advance(MainLoop::FRAME_MS);
}

// Positions are in reference units. They are converted on delivery, so a resize between press and
// release is taken into account.
void Driver::press(Point position, int finger) {
    deliver([&] { InputRouter::instance().press(referenceToWindow().apply(position), finger); });
}

void Driver::move(Point position, int finger) {
    deliver([&] { InputRouter::instance().move(referenceToWindow().apply(position), finger); });
}

void Driver::release(Point position, int finger) {
    deliver([&] { InputRouter::instance().release(referenceToWindow().apply(position), finger); });
}

void Driver::key(const KeyData& key) {
    deliver([&] { InputRouter::instance().keyDown(key); });
    // Control characters such as Enter lie below the space and produce no text, only the key going
    // down and up. Each step is delivered separately, so if the first one ends the game the others
    // are dropped.
    if (key.character >= U' ') {
        deliver([&] { InputRouter::instance().type(utf8::encode(key.character)); });
    }
    deliver([&] { InputRouter::instance().keyUp(key); });
}

void Driver::background() {
    deliver([] { Lifecycle::instance().setActive(false); });
}

void Driver::foreground() {
    deliver([] { Lifecycle::instance().setActive(true); });
}

void Driver::resize(int width, int height) {
    deliver([&] { Display::instance().resize(width, height); });
}

void Driver::invoke(const std::string& link) {
    // An empty link means being opened with no arguments at all, not with one empty argument.
    Lifecycle::instance().invoke(link.empty() ? Lifecycle::Arguments{} : Lifecycle::Arguments{link});
}

void Driver::setNetwork(bool connected) {
    deliver([&] { Reachability::instance().setConnected(connected); });
}

void Driver::loseContext() {
    Display::instance().loseContext();
}

// Puts a log around the present backend, which the log then owns. The driver keeps only a weak
// hold, so killAfterWrites() refuses once the storage has let the log go. Both callbacks capture
// the driver, which must outlive their use.
void Driver::logWrites(const std::filesystem::path& file) {
    Storage::instance().interpose([&](std::shared_ptr<StoreBackend> inner) {
        auto log = std::make_shared<WriteLog>(
            std::move(inner), file, [this] { return clockMs(); }, [this] { killNow("writes"); });
        _writeLog = log;
        return log;
    });
}

void Driver::killAfterWrites(int writes) {
    const std::shared_ptr<WriteLog> log = _writeLog.lock();
    if (!log) {
        throw DriveError("the writes are not logged");
    }
    log->killAfter(writes);
}

// The wrapper is put in at the first call and reused as long as the storage keeps it, so switching
// back and forth does not stack one on another.
void Driver::setDiskFull(bool full) {
    if (!_fullDisk.lock()) {
        Storage::instance().interpose([&](std::shared_ptr<StoreBackend> inner) {
            auto disk = std::make_shared<FullDisk>(std::move(inner));
            _fullDisk = disk;
            return disk;
        });
    }
    _fullDisk.lock()->setFull(full);
}

// Reads from the backend itself, so changes the game has not yet flushed do not show. A store that
// does not exist reads as an empty object.
Json Driver::stored(const std::string& store) const {
    return Json::parse(Storage::instance().backend().read(keyOf(store)).value_or("{}"));
}

void Driver::screenshot(const std::filesystem::path& file) const {
    writeFile(file, encodePng(Display::instance().capture()));
}

// An empty folder stops the filming. Otherwise the first picture comes after one full interval,
// which must be above zero because advance() steps by it.
void Driver::film(const std::filesystem::path& folder, double everyMs, std::function<std::string()> caption) {
    if (folder.empty()) {
        _film.reset();
        return;
    }
    std::filesystem::create_directories(folder);
    _film = Film{.folder = folder, .everyMs = everyMs, .caption = std::move(caption), .untilNextMs = everyMs};
}

// Collects garbage first, so that only objects still in use are counted. Display objects,
// animations and timers make up the object count; items holding a picture are counted separately.
// The resident size is the highest since the process began and does not fall after a reboot.
Stats Driver::stats() const {
    Heap& heap = Runtime::heap();
    heap.collect();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Stats stats{.textureBytes = Display::instance().textureBytes(), .peakRssKb = usage.ru_maxrss};
    for (Object* object : heap.objects()) {
        if (dynamic_cast<DisplayObject*>(object) || dynamic_cast<Animation*>(object) || dynamic_cast<Timer*>(object)) {
            ++stats.objects;
            ++stats.kinds[std::string(object->className())];
        }
        if (const auto* item = dynamic_cast<BaseItemInfo*>(object); item && item->keptPicture()) {
            ++stats.keptPictures;
        }
    }
    return stats;
}

// Fits the reference area into the window by the smaller ratio, centres it across in whole pixels
// and keeps it at the top. For a reference of 1000 by 500 in a window of 1300 by 500 the scale is
// 1 and the left bar 150, so 10, 20 becomes 160, 20.
Matrix Driver::referenceToWindow() {
    const ClassicStage& window = ClassicStage::instance();
    const double width = settingsContext().WIDTH;
    const double scale = std::min(window.stageWidth() / width, window.stageHeight() / settingsContext().HEIGHT);
    const double leftBar = std::trunc((window.stageWidth() - std::trunc(width * scale)) / 2);
    return Matrix::scaling(scale, scale).then(Matrix::translation(leftBar, 0));
}

// Goes through window pixels, the one space both stages can be mapped to: forward from the GPU
// stage, then back by the inverse of the reference mapping.
Matrix Driver::gpuToReference() {
    return GpuStage::instance().toWindow().then(referenceToWindow().inverted());
}

// Runs the event under the main loop's guard, as game code called from outside a frame. After an
// exit status has been set the event is silently dropped, so a script may go on sending commands
// to a game that has ended.
void Driver::deliver(const std::function<void()>& event) {
    MainLoop& loop = MainLoop::instance();
    if (!loop.exitStatus()) {
        loop.guard(event);
    }
}

}
