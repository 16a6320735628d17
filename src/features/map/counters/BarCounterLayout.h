#pragma once

#include "features/map/counters/BaseBarCounter.h"
#include "platform/input/TouchEvents.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline features {

/// Lines counters up leftwards from a top-right point, and explains the one that is tapped in a tooltip.
class BarCounterLayout final : public Object {
public:
    BarCounterLayout(Point topRight, const Ref<Sprite>& classicContainer)
        : _basePosition(topRight), _classicContainer(classicContainer) {}

    /// There are no tooltips until then.
    void init(const Ref<SessionModel>& sessionModel);
    /// The last one added is the rightmost.
    void addBar(const Ref<BaseBarCounter>& counter);
    void update();
    void dispose() override;

private:
    void onTouch(const Ref<BaseBarCounter>& counter, const TouchData& event);
    void showTooltip(const Ref<BaseBarCounter>& counter);

    Point _basePosition;
    Weak<Sprite> _classicContainer;
    Weak<SessionModel> _sessionModel;
    std::vector<Ref<BaseBarCounter>> _counters;
};

}
