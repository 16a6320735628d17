#pragma once

#include "platform/display/DisplayObject.h"

#include <utility>

namespace quarrow::inline features {

/// Takes a display object off its parent, releases it and forgets it; nothing when there is none.
template <class T>
void discard(Ref<T>& object) {
    if (object) {
        std::exchange(object, nullptr)->removeAndDispose();
    }
}

}
