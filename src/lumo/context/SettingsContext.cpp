/*
 * Fetches the shared settings object from the runtime, and makes the sprites that both throbber
 * factories start with.
 */
#include "lumo/context/SettingsContext.h"

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

SettingsContext& SettingsContext::instance() {
    return Runtime::get<SettingsContext>();
}

Ref<DisplayObject> SettingsContext::plainSprite() {
    return make<Sprite>();
}

}
