/*
 * Poses itself by its keyframes at the parent timeline's current frame, so it must be a direct
 * child of a TimelineSprite when turned.
 */
#include "ui/effects/timeline/TimelineLayer.h"

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

TimelineLayer::TimelineLayer(std::span<const DisplayState> keys) : _keys(keys) {
    _keys.applyFirst(*this);
}

void TimelineLayer::turn() {
    _keys.apply(*this, TimelineSprite::of(*this).currentFrame());
}

}
