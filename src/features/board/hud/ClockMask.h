#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <array>

namespace quarrow::inline features {

/// One quarter of the clock's square: it covers the part of its quarter that the hand has swept clockwise from its
/// starting radius. It turns by its start angle, so that every quarter draws the same shape in its own frame.
class Quartile final : public Quad {
public:
    static constexpr double SIZE = 27;

    explicit Quartile(double startAngle);

    /// The hand's angle from twelve o'clock, in radians.
    void sweep(double angle);

private:
    double _startAngle;
};

/// The mask that empties a time star clockwise from twelve o'clock: a square of four quarters around its centre.
class ClockMask final : public Sprite {
public:
    /// From 1, where it covers nothing, to 0, where it covers the whole square. Each quarter clamps what is outside.
    void setProgress(double ratio);

    const Ref<Quartile>& quartile(std::size_t index) const { return _quartiles.at(index); }

private:
    void construct() override;

    std::array<Ref<Quartile>, 4> _quartiles;
};

}
