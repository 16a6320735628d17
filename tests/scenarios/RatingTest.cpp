/*
 * Drives the prompts that ask whether the player recommends the game, wants to rate it or has
 * feedback, and checks when they come and what each answer leaves behind. A test first launches
 * with a chosen due time in the stored "ratingClock", then brings the question up either by
 * winning a step on a map or by triggering the mediator directly. Answers are tapped by caption on
 * the visible screen. Their effects are read from three places: the stored clock, the log queue
 * and the list of web pages opened. Several tests launch afresh for each row of a table, so one
 * row's answer does not decide the next.
 */
#include "domain/analytics/LogController.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "drive/GridLook.h"
#include "drive/Player.h"
#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"
#include "features/gridflow/mission/ClassicPreliminaryWinMessageBox.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "features/rating/ClassicCommunityMessageBox.h"
#include "features/rating/ClassicFeedbackMessageBox.h"
#include "features/rating/ClassicLivesNotificationMessageBox.h"
#include "features/rating/ClassicRatingMessageBox.h"
#include "features/rating/MobileRatingMediator.h"
#include "features/rating/RatingManager.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Clock.h"
#include "platform/device/UrlOpener.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace quarrow::inline tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In milliseconds, the unit of the stored timestamps and of the wall clock.
constexpr double HOUR = 3'600'000;
// The store pages differ from one another, so a comparison with the opened pages also shows which
// store was chosen.
constexpr const char* REVIEW_PAGE = "https://reviews.example/quarrow";
constexpr const char* IOS_REVIEW_PAGE = "https://reviews.example/ios/quarrow";
// The English wording, line break included. A check for it finds nothing in a run in another
// language.
constexpr const char* QUESTION = "WOULD YOU RECOMMEND\nQUARROW TO A FRIEND?";
constexpr Point ANYWHERE{560, 400};

/// How far the clock's due time lies behind the start of the run.
enum class Clock { Fresh, Restrict, Extended };

// Call launch() first in a test that uses ask() or winFirstTime(): it sets the device, the
// addresses and the due time, and clears the popups of the start. The helpers use fatal
// assertions, which return from the helper alone, so a caller that loops has to look at
// HasFatalFailure() itself.
class RatingTest : public Scenario {
protected:
    // The namespace is needed: a plain Clock here means the enum above, not the platform's clock.
    static double now() { return static_cast<double>(quarrow::Clock::instance().wallMs()); }
    static bool asked() { return Look::take().shows(QUESTION); }
    /// Some visible text holds this.
    static bool shows(std::string_view part) {
        return std::ranges::any_of(Look::take().texts, [part](const Look::Element& text) {
            return text.text.find(part) != std::string::npos;
        });
    }
    static bool playing() { return bean<GameController>("gameController")->isPlaying(); }
    // Copies the matching entries in the order of the queue, so a caller may keep them while the
    // game runs on. The result is empty if the action was not logged.
    static std::vector<LogAction> logged(std::string_view action) {
        std::vector<LogAction> found;
        std::ranges::copy_if(LogController::instance()->queue(), std::back_inserter(found),
                             [action](const LogAction& entry) { return entry.action() == action; });
        return found;
    }
    // Reads the store rather than the running game, so the tests check what has been saved.
    Json storedClock() { return game().stored("ratingClock"); }

    // A fresh clock writes no due time at all. The other two write one that has already passed
    // when the run starts, by 1 hour for Restrict and by 30 for Extended.
    void launch(Clock clock, DeviceKind device = DeviceKind::Android, const std::string& language = "en") {
        DriverOptions options = Driver::defaults();
        options.game.device = device;
        options.game.language = language;
        options.game.services.reviewUrl = REVIEW_PAGE;
        options.game.services.iosReviewUrl = IOS_REVIEW_PAGE;
        options.game.services.ios7ReviewUrl = "https://reviews.example/ios7/quarrow";
        useOptions(options);
        const double epochMs = static_cast<double>(options.epochSeconds) * 1000;
        if (clock != Clock::Fresh) {
            // Written before the launch, so the due time is in the store when the game starts.
            game().put("ratingClock", "nextTimeStamp", epochMs - (clock == Clock::Restrict ? 1 : 30) * HOUR);
        }
        game().launch();
        game().advance(4000);
        // Popups that the start brought up would lie over the prompts and take the taps meant for
        // them.
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        finishFirstUse();
        bean<HpModel>("hpModel")->winHp(4);
        bean<PpModel>("ppModel")->updatePpTo(500);
        // The same saga whose maps winFirstTime() looks up, so its map indexes fit the current
        // game.
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
    }

    // Gets past whatever stands between a step's start and its grid, one second at a time for at
    // most 30 passes. The mission's popup needs its own button; other message boxes get a tap at a
    // fixed point. Fails if no grid is in play by then.
    void awaitPlay() {
        for (int second = 0; second < 30 && !playing(); ++second) {
            game().advance(1000);
            if (popup<ClassicPreliminaryWinMessageBox>()) {
                game().tap(Look::take().button("CONTINUE")->bounds.center());
            } else if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap(ANYWHERE);
            }
        }
        ASSERT_TRUE(playing());
        game().advance(1000);
    }

    /// Wins a step of a map of the main quest for the first time, and goes back to the map.
    void winFirstTime(int mapIndex, int step) {
        const auto& maps = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID);
        // Steps won are preset as one count over the whole quest, so the steps of the earlier maps
        // come first. For map 1 and step 0, the count is the length of map 0: that whole map is
        // won, and the step to play is the first one not yet won.
        int before = 0;
        for (int index = 0; index < mapIndex; ++index) {
            before += static_cast<int>(maps.at(index)->positions().steps().size());
        }
        presetStepsWon(*bean<ProgressController>("progressController"), before + step);
        const Ref<BoMap> map = maps.at(mapIndex);
        bean<SessionModel>("sessionModel")->setCurrentMap(map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
        bean<GameController>("gameController")->goToStep(step);
        awaitPlay();
        // A step may have several grids. A failed awaitPlay() returns only from itself, so without
        // the check for a fatal failure this loop could go on with no grid in play.
        while (!bean<SessionModel>("sessionModel")->isLastGrid() && !HasFatalFailure()) {
            solveGrid(game());
            awaitPlay();
        }
        solveGrid(game());
        ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicEndStepMessageBox>() != nullptr; }));
        // The map may already be there while the end popup still lies over it, so both are
        // checked. The controller is tested for null before it is asked for its screen.
        const auto onMap = [] {
            const Ref<ScreenController> screens = ScreenController::current();
            return screens && screens->getScreenOfType<MapScreen>() && !popup<ClassicEndStepMessageBox>();
        };
        // At most 30 seconds in tenths, tapping each CONTINUE that shows on the way back to the
        // map.
        for (int tenth = 0; tenth < 300 && !onMap(); ++tenth) {
            game().advance(100);
            if (const auto next = Look::take().button("CONTINUE")) {
                game().tap(next->bounds.center());
            }
        }
        ASSERT_TRUE(onMap());
        // Gives the question time to come up. Tests that expect no question depend on this wait,
        // as they would otherwise pass by looking too early.
        game().advance(4000);
    }

    // Skips the way through a won step and triggers the question directly. Works in English runs
    // only, since asked() looks for the English text.
    void ask() {
        bean<MobileRatingMediator>()->trigger();
        game().advance(2000);
        ASSERT_TRUE(asked());
        shoot("recommend");
    }
    /// For whoever looks at the prompts.
    void shoot(std::string_view name) {
        // Without this environment variable no picture is taken, and the tests run the same.
        if (const char* folder = std::getenv("POPUP_SHOTS")) {
            game().screenshot(std::filesystem::path(folder) / fmt::format("prompt_{}.png", name));
        }
    }
    // Matches a button on the screen as it is now, then waits 2 seconds for the popup to open,
    // close or change, so the next check sees the result. A caption that is not shown fails the
    // test.
    void tapButton(std::string_view caption) {
        const auto button = Look::take().button(caption);
        ASSERT_TRUE(button) << caption;
        game().tap(button->bounds.center());
        game().advance(2000);
    }
};

// The second row is the one that asks, and each other row changes what it needs: no due time that
// has passed, a step that is not the first, or the first map. The last row is 30 hours overdue, so
// lateness alone does not bring the question.
TEST_F(RatingTest, TheQuestionComesAfterAFirstStepOfAMapOnceTheClockAllows) {
    const struct {
        const char* what;
        Clock clock;
        int map;
        int step;
        bool asks;
    } cases[] = {{"in the first day", Clock::Fresh, 1, 0, false},
                 {"the first step of the second map", Clock::Restrict, 1, 0, true},
                 {"another step", Clock::Restrict, 1, 1, false},
                 {"on the first map", Clock::Extended, 0, 0, false}};
    for (const auto& [what, clock, map, step, asks] : cases) {
        SCOPED_TRACE(what);
        launch(clock);
        winFirstTime(map, step);
        EXPECT_EQ(asked(), asks);
        game().takeJournal();
    }
}

// A wait that ends further off than it lasts was set before the date was set back, and begins again now. A save from
// before the waits kept their length may hold any of them, up to the 60 hours of "No thanks".
TEST_F(RatingTest, AWaitSetBeforeTheDateWasSetBackEndsNoFurtherOffThanItLasts) {
    struct Case {
        const char* what;
        double dueInHours;
        // Left out of the store when empty, as in a save from before waits kept their length.
        std::optional<double> waitHours;
        double expectedInHours;
    };
    for (const auto& [what, dueIn, wait, expected] : {
             // A wait of 60 hours cannot end 72 hours from now, so it starts again and ends in 60.
             // With no length stored, 60 is the limit: 50 hours is within it and stays, 72 is
             // beyond it and becomes 60.
             Case{"a wait of 60 hours due in 72", 72, 60, 60},
             Case{"an old save's wait due in 50 hours", 50, std::nullopt, 50},
             Case{"an old save's wait due in 72 hours", 72, std::nullopt, 60},
         }) {
        SCOPED_TRACE(what);
        const DriverOptions options = Driver::defaults();
        useOptions(options);
        const double epochMs = static_cast<double>(options.epochSeconds) * 1000;
        game().put("ratingClock", "nextTimeStamp", epochMs + dueIn * HOUR);
        if (wait) {
            game().put("ratingClock", "waitHours", *wait);
        }
        // The second clock, of the rating manager, is also set too far ahead, and must come back
        // to its own interval.
        game().put("rating", "nextTimeStamp", epochMs + 72 * HOUR);
        game().launch();
        game().advance(4000);
        // A wait that begins again counts from a moment after the start, within the 4 seconds
        // played here, so 5 seconds of tolerance covers it.
        EXPECT_NEAR(storedClock()["nextTimeStamp"].get<double>(), epochMs + expected * HOUR, 5000);
        EXPECT_NEAR(game().stored("rating")["nextTimeStamp"].get<double>(),
                    epochMs + RatingManager::HOURS_INTERVAL * HOUR, 5000);
    }
}

TEST_F(RatingTest, ABoosterLessonBeyondTheFirstMapBringsTheQuestion) {
    // A day and an hour after the install, a step that is neither the first of its map nor a landmark: only the
    // booster lesson of its grid can ask.
    launch(Clock::Restrict);
    const auto& maps = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID);
    const auto progress = bean<ProgressController>("progressController");
    // Wins the whole first map and steps 0 and 1 of the second, so step 2, started below, is the
    // next one to win.
    presetStepsWon(*progress, static_cast<int>(maps.at(0)->positions().steps().size()) + 2);
    const auto gameModel = bean<GameModel>("gameModel");
    ASSERT_FALSE(progress->unlockedBoosters().empty());
    // As the steps that unlock them give them: in the box, and each with its lesson to come.
    for (const int booster : progress->unlockedBoosters()) {
        gameModel->boostersInventory()->addBooster(booster, 2);
        gameModel->rewardedBoostersInventory()->addBooster(booster);
    }
    bean<SessionModel>("sessionModel")->setCurrentMap(maps.at(1));
    bean<GameplaySessionController>("gameplaySessionController")->preInit(maps.at(1)->id());
    bean<GameController>("gameController")->goToStep(2);

    Player player(game());
    const int won = player.playUntil(1, [] { return asked(); });
    EXPECT_EQ(won, 1) << testing::PrintToString(player.lastMoves());
    EXPECT_THAT(player.lessons(), testing::Contains(testing::StartsWith("booster_")));
    const auto onMap = [] {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens && screens->getScreenOfType<MapScreen>() && !screens->isInTransition();
    };
    // Stops at the question, or on a map at rest with no popup left. The second way out ends the
    // wait when the question does not come, and leaves the failure to the check below.
    EXPECT_TRUE(player.answerPopupsUntil(
        [&] { return asked() || (onMap() && MessageBoxManager::instance().messageBoxCount() == 0); }));
    EXPECT_TRUE(asked());
    EXPECT_TRUE(onMap());
}

TEST_F(RatingTest, TheFeedbackStandsInTheMiddleWithItsMarksLinedUp) {
    // "PAS MON STYLE" is wider than a medium button, and the other labels are not; the title is wider than the widest
    // frame.
    launch(Clock::Restrict, DeviceKind::Android, "fr");
    // Triggered here rather than through ask(), which would wait for the English question and fail
    // in French.
    bean<MobileRatingMediator>()->trigger();
    game().advance(2000);
    // The caption has a no-break space before the smiley, and the lookup is given that same
    // character.
    tapButton("NON\u00a0:-(");
    const Ref<ClassicFeedbackMessageBox> feedback = popup<ClassicFeedbackMessageBox>();
    ASSERT_TRUE(feedback);
    // A set of the buttons' left edges: five equal values leave one entry, and a single button out
    // of line adds a second.
    std::set<double> marks;
    for (const std::string label : {"TROP FACILE", "TROP DUR", "BUGS", "PAS MON STYLE", "AUTRE"}) {
        const auto button = Look::take().button(label);
        ASSERT_TRUE(button) << label;
        marks.insert(button->bounds.x);
    }
    EXPECT_THAT(marks, testing::SizeIs(1));
    // Kept in a variable because the title found below is an iterator into its texts.
    const Look look = Look::take();
    const auto title = std::ranges::find_if(
        look.texts, [](const Look::Element& text) { return text.text.starts_with("DIS-NOUS CE QUE TU"); });
    ASSERT_NE(title, look.texts.end());
    EXPECT_NEAR(title->bounds.center().x, 512, 2);
}

TEST_F(RatingTest, NoLeadsToTheFeedbackWhichEndsTheQuestionForGood) {
    launch(Clock::Restrict);
    ask();
    tapButton("NO :-(");
    ASSERT_TRUE(popup<ClassicFeedbackMessageBox>());
    shoot("feedback");
    EXPECT_TRUE(shows("PLEASE TELL US WHAT YOU DISLIKE ABOUT QUARROW:"));
    tapButton("SEND FEEDBACK");
    EXPECT_TRUE(popup<ClassicFeedbackMessageBox>()) << "Send waits for a mark";

    // One tap marks a reason and a second takes the mark away: "TOO EASY" is sent as true, and
    // "BUGS", tapped twice, as false.
    tapButton("TOO EASY");
    tapButton("BUGS");
    tapButton("BUGS");
    tapButton("SEND FEEDBACK");
    EXPECT_FALSE(popup<ClassicFeedbackMessageBox>());
    ASSERT_THAT(logged("feedback_app"), testing::SizeIs(1));
    EXPECT_EQ(logged("feedback_app")[0].params()["easy"], true);
    EXPECT_EQ(logged("feedback_app")[0].params()["bug"], false);
    EXPECT_EQ(logged("recommend_app")[0].params()["action"], false);
    EXPECT_EQ(storedClock()["done"], true);

    // The first step of a later map, which would bring the question if the clock were not done.
    winFirstTime(2, 0);
    EXPECT_FALSE(asked());
}

// The driven player marks a reason, then sends: the greyed Send is no way on.
TEST_F(RatingTest, TheDrivenPlayerAnswersTheFeedbackAndGoesOn) {
    launch(Clock::Restrict);
    ask();
    tapButton("NO :-(");
    ASSERT_TRUE(popup<ClassicFeedbackMessageBox>());
    EXPECT_TRUE(Player(game()).answerPopupsUntil([] { return !popup<ClassicFeedbackMessageBox>(); }));
    // The popup being gone does not show how it went; the one log entry shows that the feedback
    // was sent.
    EXPECT_THAT(logged("feedback_app"), testing::SizeIs(1));
}

TEST_F(RatingTest, TheRatingPopupSetsTheClockByItsAnswer) {
    // The action is the number logged for the answer. The hours are the wait that the answer
    // starts; without them the answer ends the question for good and opens the store.
    const struct {
        const char* button;
        int action;
        std::optional<double> hours;
    } answers[] = {{"LATER", 1, 24}, {"NO THANKS", 2, 60}, {"RATE NOW!", 0, {}}};
    for (const auto& [button, action, hours] : answers) {
        SCOPED_TRACE(button);
        launch(Clock::Restrict);
        // Condition "b" puts the rating popup between YES and the store; under "a", YES opens the
        // store at once.
        TamselABTests::getAB(TamselABTests::ASK_RATING)->overrideCondition("b");
        ask();
        tapButton("YES :-)");
        ASSERT_TRUE(popup<ClassicRatingMessageBox>());
        shoot("rating");
        EXPECT_TRUE(shows("PLEASE RATE US!"));
        EXPECT_TRUE(shows("Google Play"));
        // Taken before the tap, as the wait counts from the answer. LATER must end 24 hours, or
        // 86,400,000 ms, after this; the 2 seconds that tapButton() lets pass fall within the
        // tolerance.
        const double pressed = now();
        tapButton(button);
        EXPECT_FALSE(popup<ClassicRatingMessageBox>());
        ASSERT_THAT(logged("rate_app"), testing::SizeIs(1));
        EXPECT_EQ(logged("rate_app")[0].params()["action"], action);
        if (hours) {
            EXPECT_NEAR(storedClock()["nextTimeStamp"].get<double>(), pressed + *hours * HOUR, 5000);
            EXPECT_FALSE(storedClock().contains("done"));
            EXPECT_THAT(UrlOpener::instance().opened(), IsEmpty());
        } else {
            EXPECT_EQ(storedClock()["done"], true);
            EXPECT_THAT(UrlOpener::instance().opened(), ElementsAre(REVIEW_PAGE));
        }
        game().takeJournal();
    }
}

// Closing the first question logs nothing, while closing the rating popup logs action 3. Neither
// touches the clock, and nor does the YES between them when the rating popup follows it.
TEST_F(RatingTest, ClosingAPromptChangesNothing) {
    launch(Clock::Restrict, DeviceKind::Ipad);
    const Json before = storedClock();
    ask();
    tapButton("closeButton");
    EXPECT_FALSE(asked());
    EXPECT_THAT(logged("recommend_app"), IsEmpty());

    TamselABTests::getAB(TamselABTests::ASK_RATING)->overrideCondition("b");
    ask();
    tapButton("YES :-)");
    EXPECT_TRUE(shows("App Store"));
    tapButton("closeButton");
    EXPECT_FALSE(popup<ClassicRatingMessageBox>());
    EXPECT_EQ(logged("rate_app").at(0).params()["action"], 3);
    EXPECT_EQ(storedClock(), before);
}

// On the desktop no page opens, yet the answer is logged and the clock is done just as on the
// phones.
TEST_F(RatingTest, WithoutTheRatingPopupYesGoesStraightToTheDevicesStore) {
    const struct {
        DeviceKind device;
        std::vector<std::string> opened;
    } devices[] = {
        {DeviceKind::Android, {REVIEW_PAGE}}, {DeviceKind::Iphone, {IOS_REVIEW_PAGE}}, {DeviceKind::Desktop, {}}};
    for (const auto& [device, opened] : devices) {
        // The first page is read only when there is one, since the desktop's list is empty.
        SCOPED_TRACE(opened.empty() ? "desktop" : opened[0]);
        launch(Clock::Restrict, device);
        TamselABTests::getAB(TamselABTests::ASK_RATING)->overrideCondition("a");
        ask();
        tapButton("YES :-)");
        EXPECT_FALSE(popup<ClassicRatingMessageBox>());
        EXPECT_EQ(UrlOpener::instance().opened(), opened);
        EXPECT_EQ(storedClock()["done"], true);
        EXPECT_EQ(logged("recommend_app").at(0).params()["action"], true);
        game().takeJournal();
    }
}

// Only the first address opens. An empty one, one of a local file and one with a space in it open
// nothing, but the popup closes all the same.
TEST_F(RatingTest, TheCommunityPagesOpenOnlyFromAWebAddress) {
    const struct {
        const char* fanPage;
        std::vector<std::string> opened;
    } configurations[] = {{"https://fans.example/quarrow", {"https://fans.example/quarrow"}},
                          {"", {}},
                          {"file:///etc/hosts", {}},
                          {"https://fans.example/a b", {}}};
    for (const auto& [fanPage, opened] : configurations) {
        SCOPED_TRACE(fanPage);
        DriverOptions options = Driver::defaults();
        options.game.services.fanPageUrl = fanPage;
        useOptions(options);
        launchToStartScreen();
        make<ClassicCommunityMessageBox>()->display();
        game().advance(2000);
        shoot("community");
        tapButton("FANPAGE");
        EXPECT_FALSE(popup<ClassicCommunityMessageBox>());
        EXPECT_EQ(UrlOpener::instance().opened(), opened);
    }
}

// The acceptance lasts as long as the run: it is false before the tap, true after it, and false
// again once the game has been rebooted and launched.
TEST_F(RatingTest, BookingTheLivesNotificationIsRememberedForTheRun) {
    launch(Clock::Fresh);
    EXPECT_FALSE(ClassicLivesNotificationMessageBox::alreadyAccepted());
    make<ClassicLivesNotificationMessageBox>()->display();
    game().advance(2000);
    shoot("lives_notification");
    tapButton("NOTIFY ME");
    EXPECT_FALSE(popup<ClassicLivesNotificationMessageBox>());
    EXPECT_TRUE(ClassicLivesNotificationMessageBox::alreadyAccepted());
    game().reboot();
    game().launch();
    game().advance(1000);
    EXPECT_FALSE(ClassicLivesNotificationMessageBox::alreadyAccepted());
    game().takeJournal();
}

}
}
