/*
 * Copies the look of a clip's named children onto other objects, once at construction and again at
 * each ENTER_FRAME, until the listener is removed.
 */
#include "lumo/display/AnimSkinner.h"

#include "platform/display/Filters.h"

namespace quarrow::inline lumo {
namespace {

void follow(DisplayObject& follower, const DisplayObject& lead, bool centered) {
    follower.setScaleX(lead.scaleX());
    follower.setScaleY(lead.scaleY());
    follower.setPosition(lead.position());
    // Must follow setPosition, which would overwrite the shift: a lead 100 wide and a follower 60
    // wide give 20.
    if (centered) {
        follower.moveBy((lead.width() - follower.width()) / 2, (lead.height() - follower.height()) / 2);
    }
    follower.setAlpha(lead.alpha());
    follower.setFilters(cloneFilters(lead.filters()));
}

}

void AnimSkinner::construct() {
    copy();
    _skin->on(DisplayEvent::ENTER_FRAME, this, &AnimSkinner::copy);
}

void AnimSkinner::dispose() {
    stop();
    Object::dispose();
}

void AnimSkinner::copy() {
    for (const Ref<DisplayObject>& child : _skin->children()) {
        for (const Target& target : _targets) {
            if (target.name != child->name()) {
                continue;
            }
            // Runs before the copying, so changes the callback makes to the child reach the
            // follower in the same pass.
            target.callback(child);
            if (target.object) {
                follow(*target.object, *child, target.centered);
            }
        }
    }
}

}
