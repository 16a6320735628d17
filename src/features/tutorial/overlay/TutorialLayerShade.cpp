/*
 * Swaps the shade behind a tutorial step, cuts its holes and holds back input on the overlay.
 * setOpaqueMask and setMask both go through addMask, which retires the current shade to _prevMask,
 * attaches a new one and starts a crossfade that setTweenCoeff drives and endCrossfade ends;
 * drawShade then fills the new shade. One crossfade runs at a time, since addMask finishes the
 * last before it touches either slot. The search for a free stripe reads the holes of the same
 * step, but changes nothing.
 */
#include "features/tutorial/overlay/TutorialLayer.h"

#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/Runtime.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Graphics.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <ranges>

// The overlay's shades: the opaque shade of a layout, the shade of a step with its holes, and the input they hold
// back; and, in the phone layout, where the dialog fits between the holes.

namespace quarrow::inline features {
namespace {

constexpr double WIDTH = 1024;
constexpr double HIDE_MASK_SECONDS = 1;
constexpr double PHONE_WIDTH = 640;
constexpr double PHONE_BAND = 260;

}

// Shades

bool TutorialLayer::skipped() const {
    // With skipGridsTuto set, a step on a GridCondition gets no new shade, nor does the lack of a
    // step; steps on other conditions still do.
    if (!engine().skipGridsTuto) {
        return false;
    }
    const Ref<TutorialStep> step = engine().currentStep();
    return !step || dynamic_cast<GridCondition*>(step->condition().get()) != nullptr;
}

// Returns a shade with nothing drawn in it yet. The layer holds it in _currMask, so the pointer is
// good only until later calls replace it.
ITutorialMask* TutorialLayer::addMask() {
    blockInput(true);
    if (_crossfade) {
        _crossfade->complete();
        endCrossfade();
    }
    // endCrossfade drops only a GPU shade, so an old classic one is still attached here and has to
    // leave before its slot is reused.
    if (_prevMask) {
        _prevMask.mask->detach();
    }
    _prevMask = std::exchange(_currMask, {});
    if (_prevMask) {
        // While it fades out, an old GPU shade catches touches in its holes too, so the targets of
        // the last step can't be hit any more.
        _prevMask.mask->close();
    }
    if (_displayMode == DISPLAY_MODE_CPU) {
        const Ref<TutorialMask> mask = make<TutorialMask>();
        _currMask = {mask, mask.get()};
    } else {
        const Ref<BitmapMask> mask = make<BitmapMask>();
        _currMask = {mask, mask.get()};
    }
    _currMask.mask->attach(*this);
    raiseBase();
    // Comes after attach, because BitmapMask::setStep passes its content to the settings panel
    // only once that content is on the stage.
    _currMask.mask->setStep(engine().currentStep());
    _tweenCoeff = 0;
    setTweenCoeff(0);
    // Linear, because each shade bends its own opacity in ITutorialMask::ease.
    _crossfade = tween(this)
                     .to(property<&TutorialLayer::tweenCoeff, &TutorialLayer::setTweenCoeff>, 1)
                     .over(TWEEN_DURATION)
                     .ease(Ease::Linear)
                     .onComplete({this, [this] { endCrossfade(); }});
    // Arrows on the GPU scene go into the base, where the shade lies beneath them.
    for (const Ref<HintCursor>& arrow : _arrows) {
        if (arrow.as<GpuArrow>() && arrow->parent() != _base) {
            // Worked out before addChild changes the parent, so that the arrow stays at the same
            // place on the screen.
            const Point onScreen =
                arrow->parent() ? arrow->parent()->localToGlobal(arrow->position()) : arrow->position();
            _base->addChild(arrow);
            arrow->setPosition(_base->globalToLocal(onScreen));
        }
    }
    return _currMask.mask;
}

void TutorialLayer::setTweenCoeff(double coeff) {
    _tweenCoeff = coeff;
    const bool skip = skipped();
    if (_currMask) {
        // A skipped step jumps to the end state whatever the coefficient is: new shade full, old
        // one gone.
        _currMask.mask->setOpacity(skip ? 1 : coeff);
    }
    if (_prevMask) {
        _prevMask.mask->setOpacity(skip ? 0 : 1 - coeff);
    }
}

// Can be repeated, and stops the tween wherever it stands without moving the opacities to their
// ends.
void TutorialLayer::endCrossfade() {
    if (_crossfade) {
        _crossfade->kill();
        _crossfade = nullptr;
    }
    if (_prevMask && _prevMask.mask->mode() == ITutorialMask::MODE_GPU) {
        _prevMask.mask->detach();
        _prevMask = {};
    }
}

void TutorialLayer::drawShade(ITutorialMask& mask, const Primitives& holes) {
    Graphics& graphics = mask.drawing();
    // The reference frame: the tablet's 1024 by 768, or the phone's taller stage.
    const SettingsContext& settings = settingsContext();
    graphics.beginFill(SHADE_COLOR).drawRect({0, 0, double(settings.WIDTH), double(settings.HEIGHT)});
    // Shapes cut holes by turns, so a hole inside another would shade its target again: it is left out.
    for (std::size_t index = 0; index < holes.size(); ++index) {
        // Of two equal holes only the earlier is drawn: for holes 0 and 1 alike, 1 is covered by 0
        // as 0 < 1, while 0 is kept because 1 comes later and 0 covers it in turn. Without the
        // index test both would be left out.
        const auto coveredBy = [&](std::size_t other) {
            return other != index && holes[other].covers(holes[index]) &&
                   (other < index || !holes[index].covers(holes[other]));
        };
        if (std::ranges::none_of(std::views::iota(std::size_t{0}, holes.size()), coveredBy)) {
            holes[index].draw(graphics);
        }
    }
    graphics.endFill();
}

void TutorialLayer::setOpaqueMask() {
    if (skipped()) {
        return;
    }
    ITutorialMask* mask = addMask();
    if (_dial) {
        _dial->toForeground();
    }
    // Closed, so a GPU shade takes touches even inside the common holes: they show what lies
    // beneath but don't let it be pressed.
    mask->close();
    const Ref<TutorialStep> step = engine().currentStep();
    if (step && step->free()) {
        return;
    }
    drawShade(*mask, step && step->condition() ? _commonMaskBounds : Primitives{});
}

void TutorialLayer::setMask() {
    if (skipped()) {
        return;
    }
    ITutorialMask* mask = addMask();
    const Ref<TutorialStep> step = engine().currentStep();
    if (!step || step->free() || !step->condition()) {
        return;
    }
    Primitives holes = _commonMaskBounds;
    std::ranges::copy(step->condition()->maskBounds(), std::back_inserter(holes));
    std::ranges::copy(step->condition()->visibleBounds(), std::back_inserter(holes));
    // A step without any hole stays unshaded, rather than dark all over with nothing to press.
    if (!holes.empty()) {
        drawShade(*mask, holes);
    }
}

void TutorialLayer::refreshMask() {
    // Builds a whole new shade with its own crossfade, so changed bounds fade in. Nothing happens
    // before the first shade.
    if (_currMask) {
        setMask();
    }
}

double TutorialLayer::maskOpacity() const {
    return _currMask ? _currMask.mask->opacity() : 0;
}

void TutorialLayer::setMaskOpacity(double opacity) {
    if (_currMask) {
        _currMask.mask->setOpacity(opacity);
    }
}

void TutorialLayer::hideMask() {
    // Otherwise the crossfade would go on setting the opacity that the tween below takes to 0. The
    // shade stays in _currMask afterwards, so maskVisible turns false while refreshMask can still
    // replace it.
    endCrossfade();
    tween(this).to(property<&TutorialLayer::maskOpacity, &TutorialLayer::setMaskOpacity>, 0).over(HIDE_MASK_SECONDS);
}

bool TutorialLayer::maskVisible() const {
    return _currMask && _currMask.mask->opacity() > 0;
}

bool TutorialLayer::hitTestShade(Point point, bool shapeFlag) const {
    return _currMask && _currMask.mask->hitTestShade(point, shapeFlag);
}

// Input

void TutorialLayer::blockInput(bool block) {
    // Keeps the listeners from being added twice, as addMask blocks again for every new shade.
    if (block == _blocking) {
        return;
    }
    _blocking = block;
    if (block) {
        for (const EventName& type : {MouseEvent::TOUCH_BEGIN, MouseEvent::CLICK, MouseEvent::MOUSE_DOWN}) {
            // The highest priority lets the filter run ahead of other listeners here, which it can
            // then cut off.
            addListener(type, {this, &TutorialLayer::onClassicPointer}, {.priority = std::numeric_limits<int>::max()});
        }
        setMouseEnabled(false);
        if (const Ref<Sprite> root = parent()) {
            root->setMouseEnabled(false);
        }
    } else {
        for (const EventName& type : {MouseEvent::TOUCH_BEGIN, MouseEvent::CLICK, MouseEvent::MOUSE_DOWN}) {
            removeListener(type, this, MethodId(&TutorialLayer::onClassicPointer));
        }
    }
}

void TutorialLayer::onClassicPointer(Event& event) {
    const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
    if (!target || !contains(target)) {
        return;
    }
    // Within the overlay only the hand, its children and _skip receive the event; targets outside
    // the overlay have already been let through.
    const bool own = (_hand && (target == _hand || _hand->contains(target))) || target == _skip;
    if (!own) {
        event.stopImmediatePropagation();
        event.preventDefault();
    }
}

// The phone layout

Rect TutorialLayer::getLargestVerticalStripeBeetweenMasks() const {
    // In the stage's units: the classic root is as high as the window's pixels.
    const double phoneHeight = settingsContext().VARIABLE_SMART_HEIGHT;
    struct Extent {
        double top;
        double height;
    };
    std::vector<Extent> extents;
    const Ref<TutorialStep> step = engine().currentStep();
    if (step && step->condition() && step->condition()->isStarted()) {
        for (const Primitives& holes : {step->condition()->visibleBounds(), step->condition()->maskBounds()}) {
            for (const Primitive& hole : holes) {
                extents.push_back({hole.box().y, hole.box().height});
            }
        }
    }
    if (extents.empty()) {
        // Without holes the stripe keeps its distance from the middle of the stage: at a height of
        // 960 it starts at 387, at 1136 at 387 + 88 = 475.
        return {0, 387 + (phoneHeight - 960) / 2, PHONE_WIDTH, PHONE_BAND};
    }
    extents.push_back({_skip->y(), _skip->height()});
    // Two borders close the stage off: one ends at 0, the other starts at phoneHeight, so the gaps
    // above the first hole and below the last are measured like the rest.
    extents.push_back({-1, 1});
    extents.push_back({phoneHeight, 1});
    std::ranges::stable_sort(extents, {}, &Extent::top);
    std::vector<Extent> merged;
    for (const Extent& extent : extents) {
        // Sorted by top, an extent can only touch or overlap the last merged one. Holes at 100 to
        // 300 and 250 to 400 become one from 100 to 400.
        if (!merged.empty() && extent.top <= merged.back().top + merged.back().height) {
            Extent& last = merged.back();
            last.height = std::max(last.top + last.height, extent.top + extent.height) - last.top;
        } else {
            merged.push_back(extent);
        }
    }
    Extent best{-1, 1};
    for (std::size_t index = 1; index < merged.size(); ++index) {
        const double top = merged[index - 1].top + merged[index - 1].height;
        const double run = merged[index].top - top;
        // The first of equal gaps wins. If none is larger than 1, the result keeps the starting
        // values, a height of 1 at -1.
        if (run > 1 && run > best.height) {
            best = {top, run};
        }
    }
    // A larger gap is cut to the band around its middle: a gap from 400 to 900 gives a top of 400
    // + (500 - 260) / 2 = 520 and a height of 260.
    if (best.height > PHONE_BAND) {
        best = {best.top + (best.height - PHONE_BAND) / 2, PHONE_BAND};
    }
    return {0, best.top, PHONE_WIDTH, best.height};
}

}
