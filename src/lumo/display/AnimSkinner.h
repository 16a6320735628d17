#pragma once

#include "platform/library/Clip.h"

namespace quarrow::inline lumo {

/// Makes objects follow the children of an animated clip, frame by frame, for as long as it is held or until stop().
class AnimSkinner : public Object {
public:
    struct Target {
        /// The name of the clip's child.
        std::string name;
        /// Takes the child's position, scale, alpha and filters.
        Ref<DisplayObject> object = nullptr;
        bool centered = false;
        /// Is shown the child.
        Callback<const Ref<DisplayObject>&> callback = {};
    };

    AnimSkinner(const Ref<Clip>& skin, std::vector<Target> targets) : _skin(skin), _targets(std::move(targets)) {}

    const Ref<Clip>& skin() const { return _skin; }
    void stop() { _skin->off(DisplayEvent::ENTER_FRAME, this); }

    void dispose() override;

private:
    void construct() override;
    void copy();

    Ref<Clip> _skin;
    std::vector<Target> _targets;
};

}
