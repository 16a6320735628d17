/*
 * Covers an area with a grid of shapes that grow from almost nothing, and uncovers it by running
 * the same timeline backwards. construct lays out the grid and buildTimeline gives each shape a
 * random start time, once, so both directions share the same stagger. Playing, holding and asking
 * for the ratio all go through that one timeline, which must exist before the wipe is moved. The
 * controller keeps one wipe for each direction until it is cleared.
 */
#include "features/phone/ShapeTransition.h"

#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

/// Each shape's tween, in timeline seconds.
constexpr double APPEAR_DELAY = 0.2;
constexpr double RANDOM_FACTOR = 0.3;
constexpr double STEP = 0.05;
constexpr double DEFAULT_TIME_SCALE = 3;
constexpr double SMALLEST_SCALE = 0.001;

double stagger(double previous) {
    return previous + STEP + RANDOM_FACTOR * randomUnit();
}

}

void ShapeTransition::construct() {
    Sprite::construct();
    const Size size = _size.value_or(_texture ? Size{_texture->width(), _texture->height()} : Size{1, 1});
    // The count divides by the size less two overlaps while the shapes stand one overlap closer
    // than their size, so the grid reaches past the area. For a width of 640, size 170 and overlap
    // 25, that is 640 / 120, rounded up to 6 columns, 145 apart. The overlap must stay below half
    // the size.
    _perRow = int(std::ceil(_area.width / (size.width - 2 * _overlap)));
    _perColumn = int(std::ceil(_area.height / (size.height - 2 * _overlap)));
    for (int i = 0; i < _perColumn; ++i) {
        for (int j = 0; j < _perRow; ++j) {
            Ref<DisplayObject> shape;
            if (_texture) {
                const auto image = make<Image>(_texture);
                image->setWidth(size.width);
                image->setHeight(size.height);
                shape = image;
            } else {
                shape = make<Quad>(size.width, size.height);
            }
            // The pivot is in unscaled units, hence the division by the scale. It makes shapes
            // grow from their centre, and makes the position below the centre too: the first
            // column is centred at -25.
            shape->setPivotX(shape->width() / shape->scaleX() / 2);
            shape->setPivotY(shape->height() / shape->scaleY() / 2);
            shape->setPosition(-_overlap + j * (size.width - _overlap), -_overlap + i * (size.height - _overlap));
            _shapes.push_back(addChild(shape));
        }
    }
    buildTimeline();
}

void ShapeTransition::buildTimeline() {
    const int count = int(_shapes.size());
    _delays.assign(std::size_t(count), 0);
    if (_rightToLeft) {
        double delay = 0;
        for (int index = count - 1; index >= 0; --index) {
            // The walk goes backwards, so the last column of each row starts at 0 and the delays
            // grow leftwards. Rows do not wait for one another.
            delay = (index + 1) % _perRow == 0 ? 0 : stagger(delay);
            _delays.at(std::size_t(index)) = delay;
        }
    } else {
        double delay = 0;
        for (int index = 0; index < count; ++index) {
            delay = index % _perRow == 0 ? stagger(0) : stagger(delay);
            _delays.at(std::size_t(index)) = delay;
        }
    }
    _timeline = make<Timeline>();
    for (int index = 0; index < count; ++index) {
        const Ref<DisplayObject>& shape = _shapes.at(std::size_t(index));
        // The shape's present opacity and scale become the end values, so they must be read while
        // it still has its full size.
        _timeline->insert(_delays.at(std::size_t(index)), tween(shape)
                                                              .fromTo(prop::alpha, 1, shape->alpha())
                                                              .fromTo(prop::scaleX, SMALLEST_SCALE, shape->scaleX())
                                                              .fromTo(prop::scaleY, SMALLEST_SCALE, shape->scaleY())
                                                              .over(APPEAR_DELAY)
                                                              .ease(Ease::QuadOut));
    }
    _timeline->setTimeScale(DEFAULT_TIME_SCALE);
    _timeline->onComplete({this, &ShapeTransition::onEnd});
    _timeline->onReverseComplete({this, &ShapeTransition::onEnd});
    // Leaves the wipe empty and still until it is played.
    _timeline->seek(0);
    _timeline->pause();
}

void ShapeTransition::onEnd() {
    // Reached at either end, so a listener to COMPLETE has to know which way the wipe was going.
    _complete = true;
    bubble(COMPLETE);
}

void ShapeTransition::play(bool restart) {
    if (restart) {
        reset();
    }
    _timeline->play();
}

void ShapeTransition::playReverse(bool restart) {
    if (restart) {
        resetReverse();
    }
    _timeline->reverse();
}

void ShapeTransition::reset() {
    _complete = false;
    gotoRatio(0);
}

void ShapeTransition::resetReverse() {
    _complete = false;
    gotoRatio(1);
}

void ShapeTransition::gotoRatio(double ratio) {
    // Paused first so that the wipe stays where it is put; play or playReverse sets it going again
    // from there.
    _timeline->pause();
    _timeline->seek(ratio * _timeline->duration());
}

void ShapeTransition::pause() {
    _timeline->pause();
}

bool ShapeTransition::isComplete() const {
    // The flag serves a reverse run, which ends at time 0; the time check also counts a wipe that
    // was put at its full length without playing.
    return _complete || (_timeline && _timeline->time() >= _timeline->duration());
}

double ShapeTransition::ratio() const {
    // An area that yields no shapes gives an empty timeline, and the ratio is then 0 instead of a
    // division by zero.
    return _timeline && _timeline->duration() > 0 ? _timeline->time() / _timeline->duration() : 0;
}

double ShapeTransition::remainingTime() const {
    return _timeline->duration() - _timeline->time();
}

void ShapeTransition::dispose() {
    if (_timeline) {
        _timeline->seek(0);
        _timeline->pause();
        disposeAndReset(_timeline);
    }
    Sprite::dispose();
}

ShapeTransitionController& ShapeTransitionController::instance() {
    return Runtime::get<ShapeTransitionController>();
}

void ShapeTransitionController::init(const Rect& area, const Ref<Texture>& texture, std::optional<Size> size,
                                     double overlap) {
    // Arguments count only for a wipe that is still to be built; a new area or texture takes
    // effect after clear.
    if (!_leftToRight) {
        _leftToRight = make<ShapeTransition>(area, texture, size, overlap, false);
    }
    if (!_rightToLeft) {
        _rightToLeft = make<ShapeTransition>(area, texture, size, overlap, true);
    }
}

void ShapeTransitionController::clear() {
    disposeAndReset(_leftToRight);
    disposeAndReset(_rightToLeft);
}

}
