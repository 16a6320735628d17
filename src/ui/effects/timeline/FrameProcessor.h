#pragma once

#include "ui/effects/timeline/ITimelineSpriteItem.h"

#include <cstdint>

namespace quarrow::inline ui {

/// Counts a timeline's frames: one a step or, synchronised, as many as have passed on the process clock.
class FrameProcessor final : public ITimelineSpriteItem {
public:
    static constexpr int NOT_STARTED = -1;

    explicit FrameProcessor(bool timeSync = false) : _timeSync(timeSync) {}

    void turn() override;
    void reset() override;

    int currentFrame = NOT_STARTED;

private:
    bool _timeSync;
    std::int64_t _referenceMs = 0;
};

}
