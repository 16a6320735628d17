#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace quarrow::inline features {

/// The tutorial's hand or one of its arrows, on either display layer. The engine resets, detaches, hides and mirrors
/// the hand directly.
class IHintCursor {
public:
    virtual ~IHintCursor() = default;

    /// Leaves its parent.
    virtual void detach() = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    /// 1, or -1 for mirrored.
    virtual void flip(double scaleX) = 0;
    /// Its bounds on the screen.
    virtual Rect box() const = 0;
    /// Puts the figure out of use.
    virtual void reset() = 0;
};

}
