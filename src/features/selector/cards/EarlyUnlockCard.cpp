/*
 * Keeps a map card shut behind a padlock until decoratorUnlock() opens it. While it is shut, a
 * launch shakes the card and then shows a popup or a notice; afterwards the launch is Card's own.
 * The opening runs through the popup, the padlock's effect and the insert notice to the caller's
 * callback.
 */
#include "features/selector/cards/EarlyUnlockCard.h"

#include "domain/gamedata/BoMap.h"
#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "features/selector/cards/CardAnimator.h"
#include "features/selector/cards/CardClips.h"
#include "features/shop/ClassicPurchaseCompleteMessageBox.h"
#include "lumo/display/Coordinates.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Log.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr Point CALENDAR{239, 164};
constexpr double NOTICE_MS = 3000;

}

void EarlyUnlockPadlock::construct() {
    BasePadlock::construct();
    addChild(createImage("cards/icon_early_unlock_ray"));
    addChild(createImage("cards/icon_early_unlock_calendrier"))->setPosition(CALENDAR);
}

void EarlyUnlockPadlock::playUnlock(const Callback<>& done) {
    setVisible(false);
    playCardClip(
        *_classicContainer,
        {.symbol = "mapselector.EarlyUnlockFx", .position = gpuToClassicSpace(parent(), _classicContainer, position())},
        done);
}

void BaseDecoratedCard::construct() {
    Card::construct();
    // Added after the card's own layers, so it lies on top of them.
    addChild(_padlock);
}

void BaseDecoratedCard::playValidateAnimation(const Callback<>& done) {
    if (_extraUnlocked) {
        Card::playValidateAnimation(done);
    } else {
        CardAnimator::playDecoratorLockedAnimation(
            this, {this, [this, done] { handleLockedAnimationCompleteSpecificDisplay(done); }});
    }
}

void BaseDecoratedCard::decoratorUnlock(const Callback<>& done) {
    if (_extraUnlocked) {
        Log::debug("Warning: attempted to play unlock animation twice");
        // Nothing is left to open, but the caller still gets its callback.
        done();
    } else if (const Ref<MessageBox> popup = instanciateUnlockConditionMb()) {
        showPopup(popup, {this, [this, done] { openPadlock(done); }});
    } else {
        openPadlock(done);
    }
}

void BaseDecoratedCard::openPadlock(const Callback<>& done) {
    if (disposed()) {
        // The card may be gone by the time the popup hides; the chain then ends here without
        // calling done.
        return;
    }
    // Set before the effect, so state() already reports _state while the padlock is opening.
    _extraUnlocked = true;
    _padlock->playUnlock({this, [done] { showInsertNotice(done); }});
}

void EarlyUnlockCard::handleLockedAnimationCompleteSpecificDisplay(const Callback<>& done) {
    // The purchase box is offered when no previous map stands in the way: there is none, or _state
    // is already UNLOCKED. Otherwise the notice names the map to finish first.
    if (!prevMap() || _state == UNLOCKED) {
        showPopup(make<ClassicMapEarlyUnlockMessageBox>(_tag), done);
    } else {
        showNotice(Z_("This episode is not yet available...\nreach the end of %1 to begin with.", prevMap()->label()),
                   NOTICE_MS, done);
    }
}

Ref<MessageBox> EarlyUnlockCard::instanciateUnlockConditionMb() const {
    return make<ClassicPurchaseCompleteMessageBox>(make<EarlyUnlockCompleteContentFormater>(_tag->label()));
}

}
