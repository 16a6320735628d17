#pragma once

#include "features/tutorial/condition/PressCondition.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

struct ButtonTarget {
    Ref<DisplayObject> button;
    std::string buttonPath;
    /// The object that the hole is cut over; the button when absent.
    std::string maskPath;
    /// A popup class, whose open popup is searched first, or a screen class.
    std::string containerClass;
};

struct ButtonOptions {
    bool oval = true;
    /// Only the hand is drawn on the classic layer; the shade keeps its mode.
    bool gpuMask = false;
    /// Makes the button take the mouse again and fades it in.
    bool forceButtonVisible = false;
    std::optional<Point> hintOffset;
    Angle hintRotation;
};

/// A button of the classic layer, given or found by a path in a popup or a screen: a hole over it (or over a separate
/// mask object) and the hand on it. A click, its leaving the stage, or a screen being left ends the step at once.
class ButtonCondition : public PressCondition {
public:
    using Target = ButtonTarget;
    using Options = ButtonOptions;

    explicit ButtonCondition(Target target, Options options = {});

    void start(TutorialController& engine) override;
    /// Also lets go of the mask found at the start; a stored script finds it again at its next run.
    void dispose() override;
    Primitives maskBounds() const override;
    /// The button found at the start, while the step runs.
    const Ref<DisplayObject>& button() const { return pressTarget(); }

private:
    Ref<DisplayObject> find(TutorialController& engine, const std::string& path) const;
    void listenTo(TutorialController& engine, const Ref<DisplayObject>& button);
    void onArrived(const Ref<DisplayObject>& button);
    /// The hand, and the shade unless it keeps its mode, go onto the classic layer, where the button is.
    void drawOnClassicLayer(TutorialController& engine) const;

    Target _target;
    Options _options;
    Ref<DisplayObject> _mask;
};

}
