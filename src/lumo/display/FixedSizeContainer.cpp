/*
 * Holds a main object at the bottom and an optional one above it, and takes a replaced one out of
 * its parent.
 */
#include "lumo/display/FixedSizeContainer.h"

#include "lumo/display/DisplayObjectHelpers.h"

namespace quarrow::inline lumo {

FixedSizeContainer::FixedSizeContainer(const Ref<DisplayObject>& main, const Ref<DisplayObject>& sub) {
    setMain(main);
    setSub(sub);
}

void FixedSizeContainer::setMain(const Ref<DisplayObject>& main) {
    DisplayObjectHelpers::safeRemoveParent(std::exchange(_main, main));
    if (_main) {
        // Must precede the reset below, which would lose the place.
        setPosition(_main->position());
        _main->setPosition(0, 0);
        addChildAt(_main, 0);
    }
}

void FixedSizeContainer::setSub(const Ref<DisplayObject>& sub) {
    DisplayObjectHelpers::safeRemoveParent(std::exchange(_sub, sub));
    if (_sub) {
        addChild(_sub);
    }
}

}
