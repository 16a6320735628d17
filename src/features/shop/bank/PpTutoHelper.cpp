/*
 * Grants the gems tutorial's gift after a tap on its row. construct() registers the button,
 * onTrigger() shows a throbber and starts a short timer, and validate() then hides the throbbers,
 * adds the gems, shows the success box and ends the tutorial step. The completion callback runs
 * last, when the gift is already saved.
 */
#include "features/shop/bank/PpTutoHelper.h"

#include "domain/analytics/LogEvent.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/PpModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/shop/results/SmartPurchaseAdapters.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

#include <utility>

namespace quarrow::inline features {

PpTutoHelper::PpTutoHelper(const Ref<ClassicButtonHelper>& buttonHelper, const Ref<SpecialRow>& row,
                           const Ref<Sprite>& button, const Ref<PpModel>& ppCache, const Callback<>& completeCallback,
                           const Ref<EventDispatcher>& globalDispatcher)
    : _buttonHelper(buttonHelper),
      _row(row),
      _button(button),
      _ppCache(ppCache),
      _completeCallback(completeCallback),
      _dispatcher(globalDispatcher) {}

void PpTutoHelper::construct() {
    Object::construct();
    _buttonHelper->registerButton(_button, {this, &PpTutoHelper::onTrigger});
}

void PpTutoHelper::onTrigger() {
    const auto throbber = make<ClassicPleaseWaitMessageBox>(THROBBER_TIMEOUT_MS);
    throbber->display(MBQDefinitions::MBQ_SECONDARY_MB);
    _throbbers.emplace_back(throbber);
    // A second tap within the delay adds another throbber but no second timer, so one validation
    // answers both.
    if (!_timer) {
        _timer = OneShotTimer::after(VALIDATION_DELAY_MS, {this, &PpTutoHelper::validate});
    }
}

void PpTutoHelper::validate() {
    // Only its own: the bank's product throbber, still on its way out when the gift comes quickly, would be found
    // first.
    for (const Weak<ClassicPleaseWaitMessageBox>& shown : std::exchange(_throbbers, {})) {
        // The list holds weak references, so a throbber that has already gone is skipped.
        if (shown) {
            shown->hide();
        }
    }
    _timer->stop();
    const int reward = StaticData::instance().global().userReward();
    // A kill between the two would give the gift again.
    const CacheSerizalizer::WrittenTogether giftWithItsLessonsEnd;
    // With the tutorial already done, no gems are added or logged, yet the success box and the
    // completion still follow.
    if (!TutorialState::ppTutoDone()) {
        _ppCache->updatePpTo(_ppCache->pp() + reward);
        _ppCache->save();
        _dispatcher->bubble(LogEvent::LOG_PP_ECO, reward);
        _dispatcher->bubble(LogEvent::LOG_BANK_ADD_PP_HOME, reward);
    }
    TamselMessageBoxManager::instance().factory()->createAndDisplayMessageBox(
        TamselMessageBoxTypes::TYPE_PURCHASE_SUCCESS, make<SmartPurchaseSuccessMBAdapter>(nullptr, reward));
    TutorialGate::instance().validatePpTuto();
    _completeCallback();
}

void PpTutoHelper::dispose() {
    // Without this stop, a pending validation could still fire after the row and the callback have
    // been dropped.
    if (_timer) {
        _timer->stop();
    }
    _buttonHelper.reset();
    _row.reset();
    _button.reset();
    _completeCallback = {};
    Object::dispose();
}

}
