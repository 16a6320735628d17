/*
 * Taps a grid in rounds while a lesson's dialog comes in, comparing the cells after each round
 * with those read before the first tap.
 */
#include "support/LessonArrival.h"

#include "drive/GridLook.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/TutorialLayer.h"

#include <gtest/gtest.h>

namespace quarrow::inline tests::lessonArrival {

bool hasComeIn() {
    const TutorialController& engine = TutorialController::instance();
    const auto layer = engine.tutoLayer().as<TutorialLayer>();
    return engine.active() && layer && layer->dialog() && layer->dialog()->hasComeIn();
}

int tapUntilItHasComeIn(Driver& game, const std::vector<Point>& cells) {
    const std::vector<int> before = GridLook::take().value().cells;
    int taps = 0;
    // With rounds of 48 ms and a limit of 5000, the last round can start at 4992, which makes at
    // most 105 rounds.
    for (double waited = 0; !hasComeIn() && waited < WAIT_MS; waited += TAP_EVERY_MS) {
        for (const Point& cell : cells) {
            game.press(cell);
            game.release(cell);
        }
        ++taps;
        game.advance(TAP_EVERY_MS);
        // The loop has not added this round to waited yet, so the failure names the moment of its
        // taps.
        if (GridLook::take().value().cells != before) {
            ADD_FAILURE() << "a tap changed the grid after " << waited << " ms";
            break;
        }
    }
    return taps;
}

}
