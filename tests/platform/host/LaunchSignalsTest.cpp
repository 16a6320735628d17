#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Quad.h"
#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/host/Host.h"
#include "platform/host/private/NoticeBox.h"
#include "platform/render/GraphicsError.h"
#include "platform/render/Window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace quarrow {
namespace {

using testing::AllOf;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

/// While it lives, the processes of death tests record no call stack of their allocations. The address sanitizer keeps
/// those records in memory that it maps as it needs more, and under a limit of the address space, which its own shadow
/// already passes, the mapping fails and the sanitizer ends the process before the case is over. Whether a case needs
/// more depends on all that its process allocated before, down to the length of its command line.
class NoAllocationStacks {
public:
    NoAllocationStacks() {
        if (const char* const usual = std::getenv(OPTIONS)) {
            _usual = usual;
        }
        const std::string options = _usual ? *_usual + ":malloc_context_size=0" : "malloc_context_size=0";
        setenv(OPTIONS, options.c_str(), 1);
    }
    ~NoAllocationStacks() {
        if (_usual) {
            setenv(OPTIONS, _usual->c_str(), 1);
        } else {
            unsetenv(OPTIONS);
        }
    }
    NoAllocationStacks(const NoAllocationStacks&) = delete;
    NoAllocationStacks& operator=(const NoAllocationStacks&) = delete;

private:
    static constexpr const char* OPTIONS = "ASAN_OPTIONS";
    std::optional<std::string> _usual;
};

/// A silent launch whose package and data lie in the folder.
LaunchOptions mutedIn(const TemporaryFolder& folder) {
    LaunchOptions options;
    options.packageDir = folder.path();
    options.dataDir = folder.path() / "data";
    options.mute = true;
    return options;
}

// From the first moment of its launch, an ending signal closes the game as its window's close button does, with the
// status 0, whether it comes while the saved game opens or while the game starts in its window. Each case runs in a
// process of its own, which the signal would end at once if it were not handled.
TEST(LaunchSignalsTest, AnEndingSignalAtAnyPointOfTheLaunchClosesTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder folder;
    LaunchOptions options = mutedIn(folder);
    std::filesystem::create_directories(options.dataDir);
    // A damaged save, whose notice is prepared while the saved game opens.
    writeFile(options.dataDir / "stores.sqlite", asBytes(std::string(4096, 'x')));
    const auto hangUp = [] { std::raise(SIGHUP); };
    const Application whileTheSaveOpens{.launch = [] {},
                                        .damagedSaveNotice =
                                            [&](const std::string&) {
                                                hangUp();
                                                return std::string("The saved game was damaged");
                                            }};
    const Application whileTheGameStarts{.launch = hangUp};
    EXPECT_EXIT(std::exit(runInWindow(options, whileTheSaveOpens)), ExitedWithCode(EXIT_SUCCESS), "");
    std::filesystem::remove_all(options.dataDir);
    EXPECT_EXIT(std::exit(runInWindow(options, whileTheGameStarts)), ExitedWithCode(EXIT_SUCCESS), "");
}

// Without a display the game does not run on a surface that nobody sees, holding the data folder: it ends at once,
// with its line and the status 1, before its launch. Whoever names the off-screen driver still has it (the tests do).
TEST(LaunchSignalsTest, WithoutADisplayTheGameEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder folder;
    LaunchOptions options = mutedIn(folder);
    const Application launched{.launch = [] { std::exit(EXIT_SUCCESS); }};
    const auto withoutADisplay = [&](const char* display) {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        display ? setenv("DISPLAY", display, 1) : unsetenv("DISPLAY");
        std::exit(runInWindow(options, launched));
    };
    EXPECT_EXIT(withoutADisplay(nullptr), ExitedWithCode(1), "No display is available");
    EXPECT_EXIT(withoutADisplay(":999"), ExitedWithCode(1), "No display is available");
}

// An address space too small for the game, a limit of processes below the threads that it runs, or one of open files
// below those that it holds, would have a library crash, abort, leave the window black or fail as something else: the
// launch learns it before anything starts, and ends with its line, the notice of what it lacks and the status 1. Each
// case runs in a process of its own, which takes the limit, and no display: on one the notice's box would wait for a
// player to close it, and the case would wait with it.
TEST(LaunchSignalsTest, ALaunchShortOfMemoryThreadsOrFilesEndsAtOnceWithItsNotice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LaunchOptions options;
    options.mute = true;
    const Application launched{.launch = [] { std::exit(EXIT_SUCCESS); },
                               .obstacleNotice =
                                   [](LaunchObstacle obstacle) {
                                       std::fprintf(stderr, "the notice of obstacle %d\n", static_cast<int>(obstacle));
                                       return std::string("Quarrow cannot start");
                                   }};
    const auto limited = [&](int resource, rlim_t most) {
        // Root is held to no limit of processes: the case runs as nobody.
        if (resource == RLIMIT_NPROC && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            std::exit(EXIT_FAILURE);
        }
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const rlimit small{most, most};
        setrlimit(resource, &small);
        std::exit(runInWindow(options, launched));
    };
    {
        const NoAllocationStacks underALimitOfTheAddressSpace;
        EXPECT_EXIT(limited(RLIMIT_AS, rlim_t{384} << 20), ExitedWithCode(1),
                    "address space is limited to 384 MiB, less than the [0-9]+ MiB that it needs(.|\n)*the notice of "
                    "obstacle 3");
    }
    EXPECT_EXIT(limited(RLIMIT_NPROC, 20), ExitedWithCode(1),
                "the system lets it have [0-9]+ of the [0-9]+ threads that it needs(.|\n)*the notice of obstacle 1");
    // Too few files for the display's connection, the graphics driver or the fonts would be told as something else.
    for (const rlim_t most : {10, 17}) {
        EXPECT_EXIT(limited(RLIMIT_NOFILE, most), ExitedWithCode(1),
                    fmt::format("its limit of open files \\({}\\) leaves it [0-9]+ of the [0-9]+ files that it needs "
                                "open at once(.|\n)*the notice of obstacle 4",
                                most));
    }
}

// A launch that cannot start lets go of the saved game before its notice, so that the box has the files that it needs
// and no other game waits for it; where nothing had opened the saved game, it opened it only to let go, making the
// data folder and the save on the way. The case runs again in a process of its own, so the folder is one that both
// processes name.
TEST(LaunchSignalsTest, ALaunchThatCannotStartMakesNoDataFolder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LaunchOptions options;
    options.mute = true;
    options.dataDir = std::filesystem::temp_directory_path() / "quarrow-launch-that-cannot-start";
    std::filesystem::remove_all(options.dataDir);
    const Application launched{.launch = [] { std::exit(EXIT_SUCCESS); },
                               .obstacleNotice = [](LaunchObstacle) { return std::string("Quarrow cannot start"); }};
    const auto shortOfOpenFiles = [&] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const rlimit small{12, 12};
        setrlimit(RLIMIT_NOFILE, &small);
        std::exit(runInWindow(options, launched));
    };
    EXPECT_EXIT(shortOfOpenFiles(), ExitedWithCode(1), "its limit of open files \\(12\\)");
    EXPECT_FALSE(std::filesystem::exists(options.dataDir));
    std::filesystem::remove_all(options.dataDir);
}

// A display that gives no OpenGL ES 3 context leaves no window of the game behind the notice that says so: it would
// stay on screen, black. Each case runs in a process of its own, whose graphics driver offers OpenGL ES 2 alone.
TEST(LaunchSignalsTest, AWindowWithoutItsContextIsClosed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto opened = [] {
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
        const Runtime runtime;
        try {
            Window::instance().open({.title = "Quarrow", .width = 64, .height = 64});
        } catch (const GraphicsError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::_Exit(Window::instance().native() == nullptr ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        std::_Exit(2);
    };
    EXPECT_EXIT(opened(), ExitedWithCode(EXIT_SUCCESS), "OpenGL ES 3");
}

// A player's game shows where the player sees it: a driver that shows nothing, named by the environment that it
// inherited, is forgotten with a warning; any other stays.
TEST(LaunchSignalsTest, AVideoDriverThatShowsNothingIsForgottenByAPlayersGame) {
    const std::string usual = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    for (const auto& [named, kept] : {std::pair{"offscreen", false}, std::pair{"dummy", false}, std::pair{"x11", true},
                                      std::pair{"wayland", true}}) {
        setenv("SDL_VIDEODRIVER", named, 1);
        forgetHiddenVideoDriver();
        EXPECT_EQ(std::getenv("SDL_VIDEODRIVER") != nullptr, kept) << named;
    }
    setenv("SDL_VIDEODRIVER", usual.c_str(), 1);
}

// The game's need of address space grows with the cores, a thread of the software renderer each, up to 32: a limit one
// MiB short of it is told, and one at the need lets the game start.
TEST(LaunchSignalsTest, TheAddressSpaceThatTheGameNeedsGrowsWithTheCores) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr rlim_t MIB = rlim_t{1} << 20;
    const rlim_t need = (768 + 16 * rlim_t{std::clamp(std::thread::hardware_concurrency(), 1U, 32U)}) * MIB;
    const auto told = [](rlim_t most) {
        const rlimit limit{most, most};
        setrlimit(RLIMIT_AS, &limit);
        const std::optional<std::string> lack = lackOfAddressSpace();
        std::fprintf(stderr, "%s\n", lack.value_or("enough").c_str());
        // Out at once: a sanitizer that looks for leaks at the exit would need more address space than is left.
        std::_Exit(lack ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(told(need - MIB), ExitedWithCode(EXIT_FAILURE),
                fmt::format("limited to {} MiB, less than the {} MiB that it needs", need / MIB - 1, need / MIB));
    EXPECT_EXIT(told(need), ExitedWithCode(EXIT_SUCCESS), "enough");
}

// The system's box would set a long line of a notice on one line, wider than the screen.
TEST(NoticeBoxTest, LongLinesOfANoticeAreBrokenBetweenWords) {
    const std::string path = "/home/" + std::string(80, 'p');
    const std::string said = noticeLines(std::string(30, 'a') + " " + std::string(30, 'b') + " " +
                                         std::string(30, 'c') + "\n" + path + "\nshort é");
    EXPECT_EQ(said, std::string(30, 'a') + " " + std::string(30, 'b') + "\n" + std::string(30, 'c') + "\n" + path +
                        "\nshort é");
}

/// Ends the test's process with its own status if it is drawn once the game is ending.
class DrawnWhileEnding final : public Quad {
public:
    DrawnWhileEnding() : Quad(10, 10) {}
    void paintContent(const Painter& painter) override {
        if (MainLoop::instance().exitStatus()) {
            std::_Exit(DRAWN);
        }
        Quad::paintContent(painter);
    }
    static constexpr int DRAWN = 3;
};

// What ends the game (no memory left, say) may be what one more frame needs: a game that is ending draws none.
TEST(LaunchSignalsTest, AGameThatIsEndingShowsNoMoreFrames) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder folder;
    LaunchOptions options;
    options.packageDir = folder.path();
    options.mute = true;
    const Application endingAfterAFrame{.launch = [] {
        ClassicStage::instance().addChild(make<DrawnWhileEnding>());
        MainLoop::instance().after(100, {Runtime::owner(), [] { Lifecycle::instance().exit(1); }});
    }};
    EXPECT_EXIT(std::exit(runInWindow(options, endingAfterAFrame)), ExitedWithCode(1), "");
}

// Where no box can show (no display here), the notice says why, also to a game whose starter has it ignore the ends of
// its children, which would leave the end of the box's process untold.
TEST(NoticeBoxTest, ANoticeThatCannotShowSaysSoWhateverBecomesOfTheEndsOfChildren) {
    const char* const display = std::getenv("DISPLAY");
    const std::string shownOn = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const auto handling : {SIG_DFL, SIG_IGN}) {
        const auto usual = std::signal(SIGCHLD, handling);
        // The box's own reason, not only that its end could not be followed.
        EXPECT_THAT(showNoticeBox("Quarrow", "A notice"),
                    Optional(AllOf(Not(IsEmpty()), Not(HasSubstr("cannot be followed")))))
            << (handling == SIG_IGN ? "with the ends of children ignored" : "");
        std::signal(SIGCHLD, usual);
    }
    if (display) {
        setenv("DISPLAY", shownOn.c_str(), 1);
    }
}

}
}
