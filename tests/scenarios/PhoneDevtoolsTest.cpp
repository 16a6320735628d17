#include "domain/session/DataSession.h"
#include "domain/session/SessionModel.h"
#include "drive/GridLook.h"
#include "features/board/Board.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartGridView.h"
#include "support/PhoneScenario.h"

namespace quarrow::inline tests {
namespace {

/// The developer codes of a grid, typed on the phone's grid, where they answered nothing.
class PhoneDevtoolsTest : public PhoneScenario {
protected:
    PhoneDevtoolsTest() {
        DriverOptions options = phoneOptions();
        options.game.developer = true;
        useOptions(options);
    }

    /// Opens a grid past the lessons; its session.
    Ref<DataSession> openAGrid() {
        openGrid(LEVELS_A_PAGE);
        const auto grid = GridLook::take();
        return grid && grid->playable ? grid->session : nullptr;
    }

    void type(std::string_view code) {
        for (const char character : code) {
            game().key(KeyData::typing(static_cast<char32_t>(character)));
        }
        game().advance(500);
    }

    /// The clues that show beside the rows of the phone's board.
    static int rowClues() {
        const Rect board = shown<SmartGridScreen>()->gridView()->board()->globalBounds();
        const Look look = Look::take();
        return int(std::ranges::count_if(look.texts, [&](const Look::Element& text) {
            const Point middle = text.bounds.center();
            return middle.x < board.x + board.width / 4 && middle.y > board.y + board.height / 4 &&
                   middle.y < board.bottom();
        }));
    }
};

TEST_F(PhoneDevtoolsTest, TheCompletionCodeWinsTheGrid) {
    const auto session = openAGrid();
    ASSERT_TRUE(session);
    type("cv");
    EXPECT_TRUE(isComplete(*session));
}

// Health taken to nothing from full is saved by the survival chance once, as a trap would be.
TEST_F(PhoneDevtoolsTest, TheKillCodeLosesTheGrid) {
    ASSERT_TRUE(openAGrid());
    SessionModel& session = *bean<SessionModel>("sessionModel");
    const int full = session.dps();
    type("kill");
    ASSERT_LT(session.dps(), full);
    type("kill");
    EXPECT_EQ(session.dps(), 0);
    game().advance(SETTLE_MS);
    EXPECT_FALSE(shown<SmartGridScreen>() && shown<SmartGridScreen>()->takesPlay());
}

TEST_F(PhoneDevtoolsTest, TheSolutionCodeShowsTheSolutionWithoutCluesInPlaceOfTheGrid) {
    const auto session = openAGrid();
    ASSERT_TRUE(session);
    ASSERT_GT(rowClues(), 0);
    type("sol");
    const Ref<SmartBoard>& board = shown<SmartGridScreen>()->gridView()->board();
    EXPECT_EQ(board->mode(), Board::MODE_SOLVER);
    EXPECT_TRUE(board->stage());
    EXPECT_EQ(rowClues(), 0);
    // A tap on the solution digs nothing of the grid below it.
    const auto grid = GridLook::take();
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->playable);
    const int health = session->dps();
    for (const std::size_t cell : {std::size_t{0}, grid->centers.size() / 2, grid->centers.size() - 1}) {
        game().tap(grid->centers.at(cell));
        game().advance(300);
    }
    EXPECT_EQ(session->dps(), health);
    EXPECT_FALSE(isComplete(*session)) << "the grid itself is left as it was";
}

}
}
