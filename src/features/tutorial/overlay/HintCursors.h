#pragma once

#include "features/tutorial/IHintCursor.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/library/Clip.h"
#include "platform/tween/Timeline.h"

#include <functional>
#include <string_view>

namespace quarrow::inline platform {
class Clip;
}

namespace quarrow::inline features {

/// A hand or an arrow of the overlay: a picture that the animations displace from the figure's position, on either
/// display layer. Hands turn in radians and arrows in degrees, as the overlay's callers give them.
class HintCursor : public Sprite, public IHintCursor {
public:
    /// A handler run on every frame, given the figure; none removes it.
    using Watcher = std::function<void(HintCursor&)>;

    void detach() override { removeFromParent(); }
    bool visible() const override { return Sprite::visible(); }
    void setVisible(bool visible) override { Sprite::setVisible(visible); }
    double x() const override { return Sprite::x(); }
    double y() const override { return Sprite::y(); }
    void flip(double scaleX) override { setScaleX(scaleX); }
    Rect box() const override;

    virtual void setWatcher(Watcher watcher);
    /// Radians for a hand, degrees for an arrow.
    virtual void setCursorRotation(double rotation) = 0;
    virtual double cursorRotation() const = 0;

    double offsetX() const { return _offset.x; }
    double offsetY() const { return _offset.y; }
    void setOffsetX(double offset);
    void setOffsetY(double offset);

    /// The hand's own timeline, which repeats for ever; none for an arrow.
    const Ref<Timeline>& tween() const { return _tween; }
    /// Shows the pressed picture, or the released one; an arrow has only one.
    virtual void touch() {}
    virtual void release() {}

    void dispose() override;

protected:
    HintCursor() = default;
    void construct() override;
    /// The picture that the offsets move.
    virtual DisplayObject& picture() const = 0;
    /// The bounds' space: the classic stage or the GPU root.
    virtual Ref<DisplayObject> boxSpace() const = 0;
    void makeTimeline();
    void dropTimeline();
    /// Unflipped, opaque and hidden, with no tween or watcher running.
    void putOutOfUse();

    Point _rest;

private:
    void onFrame();

    Point _offset;
    Ref<Timeline> _tween;
    Watcher _watcher;
};

/// The hand on the classic layer: a clip with the frames "up" and "down".
class ClassicCursor : public HintCursor {
public:
    void setCursorRotation(double radians) override { setRotation(Angle::fromRadians(radians)); }
    double cursorRotation() const override { return rotation().radians(); }
    void touch() override;
    void release() override;
    void reset() override;

protected:
    friend Maker;
    ClassicCursor() = default;
    void construct() override;
    DisplayObject& picture() const override { return *_clip; }
    Ref<DisplayObject> boxSpace() const override;

private:
    Ref<Clip> _clip;
};

/// The hand on the GPU scene. The top-left corner of its pictures lies at its position.
class GpuCursor : public HintCursor {
public:
    static constexpr std::string_view RELEASED = "tuto_hand_over";
    static constexpr std::string_view PRESSED = "tuto_hand_pressed";

    void setCursorRotation(double radians) override { setRotation(Angle::fromRadians(radians)); }
    double cursorRotation() const override { return rotation().radians(); }
    void touch() override;
    void release() override;
    void reset() override;
    bool pressed() const { return _pressed; }

protected:
    friend Maker;
    /// With the hand flag, the board's cell cursor; the same hand in this layout.
    explicit GpuCursor(bool useHand = false) : _useHand(useHand) {}
    void construct() override;
    DisplayObject& picture() const override { return *_image; }
    Ref<DisplayObject> boxSpace() const override;

private:
    bool _useHand;
    bool _pressed = false;
    Ref<Texture> _released;
    Ref<Texture> _pressedTexture;
    Ref<Image> _image;
};

/// An arrow of the classic layer, built from a library symbol that points along its x axis at its origin.
class ClassicArrow : public HintCursor {
public:
    static constexpr std::string_view ARROW = "TutoArrow";
    static constexpr std::string_view BIG_ARROW = "TutoArrowBig";

    void setCursorRotation(double degrees) override { setRotation(Angle::fromDegrees(degrees)); }
    double cursorRotation() const override { return rotation().degrees(); }
    void reset() override { putOutOfUse(); }

protected:
    friend Maker;
    explicit ClassicArrow(std::string_view symbol) : _symbol(symbol) {}
    void construct() override;
    DisplayObject& picture() const override { return *_picture; }
    Ref<DisplayObject> boxSpace() const override;

private:
    std::string _symbol;
    Ref<DisplayObject> _picture;
};

/// An arrow of the GPU scene. Set in degrees, read in radians.
class GpuArrow : public HintCursor {
public:
    static constexpr std::string_view TEXTURE = "tuto_arrow";

    void setCursorRotation(double degrees) override { setRotation(Angle::fromDegrees(degrees)); }
    double cursorRotation() const override { return rotation().radians(); }
    void reset() override { putOutOfUse(); }

protected:
    friend Maker;
    GpuArrow() = default;
    void construct() override;
    DisplayObject& picture() const override { return *_image; }
    Ref<DisplayObject> boxSpace() const override;

private:
    Ref<Image> _image;
};

}
