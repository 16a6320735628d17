#pragma once

namespace quarrow::inline ui {

/// A child of a TimelineSprite. It may remove itself from the timeline in either call.
class ITimelineSpriteItem {
public:
    virtual ~ITimelineSpriteItem() = default;

    /// Takes one step.
    virtual void turn() = 0;
    /// Goes back to its start; called in place of turn() on the timeline's last frame.
    virtual void reset() = 0;
};

}
