#pragma once

#include "domain/player/BoostersInventory.h"
#include "drive/StepJump.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <string>
#include <utility>
#include <vector>

namespace quarrow::inline tests {

/// The phone layout in a portrait window 640 wide.
inline DriverOptions phoneOptions(int height = 960, std::string language = "en") {
    DriverOptions options = Driver::defaults();
    options.game.language = std::move(language);
    options.game.layout = LayoutKind::Phone;
    options.game.windowWidth = 640;
    options.game.windowHeight = height;
    return options;
}

/// A player of the phone layout, from an empty data folder: to the selector, with levels won or not, and into a grid.
class PhoneScenario : public Scenario {
protected:
    static constexpr int LEVELS_A_PAGE = 15;
    static constexpr double SETTLE_MS = 3000;

    explicit PhoneScenario(int height = 960, std::string language = "en")
        : Scenario(phoneOptions(height, std::move(language))) {}

    static Ref<SmartGameModel> model() { return bean<SmartGameModel>("gameModel"); }
    static Ref<SmartProgressController> progress() { return bean<SmartProgressController>("progressController"); }
    static SmartSelectorScreen& selector() { return *shown<SmartSelectorScreen>(); }

    /// Launches to the selector, with the first levels won with three stars each. Once the first page is won, its
    /// announcement is closed. A player taught about gems is not told of them on the selector.
    void launchToSelector(int levelsWon = 0, bool taughtGems = false) {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
        game().advance(SETTLE_MS);
        if (taughtGems) {
            skipGemsIntroduction();
        }
        if (levelsWon > 0) {
            for (int level = 0; level < levelsWon; ++level) {
                progress()->smartProgressCache()->addStars(3, level / LEVELS_A_PAGE, level % LEVELS_A_PAGE);
            }
            progress()->save();
            bean<SmartGameController>("gameController")->goToPhoneSelector();
            game().advance(SETTLE_MS);
            ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
            game().advance(SETTLE_MS);
        }
        if (levelsWon >= LEVELS_A_PAGE) {
            // A page won with all its stars says so first, then that it is solved.
            for (int popup = 0; popup < 2; ++popup) {
                ASSERT_THAT(Look::take().popups, testing::ElementsAre("ClassicMapCompletedMessageBox"));
                game().key({Key::Back});
                game().advance(SETTLE_MS);
            }
            ASSERT_THAT(Look::take().popups, testing::IsEmpty());
        }
    }

    /// Taps the level of that spot on the page shown; true once its grid shows.
    bool tapLevel(int spot, double waitMs = 5000) {
        const std::vector<Ref<PictoButton>>& levels = selector().levelButtons();
        if (spot >= std::ssize(levels)) {
            return false;
        }
        game().tap(levels.at(std::size_t(spot))->globalBounds().center());
        return game().advanceUntil([] { return bool(shown<SmartGridScreen>()); }, waitMs);
    }

    /// Opens the first grid of the level after those won, with these boosters (id, count) in the bag.
    void openGrid(int levelsWon = 0, const std::vector<std::pair<int, int>>& boosters = {}) {
        launchToSelector(levelsWon);
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& [id, count] : boosters) {
            model()->boostersInventory()->addBooster(id, count);
        }
        ASSERT_TRUE(tapLevel(levelsWon % LEVELS_A_PAGE));
        game().advance(SETTLE_MS);
    }
};

/// A window of the phone game, for the tests that run in several.
struct PhoneWindowSize {
    int width;
    int height;
};

/// A phone scenario in the window of its parameter.
class PhoneWindowScenario : public PhoneScenario, public testing::WithParamInterface<PhoneWindowSize> {
protected:
    PhoneWindowScenario() {
        DriverOptions options = phoneOptions();
        options.game.windowWidth = GetParam().width;
        options.game.windowHeight = GetParam().height;
        useOptions(options);
    }

public:
    /// Names a case by its window, as "640x960".
    static std::string nameOf(const testing::TestParamInfo<PhoneWindowSize>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    }
};

}
