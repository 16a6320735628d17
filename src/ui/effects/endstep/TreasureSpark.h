#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// Four glints around a won treasure, from play() on. Its owner removes it.
class TreasureSpark final : public TimelineSprite {
public:
    TreasureSpark();

private:
    void construct() override;
};

}
