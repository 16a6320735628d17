#include "domain/gamedata/BoSaga.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "drive/GridLook.h"
#include "drive/Player.h"
#include "features/phone/SmartPadlockView.h"
#include "platform/locale/LetterCase.h"
#include "support/PhoneScenario.h"

#include <algorithm>

namespace quarrow {
namespace {

constexpr int MOST_GRIDS_A_LEVEL = 10;
constexpr int PHONE_SEASON_ID = 1;

/// A level won with one mistake on one of its grids, in a language.
struct MistakeCase {
    int level;
    int gridWithMistake;
    const char* language;
};

/// Plays whole levels on the phone.
class PhoneLevelScenario : public PhoneScenario {
protected:
    using PhoneScenario::PhoneScenario;

    static int storedStars(int page, int spot) {
        const auto record =
            bean<BonusBoxListSession>("bonusProgressModel")->getProgress(BoSaga::MAIN_SAGA_ID, PHONE_SEASON_ID, page);
        return record ? record->starsCountOfIndex(spot) : -1;
    }

    /// Plays the grids of the level on show, with one wrong square on that one if any, until the level is over.
    void playLevelWithAMistakeOn(int gridWithMistake = -1) {
        for (int grid = 0; grid < MOST_GRIDS_A_LEVEL && shown<SmartGridScreen>(); ++grid) {
            ASSERT_TRUE(game().advanceUntil([] {
                const auto look = GridLook::take();
                return !shown<SmartGridScreen>() || (look && look->playable);
            }));
            if (!shown<SmartGridScreen>()) {
                return;
            }
            if (grid == gridWithMistake) {
                const GridLook look = GridLook::take().value();
                ASSERT_FALSE(look.traps().empty());
                game().tap(look.centers.at(look.traps().front()));
                game().advance(SETTLE_MS);
            }
            solveGrid(game());
            game().advance(SETTLE_MS);
        }
    }

    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const Look::Element& text : Look::take().texts) {
            texts.push_back(text.text);
        }
        return texts;
    }
};

class PhonePageEndTest : public PhoneLevelScenario, public testing::WithParamInterface<MistakeCase> {
protected:
    PhonePageEndTest() : PhoneLevelScenario(960, GetParam().language) {}
};

// The time of a level's last grid gave it three stars whatever its mistakes, and the completion popups named the
// phone's map, the first page, after every page. A page won with all its stars is completed, then solved; one that
// lacks a star is solved: each of its popups names the page.
TEST_P(PhonePageEndTest, ALevelKeepsTheStarsOfItsMistakesAndThePagesPopupNamesThePage) {
    const MistakeCase& mistake = GetParam();
    const int page = (mistake.level - 1) / LEVELS_A_PAGE;
    const int spot = (mistake.level - 1) % LEVELS_A_PAGE;
    launchToSelector(mistake.level - 1, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapLevel(spot));
    playLevelWithAMistakeOn(mistake.gridWithMistake);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
    game().advance(SETTLE_MS);

    // One mistake takes a whole star.
    const bool allStars = mistake.gridWithMistake < 0;
    EXPECT_EQ(storedStars(page, spot), allStars ? 3 : 2);
    if (spot + 1 < LEVELS_A_PAGE) {
        return;
    }
    const std::string name = SmartSelectorScreen::pageName(*model()->bonusBox()->pageAt(page));
    // The popup's sentence names the page as a sentence writes it, not in the capitals of the selector's title.
    EXPECT_NE(name, toUpperCase(name));
    for (int popup = 0; popup < (allStars ? 2 : 1); ++popup) {
        SCOPED_TRACE(popup);
        ASSERT_THAT(Look::take().popups, testing::ElementsAre("ClassicMapCompletedMessageBox"));
        const std::vector<std::string> texts = shownTexts();
        EXPECT_TRUE(std::ranges::any_of(texts,
                                        [&](const std::string& text) {
                                            std::string joined = text;
                                            std::ranges::replace(joined, '\n', ' ');
                                            return joined.find(name) != std::string::npos;
                                        }))
            << name << " in " << testing::PrintToString(texts);
        EXPECT_THAT(texts, testing::Not(testing::Contains(testing::HasSubstr("The Olive Coast"))));
        game().key({Key::Back});
        game().advance(SETTLE_MS);
    }
    EXPECT_THAT(Look::take().popups, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, PhonePageEndTest,
                         testing::Values(MistakeCase{30, 0, "en"}, MistakeCase{30, 3, "de"}, MistakeCase{25, 1, "en"},
                                         MistakeCase{30, -1, "fr"}),
                         [](const testing::TestParamInfo<MistakeCase>& info) {
                             const int grid = info.param.gridWithMistake;
                             return "Level" + std::to_string(info.param.level) +
                                    (grid < 0 ? std::string("NoMistake") : "Grid" + std::to_string(grid)) + "_" +
                                    info.param.language;
                         });

class PhonePadlockOpeningTest : public PhoneLevelScenario {};

// The close of the last completion popup went to the selector again, which opened the padlock a second time after a
// fade to white.
TEST_F(PhonePadlockOpeningTest, ThePadlockOfTheNextPageOpensOnceOnTheSameSelector) {
    launchToSelector(LEVELS_A_PAGE - 1);
    ASSERT_TRUE(tapLevel(LEVELS_A_PAGE - 1));
    playLevelWithAMistakeOn();
    ASSERT_TRUE(game().advanceUntil([] { return !Look::take().popups.empty(); }, 20'000));
    game().advance(SETTLE_MS);
    const SmartSelectorScreen* screen = &selector();
    game().takeJournal();
    while (!Look::take().popups.empty()) {
        game().key({Key::Back});
        game().advance(SETTLE_MS);
    }
    game().advance(SETTLE_MS);
    EXPECT_EQ(shown<SmartSelectorScreen>().get(), screen);
    EXPECT_THAT(game().takeJournal().sounds, testing::Contains(testing::HasSubstr("UnlockPage")).Times(1));
    EXPECT_FALSE(selector().lockButton()->parent());
}

}
}
