#pragma once

#include "lumo/display/Skinner.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// The nine-part frame of a popup. Its parts come from the popup's skin.
class PopupFrame final : public Sprite {
public:
    void declareParts(SkinFields& fields);
    /// Takes the parts in, corners above edges.
    void assemble();
    void resizeTo(double width, double height);

    const Ref<DisplayObject>& topLeft() const { return _tl; }

private:
    Ref<DisplayObject> _bgGrad, _top, _left, _right, _bottom, _tl, _tr, _bl, _br;
};

}
