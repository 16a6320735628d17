#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

/// A trap springs: strokes flash along the screen's edge, dust rises from the source, and the damage flies to the
/// heart. The source has to be displayed. Once it plays it needs no owner.
class TrapScreenFx final : public Timeline {
public:
    /// `globalTarget` is on the stage. With `hideDoober` the source is removed and disposed of when the dust shows.
    TrapScreenFx(const Ref<DisplayObject>& doober, int hpDelta, Point globalTarget, bool isActiveShield,
                 bool autoPlay = true, bool hideDoober = false);

private:
    void construct() override;
    void buildFlight(const Ref<Sprite>& number);
    void strike();
    void raiseDust();

    Weak<DisplayObject> _source;
    int _hpDelta;
    Point _heart;
    bool _shielded;
    bool _autoPlay;
    bool _hideSource;
    Ref<Timeline> _flight;
};

}
