#pragma once

#include "features/board/pickups/BaseDoober.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/input/TouchEvents.h"
#include "ui/effects/pickups/DooberFx.h"

namespace quarrow::inline features {

/// Health that waits on a cell until it is tapped. Once collected it stays on the board, hidden.
class DooberDp final : public BaseDoober {
public:
    /// The value flies to `tweenPoint`, on the stage; the sparks go into the board's container.
    DooberDp(int column, int row, int value, const Rect& cell, int sizeClass, int kind, Point tweenPoint,
             const Ref<Sprite>& boardContainer, const Ref<EventDispatcher>& dispatcher)
        : BaseDoober(column, row, value, cell, sizeClass, kind),
          _tweenPoint(tweenPoint),
          _boardContainer(boardContainer),
          _dispatcher(dispatcher) {}

    const Ref<DooberFx>& dooberFx() const { return _dooberFx; }

private:
    void construct() override;
    void onFullIntro() override { setTouchable(true); }
    void onTouch(const TouchData& data, Event& event);
    void collect();

    Point _tweenPoint;
    Weak<Sprite> _boardContainer;
    Weak<EventDispatcher> _dispatcher;
    Ref<DooberFx> _dooberFx;
};

}
