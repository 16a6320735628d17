#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {

/// Shows a main view, and further views above it, in a container.
class ViewManager : public Object {
public:
    explicit ViewManager(const Ref<Sprite>& container) : _container(container) {}

    /// Removes and then disposes of each view that is shown, the main one first, and adds this one.
    void setView(const Ref<DisplayObject>& view);
    void addView(const Ref<DisplayObject>& view);

private:
    Weak<Sprite> _container;
    std::vector<Ref<DisplayObject>> _views;
};

}
