/*
 * Checks the static tutorial queries against three situations: no data store, varying quest
 * levels, and a gems tutorial already marked done. The queries take no arguments, so each test
 * first sets the global state they read, through the data store and the fake first-use engine.
 */
#include "domain/gamedata/BoSaga.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "lumo/context/SettingsContext.h"
#include "support/FirstUse.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using TutorialStateTest = FrameworkTest;

TEST_F(TutorialStateTest, BeforeTheDataStoreExistsThePlayerCountsAsNew) {
    EXPECT_FALSE(TutorialState::EoFUE());
    EXPECT_TRUE(TutorialState::fueControlHeavy());
    EXPECT_FALSE(TutorialState::isOOHPTutoDone());
    EXPECT_FALSE(TutorialState::ppTutoRequired());
    EXPECT_FALSE(TutorialState::ppTutoDone());
    settle();
    // Five queries are made without a store, yet exactly three problems are expected.
    EXPECT_EQ(takeProblems().size(), 3);
}

TEST_F(TutorialStateTest, ProgressInEitherQuestEndsTheFirstUsePeriod) {
    make<TamselDataStore>(nullptr);
    const struct {
        int main, legendary;
        // The period ends at main level 20 or legendary level 10. The gems tutorial has a
        // condition of its own: with legendary at 10, it is due at main level 5 but not at 4.
        bool over, gemsTutorialDue;
    } cases[]{{19, 9, false, false}, {20, 0, true, true}, {4, 10, true, false}, {5, 10, true, true}};

    for (const auto& c : cases) {
        FakeFirstUseEngine::install().levels = {{BoSaga::MAIN_SAGA_ID, c.main}, {BoSaga::HARD_SAGA_ID, c.legendary}};
        EXPECT_EQ(TutorialState::EoFUE(), c.over) << c.main << ", " << c.legendary;
        EXPECT_EQ(TutorialState::fueControlHeavy(), !c.over);
        EXPECT_EQ(TutorialState::ppTutoRequired(), c.gemsTutorialDue);
    }
}

TEST_F(TutorialStateTest, TheGemsTutorialStaysDoneAndLetsLivesRegenerate) {
    make<TamselDataStore>(nullptr);
    FakeFirstUseEngine::install().levels[BoSaga::MAIN_SAGA_ID] = 20;

    TutorialState::updatePpTutoStateTo(4);
    // The lower state arrives after the higher one and must not undo it. At main level 20 the
    // tutorial would otherwise be due, so the false result below comes from its being done.
    TutorialState::updatePpTutoStateTo(2);

    EXPECT_TRUE(TutorialState::ppTutoDone());
    EXPECT_FALSE(TutorialState::ppTutoRequired());
    EXPECT_FALSE(settingsContext().HP_FUE);
}

}
}
