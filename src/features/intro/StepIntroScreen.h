#pragma once

#include "features/intro/BaseGridIntroScreen.h"

namespace quarrow::inline features {

/// The screen before a step of a map.
class StepIntroScreen final : public BaseGridIntroScreen {
public:
    using BaseGridIntroScreen::BaseGridIntroScreen;

    void stepInfo(int stepId, int stepIndex);
};

}
