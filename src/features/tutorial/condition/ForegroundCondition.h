#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

namespace quarrow::inline features {

/// Puts the overlay above every popup when its step starts, so that a hand on a popup button shows.
class ForegroundCondition : public TutorialCondition {
public:
    void start(TutorialController& engine) override;
};

}
