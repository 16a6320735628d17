#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace quarrow::inline features {

/// The health gauge as the grid screen and the tutorial see it. It is on the classic layer, and draws nothing there.
class BaseHeartAnimator : public Sprite {
public:
    virtual std::optional<Point> globalCenter() const { return std::nullopt; }
    /// Where the effects that go to the heart land: its centre, else its own origin.
    Point effectTarget() const { return globalCenter().value_or(localToGlobal({})); }
    virtual Ref<Sprite> baseGpuContent() const { return nullptr; }
    /// Of the amount, in the space of the GPU content.
    virtual std::optional<Rect> textBounds() const { return std::nullopt; }
    /// Says that a health pick-up found the heart full.
    virtual void displayMaxHp() {}
};

}
