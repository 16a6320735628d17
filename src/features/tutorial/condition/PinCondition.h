#pragma once

#include "features/tutorial/condition/TutorialCondition.h"
#include "platform/events/EventMap.h"

namespace quarrow::inline features {

/// The current pin of the map, or the current spot of a bonus page: a hole and the hand, until it is pressed.
class PinCondition : public TutorialCondition {
public:
    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override;
    Primitives maskBounds() const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;

private:
    void onPressed();

    Ref<DisplayObject> _target;
    EventMap _listeners;
};

}
