#pragma once

#include "features/tutorial/condition/TutorialCondition.h"
#include "platform/events/EventMap.h"

namespace quarrow::inline features {

/// A step that waits for a button of either layer to be pressed: the button found at the start, whether it has been
/// pressed, and the listeners that tell. A button that leaves the stage ends the step as a press would.
class PressCondition : public TutorialCondition {
public:
    void dispose() override;
    bool isComplete() const override;

protected:
    /// Forgets an earlier run's press, and takes the button of this one, which may be empty.
    void startWith(const Ref<DisplayObject>& button);
    /// Records the press and ends the step.
    void press();
    /// Records the press; the caller ends the step.
    void markPressed() { _pressed = true; }

    const Ref<DisplayObject>& pressTarget() const { return _button; }
    EventMap& listeners() { return _listeners; }

private:
    Ref<DisplayObject> _button;
    bool _pressed = false;
    EventMap _listeners;
};

}
