/*
 * Turns a brightness value into equal offsets on red, green and blue, and takes the filter off at
 * 0 or below.
 */
#include "ui/effects/timeline/Brightness.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"

namespace quarrow::inline ui {

void Brightness::apply(DisplayObject& object, double value) {
    _value = value;
    if (value <= 0) {
        object.setFilter(nullptr);
        return;
    }
    if (!_filter) {
        _filter = make<ColorMatrixFilter>();
    }
    // Channels run to 255, so 0.2 adds 51 to each.
    const double offset = value * 255;
    _filter->matrix = ColorMatrix::of({.redOffset = offset, .greenOffset = offset, .blueOffset = offset});
    object.setFilter(_filter);
}

}
