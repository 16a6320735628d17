/*
 * Plays the first levels in two window heights and, whenever a lesson shows the seated figure,
 * checks that its rectangle stays off the board and its clues. The player drives the game, while
 * the watcher given to it measures and counts.
 */
#include "drive/Player.h"
#include "features/board/Board.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/tutorial/SmartTutoDialog.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/overlay/Puppets.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "support/PhoneScenario.h"

#include <fmt/format.h>

namespace quarrow {
namespace {

/// The levels of the first page whose lessons show Velanne sitting beside grids of up to 5 by 5.
constexpr int LEVELS_WITH_LESSONS = 7;

class PhoneLessonFigureTest : public PhoneScenario {};

// Velanne sat in the corner over the last rows' clues and first cells of the lessons' grids.
TEST_F(PhoneLessonFigureTest, VelanneSitsClearOfTheBoardAndItsClues) {
    for (const int height : {960, 1136}) {
        SCOPED_TRACE(fmt::format("640x{}", height));
        useOptions(phoneOptions(height));
        launchToSelector();
        int sitting = 0;
        Player player(game());
        player.watch([&sitting](const std::string& sight) {
            const Ref<TutorialLayer> layer = TutorialController::instance().tutoLayer().as<TutorialLayer>();
            const auto dialog = layer ? layer->dialog().as<SmartTutoDialog>() : nullptr;
            const Ref<SmartGridScreen> grid = shown<SmartGridScreen>();
            // Sights without a visible figure leave before the count, so it holds real comparisons
            // only.
            if (sight != "Lesson" || !dialog || !grid || !dialog->puppet()->visible()) {
                return;
            }
            ++sitting;
            // As she rests, once she has come in.
            const StillPuppet& puppet = *dialog->puppet();
            const Point origin = toReference(*dialog->puppet()).apply(puppet.localToGlobal(Point{0, 0}));
            const double scale = puppet.bodyScale();
            // The origin is where the anchor falls, so the scaled anchor is taken off to reach the
            // top left corner: origin x 200, anchor x 50 and scale 0.5 give 175.
            const Rect figure{origin.x - puppet.anchor().x * scale, origin.y - puppet.anchor().y * scale,
                              puppet.bodySize().width * scale, puppet.bodySize().height * scale};
            Board& cells = *grid->board();
            // Goes from the board's own space through the global one to the reference frame, to
            // share the figure's units.
            const Rect board = toReference(cells).apply(cells.globalMatrix().apply(cells.cellsAndClueSlots()));
            EXPECT_FALSE(figure.intersects(board))
                << fmt::format("Velanne at ({}, {}) {} x {}, the board at ({}, {}) {} x {}", figure.x, figure.y,
                               figure.width, figure.height, board.x, board.y, board.width, board.height);
        });
        player.play(LEVELS_WITH_LESSONS);
        // Without this, a run in which the watcher always returned early would pass. The count
        // restarts for each height.
        EXPECT_GT(sitting, 0) << "Velanne shows in some lessons";
    }
}

}
}
