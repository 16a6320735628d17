/*
 * Puts a clip on the overlay, places it and runs it under a controller, whose stop event leads to
 * the caller's callback.
 */
#include "features/selector/cards/CardClips.h"

#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"
#include "ui/effects/clip/TimedClipController.h"
#include "ui/effects/clip/TimedClipParams.h"

namespace quarrow::inline features {

void playCardClip(Sprite& overlay, const CardClip& effect, const Callback<>& done) {
    const Ref<Clip> clip = overlay.addChild(Classes::getClip(effect.symbol));
    clip->setPosition(effect.position);
    clip->setScale(effect.scale);
    clip->setRotation(Angle::fromDegrees(effect.degrees));
    const auto controller =
        make<TimedClipController>(clip, effect.stays ? nullptr : TimedClipParams::defaultPlayOnce());
    controller->play();
    // A one-time listener, so done runs at most once for a clip.
    controller->once(TimedClipController::EVENT_STOP, controller, [done] { done(); });
}

}
