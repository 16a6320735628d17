/*
 * Turns one value into a brightness and a saturation on each target's colour matrix filter, and
 * skips targets that no longer exist.
 */
#include "ui/effects/helpers/WhiteColorFilterTweenHelper.h"

#include "platform/display/Filters.h"

#include <algorithm>

namespace quarrow::inline ui {

void WhiteColorFilterTweenHelper::setValue(double value) {
    value = std::clamp(value, 0.0, 1.0);
    // The exchange stores the value before the early return, so value() is right at 0 too.
    if (std::exchange(_value, value) == value || value == 0) {
        return;
    }
    for (const Weak<DisplayObject>& target : _targets) {
        if (!target) {
            continue;
        }
        Ref<ColorMatrixFilter> filter = target->filter().as<ColorMatrixFilter>();
        if (!filter) {
            filter = make<ColorMatrixFilter>();
        }
        // A filter that the target already had is reused, but loses its earlier adjustments.
        filter->reset();
        filter->adjustBrightness(value / 2);
        filter->adjustSaturation(-2 * value);
        target->setFilter(filter);
    }
}

}
