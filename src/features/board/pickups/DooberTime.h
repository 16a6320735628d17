#pragma once

#include "features/board/pickups/BaseDoober.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

/// Seconds of freeze, which are credited as soon as the pick-up is on the board, and then fly to the clock.
class DooberTime final : public BaseDoober {
public:
    /// Where the seconds of the next pick-ups fly, on the stage.
    static Point& target();

    DooberTime(int column, int row, int seconds, const Rect& cell, int sizeClass,
               const Ref<EventDispatcher>& dispatcher)
        : BaseDoober(column, row, seconds, cell, sizeClass, 1), _dispatcher(dispatcher) {}

    void wire(Wiring& wiring) override;
    void dispose() override;

private:
    void construct() override;
    Ref<Sprite> createContent(int sizeClass, int kind) override;
    void onHalfIntro() override;
    void consume();
    void showAmount();
    void shrink();
    void removeAmount();

    Weak<EventDispatcher> _dispatcher;
    bool _consumed = false;
    Ref<Sprite> _amount;
};

}
