#pragma once

#include "platform/core/Ref.h"

namespace quarrow::inline platform {
class ColorMatrixFilter;
class DisplayObject;
}

namespace quarrow::inline ui {

/// Adds white to a display object, through one filter that is made on first use.
class Brightness {
public:
    /// The value last applied.
    double value() const { return _value; }
    /// At 1 the object is white; at 0 or below it has no filter.
    void apply(DisplayObject& object, double value);

private:
    double _value = 0;
    Ref<ColorMatrixFilter> _filter;
};

}
