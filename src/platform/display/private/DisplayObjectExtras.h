/*
 * Groups a display object's additional settings in one struct; by default the rectangles are unset
 * and both caching flags are off.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/LayerCache.h"

namespace quarrow::inline platform {

struct DisplayObject::Extras {
    ColorTransform colorTransform;
    Filters filters;
    // A strong reference, while the way back is weak, so the two do not keep each other alive.
    Ref<DisplayObject> mask;
    /// The object that this one is the mask of.
    Weak<DisplayObject> masked;
    std::optional<Rect> clipRect;
    std::optional<Rect> scrollRect;
    std::optional<Rect> scale9Grid;
    bool cacheAsBitmap = false;
    bool flattened = false;
    LayerCache layer;
};

}
