/*
 * Runs conditions that end on a timer or a game event, and others that only act when their step
 * starts or is released. Each start() binds the engine through TutorialCondition::start() and sets
 * up what the condition needs; dispose() takes it back. Listeners are removed through the bound
 * engine's dispatcher, which works because complete() calls dispose() before it forgets the
 * engine.
 */
#include "domain/persistence/TamselDataStore.h"
#include "features/board/GridScreen.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/condition/CallbackCondition.h"
#include "features/tutorial/condition/ForegroundCondition.h"
#include "features/tutorial/condition/HealthChangedCondition.h"
#include "features/tutorial/condition/ScreenCondition.h"
#include "features/tutorial/condition/SwitchLayoutCondition.h"
#include "features/tutorial/condition/TimeCondition.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "ui/screens/ScreenController.h"

// The conditions that cut no holes: a wait, callbacks, the overlay's place and layout, a screen, a rise of health.

namespace quarrow::inline features {

// A replay can start the condition while an older timer is still pending, so that one is cancelled
// first. The longer of the two waits counts: 100 ms becomes 250, 4000 stays 4000.
void TimeCondition::start(TutorialController& engine) {
    if (_timer) {
        _timer->cancel();
    }
    _timer = MainLoop::instance().after(std::max<double>(_waitMs, SHORTEST_WAIT_MS), {this, [this] { complete(); }});
    TutorialCondition::start(engine);
}

void TimeCondition::dispose() {
    // Emptying the member before the cancel makes a second dispose() find no timer.
    if (const Ref<Timer> timer = std::exchange(_timer, nullptr)) {
        timer->cancel();
    }
    TutorialCondition::dispose();
}

void CallbackCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    // Set before the callback runs, so a callback that ends the step at once still gets its
    // release.
    _releasePending = true;
    _onStart();
}

void CallbackCondition::dispose() {
    TutorialCondition::dispose();
    // A condition that ends its own step is released twice; its release function runs once a start.
    if (_onRelease && std::exchange(_releasePending, false)) {
        // The release function runs later from the main loop, not inside dispose(), and a repeated
        // dispose() leaves this timer running.
        _releaseTimer = MainLoop::instance().after(RELEASE_DELAY_MS, _onRelease);
    }
}

void ForegroundCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    // The layer is added again to the parent it already has; without a layer or a parent nothing
    // happens.
    if (const Ref<ITutorialLayer>& layer = engine.tutoLayer(); layer && layer->parent()) {
        layer->parent()->addChild(layer);
    }
}

void SwitchLayoutCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    // Any number above NO_SWITCH (-2) is passed on as a layout, so -1 switches too.
    if (_startLayout > NO_SWITCH && engine.tutoLayer()) {
        engine.tutoLayer()->switchLayout(_startLayout, false);
    }
}

void SwitchLayoutCondition::dispose() {
    // Needs the bound engine, so a dispose() after complete() has forgotten it switches nothing.
    if (TutorialController* bound = engine(); bound && _completionLayout > NO_SWITCH && bound->tutoLayer()) {
        bound->tutoLayer()->switchLayout(_completionLayout, false);
    }
    TutorialCondition::dispose();
}

void ScreenCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    // The event only prompts a check: update() ends the step if isComplete() agrees. A screen
    // already shown at the start is not noticed here, but at the next event or engine update.
    engine.dispatcher()->on(GameEvent::ENTER_SCREEN, this, [this] { update(); });
}

void ScreenCondition::dispose() {
    if (TutorialController* bound = engine()) {
        bound->dispatcher()->off(GameEvent::ENTER_SCREEN, this);
    }
    TutorialCondition::dispose();
}

bool ScreenCondition::isComplete() const {
    const TutorialController* bound = engine();
    // An unbound condition asks the current controller instead; with no controller it is not
    // complete.
    const Ref<ScreenController> screens = bound ? bound->screenController() : ScreenController::current();
    return screens && !screens->isInTransition() && screens->isScreenOfTypeName(_screenClass);
}

void HealthChangedCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    engine.dispatcher()->on(GameEvent::DPS_EVENT, this, &HealthChangedCondition::onDps);
    _listening = true;
}

// Only a rise counts: -1 or 0 keeps the step waiting, 1 ends it. Nothing after complete() touches
// this object, because the engine may have dropped it by then.
void HealthChangedCondition::onDps(int change) {
    if (change <= 0) {
        return;
    }
    complete();
    TamselDataStore::instance().setTutoDoober(true);
}

void HealthChangedCondition::dispose() {
    // The flag is cleared only while an engine is bound, so the listener is removed once for each
    // start.
    if (TutorialController* bound = engine(); bound && std::exchange(_listening, false)) {
        bound->dispatcher()->off(GameEvent::DPS_EVENT, this, &HealthChangedCondition::onDps);
    }
    TutorialCondition::dispose();
}

}
