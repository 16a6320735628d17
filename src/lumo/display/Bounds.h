#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline lumo {

/// A rectangle that announces its changes. For centring and clamping, its width and height are taken as its right and
/// bottom limits.
class Bounds : public EventDispatcher {
public:
    static constexpr EventType<> BOUNDS_UPDATED{"bounds_updated"};

    explicit Bounds(const Rect& rect = {}) : _rect(rect) {}

    const Rect& rect() const { return _rect; }
    Point center() const { return _rect.center(); }
    Ref<Bounds> clone() const { return make<Bounds>(_rect); }
    std::string toString() const;

    void setBounds(const Rect& rect);
    void setFromBounds(const Bounds& other) { setBounds(other._rect); }
    void invalidateProperties() { dispatch(BOUNDS_UPDATED); }

    /// The size is the object's own unless one is given.
    void centerOnBounds(DisplayObject& object, std::optional<Size> size = std::nullopt) const;
    /// The left and top limits win when the object does not fit.
    void clampOnBounds(DisplayObject& object, double offset = 0, std::optional<Size> size = std::nullopt) const;

private:
    Rect _rect;
};

}
