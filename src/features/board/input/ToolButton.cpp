/*
 * Watches touches on the selected button for a sideways swipe and bubbles SWAP when it is long and
 * quick enough. watchSwipe() starts the measure on a press, followSwipe() judges each move against
 * it, and the release clears it.
 */
#include "features/board/input/ToolButton.h"

#include "platform/core/Clock.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {

namespace {

constexpr double TOUCH_TOLERANCE = 30;
constexpr double SWIPE_LENGTH = 33;
constexpr std::int64_t SWIPE_MS = 700;
/// A move over the button that covers less of the swipe than this begins the measure again.
constexpr double RESTART_SHARE = 0.1;

}

ToolButton::ToolButton(std::string id, ToolMode mode)
    : PictoButton(std::move(id), {.touchTolerance = TOUCH_TOLERANCE}), _mode(mode) {}

void ToolButton::construct() {
    PictoButton::construct();
    hitDown = false;
    on(TouchEvent::TOUCH, this, &ToolButton::watchSwipe);
}

void ToolButton::watchSwipe(const TouchData& data, Event& event) {
    const auto touch = selected() && isAllowed() ? ScreenController::getTouchFrom(data, this) : std::nullopt;
    if (!touch) {
        return;
    }
    if (touch->phase == TouchPhase::Began) {
        measureFrom(*touch);
    } else if (touch->phase == TouchPhase::Moved && _xref) {
        followSwipe(*touch, *_xref);
    } else if (touch->phase == TouchPhase::Ended) {
        _xref.reset();
        event.stopPropagation();
    }
}

void ToolButton::measureFrom(const Touch& touch) {
    _xref = touch.global.x;
    _timestamp = Clock::instance().processMs();
}

void ToolButton::followSwipe(const Touch& touch, double from) {
    // A swipe to the right counts as positive in flag mode, one to the left otherwise. In flag
    // mode a move from 100 to 140 gives 40 / 33, which passes 1.
    const double ratio = (touch.global.x - from) / (_mode == ToolMode::Flag ? SWIPE_LENGTH : -SWIPE_LENGTH);
    if (ratio > 1 && Clock::instance().processMs() - _timestamp < SWIPE_MS) {
        // Cleared first, so one press asks for one swap at most.
        _xref.reset();
        bubble(SWAP);
    } else if (ratio < RESTART_SHARE && hitTest(touch.locationIn(this), true)) {
        measureFrom(touch);
    }
}

}
