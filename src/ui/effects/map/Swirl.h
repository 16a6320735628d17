#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// One layer of the Vortex: a turning wave, with dots that stream inwards along spokes.
class Swirl final : public Sprite {
public:
    /// The rotation after which the dots start again, in radians.
    static constexpr double CYCLE = 4 * std::numbers::pi;

    void turn(double radians);
    /// The share of the cycle that is done.
    double advance() const { return _advance; }

private:
    /// A dot on its spoke. It moves with the rotation rather than with time.
    struct Ray {
        Ref<DisplayObject> dot;
        Point toRim;
        double speed;
        double wait = 0;
        double factor = 0;

        void turn(double radians);
    };

    void construct() override;
    void restartRays();

    Ref<DisplayObject> _body;
    std::vector<Ray> _rays;
    double _advance = 0;
    /// The rotation that is left of the cycle.
    double _limit = CYCLE;
};

}
