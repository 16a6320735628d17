#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"
#include "ui/effects/timeline/Keyframes.h"

namespace quarrow::inline ui {

/// An item that moves its pictures, as one, through keyframes. It starts out at its first key.
class TimelineLayer : public Sprite, public ITimelineSpriteItem {
public:
    explicit TimelineLayer(std::span<const DisplayState> keys);

    void turn() override;
    void reset() override {}

private:
    Keyframes _keys;
};

}
