/*
 * The callback is dropped before anything else, so a complete() during the teardown reports
 * nothing.
 */
#include "features/gridflow/ShieldedSprite.h"

#include "ui/popups/TamselEventShield.h"

namespace quarrow::inline features {

void ShieldedSprite::dispose() {
    _onComplete = {};
    for (const Ref<DisplayObject>& object : std::exchange(_shielded, {})) {
        TamselEventShield::instance().unregisterTarget(object);
    }
    Sprite::dispose();
}

}
