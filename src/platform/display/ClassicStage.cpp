#include "platform/display/ClassicStage.h"

#include "platform/core/Runtime.h"

namespace quarrow::inline platform {

ClassicStage& ClassicStage::instance() {
    return Runtime::get<ClassicStage>();
}

Ref<DisplayObject> ClassicStage::pointerTargetAt(Point position) {
    const auto hit = hitTest(position, true);
    return hit && !hit->isInteractive() ? Ref<DisplayObject>(hit->parent()) : hit;
}

}
