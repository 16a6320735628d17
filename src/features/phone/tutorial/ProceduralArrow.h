#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// The tutorial's arrow from a clue to its run: a curve of two halves, or a straight line, with a head at its end.
/// Horizontal, it runs w to the right and arches h up (towards up) or sags h down; vertical, the same turned.
class ProceduralArrow final : public Sprite {
public:
    static constexpr Rgb COLOR = 0x0E4665;
    static constexpr double HEAD_SCALE = 0.5;

    explicit ProceduralArrow(double w, bool towardsUp = true, bool horizontal = true, double thickness = 1.5,
                             double h = -1, Rgb color = COLOR);

    /// The arch, once capped.
    double arch() const { return _h; }
    const Ref<Sprite>& head() const { return _head; }

private:
    void construct() override;

    double _w;
    bool _towardsUp;
    bool _horizontal;
    double _thickness;
    double _h;
    Rgb _color;
    Ref<Sprite> _head;
};

}
