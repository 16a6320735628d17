#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

/// Reports how far its children reach from its origin, by their own positions and sizes.
class CustomSizeContainer : public Sprite {
public:
    double width() const override { return reach(&DisplayObject::x, &DisplayObject::width); }
    double height() const override { return reach(&DisplayObject::y, &DisplayObject::height); }

private:
    using Measure = double (DisplayObject::*)() const;

    double reach(Measure start, Measure length) const {
        double farthest = 0;
        for (const Ref<DisplayObject>& child : children()) {
            farthest = std::max(farthest, (*child.*start)() + (*child.*length)());
        }
        return farthest;
    }
};

}
