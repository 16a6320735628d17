/*
 * Makes trap pictures pulse through a timeline that restarts itself. installOnTraps hooks the
 * grid's asset provider so that a shown picture gets its own effect, and construct queues the
 * squash, the return and the call to onCycleEnd.
 */
#include "features/phone/TrapBounceFx.h"

#include "features/board/BasicBoard.h"
#include "features/board/GridAssetProvider.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/pickups/IdleRegistry.h"

namespace quarrow::inline features {

void TrapBounceFx::installOnTraps() {
    GridAssetProvider::instance().onTrapShown = {Runtime::owner(), [](const Ref<DisplayObject>& picture) {
                                                     if (picture) {
                                                         make<TrapBounceFx>(picture);
                                                     }
                                                 }};
}

void TrapBounceFx::construct() {
    Timeline::construct();
    const Ref<DisplayObject> target = _target;
    // Both axes work from the one scale read from scaleX, so the picture must be scaled evenly. At
    // a scale of 0.5 it goes to 0.47 wide and 0.515 tall.
    append(tween(target)
               .to(prop::scaleX, _scale * SQUASH)
               .to(prop::scaleY, _scale * STRETCH)
               .over(HALF_CYCLE)
               .ease(Ease::CubicOut));
    append(tween(target).to(prop::scaleX, _scale).to(prop::scaleY, _scale).over(HALF_CYCLE).ease(Ease::CubicOut));
    call({this, &TrapBounceFx::onCycleEnd});
    // Without a registry the bounce still runs, but nothing is told of it here.
    if (const Ref<IdleRegistry> registry = BasicBoard::idleRegistry()) {
        registry->observe(this);
    }
}

void TrapBounceFx::onCycleEnd() {
    // A picture that has left the display, as a redrawn cell's does, stops at the end of its bounce.
    if (const Ref<DisplayObject> target = _target; target && target->stage()) {
        restart();
    }
}

}
