/*
 * Ends a tutorial step when a single touch reaches the chosen phase on a GPU scene object. start()
 * resolves the button and the object that takes touches, places the hand and registers the
 * listeners; onTouch() then records the press and has the engine update. The mask follows the
 * button, while touches and the hand follow the hit object. Both objects are looked up again at
 * each start when a path is set.
 */
#include "features/tutorial/condition/GpuButtonCondition.h"

#include "features/board/Bloc.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/condition/ConditionGeometry.h"
#include "features/tutorial/condition/DooberCondition.h"
#include "features/tutorial/condition/GemsCondition.h"
#include "lumo/errors/Warning.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayObject.h"

#include <numbers>

namespace quarrow::inline features {

using namespace ConditionGeometry;

GpuButtonCondition::GpuButtonCondition(Target target, Options options)
    : _target(std::move(target)), _options(options) {}

void GpuButtonCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    _pressedTouch.reset();
    Ref<DisplayObject> button = _target.button;
    _hitObject = _target.hitObject;
    // A button path takes precedence over a given button, and the hit path is read only alongside
    // it.
    if (!_target.buttonPath.empty()) {
        button = screenElement(engine, _target.containerClass, _target.buttonPath);
        if (!_target.hitPath.empty()) {
            _hitObject = screenElement(engine, _target.containerClass, _target.hitPath);
        }
    }
    startWith(button);
    if (!_hitObject) {
        _hitObject = button;
    }
    // With nothing to press the step could never end by a touch, so it is marked pressed and the
    // engine updated before the warning.
    if (!_hitObject) {
        markPressed();
        engine.update();
        warning("GpuButtonCondition target not found! class: " + _target.containerClass +
                " path: " + _target.buttonPath);
        return;
    }
    placeHand(engine, rectangleOf(*_hitObject), _options.hintOffset, _options.hintRotation);
    listeners().on(_hitObject, TouchEvent::TOUCH, this, &GpuButtonCondition::onTouch);
    listeners().on(_hitObject, DisplayEvent::REMOVED_FROM_STAGE, this, [this] { press(); });
}

Rect GpuButtonCondition::rectangleOf(const DisplayObject& object) const {
    // A plain border of 4 becomes (4, 4); borderPoint replaces it entirely rather than adding to
    // it.
    const Point border = _options.borderPoint.value_or(Point{_options.border, _options.border});
    return grown(gpuRect(object), border).movedBy(_options.offset.value_or(Point{}));
}

void GpuButtonCondition::onTouch(const TouchData& touches) {
    const Ref<DisplayObject> hit = _hitObject;
    if (!hit) {
        return;
    }
    const std::vector<Touch> concerned = touches.touchesOver(hit);
    // Two fingers on the object at once are ignored, whatever their phases.
    if (concerned.size() != 1) {
        return;
    }
    const Touch& touch = concerned.front();
    if (touch.phase == TouchPhase::Began) {
        _pressedTouch = touch.id;
    }
    if (touch.phase != _options.phase) {
        return;
    }
    // A touch whose start the shade caught never pressed the button either, so its end is no tap on it.
    if (touch.phase == TouchPhase::Ended && std::exchange(_pressedTouch, std::nullopt) != touch.id) {
        return;
    }
    // The touch must still lie over the object, so a finger released outside it does not count.
    if (!hit->hitTest(touch.locationIn(hit), true)) {
        return;
    }
    markPressed();
    if (TutorialController* bound = engine()) {
        bound->update();
    }
}

Primitives GpuButtonCondition::maskBounds() const {
    // Before start() there is no press target yet, so a button given directly serves instead.
    const Ref<DisplayObject>& button = pressTarget() ? pressTarget() : _target.button;
    if (!button) {
        return {};
    }
    return {Primitive::of(_options.oval, rectangleOf(*button))};
}

// The null test matters: after dispose() the hit object is null and would otherwise equal a null
// button.
bool GpuButtonCondition::allowsButton(const Ref<DisplayObject>& button) const {
    return button && (button == _hitObject || button == pressTarget());
}

void GpuButtonCondition::dispose() {
    _hitObject = nullptr;
    PressCondition::dispose();
}

DooberCondition::DooberCondition(const Ref<Bloc>& bloc)
    : GpuButtonCondition({.button = bloc, .hitObject = bloc}, {.oval = true, .phase = TouchPhase::Began}) {}

GemsCondition::GemsCondition()
    : GpuButtonCondition(
          {.buttonPath = "_menuPpCounter", .hitPath = "_menuPpCounter.tutoButton", .containerClass = "MapMenuScreen"},
          // The hand comes from above and to the left of the bank's icon, so that the balance beside it, which the
          // lesson speaks of, stays in view.
          {.oval = false, .phase = TouchPhase::Ended, .hintRotation = Angle::fromRadians(std::numbers::pi)}) {}

}
