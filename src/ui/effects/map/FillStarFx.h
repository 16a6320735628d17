#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// Fills one star of a pin, after a delay in frames. The pin calls remove() from a script on the last frame.
class FillStarFx final : public TimelineSprite {
public:
    FillStarFx(int delay, double x, double y, const Ref<DisplayObject>& empty, const Ref<DisplayObject>& full,
               const Ref<DisplayObject>& overlay);

    void turn() override;
    /// Leaves the full star in its parent, leaves that itself, and calls onComplete.
    void remove();

    Callback<> onComplete;

private:
    class Glow;

    void construct() override;

    int _delay;
    Ref<DisplayObject> _full;
    Ref<Glow> _glow;
};

}
