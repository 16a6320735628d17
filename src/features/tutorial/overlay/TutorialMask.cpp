/*
 * Gives the shade its two forms: a sprite on the classic layer, whose mouse input follows its
 * alpha, and a sprite on the GPU scene, whose touches are caught by a capture listener on the
 * stage. The overlay attaches a shade, sets its step, draws into it and drives its opacity; both
 * forms pass that opacity through the same easing and scale it by their own SHADE. Detaching ends
 * the input of either.
 */
#include "features/tutorial/overlay/TutorialMask.h"

#include "features/board/GridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Graphics.h"
#include "ui/screens/ISettingsView.h"

#include <cmath>
#include <numbers>

namespace quarrow::inline features {
namespace {

constexpr double EASE_LIFT = 0.18;

/// A shade on the tablet's grid screen lies left by the board's offset, as the overlay's base lies right by it. The
/// phone's overlay stays where it is, and so does its shade.
double boardOffsetX(const TutorialController& engine) {
    const Ref<GridScreen> grid = engine.grid();
    return grid ? grid->boardOffset().x : 0;
}

}

// Two half-faded shades on top of each other let more light through than one full shade, and the
// lift makes up for it. At 0.5 the result is 0.68, an alpha of 0.51 on the classic layer; two of
// these cover 1 - 0.49 * 0.49, about 0.76, close to the full 0.75.
double ITutorialMask::ease(double opacity) {
    return opacity + EASE_LIFT * std::sin(std::numbers::pi * opacity);
}

// TutorialMask

void TutorialMask::construct() {
    Sprite::construct();
    setAlpha(0);
}

void TutorialMask::attach(TutorialLayer& layer) {
    // At the very bottom, so that the overlay's other children stay above the shade.
    layer.addChildAt(this, 0);
    setMouseEnabled(alpha() > INPUT_ALPHA);
    setX(-boardOffsetX(layer.engine()));
}

void TutorialMask::detach() {
    if (parent()) {
        setMouseEnabled(false);
        removeFromParent();
    }
}

void TutorialMask::setAlpha(double alpha) {
    Sprite::setAlpha(alpha);
    // Input is tied to alpha here, so every fade switches it on and off by itself; a faded shade
    // left attached blocks nothing.
    setMouseEnabled(this->alpha() > INPUT_ALPHA);
}

void TutorialMask::setOpacity(double opacity) {
    setAlpha(ease(opacity) * SHADE);
}

bool TutorialMask::hitTestShade(Point point, bool shapeFlag) {
    // The point is in the reference frame of the popup root, above the overlay.
    const Ref<Sprite> layer = parent();
    const Ref<Sprite> root = layer ? layer->parent() : nullptr;
    return hitTestPoint(root ? root->localToGlobal(point) : point, shapeFlag);
}

// BitmapMask

void BitmapMask::construct() {
    Object::construct();
    _content->setTouchable(false);
    _content->setAlpha(0);
    GpuStage::instance().on(TouchEvent::TOUCH, this, &BitmapMask::onStageTouch, {.capture = true});
    _listening = true;
}

void BitmapMask::onStageTouch(const TouchData& touches, Event& event) {
    // The listener runs from construction on, so touches can arrive before the content is
    // attached.
    if (!_content->stage()) {
        return;
    }
    const Ref<Sprite> layer = _content->parent();
    for (const Touch& touch : touches.touches) {
        // Only the start of a touch is held back; moves and ends of a touch that began earlier
        // still reach their targets.
        if (touch.phase != TouchPhase::Began) {
            continue;
        }
        // The lesson's own dialog and buttons stand above its shade, and always take their touches.
        if (layer && touch.target && layer->contains(touch.target) && !_content->contains(touch.target)) {
            continue;
        }
        const bool caught =
            _closed ? _content->globalBounds().contains(touch.global) : hitTestShade(touch.global, true);
        if (caught) {
            // Stops the event as a whole, along with any other touches it carries.
            event.stopImmediatePropagation();
            return;
        }
    }
}

void BitmapMask::attach(TutorialLayer& layer) {
    const Ref<Sprite> base = layer.base();
    base->addChildAt(_content, 0);
    _content->setX(-boardOffsetX(layer.engine()));
}

void BitmapMask::detach() {
    // Only construct starts listening, so a detached shade can't catch touches again even if it is
    // attached anew.
    if (_listening) {
        GpuStage::instance().off(TouchEvent::TOUCH, this);
        _listening = false;
    }
    _content->graphics().clear();
    _content->removeFromParent();
}

void BitmapMask::setOpacity(double opacity) {
    _content->setAlpha(ease(opacity) * SHADE);
}

void BitmapMask::setStep(const Ref<TutorialStep>& step) {
    _step = step;
    if (step && !step->free() && settingsContext().isMobileLayout()) {
        if (const Ref<ISettingsView> panel = settingsView(); panel && _content->stage()) {
            panel->appendDepth(_content);
        }
    }
}

bool BitmapMask::hitTestShade(Point point, bool shapeFlag) {
    // Both tests take a stage point. The bounds include the holes, the drawn shape doesn't.
    if (!shapeFlag) {
        return _content->globalBounds().contains(point);
    }
    return _content->graphics().contains(_content->globalToLocal(point));
}

void BitmapMask::dispose() {
    // The stage must not call back into a disposed shade.
    detach();
    Object::dispose();
}

}
