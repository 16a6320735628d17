/*
 * Shows a numbered pin whose look follows from its id and button state, and reports presses as
 * events. The id and the state together form a key into the shared textures, so changing the id
 * changes the pictures that stateImg returns. Events and sounds are sent when the displayed
 * texture changes, not from touches directly.
 */
#include "features/map/pins/PinButton.h"

#include "domain/gamedata/MapPositions.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/map/pins/PinAssetBuilder.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Images.h"
#include "lumo/sounds/SoundManager.h"
#include "ui/resources/Text.h"

namespace quarrow::inline features {
namespace {

constexpr std::string_view DISABLED = MapPositions::Step::TYPE_DISABLED;
constexpr int FONT_SIZE = 16;
constexpr Rect LABEL_BOX{-1, 0, 53, 53};
constexpr Rgb ACTIVE_TINT = 0xFFFFFF;
constexpr Rgb INACTIVE_TINT = 0xCEC595;

}

PinButton::PinButton(std::string type, const Ref<PinAssetBuilder>& resources, int number)
    : BasePictoButton(std::move(type)), _resources(resources), _number(number) {
    hitDown = true;
}

void PinButton::construct() {
    BasePictoButton::construct();
    showState(State::Up);
    _label = addChild(Text::autoSizeCreate("bdcs_wk", FONT_SIZE, LABEL_BOX, std::to_string(_number)));
    _label->setTouchable(false);
    // This comes last because setActive tints the label's glyphs and so needs the label.
    setActive(id() != DISABLED);
}

// Deactivating overwrites the id with the disabled one, and activating keeps the present id. To
// bring a disabled pin back, the caller must set the wanted id first.
void PinButton::setActive(bool active) {
    setId(active ? id() : std::string(DISABLED));
    for (const Ref<DisplayObject>& glyph : _label->children()) {
        glyph.as<Image>()->setColor(active ? ACTIVE_TINT : INACTIVE_TINT);
    }
}

Ref<Object> PinButton::stateImg(State state) const {
    const char* suffix = state == State::Down ? "_pressed" : state == State::Over ? "_over" : "_out";
    // An id or state without a built texture throws here, since the builder looks keys up with
    // at().
    return _resources->texture("pin_" + id() + suffix);
}

void PinButton::setCurrentDisplayedState(const Ref<Object>& picture) {
    const auto texture = picture.as<Texture>();
    // The first picture creates the image with that same texture, so the next check returns and a
    // new pin makes no sound and sends no event.
    if (!_image) {
        _image = addChild(createImage(texture));
    }
    if (_image->texture() == texture) {
        return;
    }
    _image->setTexture(texture);
    // Only the up and down pictures send events; the hover picture changes the look silently.
    if (picture == stateImg(State::Up)) {
        dispatch(RELEASED);
    } else if (picture == stateImg(State::Down)) {
        SoundManager::instance().PlaySound(id() == DISABLED ? "ButtonDisabled" : "PinPressed");
        dispatch(PRESSED);
    }
}

bool PinButton::isAllowed() {
    // Whether the tap counts is asked of the tutorial for the whole pin, by its group.
    return TutorialGate::instance().enables(this);
}

Ref<DisplayObject> PinButton::hitTest(Point local, bool forTouch) {
    // Mouse tests and other layouts use the exact shape. On a mobile layout the exact test is
    // handed to ButtonManager as a function, which it can run on points of its choice.
    if (!forTouch || !settingsContext().isMobileLayout()) {
        return Sprite::hitTest(local, forTouch);
    }
    return ButtonManager::hitTestExpended([this](Point point) { return Sprite::hitTest(point, true); }, local);
}

}
