#pragma once

#include "platform/input/TouchEvents.h"

namespace quarrow::inline platform {

/// The GPU scene's half of the InputRouter: keeps the touches in progress and sends their events. Positions are on the
/// GPU stage.
class TouchProcessor {
public:
    void hover(Point position);
    void begin(int id, Point position);
    /// These two do nothing for a finger whose press the scene did not get, or has dropped.
    void move(int id, Point position);
    void end(int id, Point position);

    /// Drops one touch and lets its target see that it is gone.
    void withdraw(int id);
    void clear() { _touches.clear(); }

private:
    Touch* find(int id);
    Touch* findPressed(int id);
    void forget(int id);
    void send(Touch& touch, TouchPhase phase, Point position);
    TouchData snapshot(std::optional<int> changedId) const;

    std::vector<Touch> _touches;
};

}
