/*
 * Launches the game and shapes its player through the running models: steps won first, then the
 * first use, boosters and lives, and only then the trip to the map. From there a test can set the
 * gems, tap the current pin to bring up the popup for more lives, and tap the buy button. Both
 * tapping helpers advance the game after their tap, so a test can look at the result as soon as
 * they return.
 */
#pragma once

#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "features/map/MapScreen.h"
#include "features/map/pins/IPinGroup.h"
#include "features/map/pins/PinButton.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/start/StartScreen.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/MapArrival.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {

// Takes no argument, so that its address can be handed to advanceUntil() as the condition.
template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

/// The pin of the step after the 23rd, on the map where a player with 23 steps won lands.
constexpr std::size_t CURRENT_PIN = 8;

/// A player on the third map who knows about gems, and has no life left.
class OutOfLivesScenario : public Scenario {
protected:
    static Ref<MapScreen> map() { return ScreenController::current()->getScreenOfType<MapScreen>(); }
    Json stored(std::string_view key) { return game().stored("current").at(std::string(key)); }

    void SetUp() override {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] {
            const auto screens = ScreenController::current();
            return screens && screens->isScreenOfType<StartScreen>();
        }));
        game().advance(3000);
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, 23);
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        HpModel& lives = *bean<HpModel>("hpModel");
        // Lives are spent by starting games that nobody plays; the loop relies on each start
        // lowering hp().
        while (lives.hp() > 0) {
            lives.startGame();
        }
        ASSERT_NO_FATAL_FAILURE(goToMainQuestMap(game()));
    }

    void setGems(int gems) {
        PpModel& model = *bean<PpModel>("ppModel");
        model.updatePpTo(gems);
        model.save();
    }

    void tapCurrentPin() {
        game().tap(map()->pins().at(CURRENT_PIN)->stepPosition());
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMoreHpMessageBox>));
        game().advance(2000);
    }

    /// In another language, with the words of its buy button.
    void tapBuy(std::string_view buyFor = "BUY FOR") {
        // Kept in a local because buy is an iterator into its buttons and is used until the tap.
        const Look look = Look::take();
        const auto buy = std::ranges::find_if(look.buttons, [buyFor](const auto& button) {
            // The text need only begin with buyFor, so "BUY FOR 12" matches by default; "SPECIAL
            // OFFER" must match whole, and does so whatever buyFor is.
            return button.text.starts_with(buyFor) || button.text == "SPECIAL OFFER";
        });
        ASSERT_NE(buy, look.buttons.end()) << "There is no buy button";
        game().tap(buy->bounds.center());
        game().advance(2000);
    }
};

}
