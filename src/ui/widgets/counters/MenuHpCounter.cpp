/*
 * Gives the base counter its heart icon, text offsets and starting visibility, and passes a tap to
 * the callback plugged into Refill.
 */
#include "ui/widgets/counters/MenuHpCounter.h"

#include "domain/tutorial/TutorialState.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline ui {
namespace {

constexpr Point PLUS_POSITION{46, 42};

}

MenuHpCounter::Refill& MenuHpCounter::Refill::instance() {
    return Runtime::get<Refill>();
}

// The maximum is -1 until setValueMax is called, and a tap passes it on as it stands.
MenuHpCounter::MenuHpCounter(bool useReducedMode, bool useCompactMode)
    : BaseMenuCounter(useReducedMode, useCompactMode, -1) {
    setVisible(!TutorialState::fueControlHeavy());
}

Ref<SpritePictoButton> MenuHpCounter::barIcon() const {
    return iconWithPlus(_useReducedMode ? "icon_hp_grid" : "button_life_current_map", PLUS_POSITION);
}

}
