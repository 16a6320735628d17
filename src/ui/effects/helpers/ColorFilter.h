/*
 * Keeps the brightness as a number beside the matrix, which is rebuilt from scratch on each change
 * instead of adjusted further.
 */
#pragma once

#include "platform/display/Filters.h"

namespace quarrow::inline ui {

/// A filter whose brightness can be tweened.
class ColorFilter final : public ColorMatrixFilter {
public:
    double brightness() const { return _brightness; }
    void setBrightness(double value) {
        _brightness = value;
        reset();
        adjustBrightness(value);
    }

private:
    double _brightness = 0;
};

}
