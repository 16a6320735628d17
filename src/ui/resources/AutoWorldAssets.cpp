/*
 * Builds the name of a built-in picture or sound from the world and a flag; a missing picture
 * throws, while a missing sound is only logged and comes back empty.
 */
#include "ui/resources/AutoWorldAssets.h"

#include "builtin/BuiltinAssets.h"
#include "lumo/errors/Error.h"
#include "lumo/loader/Classes.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/files/ImageCodec.h"

namespace quarrow::inline ui {

Pixels AutoWorldAssets::getCursorClass(bool check) const {
    const ByteView file = builtinAsset(_world + (check ? "/cursor_check.png" : "/cursor_mark.png"));
    if (file.empty()) {
        throw Error("Missing cursor definition for world: " + _world);
    }
    return decodeImage(file);
}

Ref<Sound> AutoWorldAssets::getTrapSoundClass(bool trap) const {
    // For "egypt" and true, this asks for "Sounds.egypt.trap2".
    auto sound = Classes::getInstance("Sounds." + _world + (trap ? ".trap2" : ".trap1")).as<Sound>();
    if (!sound) {
        Log::debug("Missing sound definition for world: " + _world);
    }
    return sound;
}

}
