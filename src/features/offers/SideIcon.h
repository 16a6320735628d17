#pragma once

#include "platform/display/Sprite.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline ui {
class SideItemFx;
}

namespace quarrow::inline features {

/// The hit zone of a side icon, which knows whether a finger is on it.
class ActionButton final : public PictoButton {
public:
    using PictoButton::PictoButton;

    /// It shows another picture than its "_normal" one.
    bool touched() const { return _touched; }

protected:
    void setCurrentDisplayedState(const Ref<Object>& picture) override;

private:
    bool _touched = false;
};

/// One offer on the map's side bar: a captioned picture that slides in, pulses now and then, and calls back when
/// tapped.
class SideIcon : public Sprite {
public:
    static constexpr double SPAWN_DELAY = 500;
    static constexpr double INTRO_DURATION = 1000;
    static constexpr double HIDDEN_X = -100;

    SideIcon(double priority, std::string buttonId, std::string caption, std::string pictureId,
             const Callback<Ref<SideIcon>>& callback, Point pictureOffset = {}, Point captionOffset = {});

    /// A caption as the bar writes it: fitted into the box that keeps it inside its card through the pulse.
    static Ref<Sprite> captionOf(const std::string& text);

    double priority() const { return _priority; }
    /// A finger is on it.
    virtual bool selected() const;

    virtual void playIntoAnim();
    virtual void playInternalAnim();
    virtual void playOutroAnim();

    void dispose() override;

protected:
    void construct() override;
    virtual void onTouch(const TouchData& event);

private:
    double _priority;
    std::string _buttonId;
    std::string _caption;
    std::string _pictureId;
    Callback<Ref<SideIcon>> _callback;
    Point _pictureOffset;
    Point _captionOffset;
    Ref<ActionButton> _hitZone;
    Ref<SideItemFx> _content;
};

}
