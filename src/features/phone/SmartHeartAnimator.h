#pragma once

#include "features/board/heart/ClassicHeartAnimator.h"

namespace quarrow::inline features {

/// The health heart of the phone's grid view: the tablet's gauge, animations and shield, at the grid view's top left
/// and in the phone's fonts.
class SmartHeartAnimator final : public ClassicHeartAnimator {
public:
    static constexpr Point HEART{17, 33};

protected:
    void construct() override;
};

}
