/*
 * Swaps the two texts of the base counter: the value goes into the bar and the info text onto the
 * icon. A tap asks for the shop through the dispatcher, and _isInTransition then refuses further
 * taps until the popup manager reports that the request is over.
 */
#include "ui/widgets/counters/MenuPpCounter.h"

#include "domain/tutorial/TutorialState.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/TamselMessageBoxManager.h"

namespace quarrow::inline ui {
namespace {

constexpr Point PLUS_POSITION{44, 42};
constexpr double REDUCED_BAR_SHORTENING = 3;
constexpr double REDUCED_BAR_TEXT_WIDTH = 64;
/// The room below the maximum that a purchase needs.
constexpr int SMALLEST_REFILL = 3;
constexpr std::string_view BANK_POPUP = "ClassicMorePpMessageBox";

}

MenuPpCounter::MenuPpCounter(bool useReducedMode, bool useCompactMode, int maxPp)
    : BaseMenuCounter(useReducedMode, useCompactMode, maxPp) {
    setVisible(TutorialState::ppTutoDone());
}

void MenuPpCounter::wire(Wiring& wiring) {
    BaseMenuCounter::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

Ref<SpritePictoButton> MenuPpCounter::barIcon() const {
    return iconWithPlus(_useReducedMode ? "button_currency_grid" : "button_currency_current_map", PLUS_POSITION);
}

double MenuPpCounter::frameMidW() const {
    return BaseMenuCounter::frameMidW() - (_useReducedMode ? REDUCED_BAR_SHORTENING : 0);
}

double MenuPpCounter::barTextW() const {
    return _useReducedMode ? REDUCED_BAR_TEXT_WIDTH : BaseMenuCounter::barTextW();
}

void MenuPpCounter::setValue(int value) {
    _value = value;
    // With a maximum of 100 the plus is enabled up to 97 and disabled from 98. A later setValueMax
    // does not repeat this test; the next setValue does.
    setRefillButtonEnabled(value <= _valueMax - SMALLEST_REFILL);
    updateBarText(valueAsText());
}

void MenuPpCounter::setInfoText(std::string text) {
    _infoStr = std::move(text);
    updateValueText(_infoStr);
}

void MenuPpCounter::triggerRefillMb() {
    // The flag and both listeners are in place before the dispatch, so an event sent while it runs
    // is not missed.
    _isInTransition = true;
    TamselMessageBoxManager& popups = TamselMessageBoxManager::instance();
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_REMOVED, this, &MenuPpCounter::onPopupRemoved);
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &MenuPpCounter::endRequest);
    _dispatcher->dispatch(GameEvent::DISPLAY_PP_SHOP, {.isGridMode = _useReducedMode});
}

void MenuPpCounter::onPopupRemoved(const MessageBoxManagerEvent& event) {
    // Other popups may close in the meantime; they leave the request open.
    if (event.msgbox && event.msgbox->className() == BANK_POPUP) {
        endRequest();
    }
}

void MenuPpCounter::endRequest() {
    _isInTransition = false;
    // Drops both listeners, whichever of them fired, so that the next tap starts with a fresh
    // pair.
    TamselMessageBoxManager::instance().offAll(this);
}

}
