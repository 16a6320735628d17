/*
 * Drives a launched game from its start screen to the map and checks what the map, its pins, its
 * popups and the neighbouring screens show. The fixture presets progress through the injected
 * beans, then each scenario acts through those beans, taps or keys and lets game time run before
 * it looks again. Arriving on a map puts up a new MapScreen, so screens and pins are looked up
 * afresh and an arrival is recognised by a changed reference. Session state, the current map and
 * the step chosen on it, is shared with the game through the session beans, so it has to be set
 * before the navigation that uses it.
 */
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/intro/IntroController.h"
#include "features/intro/StepIntroScreen.h"
#include "features/intro/WelcomeController.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/map/pins/PinButton.h"
#include "features/notifications/BaseGatingNotifHelper.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusUnlockMessageBox.h"
#include "features/progression/ClassicBoosterUnlockMessageBox.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/social/ClassicLeaderBoard.h"
#include "features/start/StartScreen.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/widgets/BuiltInSlider.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow {
namespace {

// As a plain function without arguments it can be handed to advanceUntil by name as well as called
// directly.
template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

// Holds the steps that the scenarios share. A scenario sets the flags first, then calls enterMap,
// or prepare when it must not land on a map yet, and after that returnFromWin as needed. The
// helpers use fatal assertions, which need a void return type and end the helper, not the test
// that called it.
class MapScenarioTest : public Scenario {
protected:
    static Ref<GameplaySessionController> scope() {
        // Looked up on each call, so no reference is kept across a reboot within a test.
        return bean<GameplaySessionController>("gameplaySessionController");
    }
    // The index counts from 0 within the map on show, whereas the number on the pin runs on from
    // earlier maps.
    static Ref<IPinGroup> pin(std::size_t index) { return shown<MapScreen>()->pins().at(index); }
    // The marker is read from the pin's id, whose ending tells the current step from the others.
    static bool isCurrent(std::size_t index) { return pin(index)->pin()->id().ends_with("_cur"); }

    // Read by prepare, so it must be set before enterMap. When false, unlocked boosters are not
    // recorded as already rewarded, and the landing announces them.
    bool hasSeenBoosters = true;
    // Also read by prepare. While it is false the gems tutorial is marked as done before any map
    // appears.
    bool meetsGemsLesson = false;

    /// Stops at the moment the map is in place.
    void enterMap(int stepsWon, int sagaId = BoSaga::MAIN_SAGA_ID) {
        // This must come first: the map is chosen from the wins and the current saga that prepare
        // sets.
        prepare(stepsWon, sagaId);
        const auto progress = bean<ProgressController>("progressController");
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga()));
        // Returns as soon as the screen exists, with its arrival still under way. Scenarios that
        // need a settled map advance a further 2000, while those about landing popups start
        // waiting at once.
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<MapScreen>()); }));
    }

    /// Launches a player who has won that many steps, and stops on the start screen.
    void prepare(int stepsWon, int sagaId = BoSaga::MAIN_SAGA_ID) {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
        game().advance(3000);
        const auto progress = bean<ProgressController>("progressController");
        // One win goes to the helper's default saga before the requested wins go to sagaId, so
        // enterMap(14, HARD_SAGA_ID) leaves a player with progress in both.
        presetStepsWon(*progress, 1);
        presetStepsWon(*progress, stepsWon, sagaId);
        const auto gameModel = bean<GameModel>("gameModel");
        // The unlocked boosters are derived from progress, so this loop has to follow the presets.
        for (const int booster : progress->unlockedBoosters()) {
            if (hasSeenBoosters) {
                gameModel->rewardedBoostersInventory()->addBooster(booster);
            }
        }
        // Sets what currentSaga() gives, which enterMap reads next to find the first map that is
        // not complete.
        gameModel->setSagaId(sagaId);
        // The gems lesson, and the offers that follow it, are tested elsewhere.
        if (!meetsGemsLesson) {
            TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
        }
    }

    // Stands in for a played grid: it opens a session on the step already in scope, gives it a
    // score and goes back to the map. No grid is shown or solved.
    void returnFromWin(int score = FAST_SCORE) {
        // Null when no map has been shown yet. Any MapScreen then ends the wait below, which lets
        // a first landing use this helper too.
        const Ref<MapScreen> former = shown<MapScreen>();
        // Passes the present scope back in, so the step that is won is the one chosen by the map
        // or by an earlier preInit.
        scope()->init(scope()->globalScopeIdx(), scope()->localScopeIdx(), 0, false);
        scope()->addScore(score);
        bean<GameController>("gameController")->goToCurrentMap();
        // Waiting for any MapScreen would end at once on the old one, so the wait is for a
        // different reference.
        ASSERT_TRUE(game().advanceUntil([&] { return shown<MapScreen>() != former; }));
    }
};

TEST_F(MapScenarioTest, PinsAreNumberedOnFromEarlierMapsAndLockedBeyondTheFrontier) {
    // Pin 0 carries number 16, so 15 steps lie on earlier maps. Of the 23 wins 8 fall here, on
    // indexes 0 to 7, which makes index 8, number 24, the current one and index 9 the first that
    // is locked.
    enterMap(23);
    game().advance(2000);
    EXPECT_EQ(pin(0)->pin()->number(), 16);
    EXPECT_TRUE(isCurrent(8));
    EXPECT_EQ(pin(9)->pin()->id(), "disabled");

    const Ref<MapMenuScreen> menu = shown<MapMenuScreen>();
    EXPECT_TRUE(menu->mapButton()->visible());
    EXPECT_EQ(menu->menuPpCounter()->x(), 118);
    EXPECT_NEAR(menu->mcEmptyButton()->bounds().right(), 1024, 1);
}

TEST_F(MapScenarioTest, OnlyAReachedPinStartsItsStep) {
    // Eight wins cover indexes 0 to 7 of the first map, so index 8 is current, 11 is out of reach
    // and 5 can be replayed. The map button, visible after 23 wins, is still hidden here.
    enterMap(8);
    game().advance(2000);
    EXPECT_FALSE(shown<MapMenuScreen>()->mapButton()->visible());

    game().tap(pin(11)->stepPosition());
    game().advance(100);
    // The refused tap leaves the scope on the current step. Index 8 here also shows that landing
    // on the map had put it there.
    EXPECT_EQ(scope()->localScopeIdx(), 8);
    EXPECT_FALSE(bean<GameModel>("gameModel")->hpCache()->hasCreditedGame());

    game().tap(pin(5)->stepPosition());
    // Read with no time in between: an accepted tap moves the scope at once.
    EXPECT_EQ(scope()->localScopeIdx(), 5);
}

TEST_F(MapScenarioTest, ANewTreasureLocksBothScreensUntilItsTileHasColoured) {
    enterMap(14, BoSaga::HARD_SAGA_ID);
    game().advance(2000);
    returnFromWin();
    // Both locks are read right on arrival, before more time passes, because the map's own lock is
    // released later without any input.
    EXPECT_TRUE(shown<MapScreen>()->hasAnimLock());
    EXPECT_TRUE(shown<MapMenuScreen>()->isLocked());
    EXPECT_TRUE(game().advanceUntil([] { return !shown<MapScreen>()->hasAnimLock(); }));
}

TEST_F(MapScenarioTest, TheMarkerMovesOnAfterAWinButWaitsForTheLastPopup) {
    // After one win the marker stands on index 1, and the win below should bring it to index 2.
    enterMap(1);
    game().advance(2000);
    returnFromWin();
    make<ClassicInfoNotification>("One", 1000)->display();
    make<ClassicInfoNotification>("Two", 3000)->display();
    // Nothing taps the popups, so they have to leave by themselves. Steps of 17 ms, about one
    // frame, check the marker all the way through, so a move between the first popup and the
    // second is caught as well.
    while (MessageBoxManager::instance().messageBoxCount() > 0) {
        ASSERT_FALSE(isCurrent(2));
        game().advance(17);
    }
    // Leaves time for the move that starts once the last popup has gone.
    game().advance(700);
    EXPECT_TRUE(isCurrent(2));
    EXPECT_FALSE(isCurrent(1));
}

TEST_F(MapScenarioTest, AReplayedStepFillsItsStarsAndKeepsThemInTheirSlots) {
    enterMap(4);
    game().advance(2000);
    // Picks index 3, the last step won, for the replay. Without this the win would go to index 4,
    // where the landing leaves the scope after four wins.
    scope()->preInit(GameplaySessionController::UNCHANGED, 3);
    returnFromWin(FAST_SCORE / 2);
    // Counts the visible images among the pin's children that lie within 40 units of the step's
    // position. A star that ends up away from its slot is therefore not counted.
    const auto shownStars = [] {
        return std::ranges::count_if(pin(3)->children(), [](const Ref<DisplayObject>& child) {
            return child.is<Image>() && child->visible() && child->position().distanceTo(pin(3)->stepPosition()) < 40;
        });
    };
    // On arrival the slots are still empty, so the three stars found later must have been put in
    // during the animation.
    EXPECT_EQ(shownStars(), 0);
    game().advance(4000);
    EXPECT_EQ(shownStars(), 3);
}

TEST_F(MapScenarioTest, APinTakesThreeDifferentFriends) {
    enterMap(4);
    // Makes a new display object on every call, so a refusal below can only come from the id or
    // from the number of friends.
    const auto portrait = [] { return make<LoaderDisplayObject>(50, 50); };
    pin(1)->setFriendAvatar(portrait(), "a");
    // Friend "a" already holds the main place, and an id is taken once per pin even when it comes
    // with another portrait.
    EXPECT_FALSE(pin(1)->addSideFriend(portrait(), "a"));
    EXPECT_TRUE(pin(1)->addSideFriend(portrait(), "b"));
    EXPECT_TRUE(pin(1)->addSideFriend(portrait(), "c"));
    // With "a", "b" and "c" the pin has its three friends, so a fourth is refused although its id
    // is new.
    EXPECT_FALSE(pin(1)->addSideFriend(portrait(), "d"));
    game().advance(500);
    pin(1)->flushFriends();
    EXPECT_THAT(pin(1)->friendIds(), testing::IsEmpty());
}

TEST_F(MapScenarioTest, ATapOnACounterShowsItsTooltipAndTheNextHidesIt) {
    enterMap(4);
    game().advance(2000);
    // The values are the tooltip counts expected after the first and second tap on the same spot.
    // They are read as the container's child count, so the check relies on nothing else being in
    // there.
    for (const int tooltips : {1, 0}) {
        game().tap({900, 28});
        game().advance(600);
        EXPECT_EQ(shown<MapScreen>()->classicContainer->numChildren(), tooltips);
    }
}

TEST_F(MapScenarioTest, TheWelcomeWaitsForItsPlayButton) {
    enterMap(2);
    bean<GameController>("gameController")->goToCutscene();
    // The screen can be up before its asset has loaded, so both are awaited before the clip is
    // used.
    ASSERT_TRUE(game().advanceUntil([] { return shown<IntroScreen>() && shown<IntroScreen>()->introAsset; }));
    const Ref<Clip> clip = shown<IntroScreen>()->welcomeMb();
    // Kept in a local so that a reference to the controller is held while the clip plays and the
    // button is tapped.
    const auto welcome = make<WelcomeController>(clip, shown<IntroScreen>());
    game().advance(3000);
    EXPECT_EQ(clip->currentLabel(), "Stop");
    // The button's position is relative to the clip, and adding the clip's origin turns it into
    // the point to tap.
    game().tap(IntroScreen::CLIP_ORIGIN + clip->child("playButton")->position());
    EXPECT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }, 3000));
}

TEST_F(MapScenarioTest, BackFoldsThePanelThenLeavesTheMapAndNeverTheGame) {
    enterMap(4);
    game().advance(2000);
    // Each press is followed by 2000 of game time, so one key has had its effect before the next
    // arrives.
    const auto press = [this](Key key) {
        game().key({.key = key});
        game().advance(2000);
    };
    press(Key::Menu);
    ASSERT_TRUE(settingsView()->isExpended());
    press(Key::Back);
    EXPECT_TRUE(settingsView()->isRetracted());
    EXPECT_TRUE(shown<MapScreen>());
    // With the panel folded, this press leaves the map. The one after it reaches the start screen
    // and must neither end the game nor lead elsewhere.
    press(Key::Back);
    press(Key::Back);
    ASSERT_FALSE(game().hasEnded());
    EXPECT_TRUE(shown<StartScreen>());
}

TEST_F(MapScenarioTest, EachNewBoosterIsGivenOnceAndAnnounced) {
    // Must precede enterMap, or prepare would record the boosters as rewarded and nothing would be
    // announced.
    hasSeenBoosters = false;
    enterMap(40);
    ASSERT_TRUE(game().advanceUntil(isShowing<ClassicBoosterUnlockMessageBox>));
    // A second landing follows the first announcement. A gift repeated on each arrival would make
    // the counts below 2 instead of 1.
    returnFromWin();
    const std::vector<int>& boosters = bean<ProgressController>("progressController")->unlockedBoosters();
    // Without this an empty list would let the loop pass with nothing checked.
    ASSERT_FALSE(boosters.empty());
    for (const int booster : boosters) {
        EXPECT_EQ(bean<GameModel>("gameModel")->boostersInventory()->getBoostersCount(booster), 1);
    }
}

TEST_F(MapScenarioTest, TheStepThatOpensTheBonusBoxAnnouncesIt) {
    // One win short of the threshold: the quiet check shows that the box is still closed, so the
    // popup after returnFromWin is due to that win.
    enterMap(BonusBoxState::STEPS_TO_OPEN_BOX - 1);
    game().advance(2000);
    EXPECT_FALSE(isShowing<ClassicBonusUnlockMessageBox>());
    returnFromWin();
    EXPECT_TRUE(game().advanceUntil(isShowing<ClassicBonusUnlockMessageBox>));
}

// A run that goes straight into a step lands for the first time on the map after it: when that step opens the bonus
// box, the map and the landing would both announce it.
TEST_F(MapScenarioTest, TheBoxThatTheFirstLandingFindsJustOpenedIsAnnouncedOnce) {
    // Stops short of enterMap on purpose, since a landing here would no longer leave the next one
    // as the first.
    prepare(BonusBoxState::STEPS_TO_OPEN_BOX - 1);
    const auto progress = bean<ProgressController>("progressController");
    const Ref<BoMap> map = progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga());
    // No map has been entered, so the session's map and step are set by hand. The last step index
    // comes from progress on that same map.
    bean<SessionModel>("sessionModel")->setCurrentMap(map);
    scope()->preInit(map->id(), progress->map().lastStepIndex(map));
    returnFromWin();
    ASSERT_TRUE(game().advanceUntil(isShowing<ClassicBonusUnlockMessageBox>));
    // Gives a second announcement time to appear or queue before the popups are counted.
    game().advance(2000);
    EXPECT_EQ(MessageBoxManager::instance().messageBoxCount(), 1);
    const auto go = Look::take().button("GO TO BONUS CONTENT");
    ASSERT_TRUE(go);
    game().tap(go->bounds.center());
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<MapSelectorScreen>()); }));
    // The announcement must not come back on the selector either, so the check waits well past the
    // arrival.
    game().advance(5000);
    EXPECT_FALSE(isShowing<ClassicBonusUnlockMessageBox>());
}

TEST_F(MapScenarioTest, TheFirstLandingAnnouncesABonusBoxThatThePlayerHasNotMet) {
    // The threshold is already passed by one before the launch, so the landing alone, without a
    // win, has to bring the popup.
    enterMap(BonusBoxState::STEPS_TO_OPEN_BOX + 1);
    EXPECT_TRUE(game().advanceUntil(isShowing<ClassicBonusUnlockMessageBox>));
}

TEST_F(MapScenarioTest, AGateReminderIsWithdrawnAtALaterArrival) {
    enterMap(3);
    game().advance(2000);
    const auto helper = bean<BaseGatingNotifHelper>("mobileGatingNotifHelper");
    // The reminder is booked for the map after the current one, reached by turning the scope's map
    // id into a map and taking its successor.
    helper->setupNotif(MapState::nextMap(MapState::mapIdToMap(scope()->globalScopeIdx()))->id());
    // Makes sure that there is something to withdraw, so the final check cannot pass on a reminder
    // that was never booked.
    ASSERT_TRUE(helper->hasPendingNotif());
    const Ref<MapScreen> former = shown<MapScreen>();
    bean<GameController>("gameController")->goToCurrentMap();
    ASSERT_TRUE(game().advanceUntil([&] { return shown<MapScreen>() != former; }));
    EXPECT_FALSE(helper->hasPendingNotif());
}

// A reminder of a map's gate keys that a save holds is withdrawn, in the save too, once the player is back on a map or
// on the episode selector: it was cleared only in memory, and came back at the next launch.
TEST_F(MapScenarioTest, TheMapAndTheSelectorWithdrawAStoredGateReminder) {
    const std::vector<std::pair<std::string, std::function<void()>>> arrivals{
        {"map", [] { bean<GameController>("gameController")->goToCurrentMap(); }},
        {"selector", [] { bean<GameController>("gameController")->goToMapSelector(false); }},
    };
    // Each pass is a whole run of the game: stored save, launch, arrival, reading the save back
    // and a reboot that clears the way for the next pass.
    for (const auto& [screen, arrive] : arrivals) {
        SCOPED_TRACE(screen);
        // The save has to be in place before enterMap launches the game. Both values are nonzero,
        // so the zeros expected later must have been written by the game.
        game().put("current", "cache", Json{{"version", 0}, {"l", {{"m.gnotifts", 1'700'000'000}, {"m.gnotifid", 5}}}});
        enterMap(3);
        game().advance(2000);
        const Ref<MapScreen> former = shown<MapScreen>();
        arrive();
        // On the selector no map is shown, so the lookup gives null, which differs from the former
        // map and ends this wait too.
        ASSERT_TRUE(game().advanceUntil([&] { return shown<MapScreen>() != former; }));
        game().advance(2000);
        const Json stored = game().stored("current")["cache"]["l"];
        EXPECT_EQ(stored["m.gnotifts"], 0);
        EXPECT_EQ(stored["m.gnotifid"], 0);
        game().reboot();
    }
}

TEST_F(MapScenarioTest, TheScreenBeforeAStepShowsStarsOrTreasureAndLeadsBack) {
    enterMap(4);
    game().advance(2000);
    // After four wins index 5 lies beyond the current step. The screen is set directly, without a
    // tap on a pin, so it can be shown all the same.
    for (const int step : {1, 2, 5}) {
        scope()->preInit(GameplaySessionController::UNCHANGED, step);
        ScreenController::current()->setScreens<StepIntroScreen>(make<GridIntroScreenParams>("greece_map_1"));
        game().advance(2000);
        const Rect back = shown<StepIntroScreen>()->backButton()->globalBounds();
        game().tap({back.x + back.width / 2, back.y + back.height / 2});
        // Coming back to the map is both the check and the starting point for the next pass.
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<MapScreen>()); }));
    }
}

TEST_F(MapScenarioTest, TheScreenBeforeAStarStepShowsTheLeaderboardToItsMediator) {
    enterMap(4);
    game().advance(2000);
    const Ref<EventDispatcher> dispatcher = Runtime::find<Context>()->dispatcher();
    std::vector<Ref<ClassicLeaderBoard>> announced;
    const auto listener = make<Object>();
    // Subscribed before the screen is set, since an announcement made while it is being built
    // would otherwise be missed.
    dispatcher->on(GameEvent::LEADERBOARD_TRIGGER_RANKIN_ANIM, listener,
                   [&announced](const Ref<ClassicLeaderBoard>& board) { announced.push_back(board); });
    const int starStep = 1;
    // Guards the scenario against a change in the map data: the leaderboard is expected on a star
    // step.
    ASSERT_EQ(MapState::stepAt(*bean<SessionModel>("sessionModel")->currentMap(), starStep)->type(), "star");
    scope()->preInit(GameplaySessionController::UNCHANGED, starStep);
    ScreenController::current()->setScreens<StepIntroScreen>(make<GridIntroScreenParams>("greece_map_1"));
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StepIntroScreen>()); }));
    game().advance(2000);
    const Ref<ClassicLeaderBoard> board = shown<StepIntroScreen>()->leaderboard();
    ASSERT_TRUE(board && board->stage());
    // Demands exactly one announcement, and of the very board that the screen holds.
    EXPECT_THAT(announced, testing::ElementsAre(board));
    if (const char* folder = std::getenv("POPUP_SHOTS")) {
        game().screenshot(std::filesystem::path(folder) / "step_intro_leaderboard.png");
    }
    // The event is handled during dispatch, so the count is compared with no time in between. One
    // child fewer shows that a listener acted on this board.
    const int unconnectedLook = board->numChildren();
    dispatcher->dispatch(GameEvent::FRIENDS_PROGRESSED);
    EXPECT_EQ(board->numChildren(), unconnectedLook - 1) << "the mediator clears the board it was shown";

    const Rect back = shown<StepIntroScreen>()->backButton()->globalBounds();
    game().tap({back.x + back.width / 2, back.y + back.height / 2});
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<MapScreen>()); }));
    // The reference outlives the screen, which lets the test see that the board has left the
    // stage.
    EXPECT_FALSE(board->stage());
}

TEST_F(MapScenarioTest, TheCutsceneFollowsTheClockWaitsAtItsStopAndLeadsToTheStartScreen) {
    enterMap(2);
    bean<GameController>("gameController")->goToCutscene();
    ASSERT_TRUE(game().advanceUntil([] { return shown<IntroScreen>() && shown<IntroScreen>()->introAsset; }));
    const Ref<Clip> clip = shown<IntroScreen>()->introAsset;
    game().advance(2000);
    // 2000 ms bring the clip to about frame 120, so it plays 60 frames a second by the clock.
    EXPECT_NEAR(clip->currentFrame(), 120, 2);
    game().advance(33'000);
    // 35 seconds have passed by now, some 2100 frames at that rate, yet the clip stands exactly
    // one frame before SKIP_FRAME until Continue is tapped.
    EXPECT_EQ(clip->currentFrame(), IntroController::SKIP_FRAME - 1);
    const Ref<DisplayObject> proceed = clip->parent()->childByName("Continue_button");
    ASSERT_TRUE(proceed) << "Continue is not beside the text scroller";
    game().tap(proceed->globalBounds().center());
    EXPECT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }, 3000));
}

TEST_F(MapScenarioTest, AtItsStopTheCutsceneScrollsItsTextUnderAWindowThatStaysPut) {
    enterMap(2);
    bean<GameController>("gameController")->goToCutscene();
    ASSERT_TRUE(game().advanceUntil([] { return shown<IntroScreen>() && shown<IntroScreen>()->introAsset; }));
    const Ref<Clip> clip = shown<IntroScreen>()->introAsset;
    game().advance(35'000);
    ASSERT_EQ(clip->currentFrame(), IntroController::SKIP_FRAME - 1);
    // Kept in a local because the iterator found and the end() it is compared with must belong to
    // the same container.
    const auto children = clip->parent()->children();
    const auto found =
        std::ranges::find_if(children, [](const Ref<DisplayObject>& child) { return bool(child.as<BuiltInSlider>()); });
    ASSERT_NE(found, children.end()) << "the stop frame has no text scroller";
    // The taps below are measured from this rectangle: the arrows lie 15 units in from its
    // right-hand corners, and the thumb is grabbed 150 units above its bottom.
    const Rect bar = (*found)->globalBounds();
    const double clipY = clip->y();
    const Ref<DisplayObject> window = clip->child("_mask");
    const Ref<DisplayObject> text = clip->child("_journal");
    // What the art keeps beyond the text at either end.
    constexpr double MARGIN = 65;

    // It opens on the end of the text.
    game().advance(1000);
    // Taken once and compared after each scroll, since the window must stay put while the text
    // moves beneath it.
    const Rect seen = window->globalBounds();
    EXPECT_EQ(seen.height, IntroController::VISIBLE_HEIGHT);
    EXPECT_NEAR(text->globalBounds().bottom() - seen.bottom(), MARGIN, 1);

    // Read anew on each call. A larger value means that the text has moved down, that is, back
    // towards its beginning.
    const auto textTop = [&] { return text->globalBounds().y; };
    const double atTheEnd = textTop();
    game().tap({bar.right() - 15, bar.y + 15});
    game().advance(1000);
    EXPECT_GT(textTop(), atTheEnd) << "the up arrow scrolls back";
    EXPECT_EQ(window->globalBounds(), seen);

    // Dragging the thumb, which lies low on the bar, to the top shows the beginning.
    game().press({bar.right() - 15, bar.bottom() - 150});
    game().advance(100);
    // Goes 100 units past the top of the bar, so the thumb is pushed against its upper limit
    // rather than stopping just short of it.
    game().move({bar.right() - 15, bar.y - 100});
    game().advance(1500);
    game().release({bar.right() - 15, bar.y - 100});
    EXPECT_NEAR(seen.y - textTop(), MARGIN, 1);
    EXPECT_EQ(window->globalBounds(), seen);
    game().tap({bar.right() - 15, bar.bottom() - 15});
    game().advance(1000);
    EXPECT_GT(seen.y - textTop(), MARGIN) << "the down arrow scrolls on";

    const Ref<DisplayObject> proceed = clip->parent()->childByName("Continue_button");
    ASSERT_TRUE(proceed) << "Continue is not beside the text scroller";
    game().tap(proceed->globalBounds().center());
    game().advance(100);
    // Scrolling must leave no offset on the clip itself, so its height is compared with the one
    // noted before the first scroll.
    EXPECT_EQ(clip->y(), clipY) << "the rest plays where the cutscene was";
    EXPECT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }, 3000));
}

}
}
