/*
 * Lets a pick-up be tapped once its intro is over and turns the tap into health points. The
 * touchable flag is the gate: construct() clears it, onFullIntro() sets it and collect() clears it
 * again, so a pick-up pays out once.
 */
#include "features/board/pickups/DooberDp.h"

#include "domain/analytics/LogEvent.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/BasicBoard.h"
#include "lumo/sounds/SoundManager.h"
#include "ui/effects/pickups/IdleRegistry.h"

namespace quarrow::inline features {

void DooberDp::construct() {
    BaseDoober::construct();
    _dooberFx = make<DooberFx>(_boardContainer, this);
    setTouchable(false);
    on(TouchEvent::TOUCH, this, &DooberDp::onTouch);
    if (const Ref<IdleRegistry> registry = BasicBoard::idleRegistry()) {
        registry->registerItem(this);
    }
}

void DooberDp::onTouch(const TouchData& data, Event& event) {
    if (data.touches.size() != 1 || !TutorialGate::instance().isCellAllowed(column(), row())) {
        return;
    }
    // Stopped before the tap is tested, so a touch during the intro does not travel further up
    // either.
    event.stopPropagation();
    if (touchable() && data.touchOver(this, TouchPhase::Ended)) {
        collect();
    }
}

void DooberDp::collect() {
    _dooberFx->dooberDpConsumed(value(), _tweenPoint);
    setTouchable(false);
    if (const Ref<IdleRegistry> registry = BasicBoard::idleRegistry()) {
        registry->unregister(this);
    }
    // Read before the points are added: at 9 of 10 with a value of 1, the low sound plays although
    // the tap brings them to 10.
    const bool full = _sessionModel->dps() >= _sessionModel->current()->maxDps();
    SoundManager::instance().PlaySound(full ? "DpConsumedFull" : "DpConsumedLow");
    _sessionModel->setDps(_sessionModel->dps() + value());
    _dispatcher->bubble(LogEvent::END_GRID_INC_DP_USED, value());
    _dispatcher->bubble(LogEvent::END_GRID_INC_ACTION);
}

}
