/*
 * Ties the end of a tutorial step to one button, through the press() that every ending leads to.
 * start() resolves the button and the object the hole is cut over, then listenTo() places the hand
 * and subscribes to the click and to the removal from the stage. A button that is not on the stage
 * yet is caught up with by onArrived(). The hole is not stored: maskBounds() measures the mask
 * object whenever it is asked.
 */
#include "features/tutorial/condition/ButtonCondition.h"

#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TamselTypeConverter.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/condition/ConditionGeometry.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/display/Coordinates.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/utils/ElementHolder.h"
#include "platform/display/DisplayEvent.h"
#include "platform/input/MouseEvents.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

constexpr int CLICK_PRIORITY = 40;
constexpr double FADE_IN_SECONDS = 0.3;

}

using namespace ConditionGeometry;

ButtonCondition::ButtonCondition(Target target, Options options) : _target(std::move(target)), _options(options) {}

Ref<DisplayObject> ButtonCondition::find(TutorialController& engine, const std::string& path) const {
    // An empty path gives null, so start() can look up the mask without testing its path first.
    if (path.empty()) {
        return nullptr;
    }
    const std::string containerClass = engine.typeConverter().convertClassName(_target.containerClass);
    // The first open popup of the class settles the search: whatever the lookup in it yields is
    // returned, and the screen is not tried afterwards.
    for (const Ref<IMessageBox>& popup : MessageBoxManager::instance().messageBoxes()) {
        if (popup->className() == containerClass) {
            return getElementById(popup, engine.typeConverter().convertClassName(path)).as<DisplayObject>();
        }
    }
    // The names go in unconverted, because screenElement() runs them through the type converter
    // itself.
    return screenElement(engine, _target.containerClass, path);
}

void ButtonCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    _mask = nullptr;
    drawOnClassicLayer(engine);
    Ref<DisplayObject> button = _target.button;
    // A button given directly survives when only a mask path is set; a button path replaces it,
    // even with null when nothing is found.
    if (!_target.buttonPath.empty() || !_target.maskPath.empty()) {
        if (!_target.buttonPath.empty()) {
            button = find(engine, _target.buttonPath);
        }
        _mask = find(engine, _target.maskPath);
    }
    startWith(button);
    // With nothing to press or show, the step completes now instead of waiting for a click that
    // cannot come. A mask without a button goes on, and the screen being left is then the only
    // ending subscribed to here.
    if (!button && !_mask) {
        complete();
        return;
    }
    if (!_mask) {
        _mask = button;
    }
    if (button) {
        listenTo(engine, button);
    }
    listeners().on(engine.dispatcher(), GameEvent::LEAVE_SCREEN, this, [this] { press(); });
}

void ButtonCondition::dispose() {
    _mask = nullptr;
    PressCondition::dispose();
}

void ButtonCondition::listenTo(TutorialController& engine, const Ref<DisplayObject>& button) {
    const Ref<ITutorialLayer>& layer = engine.tutoLayer();
    if (layer && higher(button, layer) == button) {
        engine.toForeground();
    }
    if (button->stage()) {
        placeHandOn(engine, button, _options.hintOffset, _options.hintRotation);
    } else {
        // A popup may fill its content before it takes it in: the hand and the hole wait for the button to arrive.
        listeners().on(button, DisplayEvent::ADDED_TO_STAGE, this,
                       [this, arriving = Weak<DisplayObject>(button)] {
                           // The closure is stored on the button itself, so it refers to it weakly
                           // and does not keep it alive.
                           if (const Ref<DisplayObject> arrived = arriving) {
                               onArrived(arrived);
                           }
                       },
                       {.once = true});
    }
    listeners().on(button, MouseEvent::CLICK, this, [this] { press(); }, {.priority = CLICK_PRIORITY, .capture = true});
    listeners().on(button, DisplayEvent::REMOVED_FROM_STAGE, this, [this] { press(); });
    if (_options.forceButtonVisible) {
        button->setMouseEnabled(true);
        // Only a Sprite has children to enable; another display object just takes the mouse
        // itself.
        if (const auto container = button.as<Sprite>()) {
            container->setMouseChildren(true);
        }
        tween(button).to(prop::alpha, 1).over(FADE_IN_SECONDS).ease(Ease::CubicInOut);
    }
}

void ButtonCondition::drawOnClassicLayer(TutorialController& engine) const {
    const Ref<ITutorialLayer>& layer = engine.tutoLayer();
    if (!layer) {
        return;
    }
    if (_options.gpuMask) {
        layer->setHandDisplayMode(ITutorialLayer::DISPLAY_MODE_CPU);
    } else {
        layer->setDisplayMode(ITutorialLayer::DISPLAY_MODE_CPU);
    }
}

// Does what start() could not do for a button off the stage. The mask is refreshed because
// maskBounds() gives no hole while its object has no stage. The step may have lost its engine in
// the meantime, hence the test.
void ButtonCondition::onArrived(const Ref<DisplayObject>& button) {
    TutorialController* bound = engine();
    if (!bound) {
        return;
    }
    drawOnClassicLayer(*bound);
    placeHandOn(*bound, button, _options.hintOffset, _options.hintRotation);
    if (const Ref<ITutorialLayer>& layer = bound->tutoLayer()) {
        layer->refreshMask();
    }
}

Primitives ButtonCondition::maskBounds() const {
    if (!_mask || !_mask->stage()) {
        return {};
    }
    return {Primitive::of(_options.oval, classicRect(*_mask))};
}

}
