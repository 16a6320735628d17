/*
 * Presses the Back key in a table of situations and checks where the player is left. One test
 * walks the table: for each case it launches the game, runs the case's arrange step from the start
 * screen, sends Back, lets game time pass and evaluates the expected predicate. The arrange steps
 * build on one another, from arriving on the map to playing a grid, losing it and giving up. Cases
 * share no objects of their own; they look up beans, popups and screens of the running game at the
 * moment of use.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "drive/GridLook.h"
#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusUnlockMessageBox.h"
#include "features/progression/ClassicBoosterUnlockMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <functional>

namespace quarrow {
namespace {

constexpr int STEPS_WON = 20;
// Milliseconds of game time given to a panel, popup or screen to come to rest before the next
// input or the check.
constexpr double BACK_SETTLE_MS = 2500;

Ref<GameController> flow() {
    return bean<GameController>("gameController");
}

// Answers an empty string while no screen is shown, so a comparison with a screen name is false
// instead of reading the front of an empty list.
std::string baseScreen() {
    const std::vector<std::string> screens = Look::take().screens;
    return screens.empty() ? "" : screens.front();
}

Ref<BonusBoxModel> firstBox() {
    return bean<BonusContentFactory>("bonusContentFactory")
        ->getBonusBoxBySagaAndSeason(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1));
}

// Declared ahead because the two types need each other: a case's arrange step takes the fixture,
// and the fixture's play() takes a case.
class BackKeyTest;

/// Where the player is when they press Back, and what Back must leave them with.
struct BackCase {
    // Goes into the trace of the test, so that a failure tells which case it belongs to.
    std::string name;
    // Runs once the start screen is up and before Back is pressed; an empty one leaves the player
    // on the start screen.
    std::function<void(BackKeyTest&)> arrange;
    // Takes no fixture, since it reads the running game through the lookups. It is evaluated once,
    // after the settle time that follows Back.
    std::function<bool()> expected;
};

// The lambdas of the case table are not members of the fixture, so they work through these public
// methods.
class BackKeyTest : public Scenario {
public:
    Driver& driver() { return game(); }
    void tapOn(std::string_view button) { tapButton(button); }

    void play(const BackCase& backCase) {
        useOptions(Driver::defaults());
        launchToStartScreen();
        // A failed ASSERT inside an arrange step only leaves the function it stands in. Back is
        // still pressed afterwards, and the test asks for fatal failures once play() has returned.
        backCase.arrange(*this);
        game().key({Key::Back});
        game().advance(BACK_SETTLE_MS);
    }

    /// A player of the first season, on its current map, with nothing on top.
    void arriveOnMap() {
        const auto progress = bean<ProgressController>("progressController");
        // Progress comes first, because the unlocked boosters and the first incomplete map are
        // both read from it below.
        presetStepsWon(*progress, STEPS_WON);
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        // Credits as many lives as the maximum, so that playGrid() is not refused a start for want
        // of one.
        gameModel->hpCache()->winHp(gameModel->hpCache()->hpMaxGD());
        gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        flow()->goToMap(progress->season().firstNonCompleteMap(SeasonState::mainSaga()));
        settle();
    }

    // Waits for the end of the screen transition first and adds the fixed time after it, so a long
    // transition does not eat into the rest.
    void settle() {
        ASSERT_TRUE(game().advanceUntil([] { return !ScreenController::current()->isInTransition(); }));
        game().advance(BACK_SETTLE_MS);
    }

    void playGrid() {
        arriveOnMap();
        // A player who has had the boosters' lessons: a gift that is still in the box has its lesson first.
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : gameModel->rewardedBoostersInventory()->getBoosterIdsOwned()) {
            // Moves one of each owned booster from the rewarded inventory to the ordinary one,
            // where it no longer counts as a gift.
            gameModel->rewardedBoostersInventory()->removeBooster(booster);
            gameModel->boostersInventory()->addBooster(booster);
        }
        flow()->goToStep(bean<GameplaySessionController>("gameplaySessionController")->level());
        // The look is empty while no grid is shown, so it is tested before its playable flag is
        // read.
        ASSERT_TRUE(game().advanceUntil([] { return GridLook::take() && GridLook::take()->playable; }));
    }

    void loseGrid() {
        playGrid();
        // With so little left, taps on traps end the grid. The loop asks isPlaying() before each
        // tap, so that once the grid is lost no further tap lands on whatever has come up over it.
        bean<SessionModel>("sessionModel")->setDps(1);
        for (const std::size_t trap : GridLook::take()->traps()) {
            if (flow()->isPlaying()) {
                game().tap(GridLook::take()->centers.at(trap));
                game().advance(100);
            }
        }
        // The GIVE UP button marks the first stage of the lost popup, the one that still offers a
        // continue.
        ASSERT_TRUE(game().advanceUntil([] { return Look::take().button("GIVE UP").has_value(); }));
        game().advance(BACK_SETTLE_MS);
    }

    // Takes the lost popup past its offer. The popup itself stays up, so the wait is for its
    // tweens to end, and a Back pressed afterwards meets it in its second stage.
    void giveUp() {
        loseGrid();
        tapButton("GIVE UP");
        ASSERT_TRUE(game().advanceUntil([] {
            const auto lost = popup<ClassicEndStepLoseMessageBox>();
            return lost && lost->tweensEnded();
        }));
    }
};

// Needs progress to be set beforehand, as arriveOnMap() does, because it takes the first unlocked
// booster and at(0) throws on an empty list.
Ref<ClassicBoosterUnlockMessageBox> showClosable() {
    const auto booster = StaticData::instance()
                             .itemInfos()
                             .getItemById(bean<ProgressController>("progressController")->unlockedBoosters().at(0))
                             .as<BoBooster>();
    auto shown = make<ClassicBoosterUnlockMessageBox>(make<UnlockBoosterFormater>(booster, 0));
    shown->display();
    return shown;
}

void showUnclosable() {
    // The stage is written before the popup is built, so whatever in it reads the stage finds 0.
    TamselDataStore::instance().setBonusTutoStage(0);
    make<ClassicBonusUnlockMessageBox>(firstBox(), bean<ProgressController>("progressController"))->display();
}

// In the cases where something stays, the expected state already holds before Back, and they show
// that the key changes nothing there. In the others the state comes about only through the key. A
// new case of the second kind should therefore not be true once arranged.
const std::vector<BackCase> CASES{
    {"the start screen stays, and so does the game", [](BackKeyTest&) {}, [] { return baseScreen() == "StartScreen"; }},
    {"the map leads to the start screen", [](BackKeyTest& s) { s.arriveOnMap(); },
     [] { return baseScreen() == "StartScreen"; }},
    {"the episode selector leads to the start screen",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         flow()->goToMapSelector(false);
         s.settle();
     },
     [] { return baseScreen() == "StartScreen"; }},
    {"a bonus page leads to the start screen",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         flow()->goToPage(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1));
         s.settle();
     },
     [] { return baseScreen() == "StartScreen"; }},
    {"the gallery leads back to the map",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         flow()->goToGallery();
         s.settle();
     },
     [] { return baseScreen() == "MapScreen"; }},
    {"the gallery, reached from a bonus page, leads back to it",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         flow()->goToPage(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1));
         // The page has to settle before the gallery is opened, so that the gallery is entered
         // from the page and not in the middle of a change from the map.
         s.settle();
         flow()->goToGallery();
         s.settle();
     },
     [] { return baseScreen() == "PageScreen"; }},
    {"a grid opens the settings panel", [](BackKeyTest& s) { s.playGrid(); },
     [] { return baseScreen() == "GridScreen" && settingsView()->isExpended(); }},
    {"the confirmation to quit a grid closes as its Cancel does, and the pause panel stays",
     [](BackKeyTest& s) {
         s.playGrid();
         // This first Back only opens the settings panel, which holds the quit button. The Back
         // under test is the one play() sends later, onto the confirmation.
         s.driver().key({Key::Back});
         s.driver().advance(BACK_SETTLE_MS);
         s.tapOn("quit");
         // Proves that the confirmation did open; without this the check for its absence would
         // also pass if it had never been there.
         ASSERT_TRUE(popup<ClassicConfirmMessageBox>());
     },
     [] {
         // No lost popup means that Back was not taken for a yes to quitting.
         return !popup<ClassicConfirmMessageBox>() && !popup<ClassicEndStepLoseMessageBox>() &&
                baseScreen() == "GridScreen" && settingsView()->isExpended();
     }},
    {"an open settings panel folds, and the map stays",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         s.driver().key({Key::Menu});
         s.driver().advance(BACK_SETTLE_MS);
     },
     [] { return baseScreen() == "MapScreen" && settingsView()->isRetracted(); }},
    {"a screen change is not interrupted",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         // No settle here on purpose: Back must arrive during the transition. If it were obeyed,
         // the player would end on the start screen, as in the settled selector case above.
         flow()->goToMapSelector(false);
     },
     [] { return baseScreen() == "MapSelectorScreen"; }},
    {"a popup with a close button closes, and the map stays",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         showClosable();
         s.driver().advance(BACK_SETTLE_MS);
     },
     [] { return MessageBoxManager::instance().messageBoxCount() == 0 && baseScreen() == "MapScreen"; }},
    {"a popup without one stays",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         showUnclosable();
         s.driver().advance(BACK_SETTLE_MS);
     },
     [] { return popup<ClassicBonusUnlockMessageBox>() && baseScreen() == "MapScreen"; }},
    {"a popup without one is passed over for the closable one below",
     [](BackKeyTest& s) {
         s.arriveOnMap();
         // The order of display matters: the closable popup goes up first, so that the other one
         // lies above it.
         showClosable();
         s.driver().advance(BACK_SETTLE_MS);
         showUnclosable();
         s.driver().advance(BACK_SETTLE_MS);
     },
     [] { return popup<ClassicBonusUnlockMessageBox>() && !popup<ClassicBoosterUnlockMessageBox>(); }},
    {"the step won popup stays",
     [](BackKeyTest& s) {
         s.playGrid();
         // Solves the grids before the last one, hiding the popups that come between them and
         // waiting for the next grid to be playable. The last grid is solved outside the loop, so
         // its popup is left standing for Back. A failed wait leaves the lambda, which also ends
         // the loop.
         while (!bean<SessionModel>("sessionModel")->isLastGrid()) {
             solveGrid(s.driver());
             s.driver().advance(BACK_SETTLE_MS);
             std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
             ASSERT_TRUE(s.driver().advanceUntil([] { return GridLook::take() && GridLook::take()->playable; }));
         }
         solveGrid(s.driver());
         ASSERT_TRUE(s.driver().advanceUntil([] { return bool(popup<ClassicEndStepMessageBox>()); }));
     },
     [] { return bool(popup<ClassicEndStepMessageBox>()); }},
    {"the step lost popup stays while it offers a continue", [](BackKeyTest& s) { s.loseGrid(); },
     [] { return bool(popup<ClassicEndStepLoseMessageBox>()); }},
    {"the step lost popup then takes its way to the map", [](BackKeyTest& s) { s.giveUp(); },
     [] { return !popup<ClassicEndStepLoseMessageBox>() && baseScreen() == "MapScreen"; }},
};

TEST_F(BackKeyTest, DoesWhatEachScreenAndPopupAsks) {
    for (const BackCase& backCase : CASES) {
        SCOPED_TRACE(backCase.name);
        play(backCase);
        // After a failed arrangement the remaining checks would judge a state that was never
        // reached, so the whole table stops. The EXPECTs below let the next cases run.
        if (HasFatalFailure()) {
            return;
        }
        // Checked for each case, though it matters most on the start screen, where Back has no
        // earlier screen to lead to.
        EXPECT_FALSE(game().hasEnded());
        EXPECT_TRUE(backCase.expected()) << "on " << baseScreen();
    }
}

}
}
