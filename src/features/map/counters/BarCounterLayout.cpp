/*
 * Lays counters out in a row that grows leftwards and shows one shared tooltip for whichever
 * counter is touched. addBar only stores a counter and listens to it; positions are set by update,
 * which the owner can call and which also runs when a counter bubbles BAR_RESIZE. Touches have no
 * effect until init has supplied the session model that the tooltip text comes from.
 */
#include "features/map/counters/BarCounterLayout.h"

#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Coordinates.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/Tooltip.h"

#include <ranges>

namespace quarrow::inline features {
namespace {

/// Of the counter's height.
constexpr double TOOLTIP_DROP = 0.8;

/// One tooltip serves every layout of the run.
struct SharedTooltip {
    Ref<Tooltip> view = make<Tooltip>();
    Weak<BaseBarCounter> counter;
};

}

void BarCounterLayout::init(const Ref<SessionModel>& sessionModel) {
    if (!sessionModel) {
        throw std::logic_error("BarCounterLayout intialized with a null instance!");
    }
    _sessionModel = sessionModel;
}

void BarCounterLayout::addBar(const Ref<BaseBarCounter>& counter) {
    _counters.push_back(counter);
    counter->on(BaseBarCounter::BAR_RESIZE, this, &BarCounterLayout::update);
    // The counter holds this handler, so capturing it weakly avoids a reference cycle.
    counter->on(TouchEvent::TOUCH, this,
                [this, touched = Weak<BaseBarCounter>(counter)](const TouchData& event) { onTouch(touched, event); });
}

void BarCounterLayout::update() {
    double x = _basePosition.x;
    // Walks from the last counter added, each one starting where its right-hand neighbour begins.
    // From x 700, a counter 80 wide with a right margin of 7 lands at 613, and the next, 70 wide
    // with a margin of 12, at 531.
    for (const Ref<BaseBarCounter>& counter : _counters | std::views::reverse) {
        x = toInt32(x - counter->width() - counter->rightMargin());
        counter->setPosition(x, toInt32(_basePosition.y + counter->topMargin()));
    }
}

void BarCounterLayout::dispose() {
    for (const Ref<BaseBarCounter>& counter : std::exchange(_counters, {})) {
        counter->offAll(this);
    }
}

void BarCounterLayout::onTouch(const Ref<BaseBarCounter>& counter, const TouchData& event) {
    if (!_sessionModel || TutorialGate::instance().active()) {
        return;
    }
    const SharedTooltip& tooltip = Runtime::get<SharedTooltip>();
    const std::optional<Touch> touch = ScreenController::getTouchFrom(event, counter);
    if (!settingsContext().isMobileLayout()) {
        if (!touch) {
            tooltip.view->hide();
        } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Hover) {
            showTooltip(counter);
        }
    } else if (touch && touch->phase == TouchPhase::Began) {
        // The remembered counter is not cleared on hiding, so parent() is checked as well. A
        // second tap on the same counter closes the tooltip, while a tap on another moves it
        // there.
        if (tooltip.view->parent() && Ref<BaseBarCounter>(tooltip.counter) == counter) {
            tooltip.view->hide();
        } else {
            showTooltip(counter);
        }
    }
}

void BarCounterLayout::showTooltip(const Ref<BaseBarCounter>& counter) {
    SharedTooltip& tooltip = Runtime::get<SharedTooltip>();
    const Ref<Sprite> container = _classicContainer;
    tooltip.view->display(container);
    tooltip.counter = counter;
    // position() is relative to the counter's parent, so the conversion starts from there. A
    // counter 80 wide and 40 high at (600, 10) gives the point (640, 42) before conversion.
    const Point anchor =
        gpuToClassicSpace(counter->parent(), container,
                          counter->position() + Point{counter->width() / 2, counter->height() * TOOLTIP_DROP});
    tooltip.view->setPosition(toInt32(anchor.x - tooltip.view->width()), toInt32(anchor.y));
    tooltip.view->updateText(_sessionModel->getTooltipText(counter->tooltipType()));
}

}
