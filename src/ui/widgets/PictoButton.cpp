/*
 * Picks a texture for each button state by name and shows it in a single image, created when the
 * first texture arrives. Touches pass through here to play the press sound before the base class
 * handles them, and the hit test is widened for touch if a tolerance is set.
 */
#include "ui/widgets/PictoButton.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/Images.h"
#include "lumo/sounds/SoundManager.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline ui {

PictoButton::PictoButton(std::string id, PictoOptions options)
    : BasePictoButton(std::move(id)), _options(std::move(options)) {
    // The tolerance is cleared before hitDown is derived from it, so outside the mobile layout the
    // button does not trigger on the press either.
    if (!settingsContext().isMobileLayout()) {
        _options.touchTolerance = 0;
    }
    hitDown = _options.touchTolerance > 0;
}

void PictoButton::construct() {
    BasePictoButton::construct();
    showState(State::Up);
}

std::string PictoButton::suffixOf(State state) {
    switch (state) {
    case State::Down:
        return "_pressed";
    case State::Active:
        return "_active";
    case State::Over:
        // The mobile edition shows hovering with the normal picture.
        return TamselConfig::instance().isMobile() ? "_normal" : "_over";
    case State::Up:
        break;
    }
    return "_normal";
}

Ref<Texture> PictoButton::stateTex(State state) const {
    if (id().empty()) {
        return nullptr;
    }
    return ResX::instance().getTexture(id() + suffixOf(state), {.localized = _options.localized, .mandatory = false});
}

Ref<Object> PictoButton::stateImg(State state) const {
    return stateTex(state);
}

void PictoButton::setCurrentDisplayedState(const Ref<Object>& picture) {
    const auto texture = picture.as<Texture>();
    // A state without a texture leaves the previous picture on display.
    if (!texture) {
        return;
    }
    if (!_img) {
        _img = addChild(createImage(texture));
    }
    _img->setTexture(texture);
}

void PictoButton::onTouch(const TouchData& event) {
    const bool pressed = !event.touches.empty() && event.touches.front().phase == TouchPhase::Began;
    const bool seen = _img && _img->visible() && _img->alpha() > 0;
    // Checked before the base class sees the touch, so the conditions describe the button as it
    // was when pressed.
    if (pressed && seen && !_options.sound.empty() && !selected() && isAllowed()) {
        SoundManager::instance().PlaySound(_options.sound);
    }
    BasePictoButton::onTouch(event);
}

Ref<DisplayObject> PictoButton::hitTest(Point local, bool forTouch) {
    if (!forTouch || _options.touchTolerance == 0) {
        return Sprite::hitTest(local, forTouch);
    }
    // The probe calls Sprite::hitTest by name; going through the virtual method would come back
    // here without end.
    return ButtonManager::hitTestExpended([this](Point point) { return Sprite::hitTest(point, true); }, local,
                                          _options.touchTolerance);
}

}
