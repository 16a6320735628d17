#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// Two rings of ice crystals that turn against each other until they are stopped, which also removes them.
class HurricaneFx final : public TimelineSprite {
public:
    HurricaneFx();

    void stop() override;

private:
    void construct() override;
};

}
