#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class Image;
class Timeline;
}

namespace quarrow::inline features {

/// A counter of the info bar: an icon, and to its right a frame that stretches around "value/total".
class BaseBarCounter : public Sprite {
public:
    /// Bubbles when the frame's width has changed.
    static constexpr EventType<> BAR_RESIZE{"barResize"};
    static constexpr int NO_MIN_WIDTH = -1;
    static constexpr int KEEP_MIN_WIDTH = -2;
    static constexpr int NOT_SHOWN_YET = -1;
    enum TooltipType { T_NONE, T_STAR, T_GSTAR, T_TREASURE };

    /// A total of 0 shows the value alone. Animated, it fades from the count shown last, and celebrates the total.
    void update(int value, int total, bool animate = false, int minWidth = KEEP_MIN_WIDTH);

    TooltipType tooltipType() const { return _look.tooltipType; }
    int topMargin() const { return _look.topMargin; }
    int rightMargin() const { return _look.rightMargin; }

    double width() const override;
    Ref<DisplayObject> hitTest(Point local, bool forTouch) override;
    void dispose() override;

protected:
    struct Look {
        std::string icon;
        int iconYOffset = 0;
        int minWidth = NO_MIN_WIDTH;
        TooltipType tooltipType = T_NONE;
        int rightMargin = 0;
        int topMargin = 0;
    };

    BaseBarCounter(Look look, const Ref<Sprite>& classicContainer);
    void construct() override;

    /// The count that a counter of this kind showed last, on whichever screen.
    virtual int oldValue() const { return NOT_SHOWN_YET; }

private:
    std::string counterStr(int value) const;
    Rgb textColor(int value) const;
    Ref<Sprite> createText(int value) const;
    void animateText();
    void playBarFull();
    void fitFrame();

    Look _look;
    Weak<Sprite> _classicContainer;
    Ref<Image> _icon;
    Ref<Image> _frameMid;
    Ref<Image> _frameRight;
    Ref<Sprite> _text;
    Ref<Sprite> _oldText;
    Ref<Timeline> _iconTimeline;
    int _total = -1;
};

}
