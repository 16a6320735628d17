#pragma once

#include "features/intro/BaseGridIntroScreen.h"

namespace quarrow::inline domain {
class BonusSpotModel;
}

namespace quarrow::inline features {

/// The screen before a spot of a bonus page.
class SpotIntroScreen final : public BaseGridIntroScreen {
public:
    using BaseGridIntroScreen::BaseGridIntroScreen;

    void spotInfo(const BonusSpotModel& spot);
};

}
