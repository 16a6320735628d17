#pragma once

#include "platform/core/Pixels.h"
#include "platform/core/Ref.h"

#include <string>

namespace quarrow::inline platform {
class Sound;
}

namespace quarrow::inline ui {

/// The cursors and the trap sounds that the program carries for a world, such as "egypt".
class AutoWorldAssets {
public:
    explicit AutoWorldAssets(std::string world) : _world(std::move(world)) {}
    virtual ~AutoWorldAssets() = default;

    /// The cursor that fills cells, or the one that crosses them out. Throws for an unknown world.
    virtual Pixels getCursorClass(bool check) const;
    /// The sound of a heavy hit, or of a light one. Empty for an unknown world.
    virtual Ref<Sound> getTrapSoundClass(bool trap) const;

protected:
    std::string _world;
};

}
