/*
 * Drives the device services of a running game, each reached through its shared instance, and
 * observes what they send to listeners. The fixture supplies the simulated clock, the settling of
 * queued tasks and the restart that stands for a new run. Settings go into the launch options
 * before the service that reads them is asked. Failures that a service reports instead of throwing
 * are collected with takeProblems().
 */
#include "platform/core/MainLoop.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FullScreen.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/PendingNotifications.h"
#include "platform/device/UrlOpener.h"
#include "platform/files/FileIo.h"
#include "support/RuntimeTest.h"

#include <thread>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using testing::Not;
using testing::Pair;

using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, ReportsTheProfileThatItWasLaunchedWith) {
    LaunchOptions::current().device = DeviceKind::Ipad;
    EXPECT_THAT(DeviceFacts::current().manufacturer, HasSubstr("iOS"));
    EXPECT_THAT(DeviceFacts::current().os, HasSubstr("iPad"));
    // The profile is asked for by kind here, so the iPad set above must not show through.
    EXPECT_THAT(DeviceFacts::profile(DeviceKind::Iphone, "en").os, Not(HasSubstr("iPad")));
    EXPECT_THAT(DeviceFacts::profile(DeviceKind::Android, "en").manufacturer, HasSubstr("Android"));
    EXPECT_EQ(DeviceFacts::profile(DeviceKind::Desktop, "en").touchScreen, TouchScreen::None);
    EXPECT_THAT(hardwareAddresses(), Not(testing::Contains("00:00:00:00:00:00")));
}

TEST_F(DeviceTest, AnInvocationWaitsForItsFirstListener) {
    Lifecycle& lifecycle = Lifecycle::instance();
    // Nobody listens yet, so the invocation has to be kept, here for half a second.
    lifecycle.invoke({"step_id=4"});
    advance(500);
    std::vector<Lifecycle::Arguments> received;
    lifecycle.on(Lifecycle::INVOKE, owner(), [&](const Lifecycle::Arguments& given) { received.push_back(given); });
    // Listening does not deliver inside the call: the kept invocation comes with a later task,
    // which settle() runs.
    EXPECT_THAT(received, IsEmpty());
    settle();
    EXPECT_THAT(received, ElementsAre(ElementsAre("step_id=4")));
}

TEST_F(DeviceTest, ClosingGoesThroughTheBackgroundAndEndsEvenIfAListenerThrows) {
    Lifecycle& lifecycle = Lifecycle::instance();
    std::vector<std::string_view> events;
    for (const auto& type : {Lifecycle::ACTIVATE, Lifecycle::DEACTIVATE, Lifecycle::EXITING}) {
        lifecycle.on(type, owner(), [&, type] { events.push_back(type.name()); });
    }
    // The exception must stop neither the listeners of the next event nor the end of the game. It
    // is reported as a problem instead.
    lifecycle.on(Lifecycle::DEACTIVATE, owner(), [] { throw std::runtime_error("late"); });
    lifecycle.setActive(true);
    lifecycle.close();
    // No "activate" is expected: setActive(true) sends no event here.
    EXPECT_THAT(events, ElementsAre("deactivate", "exiting"));
    EXPECT_EQ(MainLoop::instance().exitStatus(), 0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("late")));
}

TEST_F(DeviceTest, OnlyThePlayerOrTheOptionFillsTheScreen) {
    FullScreen& screen = FullScreen::instance();
    std::vector<bool> switches;
    screen.windowShouldFill.connect({owner(), [&](bool fill) { switches.push_back(fill); }});
    // Without the launch option, the game's own requests are refused and the window is told
    // nothing.
    EXPECT_FALSE(screen.hideSystemBars(SystemBars::StickyImmersive));
    EXPECT_FALSE(screen.requestAtLaunch(DisplayState::FullScreenInteractive));
    EXPECT_THAT(switches, IsEmpty());

    // The first call fills the window, the second changes only the kind of full screen and so
    // sends no switch, and the third leaves it. With the option set, the request that was refused
    // above then succeeds, which gives true, false, true.
    screen.setDisplayState(DisplayState::FullScreen);
    screen.setDisplayState(DisplayState::FullScreenInteractive);
    screen.setDisplayState(DisplayState::Normal);
    LaunchOptions::current().fullScreen = true;
    EXPECT_TRUE(screen.hideSystemBars(SystemBars::Lean));
    EXPECT_THAT(switches, ElementsAre(true, false, true));
}

TEST_F(DeviceTest, OnlyWebAddressesReachTheOpenerAndNoShellReadsThem) {
    const TemporaryFolder folder;
    const auto script = folder.path() / "opener";
    // The script writes its arguments to a temporary file and then renames it, so the file that
    // the test waits for is complete as soon as it exists.
    writeFile(script, asBytes("#!/bin/sh\nprintf %s \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n"));
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(script);
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:http://a", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(opener.open(url)) << url;
    }

    // A shell would run the parts in $( ) and backquotes and split the line at the semicolon, so
    // the script would not receive this exact text.
    const std::string address = "https://example.org/?a=$(id)&b=`id`;c";
    ASSERT_TRUE(opener.open(address));
    const auto output = folder.path() / "opener.out";
    // open() does not wait for the program, so the test looks for its output about once a
    // millisecond, up to 5000 times.
    for (int waited = 0; !std::filesystem::exists(output) && waited < 5000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(readFile(output), toBytes(address));

    EXPECT_FALSE(DesktopUrlOpener(folder.path() / "absent").open(address));
    // Only the program that could not be started is reported: the refused addresses above left no
    // problem behind.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Cannot open")));
}

TEST_F(DeviceTest, NotificationsArePendingAcrossRunsUntilTheyFire) {
    useDataFolder();
    // The date lies one minute after the simulated clock's present time.
    const double soon = static_cast<double>(time().clock().wallMs()) + 60'000;
    const Notification once{.title = "Quarrow", .body = "Full", .fireDate = soon, .actionData = {{soon, {}}}};
    const Notification daily{.fireDate = soon, .actionData = {{soon, 86'400'000}}, .repeatInterval = 8};
    NotificationService& service = NotificationService::instance();
    service.notifyUser("fullhp", daily);
    // A second notification under the same name replaces the first, so "fullhp" is left as the one
    // that fires once.
    service.notifyUser("fullhp", once);
    service.notifyUser("rd_6", daily);
    service.notifyUser("rd_3", once);
    service.cancel("rd_3");
    settle();
    restart();
    EXPECT_THAT(PendingNotifications::instance().pending(), ElementsAre(Pair("fullhp", once), Pair("rd_6", daily)));

    // The date has now passed: the single notification leaves the list, while the one that repeats
    // every 86,400,000 ms, a day, stays.
    restart(120);
    PendingNotifications& list = PendingNotifications::instance();
    EXPECT_THAT(list.pending(), ElementsAre(testing::Key("rd_6")));
    NotificationAction action;
    list.on(NotificationService::NOTIFICATION_ACTION, owner(), [&](const NotificationAction& sent) { action = sent; });
    // A notification that has fired can still be opened, which hands its action data to the
    // listener, but only once.
    EXPECT_TRUE(list.open("fullhp"));
    EXPECT_EQ(action.actionData, once.actionData);
    EXPECT_FALSE(list.open("fullhp"));
}

}
}
