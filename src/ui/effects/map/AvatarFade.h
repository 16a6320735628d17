#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// Reveals or hides the player's badge behind a sliding mask, while dots drift past. Add it to the badge's parent,
/// attach the badge and fade; it then hands the badge back and leaves.
class AvatarFade final : public Sprite {
public:
    explicit AvatarFade(const Ref<DisplayObject>& maskImage);

    void attach(const Ref<DisplayObject>& object);
    void fadeIn();
    void fadeOut();
    /// Puts the badge back at the bottom of the parent, and leaves the display.
    void relocate();
    /// Breaks a slide off, and keeps nothing of the badge.
    void clear();

private:
    enum class Direction { Rising, Falling };
    class Snow;

    void construct() override;
    void prepare(double maskY);
    void startParticles(Sprite& holder, Direction direction);
    void endParticles();

    Ref<Sprite> _maskHolder;
    Ref<Sprite> _masked;
    Ref<DisplayObject> _object;
    Point _returnPosition;
    Ref<TimelineSprite> _line;
};

}
