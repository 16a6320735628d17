#include "app/launch/MobilePreloader.h"
#include "drive/Protocol.h"
#include "lumo/context/LowLevelContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "support/Scenario.h"

#include <dlfcn.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <system_error>

namespace {

/// Set by a test: the graphics driver then tells of a lack of memory at every look at its errors, as it does when it
/// cannot have the memory for a buffer or a texture.
std::atomic<bool> graphicsMemoryFails = false;
constexpr unsigned GL_OUT_OF_MEMORY = 0x0505;

}

// Stands in for the driver's call in this test program, and hands every call to it unless a test has it fail.
extern "C" unsigned glGetError() {
    using GetError = unsigned (*)();
    static const auto usual = reinterpret_cast<GetError>(dlsym(RTLD_NEXT, "glGetError"));
    return graphicsMemoryFails.load() ? GL_OUT_OF_MEMORY : usual();
}

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LaunchTest : public Scenario {
protected:
    void launchUntilTheContextExists() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return Runtime::find<Context>() != nullptr; }));
    }

    static void fail() {
        MainLoop::instance().guard([] { throw Error("broken"); });
    }
};

TEST_F(LaunchTest, BothLayersFitAnyWindowCentredAndAtTheTop) {
    launchUntilTheContextExists();
    const struct {
        int width, height;
        Rect viewport;
    } cases[]{{1280, 800, {107, 0, 1066, 800}}, {2732, 2048, {1, 0, 2730, 2048}}, {1536, 2048, {0, 0, 1536, 1152}}};

    for (const auto& [width, height, viewport] : cases) {
        game().resize(width, height);
        game().advance(600);

        const GpuStage& scene = GpuStage::instance();
        const Point corner{1024, 768};
        const Point expected{viewport.right(), viewport.bottom()};
        EXPECT_EQ(scene.viewport(), viewport);
        EXPECT_LT(scene.toWindow().apply(scene.sceneRoot()->localToGlobal(corner)).distanceTo(expected), 1);
        EXPECT_LT(settingsContext().nativeStage->localToGlobal(corner).distanceTo(expected), 1);
    }
}

TEST_F(LaunchTest, TheGuardRebuildsTheScreensAfterErrorsButNotAfterWarnings) {
    // No frame is run, so the launch gets no further and the guard stays up.
    game().launch();
    int rebuilds = 0;
    LowLevelContext::instance().refreshScreen = {Runtime::owner(), [&] { ++rebuilds; }};
    const auto wait = [&](double ms) {
        game().background();
        game().advance(ms);
        game().foreground();
    };

    warning("harmless");
    wait(5000);
    EXPECT_EQ(rebuilds, 0);

    fail();
    fail();
    wait(1500);
    EXPECT_EQ(rebuilds, 1);

    game().background();
    fail();
    wait(5000);
    EXPECT_EQ(rebuilds, 2);
    wait(500);
    EXPECT_EQ(rebuilds, 3);

    const Journal journal = game().takeJournal();
    EXPECT_THAT(journal.warnings, Contains(HasSubstr("harmless")));
    EXPECT_THAT(journal.errors, Contains(HasSubstr("2_preloader_attached - preloader first catch")));
}

// Before the first screen, a picture that no memory could be had for, or a thread that the system would not start,
// leaves the game nothing to show and nothing to retry: it says so, naming what it lacks, and ends at once.
TEST_F(LaunchTest, ALaunchThatLacksMemoryOrAThreadSaysSoAndEnds) {
    const std::vector<std::pair<std::function<void()>, std::string>> lacks{
        {[] { throw std::bad_alloc(); }, "there is not enough memory for its first pictures"},
        {[] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         "the system lets it have too few threads"},
    };
    for (const auto& [lack, said] : lacks) {
        SCOPED_TRACE(said);
        game().launch();
        int rebuilds = 0;
        LowLevelContext::instance().refreshScreen = {Runtime::owner(), [&] { ++rebuilds; }};
        MainLoop::instance().guard(lack);
        EXPECT_TRUE(game().hasEnded());
        EXPECT_EQ(game().exitStatus(), 1);
        game().advance(3000);
        EXPECT_EQ(rebuilds, 0);
        EXPECT_THAT(game().takeJournal().errors, ElementsAre(HasSubstr("the game cannot start: " + said)));
        game().reboot();
    }
}

// A buffer or a texture that the graphics driver has no memory for is the same lack as a picture's: the first frame
// of the window says so and ends the launch.
TEST_F(LaunchTest, ALaunchWhoseGraphicsLackMemorySaysSoAndEnds) {
    launchUntilTheContextExists();
    graphicsMemoryFails = true;
    MainLoop::instance().guard([] { Display::instance().drawFrame(); });
    graphicsMemoryFails = false;
    EXPECT_TRUE(game().hasEnded());
    EXPECT_EQ(game().exitStatus(), 1);
    EXPECT_THAT(game().takeJournal().errors,
                ElementsAre(HasSubstr("the game cannot start: there is not enough memory for its first pictures")));
}

TEST_F(LaunchTest, AndroidHidesItsBarsFromVersionFourFour) {
    for (const auto& [version, capable] : {std::pair{"4.3.1", false}, {"4.4", true}, {"5.0", true}, {"5", false}}) {
        EXPECT_EQ(MobilePreloader::isImmersiveCapable(version), capable) << version;
    }
}

TEST_F(LaunchTest, TheProtocolAnswersEveryLineWithOneRecord) {
    const auto ask = [&](std::string_view line) { return Json::parse(answer(game(), line)); };

    // Each answer names its command, as it stands without the blanks at its ends.
    EXPECT_EQ(ask(R"(put current user {"pp": 12} )"),
              Json({{"ok", true}, {"command", R"(put current user {"pp": 12})"}}));
    EXPECT_EQ(ask("store current")["data"]["user"]["pp"], 12);
    // What needs the running game is refused before the launch.
    for (const char* early : {"gems 5", "offer starter"}) {
        EXPECT_EQ(ask(early), Json({{"ok", false}, {"error", "the game is not running"}, {"command", early}})) << early;
    }
    ask("launch");
    for (const char* wrong : {"", "dance", "tap 1", "advance soon", "launch", "put current user 1", "key ctrl"}) {
        EXPECT_EQ(ask(wrong)["ok"], false) << wrong;
        EXPECT_EQ(ask(wrong)["command"], wrong);
    }
    EXPECT_EQ(ask("frames 3")["totalMs"].size(), 3);
}

// The driver's full disk is told as a full disk is, with the space, in the storage popup and in the line.
TEST_F(LaunchTest, TheDriversFullDiskTellsOfTheSpace) {
    launchToStartScreen();
    const auto ask = [&](std::string_view line) { return Json::parse(answer(game(), line)); };
    ASSERT_EQ(ask("disk full")["ok"], true);
    ASSERT_EQ(ask("gems 9")["ok"], true);
    MessageBoxManager::instance().sequencer()->setLocked(false);
    const auto toldOfTheSpace = [] {
        return std::ranges::any_of(Look::take().texts, [](const Look::Element& shown) {
            return shown.text.starts_with("Your progress was not saved due to lack of available");
        });
    };
    EXPECT_TRUE(game().advanceUntil(toldOfTheSpace, 5000));
    EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("(the disk is full)")));
}

TEST_F(LaunchTest, TheMusicComesBackAtOnceOnAReturnButLateOnAndroid) {
    const struct {
        const char* what;
        DeviceKind device;
        bool secondUnmute;
        double soonestMs, latestMs;
    } cases[]{{"android", DeviceKind::Android, true, 1500, 1700},
              {"android without the second unmute", DeviceKind::Android, false, 0, 300},
              {"ipad", DeviceKind::Ipad, true, 0, 300},
              {"iphone", DeviceKind::Iphone, true, 0, 300}};
    for (const auto& [what, device, secondUnmute, soonestMs, latestMs] : cases) {
        SCOPED_TRACE(what);
        DriverOptions options = Driver::defaults();
        options.game.device = device;
        useOptions(options);
        launchToStartScreen();
        settingsContext().ANDROID_SOUND_HACK = secondUnmute;
        game().background();
        game().advance(5000);

        std::optional<std::int64_t> musicBackAt;
        SoundMixer::instance().played.connect({Runtime::owner(), [&](const std::string& name, double volume) {
                                                   if (name.find("/music/") != std::string::npos && volume > 0 &&
                                                       !musicBackAt) {
                                                       musicBackAt = Clock::instance().processMs();
                                                   }
                                               }});
        const std::int64_t returnedAt = Clock::instance().processMs();
        game().foreground();
        ASSERT_TRUE(game().advanceUntil([&] { return musicBackAt.has_value(); }, 3000));
        const auto afterMs = static_cast<double>(*musicBackAt - returnedAt);
        EXPECT_GE(afterMs, soonestMs);
        EXPECT_LE(afterMs, latestMs);
    }
}

}
}
