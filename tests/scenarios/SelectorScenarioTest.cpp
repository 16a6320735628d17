/*
 * Plays the map selector and the popups around it in a launched game, checking both what is on
 * screen and what the player's models hold. The tests begin with enterSelector(), which launches,
 * presets progress and opens the selector on a chosen map; swipes, taps and popups then act on
 * that state. Waiting goes through game(), so a step that depends on an animation has to advance
 * the clock first. Models are looked up again at each use, which lets one test reboot the game and
 * read its progress back.
 */
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/SessionModel.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusDeckMessageBox.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "features/progression/ClassicBonusPageUnlockMessageBox.h"
#include "features/progression/ClassicBonusUnlockMessageBox.h"
#include "features/progression/ClassicBoosterUnlockMessageBox.h"
#include "features/progression/ClassicMapCompletedMessageBox.h"
#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "features/progression/ClassicPitchSagaMessageBox.h"
#include "features/progression/ClassicSeasonCompleteMessageBox.h"
#include "features/progression/ClassicSeasonSelector.h"
#include "features/progression/SeasonBlock.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/selector/cards/SeasonCards.h"
#include "features/start/StartScreen.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/Time.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/dropdown/DropDownWidget.h"

namespace quarrow {
namespace {

// Progress is mostly given in whole maps: 4 * STEPS finishes the maps with indexes 0 to 3 and
// makes map 4 the next to open.
constexpr int STEPS = MapState::STEP_PER_MAP;
// Lies on the centred card, so swipes start here and a tap here picks the current card.
constexpr Point MIDDLE{560, 380};

class SelectorScenarioTest : public Scenario {
protected:
    static Ref<ProgressController> progress() { return bean<ProgressController>("progressController"); }
    static Ref<PpModel> gems() { return bean<PpModel>("ppModel"); }
    // The index counts from zero and runs on across seasons: mainMap(11) is the last map of the
    // first season. at() throws when the index is past the end.
    static Ref<BoMap> mainMap(std::size_t index) {
        return StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(index);
    }
    static Ref<BonusBoxModel> box() {
        return bean<BonusContentFactory>("bonusContentFactory")->allBonusBoxes().front();
    }

    /// Spares the player the popups of a first landing, and the lessons about bonus content.
    bool knowsBonusContent = false;

    // The steps won and the current map are set independently, so the caller must pass a pair that
    // fits together. knowsBonusContent is read only here and has to be set before the call. With
    // unlockMode the selector goes on to unlock the card that the progress has earned.
    void enterSelector(int stepsWon, std::size_t currentMap, bool unlockMode = false) {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
        game().advance(3000);
        presetStepsWon(*progress(), stepsWon);
        if (knowsBonusContent) {
            TamselDataStore::instance().setBonusTutoStage(TamselDataStore::BT_STEP_COMPLETE);
            settingsContext().localSettings->setLogBonusPageHintDate(Time::universal());
        }
        // The same map gives the session's current map and the season to open, so the selector
        // shows the season that contains it.
        bean<SessionModel>("sessionModel")->setCurrentMap(mainMap(currentMap));
        bean<GameController>("gameController")->goToMapSelector(false, mainMap(currentMap)->seasonId(), unlockMode);
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<MapSelectorScreen>()); }));
        game().advance(1500);
    }

    // Drags the row of cards and waits for it to settle. A negative travel goes on to the next
    // card and a positive one goes back: from map 1, -33 leads to map 2 and 33 returns to map 1.
    void swipe(double travel) {
        game().press(MIDDLE);
        game().advance(20);
        game().move({MIDDLE.x + travel, MIDDLE.y});
        game().advance(20);
        game().release({MIDDLE.x + travel, MIDDLE.y});
        game().advance(700);
    }

    /// Displays the popup and taps its first button.
    void accept(const Ref<ClassicInfoMessageBox>& shown) {
        // The popup gets time to enter before its button's bounds are read, because the tap needs
        // the final position; the longer wait afterwards covers the button's action and the
        // popup's exit.
        shown->display();
        game().advance(1500);
        game().tap(shown->element("buttonsGroup").as<Sprite>()->childAt(0)->globalBounds().center());
        game().advance(2500);
    }
};

// One finished map and two steps leave map 1 open and map 2 locked, so a single swipe separates
// the two cases.
TEST_F(SelectorScenarioTest, ALockedCardGivesInputBackAndAnOpenOneLeadsToItsMap) {
    enterSelector(STEPS + 2, 1);
    swipe(-33);
    EXPECT_EQ(shown<MapSelectorScreen>()->currentCard()->tag(), mainMap(2));
    game().tap(MIDDLE);
    ASSERT_TRUE(game().advanceUntil([] { return bool(popup<ClassicInfoNotification>()); }));
    // The notice alone is not enough: launching() must also fall back to false, or the selector
    // would still be busy for the swipe and tap that follow.
    ASSERT_TRUE(game().advanceUntil([] { return !shown<MapSelectorScreen>()->launching(); }));
    game().advance(500);

    swipe(33);
    game().tap(MIDDLE);
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<MapScreen>()); }));
    EXPECT_EQ(bean<SessionModel>("sessionModel")->currentMap(), mainMap(1));
}

// Four finished maps with map 3 still current make card 4 the one to unlock. Its state is read
// first, while it is still LOCKED; once the notice shows, the selector must have moved on to that
// card and opened it.
TEST_F(SelectorScenarioTest, TheCardAfterAFinishedMapIsUnlockedInView) {
    enterSelector(4 * STEPS, 3, true);
    EXPECT_EQ(shown<MapSelectorScreen>()->getCard(mainMap(4)->id())->state(), BaseCard::LOCKED);
    ASSERT_TRUE(game().advanceUntil([] { return bool(popup<ClassicInfoNotification>()); }));
    EXPECT_EQ(shown<MapSelectorScreen>()->currentCard()->tag(), mainMap(4));
    EXPECT_EQ(shown<MapSelectorScreen>()->currentCard()->state(), BaseCard::UNLOCKED);
}

// Twelve finished maps complete the first season, so the card to unlock is the deck leading to the
// next season and not another map.
TEST_F(SelectorScenarioTest, AFinishedSeasonUnlocksTheDeckOfTheNextAndTheChooserLeadsBack) {
    knowsBonusContent = true;
    enterSelector(12 * STEPS, 11, true);
    EXPECT_EQ(shown<MapSelectorScreen>()->firstCard()->cardOpType(), BaseCard::OP_OPEN_BONUS);
    ASSERT_TRUE(game().advanceUntil([] { return bool(popup<ClassicInfoNotification>()); }));
    // The tap lands on whatever is at MIDDLE, so the selector has to come to rest on the deck
    // first.
    game().advance(7000);
    ASSERT_TRUE(shown<MapSelectorScreen>()->currentCard().is<SeasonDeck>());
    game().tap(MIDDLE);
    ASSERT_TRUE(game().advanceUntil([] { return shown<MapSelectorScreen>()->params()->seasonId == 2; }));

    game().advance(1500);
    game().tap(shown<MapSelectorScreen>()->seasonButton()->globalBounds().center());
    game().advance(1500);
    // Blocks count from zero and season ids from one, so block 0 leads to season 1.
    game().tap(popup<ClassicSeasonSelector>()->blocks().at(0)->globalBounds().center());
    EXPECT_TRUE(game().advanceUntil([] { return shown<MapSelectorScreen>()->params()->seasonId == 1; }));
}

// Map 23 is the last one that the test can stand on; one swipe further lies the coming-soon card,
// whose tap opens the bonus deck popup.
TEST_F(SelectorScenarioTest, TheLastDeckListsWhereStarsAreLeftAndTheQuestButtonSwitchesQuest) {
    knowsBonusContent = true;
    enterSelector(24 * STEPS, 23);
    swipe(-33);
    ASSERT_TRUE(shown<MapSelectorScreen>()->currentCard().is<SeasonComingSoonCard>());
    game().tap(MIDDLE);
    game().advance(2500);
    EXPECT_EQ(popup<ClassicBonusDeckMessageBox>()->dropdown()->elementCount(), 2);
    popup<ClassicBonusDeckMessageBox>()->hide();
    game().advance(2000);

    game().tap(shown<MapSelectorScreen>()->sagaButton()->globalBounds().center());
    // The parameters change before the cards are checked; after the pause, the current card must
    // itself belong to the hard saga.
    ASSERT_TRUE(game().advanceUntil([] { return shown<MapSelectorScreen>()->params()->isHardSaga; }));
    game().advance(1500);
    EXPECT_EQ(shown<MapSelectorScreen>()->currentCard()->tag()->sagaId(), BoSaga::HARD_SAGA_ID);
}

// With maps 0 to 5 finished, map 7 has no record yet and can be bought early. The gems trace both
// prices: 100 - 27 = 73 for the map, then 73 - 6 = 67 for the bonus page.
TEST_F(SelectorScenarioTest, WhatIsBoughtGetsASavedRecord) {
    enterSelector(6 * STEPS, 6);
    gems()->updatePpTo(100);
    ASSERT_FALSE(progress()->map().hasProgress(mainMap(7)));
    accept(make<ClassicMapEarlyUnlockMessageBox>(mainMap(7)));
    EXPECT_EQ(gems()->pp(), 73);
    EXPECT_TRUE(progress()->map().hasProgress(mainMap(7)));

    // The box is allowed two pages and then has them generated, so that pageAt(1), the second
    // page, exists to be sold.
    box()->updateMaxPageGenerated(2);
    bean<BonusContentFactory>("bonusContentFactory")->generateContent();
    const Ref<BonusPageModel> page = box()->pageAt(1);
    const auto offer = make<ClassicBonusPageBuyMessageBox>(page);
    accept(offer);
    EXPECT_TRUE(offer->buySuccess());
    EXPECT_EQ(gems()->pp(), 67);

    game().reboot();
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
    game().advance(3000);
    EXPECT_TRUE(progress()->map().hasProgress(mainMap(7)));
    // The page is asked for again, since the one bought above belongs to the game before the
    // reboot.
    EXPECT_FALSE(progress()->bonusbox().isPageLocked(box()->pageAt(1)));
}

// knowsBonusContent stays false so that the bonus tutorial is not preset as complete. Accepting
// the first popup moves the stage to 1, and a second popup for the same box can then be closed.
TEST_F(SelectorScenarioTest, TheFirstBonusBoxAndAPitchCanBeLeftOnlyByTheirButton) {
    enterSelector(6 * STEPS, 6);
    const auto first = make<ClassicBonusUnlockMessageBox>(box(), progress());
    EXPECT_FALSE(first->closable());
    accept(first);
    EXPECT_EQ(TamselDataStore::instance().bonusTutoStage(), 1);
    EXPECT_TRUE(make<ClassicBonusUnlockMessageBox>(box(), progress())->closable());

    const auto pitch = make<ClassicPitchSagaMessageBox>(PitchSagaFormater::BAD_PLAYER_START_LEGENDARY);
    EXPECT_FALSE(pitch->closable());
    accept(pitch);
    EXPECT_TRUE(pitch->ok());
    EXPECT_EQ(pitch->formater()->logId(), "badstrt");
}

// The list is in the expected order of display, while the popups are queued from last to first, so
// mere order of arrival cannot pass for priority.
TEST_F(SelectorScenarioTest, QueuedPopupsComeByPriorityWithAllTheirArt) {
    knowsBonusContent = true;
    enterSelector(6 * STEPS, 6);
    const auto booster =
        StaticData::instance().itemInfos().getItemById(progress()->unlockedBoosters().at(0)).as<BoBooster>();
    const MessageBoxes inOrder{
        make<ClassicBoosterUnlockMessageBox>(make<UnlockBoosterFormater>(booster)),
        make<ClassicNewBonusPageAvailableMessageBox>(std::vector{box()->pageAt(0)}),
        make<ClassicMapCompletedMessageBox>(make<FullMapCompletedContentFormater>(mainMap(0))),
        make<ClassicSeasonCompleteMessageBox>(make<SeasonCompleteFormater>(mainMap(11))),
        make<ClassicBonusPageUnlockMessageBox>(box()->pageAt(0)),
    };
    std::for_each(inOrder.rbegin(), inOrder.rend(), [](const auto& queued) { queued->sequence(); });
    for (const Ref<IMessageBox>& next : inOrder) {
        ASSERT_TRUE(game().advanceUntil([&] { return next->displayed(); }, 5000)) << next->className();
        // Each popup has to be hidden before the next can take its turn.
        next->hide();
    }
}

}
}
