/*
 * Interpolates an object's pose between keys. The constructor builds a table from frame to opening
 * key, which apply() uses to find the segment without a search. There must be at least one key,
 * since the first and last are read unchecked.
 */
#include "ui/effects/timeline/Keyframes.h"

#include "platform/display/DisplayObject.h"

#include <cmath>

namespace quarrow::inline ui {
namespace {

void pose(DisplayObject& object, const DisplayState& state) {
    object.setPosition(state.x, state.y);
    object.setScale(state.scalePercent / 100);
    object.setRotation(Angle::fromDegrees(state.degrees));
    object.setAlpha(state.alpha);
}

DisplayState between(const DisplayState& a, const DisplayState& b, int frame) {
    const double t = double(frame - a.frame) / (b.frame - a.frame);
    return {frame,
            std::lerp(a.x, b.x, t),
            std::lerp(a.y, b.y, t),
            std::lerp(a.scalePercent, b.scalePercent, t),
            std::lerp(a.degrees, b.degrees, t),
            std::lerp(a.alpha, b.alpha, t),
            std::lerp(a.brightness, b.brightness, t)};
}

}

Keyframes::Keyframes(std::span<const DisplayState> keys) : _keys(keys.begin(), keys.end()) {
    for (std::size_t next = 1; next < _keys.size(); ++next) {
        // Only the newly added frames get the new opener. Keys at 0, 10, 10 and 20 give opener 0
        // for frames 0 to 9 and opener 2 for 10 to 19; the segment of no length is never chosen,
        // so between() does not divide by zero.
        _openers.resize(static_cast<std::size_t>(_keys[next].frame), next - 1);
    }
}

void Keyframes::applyFirst(DisplayObject& object) const {
    pose(object, _keys.front());
}

void Keyframes::apply(DisplayObject& object, int frame) {
    // Tested first, which keeps the frame below the table's size in the next branch.
    if (frame >= _keys.back().frame) {
        pose(object, _keys.back());
    } else if (frame >= _keys.front().frame) {
        const std::size_t opener = _openers[static_cast<std::size_t>(frame)];
        const DisplayState state = between(_keys[opener], _keys[opener + 1], frame);
        pose(object, state);
        if (state.brightness != _brightness.value()) {
            _brightness.apply(object, state.brightness);
        }
    }
}

}
