#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline platform {
class Image;
}

namespace quarrow::inline ui {

class AlgebraicImage;
class Frost;

/// Frosts an object over, and thaws it by running backwards. It puts itself into the object's parent when it plays.
class AnimFreeze final : public TimelineSprite {
public:
    /// `tIn` and `tOut` are the frames that it waits before it freezes and before it thaws.
    AnimFreeze(const Ref<DisplayObject>& target, int tIn, int tOut);

    /// Chooses the light frost (1) or the full one (2).
    void shift(int idx);

    void play() override;
    /// Refused until the flash on the target is nearly over.
    void stop() override;
    void turn() override;
    /// Takes the flash off, and goes to the end of the freeze or of the thaw.
    void removeHighlight();

    /// Whether the next play thaws.
    bool reverted = false;

private:
    void construct() override;
    void thaw();
    void finish();
    void flashTarget();
    void clearFilters();

    Weak<DisplayObject> _target;
    int _delayIn;
    int _delayOut;
    int _delay = 0;
    int _glowCounter = 0;
    Ref<Frost> _frost;
    Ref<AlgebraicImage> _glow;
    Ref<Image> _glowImage;
    std::vector<Ref<AlgebraicImage>> _particles;
};

}
