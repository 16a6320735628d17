#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline app {

/// Keeps the reference frame fitted into the window on both display layers: one scale, centred across and at the top.
class Letterbox : public Object {
public:
    explicit Letterbox(const Ref<Sprite>& root) : _root(root) {}

    void dispose() override;

private:
    void construct() override;
    void updateDimensions();
    void settle();

    Weak<Sprite> _root;
};

}
