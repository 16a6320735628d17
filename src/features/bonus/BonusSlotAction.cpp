/*
 * Turns slot changes into progress saves. An accepted change runs load at once or after a wait,
 * and load takes the page from the play scope, not from the slot, so the scope must point at the
 * new page by then. Two timers space the requests out: one lets the player settle, the other holds
 * a lock after a save.
 */
#include "features/bonus/BonusSlotAction.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/session/SessionModelDefs.h"
#include "lumo/time/OneShotTimer.h"
#include "ui/widgets/slots/SlotSelector.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline features {

BonusSlotAction::BonusSlotAction(const Ref<SlotSelector>& slots, const Ref<GameplaySessionController>& scope,
                                 const Ref<SessionModel>& sessionModel)
    : _slots(slots), _scope(scope), _sessionModel(sessionModel) {}

BonusSlotAction::~BonusSlotAction() = default;

void BonusSlotAction::construct() {
    Object::construct();
    _slots->on(SlotSelector::SLOT_CHANGED, this, &BonusSlotAction::onSlotChanged);
}

void BonusSlotAction::onSlotChanged() {
    const Ref<SlotModel> slot = _slots->currentSlot();
    if (_saveLock || !slot || !slot->item()) {
        return;
    }
    // Drops the wait of the change before, so a quick run through later pages ends in one load,
    // 1000 ms after the last change.
    disposeAndReset(_pageDelay);
    if (std::exchange(_firstChange, false)) {
        load();
    } else {
        _pageDelay = OneShotTimer::after(PAGE_DELAY_MS, {this, &BonusSlotAction::load});
    }
}

void BonusSlotAction::load() {
    if (disposed() || !_scope || !_scope->isBonusContext()) {
        return;
    }
    const Ref<BonusPageModel> page = _scope->currentPage();
    if (!page || !page->needsFriendProgressRefresh) {
        return;
    }
    // Cleared before the save goes out, so coming back to this page does not ask again.
    page->needsFriendProgressRefresh = false;
    const Ref<BonusBoxModel> box = page->bbox();
    _sessionModel->saveProgress({SessionModelDefs::STATE_BONUS_MAP_LOADING},
                                Json{{"map_id", BonusPageProgressSession::toUniqueId(
                                                    box->saga()->id(), box->season()->id(), page->pageIdx())}});
    // For the next 5000 ms onSlotChanged drops changes and does not queue them.
    _saveLock = true;
    disposeAndReset(_lockTimer);
    _lockTimer = OneShotTimer::after(LOCK_MS, {this, [this] { _saveLock = false; }});
}

void BonusSlotAction::dispose() {
    if (_slots) {
        _slots->offAll(this);
    }
    // Both timers call into this object, so they stop before the references are let go.
    disposeAndReset(_pageDelay);
    disposeAndReset(_lockTimer);
    _scope.reset();
    _sessionModel.reset();
    Object::dispose();
}

}
