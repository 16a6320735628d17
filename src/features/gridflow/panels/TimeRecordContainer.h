#pragma once

#include "features/gridflow/ShieldedSprite.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"

#include <optional>

namespace quarrow::inline ui {
class TimedClipController;
}

namespace quarrow::inline features {

/// The time taken, beside a clock. For a best time the clock turns into a trophy and a label pops up; only that
/// animation completes the panel.
class TimeRecordContainer final : public ShieldedSprite {
public:
    TimeRecordContainer(const Callback<>& onComplete, const ShieldFunction& shield, std::string oldTime,
                        const std::optional<std::string>& newTime = {}, Point base = {419, 134},
                        bool displayRecord = true)
        : ShieldedSprite(onComplete, shield),
          _oldTime(std::move(oldTime)),
          _newTime(displayRecord ? newTime.value_or("") : ""),
          _base(base) {}

    void trigger();
    void dispose() override;

private:
    void construct() override;
    bool isRecord() const { return !_newTime.empty(); }
    void buildGroup();
    void buildRecordLabel();
    void appendRecord();
    void showNewTime();

    std::string _oldTime;
    std::string _newTime;
    Point _base;
    Ref<Sprite> _group;
    Ref<Clip> _timeIcon;
    Ref<Clip> _recordIcon;
    Ref<TextField> _time;
    Ref<Sprite> _timeHolder;
    Ref<Sprite> _labelHolder;
    Ref<TimedClipController> _particles;
    Ref<Timeline> _timeline = make<Timeline>();
};

}
