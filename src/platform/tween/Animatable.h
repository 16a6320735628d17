#pragma once

namespace quarrow::inline platform {

/// An Object that an AnimationClock moves on, frame by frame.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}
