#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

/// Reports the size of its main content, whatever lies on top of it and however it is scaled itself.
class FixedSizeContainer : public Sprite {
public:
    explicit FixedSizeContainer(const Ref<DisplayObject>& main, const Ref<DisplayObject>& sub = nullptr);

    const Ref<DisplayObject>& main() const { return _main; }
    /// The container moves to where the content stood, and the content to its origin.
    void setMain(const Ref<DisplayObject>& main);
    const Ref<DisplayObject>& sub() const { return _sub; }
    void setSub(const Ref<DisplayObject>& sub);

    double width() const override { return _main ? _main->x() + _main->width() : 0; }
    double height() const override { return _main ? _main->y() + _main->height() : 0; }

private:
    Ref<DisplayObject> _main;
    Ref<DisplayObject> _sub;
};

}
