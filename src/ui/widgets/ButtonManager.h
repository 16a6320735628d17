#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace quarrow::inline ui {

/// Something that can be pressed, and has to give way when another input wins.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;

    virtual void activationCanceled() = 0;
};

/// Lets only one of several pressed buttons fire, and has the hit tests that forgive a finger's near miss.
class ButtonManager {
public:
    /// A button's own hit test, for touch.
    using HitFunction = std::function<Ref<DisplayObject>(Point)>;

    static constexpr double DEFAULT_TOLERANCE = 12;
    static constexpr double DEFAULT_SLICE = 20;

    static ButtonManager& instance();

    void registerPendingInput(const Ref<IInputHandler>& handler);
    /// Whether the handler was pending, and so has won: the others are cancelled and all touches dropped.
    bool releaseInput(const Ref<IInputHandler>& handler);
    bool has(const Ref<IInputHandler>& handler) const;

    /// Grows the target by the tolerance on every side.
    static Ref<DisplayObject> hitTestExpended(const HitFunction& hit, Point location,
                                              double tolerance = DEFAULT_TOLERANCE);
    /// Grows it by `x` on the left, `y` at the top, `width` on the right and `height` at the bottom.
    static Ref<DisplayObject> hitTestExpendedRect(const HitFunction& hit, Point location, const Rect& margins,
                                                  double slice = DEFAULT_SLICE);

private:
    std::vector<Weak<IInputHandler>> _pendingInput;
};

}
