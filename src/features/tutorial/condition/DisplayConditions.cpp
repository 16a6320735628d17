/*
 * Measures a target when its step starts, widens the rectangle by a border and keeps it as the
 * hole, then points an arrow at one of its edges, corners or its centre. GpuDisplayCondition does
 * this for an object of the GPU scene, which may also be clickable. DisplayCondition leaves the
 * measuring to the virtual measure(), and its presets set the border and arrow options before they
 * call its start(), which reads them. A target that moves later is not followed, since the
 * rectangle is taken once per start.
 */
#include "features/board/GridScreen.h"
#include "features/board/heart/BaseHeartAnimator.h"
#include "features/board/hud/GameGUI.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TamselTypeConverter.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/ConditionGeometry.h"
#include "features/tutorial/condition/DisplayCondition.h"
#include "features/tutorial/condition/GpuDisplayCondition.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweens.h"

// The conditions that show a target through a hole, with an arrow.

namespace quarrow::inline features {
namespace {

// The border goes on each side: an icon 40 wide gets 72 left and right, making a hole 184 wide.
constexpr double FREEZE_BORDER_PER_WIDTH = 1.8;
constexpr double HEART_BORDER_PER_WIDTH = 0.1;
constexpr double HEART_FADE_SECONDS = 1;

/// The object's own rectangle moved onto the stage by its position and those of its ancestors, without scaling.
Rect translatedRect(const DisplayObject& object) {
    Point origin;
    // The walk starts at the object itself, so its own position counts: (5, 5) inside a parent at
    // (100, 50) gives (105, 55).
    for (const DisplayObject* node = &object; node; node = node->parent().get()) {
        origin = origin + node->position();
    }
    return {origin.x, origin.y, object.width(), object.height()};
}

}

using namespace ConditionGeometry;

void GpuDisplayCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    // Both the path and the class are needed for a lookup; with either one empty, the object given
    // in the options is used.
    if (!_options.objectPath.empty() && !_options.containerClass.empty()) {
        _object = screenElement(engine, _options.containerClass, _options.objectPath);
    } else {
        _object = _options.object;
    }
    // Without the reset, a target missing on this run would leave the hole of the previous run in
    // place.
    _bounds.reset();
    if (_object) {
        _bounds = grown(gpuRect(*_object), {_options.border, _options.border});
    }
    // An unknown alignment costs only the arrow; the hole is still shown.
    const std::optional<Point> pair = alignCoords(_options.alignment);
    if (_bounds && pair && engine.tutoLayer()) {
        const ArrowPlace arrow = arrowAt(*_bounds, *pair);
        engine.tutoLayer()->setArrowPosition(arrow.point.x, arrow.point.y, arrow.degrees);
    }
}

void GpuDisplayCondition::dispose() {
    _object = nullptr;
    TutorialCondition::dispose();
}

Primitives GpuDisplayCondition::hole() const {
    return _bounds ? Primitives{Primitive::of(_options.oval, *_bounds)} : Primitives{};
}

// The same hole is reported either here or by visibleBounds(), never by both: clickable decides
// which.
Primitives GpuDisplayCondition::maskBounds() const {
    return _options.clickable ? hole() : Primitives{};
}

Primitives GpuDisplayCondition::visibleBounds() const {
    return _options.clickable ? Primitives{} : hole();
}

// The null test matters: without it a null button would equal a target that was not found or was
// already dropped.
bool GpuDisplayCondition::allowsButton(const Ref<DisplayObject>& button) const {
    return _options.clickable && button && button == _object;
}

DisplayCondition::DisplayCondition(Ref<DisplayObject> object, Options options)
    : _object(std::move(object)), _options(std::move(options)) {}

std::optional<Rect> DisplayCondition::measure() const {
    if (!_object) {
        return std::nullopt;
    }
    // The opaque pixels of a vector drawing are its bounds.
    return classicRect(*_object);
}

void DisplayCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    const Ref<ITutorialLayer>& layer = engine.tutoLayer();
    if (layer) {
        layer->setDisplayMode(ITutorialLayer::DISPLAY_MODE_GPU);
    }
    // The border is added after measuring, so an override of measure() must return the bare
    // rectangle.
    _bounds = measure();
    if (_bounds) {
        _bounds = grown(*_bounds, {_options.border, _options.border});
    }
    // The pair found is stored in the options, so a later start no longer reads cursorAlignment
    // unless the pair is reset first.
    if (!_options.cursorPair) {
        _options.cursorPair = alignCoords(_options.cursorAlignment);
    }
    if (_bounds && _options.cursorPair && layer) {
        const ArrowPlace arrow = arrowAt(*_bounds, *_options.cursorPair);
        layer->setArrowPosition(arrow.point.x, arrow.point.y, _options.cursorAngle.value_or(arrow.degrees));
    }
}

Primitives DisplayCondition::visibleBounds() const {
    return _bounds ? Primitives{Primitive::of(_options.oval, *_bounds)} : Primitives{};
}

FreezeCondition::FreezeCondition() : DisplayCondition(nullptr) {}

// Runs before the base start because that reads the border. Clearing the alignment and the pair
// leaves nothing to look up, so this preset shows its hole without an arrow.
void FreezeCondition::start(TutorialController& engine) {
    const Ref<GridScreen> screen = engine.grid();
    const Ref<Image> chrono = screen ? screen->gameGUI()->chrono() : nullptr;
    _options.border = chrono ? FREEZE_BORDER_PER_WIDTH * chrono->width() : 0;
    _options.cursorAlignment.clear();
    _options.cursorPair.reset();
    DisplayCondition::start(engine);
}

// Looks the icon up through the engine, as _object stays null in this preset. No grid screen or no
// icon means no hole.
std::optional<Rect> FreezeCondition::measure() const {
    const TutorialController* bound = engine();
    const Ref<GridScreen> screen = bound ? bound->grid() : nullptr;
    const Ref<Image> chrono = screen ? screen->gameGUI()->chrono() : nullptr;
    if (!chrono) {
        return std::nullopt;
    }
    return translatedRect(*chrono);
}

// The alignment matters only when no pair is given: "R" then puts the arrow at the middle of the
// right edge, at 180 degrees unless cursorAngle replaces it.
HealthKitCondition::HealthKitCondition(std::optional<Point> cursorPair, std::optional<double> cursorAngle)
    : DisplayCondition(nullptr, {.pixelPerfect = true,
                                 .cursorAlignment = "R",
                                 .oval = true,
                                 .cursorPair = cursorPair,
                                 .cursorAngle = cursorAngle}) {}

void HealthKitCondition::start(TutorialController& engine) {
    const Ref<GridScreen> screen = engine.grid();
    const Ref<BaseHeartAnimator> heart = screen ? screen->heartAnimator() : nullptr;
    // Must be set before the base start, whose call to measure() reads the heart from _object.
    _object = heart;
    _options.border = 0;
    if (heart) {
        heart->setVisible(true);
        heart->setAlpha(1);
        tween(heart).fromTo(prop::alpha, 0, 1).over(HEART_FADE_SECONDS);
        // The border follows the content's width: 200 wide gives 20 on each side. Without content
        // it stays 0.
        if (const Ref<Sprite> content = heart->baseGpuContent()) {
            _options.border = HEART_BORDER_PER_WIDTH * content->width();
        }
    }
    DisplayCondition::start(engine);
    OneShotTimer::after(ARROW_FADE_DELAY_MS, {this, &HealthKitCondition::fadeArrows});
}

// The step may have changed during the delay, so the controller is asked for the one current now.
// The arrows fade only if that step is free.
void HealthKitCondition::fadeArrows() {
    TutorialController& controller = TutorialController::instance();
    const Ref<TutorialStep> step = controller.currentStep();
    if (controller.tutoLayer() && step && step->free()) {
        controller.tutoLayer()->fadeCursors();
    }
}

// Measures the "bg" child rather than the whole heart, so other parts of the content do not widen
// the hole. If any link of the chain is missing, there is neither hole nor arrow.
std::optional<Rect> HealthKitCondition::measure() const {
    const auto heart = _object.as<BaseHeartAnimator>();
    const Ref<Sprite> content = heart ? heart->baseGpuContent() : nullptr;
    const Ref<DisplayObject> background = content ? content->childByName("bg") : nullptr;
    if (!background) {
        return std::nullopt;
    }
    return translatedRect(*background);
}

}
