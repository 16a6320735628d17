#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Player.h"
#include "drive/StepJump.h"
#include "features/play/GameController.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/time/Time.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "platform/tween/Tweens.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

namespace quarrow {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class EpisodeTest : public Scenario {
protected:
    static Ref<ProgressController> progress() {
        return Runtime::find<Context>()->bean<ProgressController>("progressController");
    }
    static Ref<BoMap> mainMap(std::size_t index) {
        return StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(index);
    }
    /// Every step of those maps won with a quick score.
    static void winAll(const BoMaps::MapList& maps) {
        for (const Ref<BoMap>& map : maps) {
            progress()->mapCreateProgress(map->id());
            for (int step = 0; step < static_cast<int>(map->positions().steps().size()); ++step) {
                progress()->mapProgressCache()->addScore(QUICK_SCORE, map->id(), step);
            }
        }
        progress()->save();
    }

    static constexpr int QUICK_SCORE = 10;
    static constexpr int BONUS_PAGE_SPOTS = 15;
    /// The selector's card behind the maps, by the id that asks for it.
    static constexpr int LAST_CARD = -1;
};

TEST_F(EpisodeTest, APlayerWhoOnlyTouchesFinishesTheFirstEpisodeReachesTheNextAndOpensTheGallery) {
    launchToStartScreen();
    Player player(game());
    const int steps = static_cast<int>(mainMap(0)->positions().steps().size());
    ASSERT_EQ(player.play(steps), steps);
    EXPECT_TRUE(progress()->map().isComplete(mainMap(0)));
    EXPECT_THAT(player.seen(), Contains("MapScreen"));
    EXPECT_THAT(player.seen(), Contains("GridScreen"));

    // Onto the next map, by its card, and from there into the gallery.
    ASSERT_EQ(player.play(1), 1);
    EXPECT_TRUE(progress()->map().isUnlocked(mainMap(1)));
    EXPECT_EQ(progress()->getMapLevel(mainMap(1)->id()), 1);
    EXPECT_THAT(player.seen(), Contains("ClassicMapCompletedMessageBox"));
    ASSERT_TRUE(player.answerPopupsUntil([] {
        const Look look = Look::take();
        return look.screens.front() == "MapScreen" && look.popups.empty() &&
               !ScreenController::current()->hasLockedScreen();
    }));
    EXPECT_THAT(player.seen(), Contains("MapSelectorScreen"));
    game().advance(2000);
    tapButton("button_treasures_gallery");
    EXPECT_THAT(Look::take().screens, ElementsAre("GalleryScreen"));
}

// A won step queues its popup, which waits for its turn.
TEST_F(EpisodeTest, APlayerSentToAPopupRightAfterAWinWaitsForOneOnShow) {
    launchToStartScreen();
    Player player(game());
    ASSERT_EQ(player.play(1), 1);
    player.reach(Player::Place::Popup);
    EXPECT_THAT(Look::take().popups, testing::Not(testing::IsEmpty()));
}

TEST_F(EpisodeTest, AtTheEndOfASeasonThePlayerGoesOnIntoTheNextOneThroughTheSelector) {
    launchToStartScreen();
    skipGemsIntroduction();
    const BoMaps::MapList& firstSeason =
        StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID, mainMap(0)->seasonId());
    winAll(firstSeason);
    const Ref<BoMap> next = mainMap(firstSeason.size());
    ASSERT_NE(next->seasonId(), mainMap(0)->seasonId());
    EXPECT_EQ(Player::nextMap(), next);

    // On the way it may take the bonus page that the season's end opens.
    Player player(game());
    player.playUntil(BONUS_PAGE_SPOTS + 1, [&] { return progress()->getMapLevel(next->id()) > 0; });
    EXPECT_EQ(progress()->getMapLevel(next->id()), 1);
    EXPECT_THAT(player.seen(), Contains("MapSelectorScreen"));
}

TEST_F(EpisodeTest, OnTheOtherQuestsSelectorThePlayerSwitchesBackToTheQuestItIsPlaying) {
    launchToStartScreen();
    skipGemsIntroduction();
    const BoMaps::MapList& main = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID);
    constexpr std::size_t MAPS_WON = 4;
    winAll({main.begin(), main.begin() + MAPS_WON});
    const Ref<BoMap> legendary = StaticData::instance().maps().getMapsBy(BoSaga::HARD_SAGA_ID).front();
    winAll({legendary});
    ASSERT_EQ(Player::nextMap(), main.at(MAPS_WON));

    Runtime::find<Context>()->bean<GameModel>("gameModel")->setSagaId(BoSaga::HARD_SAGA_ID);
    Runtime::find<Context>()->bean<GameController>("gameController")->goToMapSelector(true, legendary->seasonId());
    Player player(game());
    EXPECT_EQ(player.play(1), 1);
    EXPECT_EQ(progress()->getMapLevel(main.at(MAPS_WON)->id()), 1);
}

TEST_F(EpisodeTest, APlayerAimingAtBonusPagesReachesAnEarlierSeasonsPageThroughTheSeasonChooser) {
    launchToStartScreen();
    skipGemsIntroduction();
    TamselDataStore::instance().setBonusTutoStage(TamselDataStore::BT_STEP_COMPLETE);
    const BoMaps::MapList& firstSeason =
        StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID, mainMap(0)->seasonId());
    winAll(firstSeason);
    winAll({mainMap(firstSeason.size())});
    const Ref<BoMap> next = mainMap(firstSeason.size() + 1);
    ASSERT_EQ(Player::nextMap(), next);
    ASSERT_EQ(Player::nextPage(1)->bbox()->season()->id(), mainMap(0)->seasonId());
    ASSERT_EQ(Player::nextPage(1)->pageIdx(), 0);

    // From the next season's selector it goes back to the first season's bonus card, and then on with the maps.
    Runtime::find<Context>()->bean<GameController>("gameController")->goToMapSelector(false, next->seasonId());
    Player player(game());
    player.aimAtBonusPages(1);
    player.playUntil(BONUS_PAGE_SPOTS + 1, [&] { return progress()->getMapLevel(next->id()) > 0; });
    EXPECT_EQ(Player::spotsWon(), BONUS_PAGE_SPOTS);
    EXPECT_EQ(Player::pagesCompleted(), 1);
    EXPECT_EQ(progress()->getMapLevel(next->id()), 1);
    EXPECT_THAT(player.seen(), Contains("ClassicSeasonSelector"));
    EXPECT_EQ(Player::nextPage(1), nullptr);
}

class OutOfLivesPlayTest : public EpisodeTest, public testing::WithParamInterface<bool> {
protected:
    /// On the second map, without lives, in the first days or after them.
    Player& playerWithoutLives() {
        launchToStartScreen();
        skipGemsIntroduction();
        constexpr int STEPS_WON = 16;
        presetStepsWon(*progress(), STEPS_WON);
        if (!GetParam()) {
            finishFirstUse();
        }
        _player.reach(Player::Place::Map);
        HpModel& lives = *Runtime::find<Context>()->bean<HpModel>("hpModel");
        while (lives.hp() > 0) {
            lives.startGame();
        }
        return _player;
    }

private:
    Player _player{game()};
};

TEST_P(OutOfLivesPlayTest, APlayerWithoutLivesTriesThePinAndWaitsOnlyWhenTheGameAsksIt) {
    const bool firstDays = GetParam();
    Player& player = playerWithoutLives();
    ASSERT_EQ(TutorialState::fueControlHeavy(), firstDays) << "in the first days a pin starts a step without lives";
    // In the first days no life comes back with time, so a player who only waited would win nothing; after them
    // the pin opens the lives popup, and the player waits for the life that comes back.
    const double mostSeconds = firstDays ? 600 : 3 * 3600;
    const double start = Time::universal();
    EXPECT_EQ(player.playUntil(1, [&] { return Time::universal() - start > mostSeconds; }), 1);
    EXPECT_EQ(std::ranges::count(player.seen(), "ClassicMoreHpMessageBox"), firstDays ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(FirstDaysOrAfter, OutOfLivesPlayTest, testing::Bool());

TEST_F(EpisodeTest, PlayStopsWhenNoStepIsLeftInEitherQuest) {
    launchToStartScreen();
    winAll(StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID));
    // The legendary quest is open by then, and comes next.
    EXPECT_EQ(Player::nextMap(), StaticData::instance().maps().getMapsBy(BoSaga::HARD_SAGA_ID).front());
    winAll(StaticData::instance().maps().getMapsBy(BoSaga::HARD_SAGA_ID));
    EXPECT_TRUE(Player::noneLeft());
    Player player(game());
    EXPECT_EQ(player.play(5), 0);
    // From the selector's last card it still finds its way back onto a map (past the bonus lesson, which is not its
    // subject).
    TamselDataStore::instance().setBonusTutoStage(TamselDataStore::BT_STEP_COMPLETE);
    const Ref<BoMap> last = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).back();
    Runtime::find<Context>()
        ->bean<GameController>("gameController")
        ->goToMapSelector(false, last->seasonId(), false, LAST_CARD);
    player.reach(Player::Place::Map);
    EXPECT_THAT(Look::take().screens, Contains("MapScreen"));
}

// Touches and what the player reads of the screen go through the reference frame, whatever the window's size.
class WindowSizeTest : public Scenario, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    WindowSizeTest() : Scenario(sized(GetParam())) {}

    static DriverOptions sized(std::pair<int, int> size) {
        DriverOptions options = Driver::defaults();
        options.game.windowWidth = size.first;
        options.game.windowHeight = size.second;
        return options;
    }
};

TEST_P(WindowSizeTest, ThePlayerFollowsTheFirstLessonsAndWinsTheirSteps) {
    launchToStartScreen();
    constexpr int FIRST_STEPS = 3;
    Player player(game());
    EXPECT_EQ(player.play(FIRST_STEPS), FIRST_STEPS);
    EXPECT_THAT(player.lessons(), Contains("map"));
}

// Once the step after the twentieth is won, the legendary quest's pitch, a lesson on the map, begins a moment after
// the map shows, and an advertisement follows the starter pack's popup: a player sent home waits for both, so that the
// map takes the next tap, as the gem counter's that opens the bank.
TEST_F(EpisodeTest, APlayerSentHomeWaitsForTheLessonAndTheAdvertisementThatTheMapBrings) {
    launchToStartScreen();
    skipGemsIntroduction();
    startStepAfter(20);
    Player player(game());
    ASSERT_EQ(player.play(1), 1);
    player.reach(Player::Place::Home);
    EXPECT_THAT(player.lessons(), Contains("legpitchmob_urgtrly"));
    tapButton("button_currency_current_map");
    EXPECT_TRUE(game().advanceUntil(
        [] { return Look::take().popups == std::vector<std::string>{"ClassicMorePpMessageBox"}; }, 10'000));
}

// What an arrival brings can come a moment after the screen shows: a player sent home waits for it, and answers a popup
// that comes then, rather than stop with the map held by it.
TEST_F(EpisodeTest, APlayerSentHomeAnswersAPopupThatComesAMomentAfterTheArrival) {
    launchToStartScreen();
    skipGemsIntroduction();
    Player player(game());
    player.reach(Player::Place::Home);
    delayedCall(0.5, {Runtime::owner(),
                      [] { Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {}); }});
    player.reach(Player::Place::Home);
    game().advance(1000);
    EXPECT_THAT(Look::take().popups, testing::IsEmpty());
    EXPECT_THAT(player.lastMoves(), Contains(HasSubstr("ClassicMorePpMessageBox")));
}

// On a full disk the storage popup comes over whatever shows, a lesson or a grid half played among them: the player
// closes it, as a player does, and plays on, so that a long play can be driven on a full disk.
TEST_F(EpisodeTest, OnAFullDiskThePlayerClosesTheStoragePopupOverLessonsAndGridsAndPlaysOn) {
    constexpr int STEPS = 10;
    DriverOptions tablet = Driver::defaults();
    for (const auto& [layout, options] : {std::pair{"tablet", tablet}, {"phone", phoneOptions()}}) {
        SCOPED_TRACE(layout);
        useOptions(options);
        game().launch();
        game().setDiskFull(true);
        Player player(game());
        EXPECT_EQ(player.play(STEPS), STEPS);
        EXPECT_THAT(game().takeJournal().warnings, Each(HasSubstr("A save failed")));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizeTest,
                         testing::Values(std::pair{1920, 1080}, std::pair{512, 384}, std::pair{800, 1000}));

}
}
