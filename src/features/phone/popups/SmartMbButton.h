#pragma once

#include "platform/library/Clip.h"
#include "platform/text/TextField.h"

#include <array>

namespace quarrow::inline ui {
class ClassicButtonHelper;
}

namespace quarrow::inline features {

/// A label of a phone popup's button, at one scale: 1, or 1.2 while the button is pressed.
class SmartButtonFrame final : public Sprite {
public:
    static constexpr double STAGE_WIDTH = 640;

    SmartButtonFrame(std::string label, bool main, double maxWidth = -1, double maxHeight = -1, double scale = 1)
        : _label(std::move(label)), _main(main), _contentScale(scale) {
        (void)maxWidth;
        (void)maxHeight;
    }

    void updateLabel(const std::string& text);
    const Ref<TextField>& tf() const { return _tf; }
    void dispose() override;

private:
    void construct() override;
    void fit();

    std::string _label;
    bool _main;
    double _contentScale;
    Ref<TextField> _tf;
};

/// The two frames of a label: [0] at its size, for up and over, and [1] grown by a fifth, for down.
class SmartButtonFrameGroup final : public Object {
public:
    SmartButtonFrameGroup(const std::string& label, bool main, double maxWidth = -1, double maxHeight = -1);

    void updateLabel(const std::string& text);
    const Ref<SmartButtonFrame>& frameUp() const { return _frames[0]; }
    const Ref<SmartButtonFrame>& frameHover() const { return _frames[0]; }
    const Ref<SmartButtonFrame>& frameDown() const { return _frames[1]; }
    void dispose() override;

private:
    std::array<Ref<SmartButtonFrame>, 2> _frames;
};

/// The button of a phone popup: large white text without a picture, which grows by a fifth while pressed. The popup's
/// button helper moves it between its states: 1 up, 2 down, 3 over.
class SmartMbButton : public Clip {
public:
    static constexpr double HITBOX_INC = 20;

    SmartMbButton(std::string label, bool main, double maxWidth = -1, double maxHeight = -1)
        : _label(std::move(label)), _main(main), _maxWidth(maxWidth), _maxHeight(maxHeight) {}

    void gotoAndStop(int frame) override;
    const Ref<SmartButtonFrameGroup>& frameGroup() const { return _frameGroup; }
    /// The invisible box 10 px around the up frame.
    const Ref<Sprite>& hitbox() const { return _hitbox; }
    /// The frame on show.
    Ref<SmartButtonFrame> shownFrame() const;
    void dispose() override;

protected:
    void construct() override;
    void updateLabel(const std::string& text);

private:
    void onClick();

    std::string _label;
    bool _main;
    double _maxWidth;
    double _maxHeight;
    Ref<SmartButtonFrameGroup> _frameGroup;
    Ref<Sprite> _hitbox;
    bool _hasClickSound = false;
};

/// A phone popup's button with a tick box in front, which a click checks and unchecks.
class SmartCheckbox final : public SmartMbButton {
public:
    using SmartMbButton::SmartMbButton;

    bool checked() const;
    void setChecked(bool checked);
    /// Registers the button with the helper; each click toggles it and then tells the callback.
    void addCallback(const Callback<bool>& callback, const Ref<ClassicButtonHelper>& helper);
    const Ref<Sprite>& tickBox() const { return _tickBox; }

private:
    void construct() override;
    void toggle();

    Ref<Sprite> _tickBox;
    Ref<DisplayObject> _tick;
    Callback<bool> _callback;
    Weak<ClassicButtonHelper> _helper;
};

}
