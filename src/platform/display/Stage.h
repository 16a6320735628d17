#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline platform {

/// The root of one of the two display layers.
class Stage : public Sprite {
public:
    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }

    /// Every object that comes under this stage, or is about to leave it, just before the object itself is told.
    Signal<DisplayObject&> objectAdded;
    Signal<DisplayObject&> objectRemoved;

protected:
    Stage();

    void setStageSize(Size size) { _size = size; }

private:
    Size _size{1024, 768};
};

}
