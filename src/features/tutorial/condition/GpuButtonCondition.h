#pragma once

#include "features/tutorial/condition/PressCondition.h"
#include "platform/input/TouchEvents.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

struct GpuButtonTarget {
    Ref<DisplayObject> button;
    /// Takes the touches when it is not the button itself; the hand goes on it.
    Ref<DisplayObject> hitObject;
    /// Dotted paths inside a current screen of the container class, for targets found at each start.
    std::string buttonPath;
    std::string hitPath;
    std::string containerClass;
};

struct GpuButtonOptions {
    double border = 0;
    bool oval = true;
    TouchPhase phase = TouchPhase::Began;
    /// Moves the hole.
    std::optional<Point> offset;
    /// Replaces the border: x for the left and right, y for the top and bottom.
    std::optional<Point> borderPoint;
    std::optional<Point> hintOffset;
    Angle hintRotation;
};

/// A button of the GPU scene, given or found by a path in a screen: a hole over it, the hand on it, and a single touch
/// in the chosen phase ends the step through the engine. Its leaving the stage ends the step at once.
class GpuButtonCondition : public PressCondition {
public:
    using Target = GpuButtonTarget;
    using Options = GpuButtonOptions;

    explicit GpuButtonCondition(Target target, Options options = {});

    void start(TutorialController& engine) override;
    void dispose() override;
    /// Works before start when the button was given.
    Primitives maskBounds() const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;
    /// What takes the touches, found at the start, while the step runs.
    const Ref<DisplayObject>& hitObject() const { return _hitObject; }

protected:
    /// The rectangle of the object in the GPU root, grown by the border and moved by the offset.
    Rect rectangleOf(const DisplayObject& object) const;

private:
    void onTouch(const TouchData& touches);

    Target _target;
    Options _options;
    Ref<DisplayObject> _hitObject;
    /// The touch that began on the hit object, while it lasts.
    std::optional<int> _pressedTouch;
};

}
