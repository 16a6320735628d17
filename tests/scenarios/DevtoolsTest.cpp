#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/devtools/CheatMediator.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

class DevtoolsTest : public Scenario {
protected:
    template <class T>
    static Ref<T> bean(std::string_view id = {}) {
        return Runtime::find<Context>()->bean<T>(id);
    }
    static Ref<CheatMediator> cheats() { return Runtime::find<Context>()->find<CheatMediator>(); }
    static bool onMap() {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens && screens->getScreenOfType<MapScreen>();
    }

    void launch(bool developer) {
        DriverOptions options = Driver::defaults();
        options.game.developer = developer;
        useOptions(options);
        game().launch();
        game().advance(4000);
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        presetStepsWon(*bean<ProgressController>("progressController"), 4);
        finishFirstUse();
        bean<HpModel>("hpModel")->winHp(4);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        const auto progress = bean<ProgressController>("progressController");
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga()));
        ASSERT_TRUE(game().advanceUntil(onMap));
        game().advance(3000);
    }

    void type(std::string_view text) {
        for (const char character : text) {
            game().key(KeyData::typing(static_cast<char32_t>(character)));
        }
        game().advance(100);
    }
    int stepsWon() const {
        return bean<ProgressController>("progressController")
            ->getMapLevel(bean<SessionModel>("sessionModel")->currentMap()->id());
    }
};

TEST_F(DevtoolsTest, WithoutTheSwitchNoCodeReachesATool) {
    launch(false);
    EXPECT_FALSE(cheats());
    EXPECT_TRUE(CheatMediator::persistantCheats().empty());
    const int before = stepsWon();
    type("cv");
    type("infinihp");
    game().advance(3000);
    EXPECT_EQ(stepsWon(), before);
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);
    EXPECT_FALSE(game().stored("cheat").contains("noserverts"));
}

TEST_F(DevtoolsTest, ACodeRunsTheMomentItIsTypedAndOnlyWhereItBelongs) {
    launch(true);
    ASSERT_TRUE(cheats());
    const int before = stepsWon();
    type("cv");
    game().advance(5000);
    EXPECT_EQ(stepsWon(), before + 1) << "the completion code finishes the next step on a map";

    // A space empties what was typed, and a key that types nothing breaks a code.
    type("infin");
    game().key({Key::Space});
    type("ihp");
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);
    type("infini");
    game().key({Key::Left});
    type("hp");
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);
    cheats()->keyLogger()->resetInput();

    type("infinihp");
    EXPECT_TRUE(HpModel::statics().INFINITE_HP_OVERRIDE);
    type("infinihp");
    EXPECT_TRUE(HpModel::statics().INFINITE_HP_OVERRIDE) << "refused during its cool-down";
    game().advance(600);
    type("infinihp");
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);

    type("aes");
    type("nrd");
    EXPECT_TRUE(settingsContext().AUTO_PLAY_END_STEP);
    EXPECT_TRUE(settingsContext().DEBUG_NO_RESTORE_DELAY);
    EXPECT_TRUE(Look::take().shows("cheat: - aes - nrd - "));
    type("aes");
    type("nrd");
    game().advance(600);
    game().takeJournal();
}

TEST_F(DevtoolsTest, APersistentSwitchIsOnFromTheStartOfTheNextRun) {
    DriverOptions options = Driver::defaults();
    options.game.developer = true;
    useOptions(options);
    game().put("cheat", "noserverts", true);
    game().launch();
    game().advance(100);
    EXPECT_TRUE(settingsContext().CHEAT_NO_SERVER_TS_UPDATE);
    ASSERT_EQ(CheatMediator::persistantCheats().size(), 2);
    EXPECT_TRUE(CheatMediator::persistantCheats()[1]->onCheck());
    game().advance(4000);
    game().takeJournal();
}

}
}
