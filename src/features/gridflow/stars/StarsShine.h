#pragma once

#include "features/gridflow/stars/StarsPiece.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline features {

/// The small stars above a step's results. They blink white, and then the full ones glow; in the web layout for ever.
class StarsShine : public StarsPiece {
public:
    using StarsPiece::StarsPiece;

    void trigger() override;
    void dispose() override;

protected:
    virtual Ref<DisplayObject> addStar(bool full) = 0;
    /// Where the origin of the first star lies.
    virtual Point origin() const = 0;
    /// Tweens that turn the effect on or off.
    virtual Ref<Animation> whiten(const Ref<DisplayObject>& star, bool on, double seconds) const = 0;
    virtual Ref<Animation> glow(const Ref<DisplayObject>& star, bool on, double seconds) const = 0;

private:
    void construct() override;
    void appendGlow();

    std::vector<Ref<DisplayObject>> _stars;
    Ref<Timeline> _timeline;
};

class StarsUpShineContainer final : public StarsShine {
public:
    using StarsShine::StarsShine;

private:
    Ref<DisplayObject> addStar(bool full) override;
    Point origin() const override;
    Ref<Animation> whiten(const Ref<DisplayObject>& star, bool on, double seconds) const override;
    Ref<Animation> glow(const Ref<DisplayObject>& star, bool on, double seconds) const override;
};

class GpuStarsShine final : public StarsShine {
public:
    using StarsShine::StarsShine;

private:
    Ref<DisplayObject> addStar(bool full) override;
    Point origin() const override;
    Ref<Animation> whiten(const Ref<DisplayObject>& star, bool on, double seconds) const override;
    Ref<Animation> glow(const Ref<DisplayObject>& star, bool on, double seconds) const override;
};

}
