#include "platform/host/Host.h"

#include "platform/audio/SoundMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/device/FullScreen.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/UrlOpener.h"
#include "platform/display/Display.h"
#include "platform/host/private/NoticeBox.h"
#include "platform/host/private/SdlCursor.h"
#include "platform/host/private/SdlEvents.h"
#include "platform/render/GraphicsError.h"
#include "platform/render/Window.h"
#include "platform/storage/Storage.h"

#include <SDL.h>

#include <fmt/format.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <system_error>
#include <thread>

namespace quarrow::inline platform {
namespace {

constexpr const char* TITLE = "Quarrow";
constexpr int CANNOT_START = 1;
/// Bounds a sleep in the background, so that a signal is noticed.
constexpr double LONGEST_SLEEP_MS = 250;
constexpr std::array ENDING_SIGNALS{SIGTERM, SIGINT, SIGHUP};

/// The C library gives each thread that allocates an arena of its own, and reserves 64 MiB of address space for each:
/// with the threads of a software renderer that is gigabytes reserved and never used, which a limit of the address
/// space counts as used. Under such a limit two arenas are plenty.
constexpr int ARENAS_UNDER_A_LIMIT = 2;
constexpr rlim_t MIB = rlim_t(1) << 20;
/// The address space that the game takes with its pictures, and what each thread of its software renderer adds, one
/// for each core up to the renderer's most: less does not hold the game.
constexpr rlim_t ADDRESS_SPACE_OF_THE_GAME = 768 * MIB;
constexpr rlim_t ADDRESS_SPACE_OF_A_RENDERER = 16 * MIB;
constexpr unsigned MOST_RENDERERS = 32;
/// The threads that a game has besides the software renderer's, one for each core: its workers, its disk, its sound,
/// and those of the font and windowing libraries.
constexpr unsigned THREADS_BESIDE_THE_RENDERERS = 22;

/// The files that a game holds open at once, besides the standard streams, with room to spare: the saved game, its log,
/// the log's index and its lock, and the checkpointer's own; the display's connection and the graphics driver's; the
/// sound card; the fonts; the content package's files as they load; and the pipes of the threads that wait on them.
constexpr int FILES_OF_THE_GAME = 64;

/// Set by a signal that asks the game to end.
volatile std::sig_atomic_t endAsked = 0;

/// Kept in the Runtime of a game that runs in a window.
struct InWindow {};

/// Feeds the window's events to the game and paces its frames.
class EventPump {
public:
    int run() {
        for (;;) {
            if (const std::optional<int> status = _loop.exitStatus()) {
                return *status;
            }
            if (endAsked != 0) {
                endAsked = 0;
                _loop.guard([this] { _lifecycle.close(); });
                continue;
            }
            handleEvents();
            _loop.runPending();
            showFrame();
        }
    }

private:
    void handleEvents() {
        const double untilFrame = _lifecycle.active() ? _nextFrameMs - Clock::instance().elapsedMs() : LONGEST_SLEEP_MS;
        const double sleep = std::max(0.0, std::min(untilFrame, _loop.idleMs().value_or(untilFrame)));

        SDL_Event event;
        for (int got = SDL_WaitEventTimeout(&event, ceilToInt(sleep)); got != 0; got = SDL_PollEvent(&event)) {
            _loop.guard([&] { _events.handle(event); });
        }
    }

    /// In the background nothing moves, but the picture is kept up to date; an unchanged one costs next to nothing. A
    /// game that is ending shows nothing more: what ended it (no memory left, say) may be what a frame needs.
    void showFrame() {
        const double now = Clock::instance().elapsedMs();
        if (now < _nextFrameMs) {
            return;
        }
        // A late frame is not made up for.
        _nextFrameMs = std::max(_nextFrameMs + MainLoop::FRAME_MS, now);
        if (_lifecycle.active()) {
            _loop.runFrame();
        }
        if (!_loop.exitStatus()) {
            _loop.guard([] { Display::instance().showFrame(); });
        }
    }

    MainLoop& _loop = MainLoop::instance();
    Lifecycle& _lifecycle = Lifecycle::instance();
    SdlEvents _events;
    double _nextFrameMs = 0;
};

/// While it lives, the signals that ask a program to end are handled so, unless they are ignored, and handled as they
/// were before once it is gone.
class EndingSignals {
public:
    explicit EndingSignals(void (*handler)(int)) {
        struct sigaction handling {};
        handling.sa_handler = handler;
        sigemptyset(&handling.sa_mask);
        for (std::size_t index = 0; index < ENDING_SIGNALS.size(); ++index) {
            sigaction(ENDING_SIGNALS[index], nullptr, &_usual[index]);
            // Whoever started the game without a terminal to close (nohup, say) asked for it to go on.
            if (_usual[index].sa_handler != SIG_IGN) {
                sigaction(ENDING_SIGNALS[index], &handling, nullptr);
            }
        }
    }
    ~EndingSignals() {
        for (std::size_t index = 0; index < ENDING_SIGNALS.size(); ++index) {
            sigaction(ENDING_SIGNALS[index], &_usual[index], nullptr);
        }
    }
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    std::array<struct sigaction, ENDING_SIGNALS.size()> _usual{};
};

/// The game closes as its window's close button closes it: the terminal that started it closing, or an interrupt, ends
/// it as the system's request does, with what was to be saved saved.
void askToEnd(int /*signal*/) {
    endAsked = 1;
}

/// Before the window opens, so that the notice is all there is to answer or to close. The game waits for the answer,
/// but not when the player or the system ends it meanwhile: the save stays as it is, and the notice goes with it.
void showNotice(std::string_view what, const std::string& text) {
    // A signal to end ends the game at once, as it ends any program, rather than wait in the queue of an event loop
    // that does not run.
    const EndingSignals whileTheNoticeShows(SIG_DFL);
    if (endAsked != 0) {
        return;
    }
    if (const std::optional<std::string> reason = showNoticeBox(TITLE, text)) {
        // Where no box can show (a display without the fonts that it needs, say), the notice still reaches whoever
        // started the game.
        Log::warning(fmt::format("The notice of {} could not show ({}): {}", what, *reason, text));
    }
}

/// Whether the system lets the game have as many threads as it runs. A library that cannot have one (the font
/// library's set-up, the graphics driver) ends the game on its own: that is learnt before anything starts, by starting
/// them all at once for a moment.
std::optional<std::string> lackOfThreads() {
    const unsigned needed = std::max(1U, std::thread::hardware_concurrency()) + THREADS_BESIDE_THE_RENDERERS;
    std::latch together(1);
    std::optional<std::string> lack;
    {
        std::vector<std::jthread> threads;
        threads.reserve(needed);
        try {
            while (threads.size() < needed) {
                threads.emplace_back([&together] { together.wait(); });
            }
        } catch (const std::system_error& error) {
            lack = fmt::format("the system lets it have {} of the {} threads that it needs ({})", threads.size() + 1,
                               needed + 1, error.code().message());
        }
        together.count_down();
    }
    return lack;
}

/// Ends a launch that cannot start, with its line, and its notice where one can show.
int cannotStart(const Application& application, LaunchObstacle obstacle, std::string_view why) {
    Log::error(fmt::format("quarrow: the game cannot start: {}", why));
    if (application.obstacleNotice) {
        const std::string notice = application.obstacleNotice(obstacle);
        // The player's language may have opened the saved game, which nothing writes to from now on: the game lets go
        // of its files and of its folder, so that the box has the files that it needs, and no other game waits for it.
        if (Storage* const storage = Runtime::find<Storage>()) {
            storage->letGo();
        }
        showNotice("the obstacle to the launch", notice);
    }
    return CANNOT_START;
}

std::string linesOf(const std::vector<std::string>& places) {
    std::string lines;
    for (const std::string& place : places) {
        lines += (lines.empty() ? "" : "\n") + place;
    }
    return lines;
}

/// One notice, of a damaged save, of what stood in its place, of a journal that was set aside, or of several.
void tellOfDamagedSave(const Application& application) {
    const Storage& storage = Storage::instance();
    std::string text;
    if (!storage.keptAside().empty() && application.damagedSaveNotice) {
        text = application.damagedSaveNotice(linesOf(storage.keptAside()));
    }
    if (!storage.savesAside().empty() && application.noSaveNotice) {
        text += (text.empty() ? "" : "\n\n") + application.noSaveNotice(linesOf(storage.savesAside()));
    }
    if (!storage.journalsAside().empty() && application.strayJournalNotice) {
        text += (text.empty() ? "" : "\n\n") + application.strayJournalNotice(linesOf(storage.journalsAside()));
    }
    if (!text.empty()) {
        showNotice("the damaged save", text);
    }
}

/// Takes the lock on the data folder before a window shows. A player who starts the game from a menu sees no error
/// stream, so another game on the folder is told of in a notice as well.
void openStorage(const LaunchOptions& options, const Application& application) {
    try {
        Storage::instance();
    } catch (const DataFolderInUse&) {
        if (application.folderInUseNotice) {
            showNotice("the data folder in use", application.folderInUseNotice(options.dataDir));
        }
        throw;
    }
    tellOfDamagedSave(application);
}

void openDevices(const LaunchOptions& options, const Application& application) {
    if (!std::filesystem::is_directory(options.packageDir)) {
        throw std::runtime_error("there is no content package at " + options.packageDir.string());
    }
    openStorage(options, application);

    Window::instance().open({.title = TITLE,
                             .width = options.windowWidth,
                             .height = options.windowHeight,
                             .fullScreen = options.fullScreen});
    followWindowSize();
    FullScreen::instance().windowShouldFill.connect(
        {Runtime::owner(), [](bool fill) { Window::instance().setFullScreen(fill); }});
    Runtime::get<SdlCursor>();
    Runtime::emplace<UrlOpener, DesktopUrlOpener>();

    if (!options.mute && !SoundMixer::instance().openSoundCard()) {
        Log::debug("There is no sound card; playing without sound");
    }
}

}

std::optional<std::string> lackOfOpenFiles() {
    std::vector<int> opened;
    int error = 0;
    while (opened.size() < FILES_OF_THE_GAME) {
        const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            error = errno;
            break;
        }
        opened.push_back(descriptor);
    }
    for (const int descriptor : opened) {
        ::close(descriptor);
    }
    if (error == 0) {
        return std::nullopt;
    }
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return fmt::format("its limit of open files ({}) leaves it {} of the {} files that it needs open at once ({})",
                       limit.rlim_cur, opened.size(), FILES_OF_THE_GAME, std::strerror(error));
}

std::optional<std::string> lackOfAddressSpace() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    mallopt(M_ARENA_MAX, ARENAS_UNDER_A_LIMIT);
    const unsigned renderers = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_RENDERERS);
    const rlim_t needed = ADDRESS_SPACE_OF_THE_GAME + renderers * ADDRESS_SPACE_OF_A_RENDERER;
    if (limit.rlim_cur >= needed) {
        return std::nullopt;
    }
    return fmt::format("its address space is limited to {} MiB, less than the {} MiB that it needs",
                       limit.rlim_cur / MIB, needed / MIB);
}

int runInWindow(const LaunchOptions& options, const Application& application) {
    // From the first moment: a signal during the launch ends the game as one after it does, once the loop runs.
    const EndingSignals whileTheGameRuns(askToEnd);
    const Runtime runtime;
    Runtime::get<InWindow>();
    LaunchOptions::current() = options;
    if (const std::optional<std::string> lack = lackOfAddressSpace()) {
        return cannotStart(application, LaunchObstacle::MemoryLimit, *lack);
    }
    if (const std::optional<std::string> lack = lackOfThreads()) {
        return cannotStart(application, LaunchObstacle::LackOfThreads, *lack);
    }
    if (const std::optional<std::string> lack = lackOfOpenFiles()) {
        return cannotStart(application, LaunchObstacle::LackOfOpenFiles, *lack);
    }
    try {
        openDevices(options, application);
    } catch (const NoDisplay& obstacle) {
        // Nothing could show a notice.
        Log::error(std::string("quarrow: ") + obstacle.what());
        return CANNOT_START;
    } catch (const GraphicsError& obstacle) {
        return cannotStart(application, LaunchObstacle::NoGraphics, obstacle.what());
    } catch (const std::exception& obstacle) {
        Log::error(std::string("quarrow: ") + obstacle.what());
        return CANNOT_START;
    }

    MainLoop::instance().guard(application.launch);
    return EventPump().run();
}

void forgetHiddenVideoDriver() {
    const char* const named = std::getenv("SDL_VIDEODRIVER");
    const std::string_view driver = named ? named : "";
    if (driver == "offscreen" || driver == "dummy") {
        Log::warning(fmt::format("The video driver {} that the environment names shows nothing: the game takes the "
                                 "display",
                                 driver));
        unsetenv("SDL_VIDEODRIVER");
    }
}

void showNoticeInWindow(std::string_view what, const std::string& text) {
    if (Runtime::find<InWindow>()) {
        showNotice(what, text);
    }
}

}
