/*
 * Gives access to the classic stage, limits its frame rate and picks the object under the pointer.
 */
#include "platform/display/ClassicStage.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace quarrow::inline platform {

ClassicStage& ClassicStage::instance() {
    return Runtime::get<ClassicStage>();
}

static_assert(ClassicStage::MAX_FRAME_RATE == MainLoop::FRAME_RATE);

void ClassicStage::setFrameRate(int rate) {
    _frameRate = std::clamp(rate, 1, MAX_FRAME_RATE);
}

Ref<DisplayObject> ClassicStage::pointerTargetAt(Point position) {
    const auto hit = hitTest(position, true);
    // A hit that is not interactive itself passes the pointer to its parent.
    return hit && !hit->isInteractive() ? Ref<DisplayObject>(hit->parent()) : hit;
}

}
